/*
 * Draws the dialog window and the score panel and holds the short exchanges with the pupil. Text
 * goes through WrapDialogText, which prints from a margin that depends on the text's width, while
 * the key help, the answer and the stop question use the margin of the default width.
 * DrawDialogWindow leaves its colour in force for the text printed after it. The functions that
 * wait for a key or a word return only once they have it.
 */
#include "storyindex/dialog.h"

#include "storyindex/menu.h"
#include "toolkit/widgets/editor.h"
#include "toolkit/widgets/page.h"

namespace preau::storyindex {
namespace {

constexpr int kFirstRow = 21;
constexpr int kLastColumn = 78;

/// A text starts one column further right.
constexpr Cell MarginFor(int text_width) { return {kFirstRow, kLastColumn - text_width}; }

constexpr Cell kMargin = MarginFor(kDialogWidth);

// Block sets the corner from which the lines run. Each line with text is padded to 23 characters,
// so a new one needs the same width.
constexpr auto kHoleKeys = std::to_array<PageItem>({
    Block{kMargin.row, kMargin.col},
    Ink{kYellow},
    " Choisis le mot que tu ",
    "     veux trouver.     ",
    "",
    Ink{kGrey},
    "  Touches à utiliser : "_cp,
    " → ESP ← ↑ ↓ Début Fin "_cp,
    "      ENTER    ESC     ",
});

constexpr auto kClueKeys = std::to_array<PageItem>({
    Block{kMargin.row, kMargin.col},
    Ink{kYellow},
    " Choisis un indice ou  ",
    "     une  action.      ",
    "",
    Ink{kGrey},
    " Touches à utiliser :  "_cp,
    " ↑ ↓  Déb.  Fin  Enter "_cp,
    "  E=Ecrire    I=Index  ",
});

// The accepted characters run from the blank up to the first that is not typable. Keys typed ahead
// are dropped once, before the loop, and the editor is told to drop none on entry. An empty answer
// just starts the editing again.
std::optional<std::string> EditLine(Machine& m, int longest) {
  std::string accepted;
  for (char c = ' '; IsTypable(c); ++c) accepted += c;
  m.keyboard.Drop();
  while (true) {
    const auto [key, text] =
        EditAnswer(m, {.longest = longest, .accepted = accepted, .last_function_key = 0, .dropped_on_entry = 0});
    if (key == Key::Escape) return std::nullopt;
    if (!text.empty()) return text;
  }
}

std::string Explanation(Mistake mistake) {
  switch (mistake) {
    case Mistake::NeedlessCapital: return "Pourquoi mettre une majuscule à ce mot ?"_cp;
    case Mistake::OtherWord: return "Ce mot n'est pas celui que j'attends.";
    case Mistake::MissingCapital: return "Le mot que tu cherches a besoin d'une MAJUSCULE.";
    case Mistake::Ending: return "Erreur dans la terminaison.";
    // Shares the sentence after the switch, so that every path returns a text.
    case Mistake::Spelling: break;
  }
  return "Je crois que tu as choisi le bon mot, mais il y a une erreur d'orthographe.";
}

}  // namespace

void DrawDialogWindow(Machine& m, Colour colour, int text_width) {
  constexpr int kBorder = 14;
  const Rect window{PixelOf(MarginFor(text_width).Down(-2).Right(-2)), {639, 432}};
  // Insets of 1 and 15 pixels leave a coloured frame 14 pixels thick around the grey.
  const auto inset = [&](int by) { return Rect{window.from + Point{by, by}, window.to + Point{-by, -by}}; };
  m.draw.FillBox(inset(1), colour);
  m.draw.FillBox(inset(1 + kBorder), kDarkGrey);
  m.screen.Print({19, 57}, {colour}, " Fenêtre de dialogue "_cp);
}

void WrapDialogText(Machine& m, std::string_view text, int text_width) {
  Cell at = MarginFor(text_width);
  for (const std::string& line : CutIntoLines(text, text_width)) {
    // The leading blank and the padding overwrite the whole width of each row, but rows below the
    // last line keep what they had.
    m.screen.Print(at, " " + Padded(line, text_width));
    ++at.row;
  }
}

void ShowKeyHelp(Machine& m, KeyHelp help) { ShowPage(m, help == KeyHelp::Holes ? kHoleKeys : kClueKeys); }

void ShowAnswer(Machine& m, const HiddenWord& word) {
  WrapDialogText(m, "Le mot cherché est : "_cp + word.text + ". Regarde-le bien, et appuie sur une touche.");
  // The yellow copy has a fixed place, the start of the second text row: one row down, and one
  // column right to pass the leading blank.
  m.screen.Print(kMargin.Down(1).Right(1), {kYellow}, word.text);
  m.keyboard.Wait();
}

std::optional<std::string> EnterWord(Machine& m, std::string_view prompt, const HiddenWord& word) {
  constexpr double kMiddleColumn = 66.5;
  WrapDialogText(m, prompt);
  const int length = Length(word.text);
  // Centres the dots: seven letters start at column 66.5 - 3.5 = 63 and end at 69.
  const Cell field{24, Nearest(kMiddleColumn - length / 2.0)};
  m.draw.Box({PixelOf(field) + Point{-16, -8}, PixelOf(field.Down(2).Right(length)) + Point{16, 8}}, kWhite);
  m.screen.Print(field.Down(1), Repeat('.', length));
  // Prints nothing, but brings the cursor to the field and sets the ink for the typing.
  m.screen.Print(field, {kLightRed}, "");
  // The answer may be longer than the word, up to the window's last text column: from column 63,
  // 79 - 63 = 16 characters.
  return EditLine(m, kLastColumn + 1 - field.col);
}

void DiagnoseWrongWord(Machine& m, std::string_view typed, const HiddenWord& word) {
  m.speaker.Beep();
  DrawDialogWindow(m, kLightRed);
  WrapDialogText(m, Explanation(MistakeIn(typed, word)) + " Appuie sur une touche pour continuer.");
  m.keyboard.Wait();
}

bool ConfirmStop(Machine& m) {
  enum Reply { kNo, kYes };
  // Copied before the box below covers the window. It is put back only on no; after yes the
  // question stays on the screen.
  const Display before = m.screen.Copy();
  m.draw.FillBox({{440, 316}, {624, 414}}, kBlack);
  ShowPage(m, {Block{kMargin.row, kMargin.col}, " Es-tu sûr de vouloir"_cp, "       arrêter ?     "_cp});
  const Menu menu{.items = {"  N  O  N  ", "  O  U  I  "}, .origin = {23, 62}, .width = 11};
  const auto navigate = [&](Key key, int item) {
    return key == Key::F2 ? Step{kNo} : MenuStep(kMenuKeys, menu.items, key, item);
  };
  const int reply = UntilEnter(kNo, [&](int /*item*/) { return MenuSelect(m, menu, kNo, navigate); });
  if (reply == kNo) m.screen.Restore(before);
  return reply == kYes;
}

void DrawScorePanel(Machine& m, const Game& game) {
  const Colour colour = m.screen.CurrentInk().fg;
  m.draw.Box({{425, 433}, {639, 479}}, colour);
  // Shares its top and bottom with the first box, which it cuts into three cells, one for each
  // heading.
  m.draw.Box({{481, 433}, {546, 479}}, colour);
  m.screen.Print({28, 55}, "Score   Achat   Val.texte");
  m.screen.Print({29, 73}, Number(game.Value()));
}

void ShowScoreValues(Machine& m, const Game& game) {
  // Six columns, for the minus sign of the deepest debts.
  m.screen.Print({29, 55}, Padded(Pictured(game.Record().points, "#####"), 6));
  // From 100 up, a blank after the number would cut the panel's line.
  m.screen.Print({29, 65}, SignedNumber(game.Spent()));
}

}  // namespace preau::storyindex
