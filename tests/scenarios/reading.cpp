/*
 * Lists ways through the pupil's exercises and two teacher menus, d and e, both behind the code
 * MAITRE. Each scenario starts from the program's start, so its prefix repeats the whole login.
 */
#include "tests/scenarios.h"

namespace preau::reading {

std::vector<Scenario> Scenarios() {
  const std::string pupil = "Enter Enter Enter @ Enter b Enter ";
  const std::string teacher = "d Enter MAITRE Enter ";
  const std::string utility = "e Enter MAITRE Enter ";
  // Nine times "la" and a blank, then "fin.", make ten words. "Space" is the key and "fin." is
  // typed as it stands.
  const std::string ten_words = Joined(std::vector<std::string>(9, "la Space ")) + "fin. ";
  // A third string marks a scenario that prints: it is the text expected instead of the second
  // when the printout cannot be kept. An entry without one must show the same text in both cases.
  return {
      {pupil + "Enter Space Enter ... ... Enter Esc", "joué"_cp},
      {pupil + "b Enter Space Enter", "Choisis le"},
      {pupil + "c Enter Space Enter", "Début du mot"_cp},
      {pupil + "d Enter Space Enter Space", "Ecris ce que"},
      {pupil + "e Enter Space Enter", "Choisis le signe"},
      {pupil + "f Enter Space Enter", "te convient-il"},
      {pupil + "g Enter Space Enter", "Trouve la suite"},
      {"Enter End Enter Enter @ Enter b Enter Space Enter Space", "revoir la phrase"},
      {teacher + "Enter F2 Enter Enter 9 Enter", "NIVEAUX ATTEINTS"},
      {teacher + "Enter F3 Enter", "La liste est vide"},
      {teacher + "Enter F4 F2", "Impression terminée"_cp, "NIVEAUX ATTEINTS PAR"},
      {teacher + "Enter F5 F2 OUI Enter", "RESULTATS  DETRUITS"},
      {teacher + "Enter F6", "Autre élève"_cp},
      {teacher + "Enter F6 F2", "Imprimer ces résultats"_cp, "NIVEAUX ATTEINTS:"},
      {"c Enter d Enter", "3 sortes"},
      {utility + "b Enter CONTE Enter " + ten_words + "Enter Enter Enter Esc d Enter", "est enregistrée"_cp},
      {teacher + "b Enter CRAIE Enter", "EXERCICES..."},
      {utility + "c Enter Enter d Enter", "est enregistrée"_cp},
      {utility + "c Enter Enter c Enter 1 Enter", "Début de la phrase"_cp},
      {utility + "d Enter Enter", "Impression terminée"_cp, "Imprimer une série"_cp},
  };
}

}  // namespace preau::reading
