// Letters go by, one a second: the one to catch has the colour of the square.
#include "wordquiz/games/games.h"

namespace preau::wordquiz {
namespace {

constexpr Cell kFeedbackAt{20, 40};
constexpr Seconds kShowing = 1s;

/// Neighbours in the alphabet: up to six before the letter, and two after it. Downwards when A is too near.
std::string RunThrough(char letter, Random& random) {
  const int lead = random.Between(1, 6);
  // For D, a lead of 2 gives B C D E F. A lead of 5 would start before A, so the run goes down
  // instead: I H G F E D C B.
  const int step = Code(letter) - lead < 'A' ? -1 : 1;
  std::string run;
  for (int i = -lead; i <= 2; ++i) run += static_cast<char>(letter + step * i);
  return run;
}

Colour LightColour(Random& random) { return ColourOf(random.Between(kLightBlue, kWhite)); }

Colour OtherLightColour(Colour unlike, Random& random) {
  // Draws from one colour fewer and steps over the unwanted one, so the others stay equally likely
  // and no second draw is needed.
  const int colour = random.Between(kLightBlue, kWhite - 1);
  return ColourOf(colour < unlike ? colour : colour + 1);
}

void ShowRules(Machine& m) {
  ShowPage(m, {Cleared{{kLightRed}}, " ATTRAPE-LETTRES - REGLE DU JEU", "", Ink{kWhite},
               " Regarde bien la couleur du carré ci-dessous."_cp});
  m.draw.FillBox({{300, 80}, {348, 128}}, kLightGreen);
  CONTINUE(m);
  ShowPage(
      m, {Cell{12, 1}, Ink{kWhite}, " Des lettres colorées vont s'afficher. La première qui sera de la couleur"_cp,
          " du carré coloré sera la bonne."_cp});
  CONTINUE(m);
  // The colours go down by one a letter, so J, the fourth, gets the light green of the square
  // shown above.
  for (int i = 0; const char letter : std::string_view("GHIJK")) {
    LETTRES(m, letter, {86 + 46 * i, 250}, {2, kBlack, ColourOf(kLightMagenta - i)});
    DELAI(m, kShowing);
    ++i;
  }
  m.screen.Print({20, 1}, {kWhite}, " Donc, quand le J s'affichera, tu devras appuyer sur une touche TRES VITE.");
  CONTINUE(m, kLightBlue);
}

void ShowDefinition(Machine& m, const Question& question) {
  PrintWrapped(m, {3, 2}, {kWhite}, question.definition);
  DrawHeading(m, 132, 24, " ATTRAPE LETTRES ");
  m.screen.Print({kYellow}, " MOT A TROUVER");
}

/// The first key pressed while a letter is on show. The letter has its whole second even so.
std::optional<Key> KeyDuringShowing(Machine& m) {
  // The end is fixed before the wait: a key after 0.3 s still leaves the letter up for the other
  // 0.7 s, and the pace does not change.
  const Seconds end = m.clock.Now() + kShowing;
  const std::optional<Key> key = m.keyboard.WaitUntil(end);
  if (key) DELAI(m, end - m.clock.Now());
  return key;
}

void SayTooLate(Machine& m, Play& play) {
  constexpr Rect kBanner{{380, 298}, {564, 324}};
  m.speaker.Beep();
  ShowBanner(m, kBanner, kRed, {20, 50}, " T R O P    T A R D ");
  DELAI(m, 1s);
  Score(m, play, -2);
  Erase(m, kBanner);
}

// Caught moves on to the next letter of the word, Missed tries the same one again with a new run
// and colour, and Passed leaves the game.
enum class Attempt { Caught, Missed, Passed };

Attempt ShowRun(Machine& m, Play& play, char sought) {
  const Colour target = LightColour(m.random);
  m.draw.FillBox({{50, 160}, {98, 208}}, target);
  Erase(m, {{100, 160}, {639, 208}});
  // A key struck before the first letter shows must not count as an answer to it.
  m.keyboard.Drop();
  for (int slot = 0; const char letter : RunThrough(sought, m.random)) {
    // The run holds the sought letter once, and no other letter gets the target colour.
    const Colour background = letter == sought ? target : OtherLightColour(target, m.random);
    // Near Z the run goes past the alphabet, and those places show a blank on their colour.
    LETTRES(m, IsCapital(letter) ? letter : ' ', {146 + 48 * slot++, 168}, {2, kBlack, background});
    const std::optional<Key> key = KeyDuringShowing(m);
    if (!key) continue;
    const Sequel sequel = PassOrLookUp(m, play, *key, kFeedbackAt);
    if (sequel == Sequel::Passed) return Attempt::Passed;
    // The run is given up without the penalty of a wrong key, and the score is put back on the
    // screen.
    if (sequel == Sequel::Redraw) {
      SSCORE(m, play);
      return Attempt::Missed;
    }
    // F2 is not an answer: the run goes on with the next letter.
    if (key == Key::F2) {
      m.keyboard.Drop();
      continue;
    }
    if (letter == sought) return Attempt::Caught;
    RefuseWithBeep(m, play, kFeedbackAt);
    return Attempt::Missed;
  }
  // The whole run went by without a catch, a refusal or a pass.
  SayTooLate(m, play);
  return Attempt::Missed;
}

}  // namespace

Outcome PlayCatchLetters(Machine& m, Play& play, const Question& question) {
  const std::string word = question.Word();
  const LetterRow row{{CentredX(23 * Length(word)), 96}, 23, {1, kBlue, kYellow}};
  OfferRules(m, 31, " ATTRAPE  LETTRES ", [&] { ShowRules(m); });
  ShowDefinition(m, question);
  m.screen.Print({12, 15}, {kYellow}, "Quand tu seras prêt(e), tu appuieras sur une touche."_cp);
  m.keyboard.Wait();

  // The count goes up on a catch alone, so a missed letter comes back until it is caught or the
  // question is passed.
  for (int caught = 0; caught < Length(word);) {
    ShowDefinition(m, question);
    TACTIV(m, KeyLine::NoChoice);
    m.draw.Box({{row.first.x - 23, 84}, {row.PlaceOf(Length(word)).x + 16, 120}}, kLightGreen);
    // Shows the letters already caught, and not the one now sought.
    row.Draw(m, Left(word, caught));
    const Attempt attempt = ShowRun(m, play, word[caught]);
    if (attempt == Attempt::Passed) return Outcome::Passed;
    if (attempt == Attempt::Caught) {
      ++caught;
      Score(m, play, 5);
    }
  }
  // The last catch ends the loop before its letter is drawn, so the full word is drawn here.
  row.Draw(m, word);
  return Linger(m);
}

}  // namespace preau::wordquiz
