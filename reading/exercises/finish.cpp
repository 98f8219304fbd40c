/*
 * Plays the exercise where the end of a sentence is found word by word in short lists.
 * PlaySentence shows clues and the first words; then, for each missing word, it draws two panels,
 * lets FindWord ask until the choice is right, and adds the word to the sentence. The right panel
 * previews the list that the left one offers on the next turn. Escape in a list leaves the
 * sentence at once.
 */
#include <algorithm>
#include <utility>

#include "reading/exercises/exercises.h"

namespace preau::reading {
namespace {

// Words shown from the start, falling from 6 to 1 over the levels. PlaySentence caps the number at
// the length of the sentence.
constexpr ByLevel<int> kWordsGiven{6, 6, 5, 4, 4, 3, 3, 2, 1};
constexpr int kLongestInNarrowList = 13;

constexpr KeyPrompt kWait{{25, 1}, {kYellow}};
// clang-format off
constexpr auto kExample = std::to_array<PageItem>({
    Cleared{{kWhite}}, Framed{{Cols{17, 53}, Rows{4, 10}}, {kWhite}}, Ink{kYellow}, Block{5, 20},
    "   Je vais te présenter :"_cp,
    " - quelques mots d'une phrase,",
    " - et le début de cette phrase."_cp,
    "",
    " Tu devras en trouver la fin.",
    kWait,

    Cleared{{kWhite}}, Blanked{FullRows(1, 5), {kBlack, kGrey}},
    Cell{1, 1}, " 1/ Voici 3 mots de la phrase :",
    Ink{kBlue, kGrey}, Block{1, 50}, "- panthère"_cp, "- s'apprête"_cp, "- bondir",
    kWait,

    Ink{kBlack, kGrey}, Cell{3, 2}, " 2/ Dans  le  cadre  voici", "    le début de la phrase."_cp,
    Blanked{FullRows(6, 8), {kBlack, kGreen}}, Framed{FullRows(6, 8), {kYellow, kGreen}},
    Ink{kBlack, kGreen}, Cell{7, 2}, " Sur une ...",
    kWait,

    Ink{kWhite}, Cell{10, 2}, "Le 3ème mot est dans cette liste:"_cp,
    Block{13, 12}, "tortue", "enragé"_cp, "branche", "gentil",
    kWait,
    Ink{kYellow}, Cell{20, 2}, Unended{" Bien entendu, c'est "}, Ink{kBlack, kGrey}, " branche ",
    kWait,

    Ink{kWhite}, Block{10, 49}, "Cette autre liste contient", "le 4ème mot :"_cp,
    Block{13, 59}, "calme", "basse", "orage", "présent"_cp,
    kWait,
    Ink{kYellow}, Cell{20, 49}, Unended{" Bien sûr, c'est "_cp}, Ink{kBlack, kGrey}, " basse ",
    kWait,

    Ink{kBlack, kGreen}, Cell{7, 2}, Unended{" Sur une"}, Blinking(kBlack, kGreen), Unended{" branche basse "},
    Ink{kWhite, kGreen}, "... et ainsi de suite...",
    kWait,
});
// clang-format on

void ShowClues(Machine& m, const Run& run, const Words& clues) {
  const int indent = run.IsWide() ? 30 : 0;
  ShowPage(m, {Cleared{{kWhite}}, Blanked{{Cols{1, run.Width()}, Rows{1, 5}}, {run.CHARCOUL(kBlue), kGrey}},
               Cell{1, indent + 2}, "Mots de la phrase →"_cp, Cell{3, 2}, "Début de"_cp, " la phrase", "    ↓"_cp});
  for (int row = 1; const std::string& clue : clues) {
    m.screen.Print({row++, indent + 22}, {run.CHARCOUL(kRed), kGrey}, "- " + clue + " ");
  }
  DrawPanel(m, run, {Cols{1, run.Width()}, Rows{6, 9}}, kBlack);
}

// The left panel asks for word `number`; the right one shows the list that comes next, if any.
void DrawPanels(Machine& m, const Run& run, int number, int list_length, const Words& next_list) {
  const int factor = run.Factor();
  const int indent = run.IsWide() ? 10 : 0;
  // Both panels take their height from the current list: 4 words give rows 10 to 18.
  const Rows rows{10, list_length + 14};
  DrawPanel(m, run, {Cols{1, 20 * factor - 1}, rows}, kBrown);
  ShowPage(m, {Ink{run.CHARCOUL(kYellow), kBrown}, Block{11, indent + 2}, "Choisis le",
               "mot No" + Number(number) + ":"});

  DrawPanel(m, run, {Cols{20 * factor, 40 * factor}, rows}, kMagenta);
  m.screen.SetInk({kBlack, kMagenta});
  if (next_list.empty()) {
    ShowPage(m, {Block{14, 21 * factor}, "← Le mot No"_cp + Number(number), " est le dernier."});
    return;
  }
  ShowPage(m, {Block{11, 21 * factor + indent}, " Le mot No" + Number(number + 1),
               "est ci-dessous:", Cell{13, 27 * factor + indent / 2}, "↓"_cp});
  for (int row = 14; const std::string& word : next_list) m.screen.Print({row++, 21 * factor + indent}, word);
}

Outcome FindWord(Machine& m, Run& run, const std::string& word, const Words& list) {
  constexpr Ink kListInk{kBlack, kBrown};
  const Cell verdict{22, run.Factor() + 4};
  TextMenu menu{list, {13, 2 * run.Factor()}, kListInk};
  // The menu holds copies padded to one width; the list keeps the bare words.
  for (std::string& item : menu.items) item = Padded(item, LongestLength(list));
  BOX1(m, MenuFrame(menu), kListInk);
  // The arrow stands on the top line of the frame, so it comes after it.
  m.screen.Print({13, run.IsWide() ? 17 : 7}, {run.CHARCOUL(kYellow), kBrown}, "↓"_cp);
  SCOR(m, run);

  while (true) {
    // A wrong choice takes nothing out of the list, and the menu starts again from the first item.
    const Choice choice = UntilEnterOrEscape(0, [&](int item) { return RunTextMenu(m, menu, item); });
    if (choice.Escaped()) return Outcome::Left;
    // Compared with the list and not with the menu item, whose padding would make a shorter word
    // differ.
    const bool right = run.Judge(list[choice.item] == word);
    SCOR(m, run);
    if (right) break;
    m.screen.Print(verdict, Blinking(kWhite, run.CHARCOUL(kRed)), "  N  O  N  ");
    m.speaker.Beep();
  }
  // Eleven blanks cover the verdict of an earlier miss, which is just as wide.
  m.screen.Print(verdict, {kRed}, Blanks(11));
  return Outcome::Done;
}

Outcome PlaySentence(Machine& m, Run& run, const Words& words, const Words& bank) {
  // Decided before the screen width is set and anything is drawn. The bank counts as well: a
  // single word of 14 letters in it asks for room in every sentence, since a list may draw on it.
  run.needs_room = std::max(LongestLength(words), LongestLength(bank)) > kLongestInNarrowList;
  m.screen.SetWidth(run.Width());
  ShowClues(m, run, Clues(words, run.level));
  GrowingSentence sentence(Rows{5 + run.Factor(), 9}, {kYellow});
  // A sentence of 3 words where 5 are due is shown whole: the loop below has no turn, and the
  // sentence is Done.
  const int given = std::min(kWordsGiven[run.level], Count(words));
  for (int place = 0; place < given; ++place) sentence.MISEENPA(m, words[place]);

  // Past the last word this gives an empty list, which DrawPanels takes as the sign that no word
  // follows.
  const auto list_for = [&](int place) {
    return place < Count(words) ? ChoiceList(words[place], bank, run.level, m.random) : Words{};
  };
  Words next_list = list_for(given);
  for (int place = given; place < Count(words); ++place) {
    // Lists depend on chance, so each is built once, shown on the right and kept for the next
    // turn; building it again could offer other words than the preview did. With 6 words and 4
    // given, the turn for word 5 previews the list for word 6, and the turn for word 6 previews an
    // empty one.
    const Words list = std::exchange(next_list, list_for(place + 1));
    DrawPanels(m, run, place + 1, Count(list), next_list);
    if (FindWord(m, run, words[place], list) == Outcome::Left) return Outcome::Left;
    sentence.MISEENPA(m, words[place]);
  }
  return Outcome::Done;
}

}  // namespace

void FINIRPH(Machine& m, Run& run) {
  // Loaded once for the whole run. The lambda given to PlaySentences refers to it, so it must live
  // until that call returns.
  const Words bank = LoadWordBank(m.files);
  const auto example = [&] { ShowPage(m, kExample); };
  if (!TITREEX(m, "     FINIR  UNE  PHRASE", example, AfterInstructions::Play)) return;
  PlaySentences(m, run, CountsAsDone::WhenFinished, {21, run.Factor() + 1},
                [&](const DrawnSentence& sentence) { return PlaySentence(m, run, WordsOf(sentence.text), bank); });
}

}  // namespace preau::reading
