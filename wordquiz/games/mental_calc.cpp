// Each letter is won by working out its place in the alphabet. List 1 holds the calculations, list 3 their results.
#include "wordquiz/games/games.h"

namespace preau::wordquiz {
namespace {

void ShowGame(Machine& m, const Play& play, const Question& question, const LetterRow& cells) {
  ShowPage(m, {Cleared{{kWhite}}, Cell{2, 1},
               "  Chaque lettre du mot à trouver est donnée par un calcul qui, quand il"_cp,
               "  est juste, fournit automatiquement la lettre dans l'ordre alphabétique."_cp, "",
               "    EXEMPLE: 5 x 2 donne 10 et la lettre No 10 est le J."});
  DrawHeading(m, 80, 31, " CALCUL   MENTAL ");
  SSCORE(m, play);
  PrintWrapped(m, {7, 1}, {kLightCyan}, "Définition du mot à trouver : "_cp + question.definition);
  // The right edge mirrors the left about column 320: letters starting at 200 give a box from 180
  // to 460.
  m.draw.Box({{cells.first.x - 20, 136}, {660 - cells.first.x, 184}}, kYellow);
  m.screen.Print({9, 33}, {kYellow}, " MOT  A  TROUVER ");
  cells.Draw(m, Repeat(kHidden, Length(question.Word())));
}

Answer AskResult(Machine& m, int index, const std::string& calculation) {
  // The ordinal stands out in its sentence; "10ème" pushes the rest one column along, up to the row's end.
  constexpr std::string_view kStart = " La ";
  const std::string ordinal = Ordinal(index);
  ShowPage(
      m, {Ink{kLightCyan}, Cell{16, 1}, Unended{kStart}, Ink{kYellow}, Unended{ordinal}, Ink{kLightCyan},
          Padded(" lettre que tu cherches a, dans l'ordre alphabétique,"_cp, 79 - Length(kStart) - Length(ordinal)),
          "", Padded(" le No :", 79), "", " Calcule ce numéro, écris-le et tape sur ENTER."_cp, Ink{kYellow},
          Cell{18, 10}, calculation + "  =               "});
  // The calculation starts in column 10 and its equals sign comes after two spaces. For 5 x 2,
  // five characters long, the sign is in column 17 and the field in column 22.
  const Cell field{18, Length(calculation) + 17};
  m.screen.Print(field, Repeat(kHidden, 2));
  m.screen.Print(field.Right(8), {kWhite}, " <-- Ecris ta réponse"_cp);
  Erase(m, {{0, 260}, {639, 271}});
  Erase(m, {{0, 288}, {639, 300}});
  const int left = CornerAfter(field.Right(-2)).x;
  m.draw.Box({{left, 264}, {left + 32, 294}}, kYellow);
  DrawBand(m, {216, 336}, kLightMagenta);

  // The prints above move the caret, so it is put in the field last.
  m.screen.MoveTo(field);
  const Answer answer = PRISEREP(m, Entry::Digits);
  Erase(m, {{0, 360}, {240, 460}});
  return answer;
}

/// Scores a typed result. One of three characters or more, or that is no number, costs nothing.
bool Judge(Machine& m, Play& play, const std::string& typed, const std::string& result, int feedback_col) {
  // Places in the alphabet end at 26, so a third character cannot belong to an answer; it is
  // turned down without a beep.
  if (Length(typed) > 2) return false;
  const int value = NumberIn(typed);
  // Text that is no number gives 0, as does a typed 0, and 0 is no letter's place.
  if (value == 0) {
    m.speaker.Beep();
    return false;
  }
  if (value == ParseReal(result)) return true;
  play.Add(-3);
  RefuseWithBeep(m, play, {23, feedback_col});
  return false;
}

}  // namespace

Outcome PlayMentalCalc(Machine& m, Play& play, const Question& question) {
  constexpr Cell kHelpAt{18, 5};
  constexpr Cell kPassAt{22, 50};
  const std::string word = question.Word();
  const LetterRow cells{{CentredX(47 * Length(word)), 152}, 47, {2, kBlue, kCyan}};
  ShowGame(m, play, question, cells);
  TACTIV(m, KeyLine::Calculation);

  // `index` moves on only after a right result; any other way round the loop asks the same
  // calculation again. `feedback_col` keeps the column of the last help or pass request, even from
  // one letter to the next, and is 0 before the first.
  for (int index = 0, feedback_col = 0; index < Length(word);) {
    const std::string result = Element(question.list3, index);
    const auto [key, typed] = AskResult(m, index, Element(question.list1, index));
    if (key == Key::F1) {
      feedback_col = kHelpAt.col;
      // The 15 points taken here outweigh the 10 that the letter will bring.
      play.Add(-15);
      AUTREREP(m, play, Action::Help, kHelpAt, "Le résultat est : "_cp + result);
    } else if (key == Key::F2) {
      feedback_col = kPassAt.col;
      if (AUTREREP(m, play, Action::Pass, kPassAt) == Sequel::Passed) return Outcome::Passed;
    } else if (key == Key::Enter && Judge(m, play, typed, result, feedback_col)) {
      LETTRES(m, word[index], cells.PlaceOf(index), {2, kLightRed});
      Score(m, play, 10);
      ++index;
    }
  }
  CONTINUE(m);
  return Outcome::Found;
}

}  // namespace preau::wordquiz
