#include "tests/scenarios.h"

namespace preau::reading {

std::vector<Scenario> Scenarios() {
  const std::string pupil = "Enter Enter Enter @ Enter b Enter ";
  const std::string teacher = "d Enter MAITRE Enter ";
  return {
      {pupil + "Enter Space Enter ... ... Enter Esc", "coups joués"_cp},
      {pupil + "b Enter Space Enter", "Choisis le"},
      {pupil + "c Enter Space Enter", "Début du mot"_cp},
      {pupil + "d Enter Space Enter Space", "Ecris ce que"},
      {pupil + "e Enter Space Enter", "Choisis le signe"},
      {pupil + "f Enter Space Enter", "te convient-il"},
      {pupil + "g Enter Space Enter", "Trouve la suite"},
      {"Enter End Enter Enter @ Enter b Enter Space Enter Space", "revoir la phrase"},
      {teacher + "Enter F2 Enter Enter 9 Enter", "NIVEAUX ATTEINTS"},
      {teacher + "Enter F3 Enter", "La liste est vide"},
      {teacher + "b Enter CRAIE Enter", "EXERCICES..."},
      {"e Enter MAITRE Enter c Enter Enter d Enter", "est enregistrée"_cp},
      {"e Enter MAITRE Enter c Enter Enter c Enter 1 Enter", "Début de la phrase"_cp},
  };
}

}  // namespace preau::reading
