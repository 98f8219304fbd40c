// The word is heard in Morse code, one letter at a time.
#include <array>

#include "wordquiz/games/games.h"
#include "wordquiz/games/letter_game.h"

namespace preau::wordquiz {
namespace {

constexpr std::string_view kTitle = "ALPHABET  MORSE";
constexpr Cell kFeedbackAt{20, 40};
constexpr Rect kPromptBox{{0, 252}, {260, 300}};

void SoundDot(Machine& m) { m.speaker.Tone(400, 3 * kTick); }
void SoundDash(Machine& m) { m.speaker.Tone(150, 10 * kTick); }

// Reads at most seven characters and passes over those that are neither dot nor underscore. The
// pause follows the last sign too: A, a dot and a dash, takes 3 + 10 + 10 + 10 = 33 ticks.
void SoundCode(Machine& m, const std::string& code) {
  for (const char sign : Left(code, 7)) {
    if (sign != '.' && sign != '_') continue;
    sign == '.' ? SoundDot(m) : SoundDash(m);
    DELAI(m, 10 * kTick);
  }
}

// The font joins its underscores into one line, in which the dashes could not be counted.
void PrintCode(Machine& m, const std::string& code) {
  for (const char sign : Left(code, 14)) {
    // Taken before printing, which moves the cursor on; the strip wiped just left of this corner
    // parts the sign from the next.
    const Point corner = CornerAfter(m.screen.Cursor());
    m.screen.Print({kYellow}, std::string{sign});
    Erase(m, {corner + Point{-2, -16}, corner + Point{-1, -1}});
  }
}

// Fills three columns of nine from top to bottom. K has index 10 and goes one row below
// `first_row` in the second column, at 20. There is room for 27 codes.
void ShowTable(Machine& m, const Words& codes, int first_row) {
  constexpr int kRows = 9;
  constexpr std::array kColumns{1, 20, 40};
  for (int i = 0; i < Count(codes); ++i) {
    const std::string letter{static_cast<char>('A' + i)};
    m.screen.Print({first_row + i % kRows, kColumns[i / kRows]}, {kLightRed}, letter + "=  ");
    PrintCode(m, codes[i]);
  }
}

void OfferSound(Machine& m, int row, Colour colour, std::string_view text) {
  ShowPage(m, {Cell{row, 1}, Ink{colour}, text, " Pour l'entendre, appuie sur une touche."});
  m.keyboard.Wait();
}

void ShowRules(Machine& m, const Words& codes) {
  ShowPage(m, {Cleared{{kYellow}}, " Voici l'alphabet Morse:"});
  ShowTable(m, codes, 3);
  OfferSound(m, 13, kLightCyan, " A chaque POINT correspond un son aigu et très court."_cp);
  SoundDot(m);
  OfferSound(m, 17, kLightGreen, " A chaque TRAIT correspond un son grave et plus long.");
  SoundDash(m);
  OfferSound(m, 21, kYellow, " En morse, le A est un point et un trait.");
  // The first code is that of A, the example just announced.
  SoundCode(m, codes.front());
  DELAI(m, 60 * kTick);
  m.keyboard.Drop(10);
  CONTINUE(m);
}

class Morse final : public LetterGame {
 public:
  Morse(Machine& m, Play& play, const Question& question)
      : LetterGame(m, play, question, question.Word(), kFeedbackAt) {}

 private:
  void Open() override {
    m_.keyboard.Drop(10);
    OfferRules(m_, 32, kTitle, [&] { ShowRules(m_, codes_); });
    Redraw();
  }

  void Redraw() override {
    PrintWrapped(m_, {3, 2}, {kLightCyan}, question_.definition);
    m_.screen.Print({1, 1}, {kLightRed}, kTitle);
    DrawBand(m_, {24, 72}, kYellow);
    m_.screen.Print({2, 31}, {kYellow}, " MOT  A  TROUVER ");
    ShowTable(m_, codes_, 6);
  }

  // Comes before each letter and again after the lexicon, so both lead to a prompt and a free
  // hearing. The code sounds only after the wait.
  void Announce() override {
    // The frame leaves 24 pixels on both sides of the letters: five of them end at 24 + 24 * 5 =
    // 144, the box at 168.
    m_.draw.Box({{0, 340}, {24 * Size() + 48, 370}}, kLightMagenta);
    kFoundRow.Draw(m_, Beginning());
    SSCORE(m_, play_);
    Erase(m_, kPromptBox);
    ShowPage(m_, {Ink{kYellow}, Cell{17, 2}, "Pour entendre la lettre No" + Number(Found() + 1),
                  "   appuie sur une touche."});
    m_.draw.Box(kPromptBox, kLightGreen);
    CONTINUE(m_);
    Replay();
  }

  Key Ask() override { return ReadKey({18, 22}); }

  // A repeat costs one point, unlike the first hearing in `Announce`.
  bool Help() override {
    Score(m_, play_, -1);
    Replay();
    return true;
  }

  bool Try(char letter) override {
    if (letter != Sought()) {
      Refuse(m_, play_, kFeedbackAt);
      return false;
    }
    kFoundRow.Draw(m_, Found(), letter);
    Score(m_, play_, 5);
    return true;
  }

  void Replay() {
    // The code is found by the letter's distance from A, so the word must be in capitals and the
    // table in alphabetical order.
    SoundCode(m_, codes_[Sought() - 'A']);
    ShowPage(m_,
             {Ink{kLightMagenta}, Block{17, 2}, "Tape la lettre que tu viens   ", "       d'entendre.        "});
    TACTIV(m_, KeyLine::HearAgain);
  }

  static constexpr LetterRow kFoundRow{{24, 350}, 24, {1, kLightBlue, kYellow}};
  // Loaded with the game, before `Open`, since the rules and the table on the game's screen both
  // need it.
  const Words codes_ = LoadMorseCodes(m_.files);
};

}  // namespace

Outcome PlayMorse(Machine& m, Play& play, const Question& question) { return Morse(m, play, question).Run(); }

}  // namespace preau::wordquiz
