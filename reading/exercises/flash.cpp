/*
 * Plays the exercise where pieces of a starred sentence appear for a moment and must be typed.
 * PlaySentence splits the sentence with Pieces, and TypePiece repeats ShowPiece and the typing
 * until the answer is exact or the pupil leaves. The words of a solved piece then replace their
 * stars at the top. BoxFor works out the box from the piece and the screen width, so that drawing
 * and wiping agree.
 */
#include <algorithm>

#include "reading/exercises/exercises.h"
#include "reading/key_line.h"
#include "toolkit/widgets/editor.h"

namespace preau::reading {
namespace {

// The time rises again at the fifth entry, so it does not set the difficulty alone: Pieces also
// depends on the level.
constexpr ByLevel<Seconds> kFlashTime{1.0s, 0.9s, 0.8s, 0.6s, 1.0s, 0.9s, 0.8s, 0.8s, 0.8s};
constexpr Ink kScreenInk{kWhite, kBlue};
constexpr int kSentenceRow = 2;

constexpr Blanked kExampleBox{{Cols{30, 50}, Rows{12, 14}}, {kWhite}};
// clang-format off
constexpr auto kExample = std::to_array<PageItem>({
    Cleared{{kYellow}}, Cell{2, 3},
    "Je vais te présenter une phrase. Mais toutes les lettres seront remplacées"_cp,
    "  par des étoiles, comme par exemple:"_cp,
    Ink{kWhite}, Cell{5, 20}, " ***** *******, ** * *** ***** ** *******.",
    Framed{FullRows(1, 6), {kLightCyan}},
    kKeyLine,

    Ink{kYellow}, Cell{8, 3},
    "Ensuite, je te montrerai des morceaux de cette phrase qui resteront affichés"_cp,
    "  un court instant, comme par exemple:",
    Framed{FullRows(7, 10), {kLightCyan}},
    kKeyLine,

    kExampleBox, Cell{13, 33}, " Jeudi dernier ", 1s, kExampleBox,
    Ink{kYellow}, Cell{17, 2}, "Tu devras récrire ce morceau de phrase, puis les autres que je te présenterai."_cp,
    Framed{FullRows(16, 18), {kLightCyan}},
    kKeyLine,
});
// clang-format on

Area BoxFor(const Run& run, std::string_view piece) {
  // The box holds the piece with a frame and a blank on both sides, near the middle of the screen.
  // On a narrow screen with a factor of 1, 10 letters give columns 14 to 27. The lower bound keeps
  // the box of a long piece from starting left of column 1.
  const int left = std::max(1, Nearest((38 * run.Factor() - Length(piece)) / 2.0));
  return {Cols{left, (run.IsWide() ? 79 : 41) - left}, Rows{8, 11}};
}

// Leaves the cursor and the ink ready for the answer.
void ShowPiece(Machine& m, const Run& run, const std::string& piece) {
  const Area box = BoxFor(run, piece);
  const Cell at{9, box.cols.left + 2};
  const int prompt = run.IsWide() ? 26 : 3;
  // The items of a page take effect in order, so the time at the end is how long the piece stays
  // before the next call covers it with stars.
  ShowPage(m, {Blanked{box, {kYellow}}, Framed{box, {kYellow}}, at, piece, kFlashTime[run.level]});
  ShowPage(m, {at, Ink{kWhite}, Starred(piece), at.Down(1), Ink{kLightRed}, Repeat('-', Length(piece))});
  ShowPage(m, {Framed{{Cols{prompt, prompt + 29}, Rows{13, 16}}, {kLightMagenta, kBlue}}, kScreenInk,
               Block{14, prompt + 2}, "Ecris ce que j'ai effacé."_cp, "F1  pour revoir les mots."});
  // Printing the block moves the cursor on, so the second move brings it back and the answer is
  // typed over the block.
  ShowPage(m, {at.Down(1), Blinking(kLightRed), "█"_cp, at.Down(1), Ink{kYellow}});
}

void SayNo(Machine& m) {
  constexpr Cell kAt{9, 3};
  m.speaker.Beep();
  ShowPage(m, {kAt, Ink{kWhite, kRed}, " N  O  N ", 1s, kAt, kScreenInk, Blanks(9)});
}

Outcome TypePiece(Machine& m, Run& run, const std::string& piece) {
  while (true) {
    // A wrong answer and F1 both lead back here, so the piece flashes again before the next try.
    ShowPiece(m, run, piece);
    const auto [key, typed] = EditAnswer(m, {.longest = Length(piece), .last_function_key = 1});
    if (key == Key::Escape) return Outcome::Left;
    if (key == Key::F1) ++run.tally.aids;
    // The answer must equal the piece, with its blanks, capitals and punctuation. F1 adds an aid
    // and is not judged.
    const bool right = key == Key::Enter && run.Judge(typed == piece);
    SCOR(m, run);
    if (right) break;
    if (key == Key::Enter) SayNo(m);
  }
  EFFACE(m, BoxFor(run, piece), kScreenInk);
  return Outcome::Done;
}

Outcome PlaySentence(Machine& m, Run& run, const DrawnSentence& sentence) {
  const std::string padded = PASCOUPE(sentence.text, run.Width());
  const std::vector<Word> words = REPERMO2(padded, run.Width());

  m.screen.Clear(kScreenInk);
  DrawPanel(m, run, {Cols{1, run.Width()}, Rows{1, run.IsWide() ? 4 : 6}}, run.CHARCOUL(kBlue));
  m.screen.Print({kSentenceRow, 1}, {kLightGreen, run.CHARCOUL(kBlue)}, Starred(padded));
  AwaitPrompt(m, {{24, 2}, {kYellow, kBlue}, "Prêt? Appuie sur une touche."_cp});
  SCOR(m, run);

  // Walks the words beside the pieces to find where each one stands in the sentence. This needs
  // Pieces to keep the words in order and to add none.
  auto hidden = words.begin();
  for (const Words& piece : Pieces(TextsOf(words), run.level)) {
    if (TypePiece(m, run, Joined(piece)) == Outcome::Left) return Outcome::Left;
    for (const std::string& word : piece) {
      m.screen.Print(PlaceOf(hidden++->position, kSentenceRow, run.Width()), run.PlainInk(), word);
    }
  }
  return Outcome::Done;
}

}  // namespace

void FLASH(Machine& m, Run& run) {
  if (!TITREEX(m, "       F  L  A  S  H", [&] { ShowPage(m, kExample); })) return;
  PlaySentences(m, run, CountsAsDone::WhenDrawn, {21, run.Factor() + 1},
                [&](const DrawnSentence& sentence) { return PlaySentence(m, run, sentence); });
}

}  // namespace preau::reading
