/*
 * Holds a table that pairs an executable's name with key sequences and the text that each must
 * bring to the screen. Two shared prefixes lead in as a new pupil and as the teacher, and the
 * entries append their own keys to them.
 */
#include "tests/scenarios.h"

namespace preau {

const std::vector<ProgramScenarios>& AllScenarios() {
  // The closing blank keeps the next word apart: "Enter b " would otherwise run into what follows.
  const std::string reading = "Enter Enter Enter @ Enter b Enter ";
  const std::string reading_teacher = "d Enter MAITRE Enter ";
  // Built on the first call and kept, so the returned reference stays valid.
  static const std::vector<ProgramScenarios> all = {
      {"taviprog",
       {
           {reading + "Enter Space Enter ... ... Enter Esc", "coups joués"_cp},
           {reading + "b Enter Space Enter", "Choisis le"},
           {reading + "c Enter Space Enter", "Début du mot"_cp},
           {reading + "d Enter Space Enter Space", "Ecris ce que"},
           {reading + "e Enter Space Enter", "Choisis le signe"},
           {reading + "f Enter Space Enter", "te convient-il"},
           {reading + "g Enter Space Enter", "Trouve la suite"},
           {"Enter End Enter Enter @ Enter b Enter Space Enter Space", "revoir la phrase"},
           {reading_teacher + "Enter F2 Enter Enter 9 Enter", "NIVEAUX ATTEINTS"},
           {reading_teacher + "Enter F3 Enter", "La liste est vide"},
           {reading_teacher + "b Enter CRAIE Enter", "EXERCICES..."},
           {"e Enter MAITRE Enter c Enter Enter d Enter", "est enregistrée"_cp},
           {"e Enter MAITRE Enter c Enter Enter c Enter 1 Enter", "Début de la phrase"_cp},
       }},
  };
  return all;
}

}  // namespace preau
