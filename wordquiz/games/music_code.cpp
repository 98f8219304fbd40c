// A note stands for three letters: the pupil names the note heard, then chooses among its letters.
#include <array>

#include "wordquiz/games/games.h"

namespace preau::wordquiz {
namespace {

struct Note {
  std::string_view name;
  double hertz;
  std::string_view letters;
};

/// As in the menu: the highest first.
constexpr auto kNotes = std::to_array<Note>({
    {"Ré"_cp, 1234, "YZ"},
    {"Do", 1086, "VWX"},
    {"Si", 1033, "STU"},
    {"La", 929, "PQR"},
    {"Sol", 825, "MNO"},
    {"Fa", 740, "JKL"},
    {"Mi", 698, "GHI"},
    {"Ré"_cp, 617, "DEF"},
    {"Do", 543, "ABC"},
});
// Index of the lower Do, the last of the nine notes and so 8.
constexpr int kLowDo = Count(kNotes) - 1;
constexpr Seconds kNoteLength = 10 * kTick;
constexpr Cell kFeedbackAt{15, 50};
constexpr Rect kWorkArea{{0, 208}, {560, 432}};

// Three letters to a note, counted up from the lower Do: E gives 8 - 4 / 3 = 7, the lower Ré,
// while Y and Z both give 0, the upper one.
int NoteOf(char letter) { return kLowDo - (letter - 'A') / 3; }

// The reference note, heard before the one to be named.
void PlayLowDo(Machine& m) {
  m.speaker.Tone(kNotes[kLowDo].hertz, kNoteLength);
  DELAI(m, kTick);
}

void TeachCode(Machine& m, const Play& play) {
  ShowPage(m, {Cleared{{kWhite}}, Cell{2, 3},
               " Tu trouveras le mot grâce à un code musical. Une note représente 3 lettres "_cp,
               "   parmi lesquelles tu devras choisir."});
  DrawHeading(m, 74, 36, " MUSIQUE ");
  SSCORE(m, play);
  m.draw.Box({{0, 88}, {260, 256}}, kLightCyan);
  m.screen.Print({6, 11}, {kLightCyan}, " CODE MUSICAL ");
  // Goes from the lowest note to the highest, and so fills the table from row 16 up to row 8.
  for (int note = kLowDo; note >= 0; --note) {
    m.speaker.Tone(kNotes[note].hertz, kNoteLength);
    m.screen.Print({note + 8, 5}, {kLightMagenta}, kNotes[note].name);
    m.screen.Print({note + 8, 8}, {kWhite}, " correspond à "_cp);
    // The braces make a string of these two characters; parentheses would take the letter's code
    // as a length and give that many spaces.
    for (const char letter : kNotes[note].letters) m.screen.Print({kYellow}, std::string{letter, ' '});
    DELAI(m, 0.25s);
  }
  CONTINUE(m);
  Erase(m, {{0, 80}, {260, 260}});
}

void ReplayMistake(Machine& m, const std::string& item, const Note& played) {
  Erase(m, kWorkArea);
  ShowPage(m, {Cell{14, 2}, Ink{kWhite}, Unended{" Tu as joué :"_cp}, Unended{" Do "}});
  PlayLowDo(m);
  m.screen.Print(item);
  m.speaker.Tone(played.hertz, 18 * kTick);
  ShowPage(m, {kTick + 1s, Cell{15, 2}, Ink{kLightRed}, " Et c'était : Do ... ??"_cp});
}

/// False when the pupil passes.
bool NameNote(Machine& m, Play& play, int note) {
  TACTIV(m, KeyLine::MenuNoLexicon);
  Erase(m, kWorkArea);
  ShowPage(m, {Cell{14, 1}, Ink{kWhite}, " La 1ère note que je viens de jouer est un Do."_cp,
               "             Quelle est la 2ème ?"_cp});
  GraphicsMenu menu{{}, {17, 18}, kGreen};
  for (const Note& each : kNotes) menu.items.push_back(Blanks(3) + Padded(each.name, 6));

  // Starts as if the lower Do had been confirmed, so that the two notes sound before the menu
  // first opens. They sound again after a wrong choice, but not after a pass that was called off.
  for (Choice choice{Key::Enter, kLowDo};;) {
    if (choice.Confirmed()) {
      PlayLowDo(m);
      m.speaker.Tone(kNotes[note].hertz, kNoteLength);
      m.keyboard.Drop(2);
    }
    choice = MDEROULG(m, menu, choice.item);
    if (choice.key == Key::F2 && AUTREREP(m, play, Action::Pass, kFeedbackAt) == Sequel::Passed) return false;
    if (!choice.Confirmed()) continue;
    // Positions are compared, not names, since Do and Ré both occur twice: the upper Do is a wrong
    // answer for the lower.
    if (choice.item == note) return true;
    Refuse(m, play, kFeedbackAt);
    ReplayMistake(m, menu.items[choice.item], kNotes[choice.item]);
  }
}

void ChooseLetter(Machine& m, Play& play, char letter) {
  const std::string_view letters = kNotes[NoteOf(letter)].letters;
  Erase(m, kWorkArea);
  EraseKeyRow(m);
  m.screen.Print({15, 1}, {kYellow}, "Quelle lettre essaies-tu?");
  GraphicsMenu menu{{}, {17, 10}, kMagenta};
  for (const char each : letters) menu.items.push_back(Blanks(2) + each + Blanks(2));
  // The menu lines follow the note's letters, so `item` indexes both; YZ gives two lines instead
  // of three. The loop ends only with the right letter: passing is offered in `NameNote`, not
  // here.
  for (int item = InsistOnMenu(m, menu); letters[item] != letter; item = InsistOnMenu(m, menu, item)) {
    Refuse(m, play, kFeedbackAt);
  }
}

}  // namespace

Outcome PlayMusicCode(Machine& m, Play& play, const Question& question) {
  const std::string word = question.Word();
  const LetterRow cells{{CentredX(25 * Length(word)), 144}, 25, {1, kLightCyan, kBlue}};
  TeachCode(m, play);
  PrintRaised(m, {8, 3}, {kYellow}, question.definition, 75);
  DrawBand(m, {88, 176}, kCyan);
  m.screen.Print({6, 31}, {kLightCyan}, " MOT  A  TROUVER ");
  cells.Draw(m, Repeat(kHidden, Length(word)));
  CONTINUE(m);

  // `index` places the letter in the row. A pass ends the game at once; otherwise a letter brings
  // 5 points for its note and 5 for itself.
  for (int index = 0; const char letter : word) {
    if (!NameNote(m, play, NoteOf(letter))) return Outcome::Passed;
    Score(m, play, 5);
    ChooseLetter(m, play, letter);
    Score(m, play, 5);
    cells.Draw(m, index++, letter);
  }
  return Linger(m);
}

}  // namespace preau::wordquiz
