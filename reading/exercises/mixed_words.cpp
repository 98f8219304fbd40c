/*
 * Shows a sentence in which some words have changed places, at some levels with an intruder added,
 * and goes through it from left to right with the player. PlaySentence marks each word in turn and
 * hands it to CheckWord, which asks whether it is in its place; for a misplaced word,
 * ChooseRightWord then offers a list until the right one is picked. Wrong answers go through
 * CountError, right ones are counted by PlaySentence. Escape comes back from each step as
 * Outcome::Left.
 */
#include <algorithm>

#include "reading/exercises/exercises.h"

namespace preau::reading {
namespace {

constexpr KeyPrompt kWait{{25, 2}, {kWhite}};

// Each frame starts at row 1, so a longer one takes in the paragraphs already on the page: down to
// row 6, then 10, 14 and 18.
constexpr Framed FrameDownTo(int row) { return {FullRows(1, row), {kWhite}}; }

// clang-format off
constexpr auto kExplanation = std::to_array<PageItem>({
    Cleared{{kWhite}}, Cell{2, 3},
    " Je vais te présenter une phrase. Mais en ce moment mes puces sont toutes"_cp,
    "  folles et je crois qu'elles font n'importe quoi.",
    "",
    "  Juges-en par toi-même:"_cp,
    FrameDownTo(6), kWait,

    Ink{kWhite}, Cell{7, 3}, "Voici un exemple de ce qu'elles me font afficher :", "",
    Ink{kYellow}, "  Ma niche épagneul dort dans une chienne peinte en vert."_cp,
    FrameDownTo(10), kWait,

    Ink{kWhite}, Cell{11, 3}, "Je crois qu'elles ont mélangé des mots. Je te demanderai de m'aider"_cp,
    "  à remettre mes phrases en ordre."_cp,
    FrameDownTo(14), kWait,

    Ink{kYellow}, Cell{15, 3}, "Ma chienne épagneul dort dans une niche peinte en vert."_cp, "",
    Ink{kWhite}, "  Comme cela, c'est mieux !",
    FrameDownTo(18), kWait,
});

constexpr auto kAboutIntruders = std::to_array<PageItem>({
    Cleared{{kWhite}}, "",
    "  J'allais oublier:",
    "  Il arrive aussi que mes puces rajoutent un mot qui n'a rien à voir avec"_cp,
    "  la phrase. Ce qui fait des horreurs. Exemple :",
    "",
    Ink{kYellow}, "  Ma niche épagneul dort carotte dans une chienne peinte en vert."_cp,
    FrameDownTo(8),
});
// clang-format on

void Explain(Machine& m, int level) {
  ShowPage(m, kExplanation);
  // This page has no key prompt of its own: the good wishes below are added to it and bring the
  // prompt.
  if (HasIntruder(level)) ShowPage(m, kAboutIntruders);
  ShowPage(m, {Ink{kWhite}, Cell{22, 20}, "  Bon courage !", kWait});
}

// Rows 7 to 19 lie between the mixed sentence at the top and the rebuilt one at the bottom, so
// both stay.
void ClearQuestions(Machine& m, const Run& run) { EFFACE(m, {Cols{1, run.Width()}, Rows{7, 19}}, run.PlainInk()); }

/// Item 0 says that the word is in its place.
Choice AskWhetherInPlace(Machine& m, const Run& run) {
  const int left = 20 * run.Factor() + 2;
  ShowPage(m, {Blanked{{Cols{left, left + 18}, Rows{9, 17}}, {kWhite, kGreen}},
               run.monochrome ? Ink{kWhite} : Ink{kYellow, kBrown}, Block{10, left + 1},
               run.monochrome ? " Le mot souligné "_cp : " Le   mot  rouge ",
               run.monochrome ? " te convient-il ?" : " te convient-il? "});
  const Choice choice = AskMenu(m, {{" O  U  I ", " N  O  N "}, {13, left + 3}, {kWhite}});
  ClearQuestions(m, run);
  return choice;
}

void CountError(Machine& m, Run& run) {
  m.speaker.Beep();
  run.Judge(false);
  SCOR(m, run, Score::Line);
}

// `errors` comes in as 1 when the player has just approved a misplaced word, which is then counted
// before the first list. Approving "niche", picking "niche" again and then "chienne" takes it to
// 1, then 2: two errors. Apart from Escape, only the expected word ends the loop, so it has to be
// among the choices; MixWords puts each word it moves there.
Outcome ChooseRightWord(Machine& m, Run& run, const std::string& expected, const Words& choices, int errors) {
  for (;; ++errors) {
    if (errors > 0) {
      CountError(m, run);
      m.screen.Print({8, 1}, {kYellow, run.CHARCOUL(kBlue), errors > 1}, "    ERREUR   ");
    }
    m.screen.Print({9, 1}, run.PlainInk(), " Choisis un mot ");
    const Choice choice = AskMenu(m, {choices, {10, 2}, run.PlainInk()});
    if (choice.Escaped()) return Outcome::Left;
    if (choices[choice.item] == expected) break;
  }
  ClearQuestions(m, run);
  return Outcome::Done;
}

Outcome CheckWord(Machine& m, Run& run, const std::string& shown, const std::string& expected,
                  const Words& choices) {
  const Choice choice = AskWhetherInPlace(m, run);
  if (choice.Escaped()) return Outcome::Left;
  const bool said_in_place = choice.item == 0;
  if (shown != expected) return ChooseRightWord(m, run, expected, choices, said_in_place ? 1 : 0);
  // The word was right but the player refused it: that costs an error, but no list follows, since
  // there is nothing to replace.
  if (!said_in_place) {
    CountError(m, run);
    m.screen.Print({11, 1}, Blinking(kWhite, run.CHARCOUL(kBlue)), "  Et  si !!!  ");
    CONTINUE(m, {25, 1}, run.PlainInk());
    ClearQuestions(m, run);
  }
  return Outcome::Done;
}

Outcome PlaySentence(Machine& m, Run& run, const Words& words, const Words& bank) {
  const MixedSentence mixed = MixWords(words, bank, run.level, m.random);
  // The sentence exactly as it is printed, so that an offset in it can be turned into a place on
  // the screen by PlaceOf.
  const std::string padded = PASCOUPE(Joined(mixed.shown), run.Width());
  const int first_row = run.monochrome ? 2 : 1;
  const Ink marked = run.monochrome ? Ink{.fg = kWhite, .underlined = true} : Ink{kLightRed};

  AskPatience(m, {20, 1});
  m.screen.Clear(run.PlainInk());
  DrawPanel(m, run, {Cols{1, run.Width()}, Rows{1, run.IsWide() ? first_row + 2 : 5}}, kBlack);
  m.screen.Print({first_row, 1}, {run.monochrome ? kWhite : kYellow}, padded);
  DrawPanel(m, run, {Cols{1, run.Width()}, run.monochrome ? Rows{21, 24} : Rows{22, 23}}, kGrey);
  SCOR(m, run, Score::Line);

  GrowingSentence rebuilt(Rows{22, 23}, {kBlack, kGrey});
  std::size_t position = 0;
  // Counts the words of the true sentence. With an intruder, mixed.shown has one more at the end,
  // which is displayed but not asked about.
  for (int place = 0; place < Count(words); ++place) {
    const std::string shown = Stripped(mixed.shown[place]);
    // Searching from the end of the previous word finds a repeated word at its own place, not at
    // the earlier one. When nothing is found, npos is brought back to the end of the text.
    position = std::min(padded.find(shown, position), padded.size());
    const Cell at = PlaceOf(static_cast<int>(position), first_row, run.Width());
    position += shown.size();

    m.screen.Print(at, marked, shown);
    if (CheckWord(m, run, shown, Stripped(words[place]), mixed.choices) == Outcome::Left) return Outcome::Left;
    // The sentence at the top keeps the word as it was shown, even a wrong one; only the rebuilt
    // sentence gets the true word, with its punctuation.
    m.screen.Print(at, {kWhite}, shown);
    // Each word ends with one right answer, whatever errors came before it.
    run.Judge(true);
    SCOR(m, run, Score::Line);
    rebuilt.MISEENPA(m, words[place]);
  }
  return Outcome::Done;
}

}  // namespace

void MOMELANG(Machine& m, Run& run) {
  const Words bank = LoadWordBank(m.files);
  if (!TITREEX(m, "      MOTS   MELANGES  ", [&] { Explain(m, run.level); })) return;
  PlaySentences(m, run, CountsAsDone::WhenDrawn, {15, run.Factor() + 20},
                [&](const DrawnSentence& sentence) { return PlaySentence(m, run, WordsOf(sentence.text), bank); });
}

}  // namespace preau::reading
