/*
 * Plays the exercise where signs replace some letters of a sentence. PlaySentence draws the
 * sentence, prints the signs over it and then loops: MENUDPDR lets the pupil select a sign and
 * type a letter, TryLetter judges it, and a right answer puts the letter back wherever it was
 * hidden. The cipher and the menu items are parallel lists, so one index serves both. The sentence
 * ends when the last sign is found or Escape is pressed.
 */
#include <algorithm>

#include "reading/exercises/exercises.h"

namespace preau::reading {
namespace {

constexpr Ink kSentenceInk{kLightCyan};
// Replaces a menu item once its sign is found. Five blanks are as wide as a sign with its two
// blanks on both sides, so the menu keeps its shape, and its items keep their numbers.
constexpr std::string_view kDecoded = "     ";

constexpr KeyPrompt kWait{{25, 2}, {kWhite}};
// clang-format off
constexpr auto kExample = std::to_array<PageItem>({
    Cleared{{kWhite}}, Cell{2, 3},
    "Je vais te présenter une phrase. Mais certaines lettres seront remplacées"_cp,
    " par des signes bizarres, comme par exemple:",
    Framed{FullRows(1, 4), {kLightRed}},
    Ink{kYellow}, Block{6, 20},
    "Il  a  pl≡  hier  ♫ou♫e  la  journée."_cp,
    "-------------------------------------",
    kWait,

    Ink{kWhite}, Cell{10, 20}, "Tu as sans doute deviné que :"_cp,
    Block{11, 25}, "- le ≡ remplace le u,"_cp, "- le ♫ remplace le t."_cp,
    kWait,

    Ink{kLightCyan}, Block{15, 5},
    "Il te faudra donc trouver les lettres qui sont remplacées par les signes"_cp,
    "bizarres. ",
    kWait,
});
// clang-format on

enum class Shown { Symbol, Letter };

void ShowEverywhere(Machine& m, const Run& run, std::string_view padded, CodedLetter coded, Shown shown) {
  for (int position = 0; position < Length(padded); ++position) {
    // Comparing in lower case makes one sign cover both forms of a letter. In "Tout" a coded t
    // hides the first and last letters, and Shown::Letter brings back the capital because it
    // prints the sentence's own character.
    if (Lower(padded[position]) != coded.letter) continue;
    const bool symbol = shown == Shown::Symbol;
    m.screen.Print(PlaceOf(position, 2, run.Width()), symbol ? Ink{kYellow} : kSentenceInk,
                   std::string{symbol ? coded.symbol : padded[position]});
  }
}

std::string Equation(char symbol, char letter) { return std::string{' ', symbol} + "  =  " + letter; }

/// The menu of symbols. The letter typed for the selected one ends it, as do F1 and Escape.
Choice MENUDPDR(Machine& m, const Run& run, const Items& symbols, int selected) {
  const bool wide = run.IsWide();
  const Ink ink = run.monochrome ? Ink{kWhite} : Ink{kBlack, kGreen};
  DrawPanel(m, run, {wide ? Cols{15, 25} : Cols{2, 12}, Rows{8, Count(symbols) + 9}}, ink.bg);
  if (run.monochrome) BOX1(m, {Cols{35, 60}, Rows{8, 12}}, ink);
  ShowPage(m, {Ink{kWhite, run.CHARCOUL(kMagenta)}, Block{9, wide ? 36 : 16}, " Choisis le signe que tu",
               "← veux décoder, et tape "_cp, "  sur  la bonne lettre. "});

  const TextMenu menu{.items = symbols,
                      .origin = {8, wide ? 18 : 5},
                      .ink = ink,
                      .tags = false,
                      .keys = {.letters = Letters::End, .last_function_key = 1}};
  Choice choice = RunTextMenu(m, menu, selected);
  while (choice.Confirmed()) choice = RunTextMenu(m, menu, choice.item);
  return choice;
}

void GiveAid(Machine& m, Run& run, const std::vector<CodedLetter>& cipher) {
  const int aids = ++run.tally.aids;
  // The aids go through the cipher in order, and past its end the first pair comes back. With 3
  // pairs, aids 1, 2 and 3 show pairs 1, 2 and 3, and aid 4 shows pair 1 again.
  const auto [letter, symbol] = cipher[aids <= Count(cipher) ? aids - 1 : 0];
  ShowPage(m, {Ink{kWhite, run.CHARCOUL(kRed)}, Block{22, 17}, " A I D E ", Equation(symbol, letter) + " "});
}

bool TryLetter(Machine& m, Run& run, CodedLetter coded, char letter) {
  const bool right = run.Judge(letter == coded.letter);
  m.screen.Print({15, 20 * run.Factor()}, right ? Ink{kYellow} : Ink{kWhite, kBlue},
                 Equation(coded.symbol, letter) + (right ? " --> O U I " : " --> N O N "));
  if (!right) m.speaker.Beep();
  return right;
}

Outcome PlaySentence(Machine& m, Run& run, const DrawnSentence& sentence) {
  const std::string padded = PASCOUPE(sentence.text, run.Width());
  const std::vector<CodedLetter> cipher = Cipher(padded, run.level, m.random);

  m.screen.Clear({kYellow, run.CHARCOUL(kBlue)});
  DrawPanel(m, run, {Cols{1, run.Width()}, Rows{1, run.IsWide() ? 4 : 6}}, kBlack);
  // ShowEverywhere prints over this text cell by cell, so both must start on row 2.
  m.screen.Print({2, 1}, kSentenceInk, padded);
  m.screen.Print({25, 10}, " F1 --> Aide ");
  Items symbols;
  for (const CodedLetter coded : cipher) {
    ShowEverywhere(m, run, padded, coded, Shown::Symbol);
    symbols.push_back(std::string("  ") + coded.symbol + "  ");
  }
  SCOR(m, run);

  // Done when every item is blank. An empty cipher ends the loop before its first turn, so GiveAid
  // has at least one pair to show. The score is redrawn after each turn that does not leave.
  for (int selected = 0; std::ranges::count(symbols, kDecoded) < Count(symbols); SCOR(m, run)) {
    const auto [key, item] = MENUDPDR(m, run, symbols, selected);
    selected = item;
    if (key == Key::Escape) return Outcome::Left;
    if (key == Key::F1) {
      // The aid shows a pair but leaves its item open: the pupil still has to type the letter.
      GiveAid(m, run, cipher);
    } else if (symbols[item] == kDecoded) {
      // A letter typed on a sign already found counts as a wrong answer.
      run.Judge(false);
    } else if (TryLetter(m, run, cipher[item], Lower(CharacterOf(key)))) {
      symbols[item] = kDecoded;
      ShowEverywhere(m, run, padded, cipher[item], Shown::Letter);
    }
  }
  return Outcome::Done;
}

}  // namespace

void DECRIPT(Machine& m, Run& run) {
  if (!TITREEX(m, "      D E C O D A G E ", [&] { ShowPage(m, kExample); })) return;
  AskPatience(m, {10, 30});
  PlaySentences(m, run, CountsAsDone::WhenDrawn, {21, run.Factor() + 1},
                [&](const DrawnSentence& sentence) { return PlaySentence(m, run, sentence); });
}

}  // namespace preau::reading
