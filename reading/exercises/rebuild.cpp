/*
 * Flashes a sentence group by group, then has the player rebuild it word by word from a shuffled
 * list that may hold extra words. RECONSTI gives PlaySentence to PlaySentences as the callback for
 * one sentence. PlaySentence settles the offered words, shows the groups and the board, then loops
 * on the menu until the last word is found or Escape is pressed. The groups cover part of the
 * board, so DrawBoard has to follow each ShowGroups.
 */
#include "reading/exercises/exercises.h"

namespace preau::reading {
namespace {

// The wait after each group, not for the whole sentence: at level 1, four groups take 12 seconds.
constexpr ByLevel<Seconds> kShowingTime{3.0s, 2.5s, 2.0s, 1.5s, 1.3s, 1.1s, 0.9s, 0.7s, 0.5s};
constexpr Ink kScreenInk{kWhite, kBlue};
// The frame of the list ends on row item_count + 4, so 21 words bring it to row 25.
constexpr int kRowsForWords = 21;

constexpr auto kInstructions = std::to_array<PageItem>({
    Cleared{{kWhite}},
    Cell{3, 1},
    "   Je vais afficher une phrase découpée  en groupes de mots."_cp,
    "   Puis je l'effacerai  très vite."_cp,
    "",
    "   Ensuite, j'afficherai les mots de la phrase, mais dans le désordre."_cp,
    "   Tu devras reconstruire la phrase mot  par mot.",
    Framed{FullRows(2, 8), {kLightMagenta}},
    Cell{10, 1},
    Ink{kYellow},
    "   EXEMPLE : si j'affiche :",
    Block{12, 5},
    "A> ciel",
    "B> est",
    "C> Le",
    "D> bleu",
    Cell{17, 1},
    "  il faudra appuyer sur les touches C,A,B,D pour reconstruire la phrase.",
    Framed{FullRows(9, 18), {kLightGreen}},
    Cell{21, 1},
    " Si l'affichage te paraît trop lent, tu l'accélèreras en tapant sur la barre"_cp,
    " d'espacement.",
    KeyPrompt{{25, 1}, {kLightGreen}},
});

// Other keys are swallowed, and do not restart the wait.
void WaitUnlessSpace(Machine& m, Seconds length) {
  // Fixed once, so that other keys cannot lengthen the wait. When time runs out there is no key,
  // and value_or turns that into Space, so both cases end the loop.
  const Seconds deadline = m.clock.Now() + length;
  while (m.keyboard.WaitUntil(deadline).value_or(Key::Space) != Key::Space) continue;
}

void ShowGroups(Machine& m, const Run& run, const Words& groups) {
  const int factor = run.Factor();
  const Area area{Cols{20 * factor, 40 * factor}, Rows{4, 3 + Count(groups)}};
  EFFACE(m, area, {kBlue, kBrown});
  for (int row = area.rows.top; row <= area.rows.bottom; ++row) m.screen.Print({row, area.cols.left}, "│→"_cp);
  // Groups stay while the next ones appear below, and all are erased together: the first is seen
  // longest, the last for a single wait. Space cuts short the current wait only.
  for (int row = area.rows.top; const std::string& group : groups) {
    m.screen.Print({row++, 22 * factor}, {kYellow, kBrown}, group);
    WaitUnlessSpace(m, kShowingTime[run.level]);
  }
  EFFACE(m, area, kScreenInk);
}

void DrawBoard(Machine& m, const Run& run, int item_count) {
  const int factor = run.Factor();
  const Area list{Cols{1, 25}, Rows{3, item_count + 4}};
  ShowPage(m, {Ink{kYellow, kBlue}, Block{6, 27 * factor}, "Reconstruis", "la  phrase.", "", "", " Aide = F1",
               Framed{{Cols{26 * factor, 26 * factor + 13}, Rows{4, 11}}, {kLightGreen, kBlue}},
               Blanked{list, {kWhite}}, Framed{list, {kLightGreen}}});
  SCOR(m, run);
}

// An extra word that would have no row is left out.
Words OfferedWords(Words words, const Words& extra_words, Random& random) {
  // The words of the sentence are all kept, even beyond 21, since each is needed to finish.
  for (const std::string& extra : extra_words) {
    if (Count(words) < kRowsForWords) words.push_back(extra);
  }
  random.Shuffle(words);
  return words;
}

Outcome PlaySentence(Machine& m, Run& run, const DrawnSentence& sentence) {
  const Words words = WordsOf(sentence.text);
  const Words offered = OfferedWords(words, run.series.sentences[sentence.index].extra_words, m.random);
  const auto show_groups = [&] {
    ShowGroups(m, run, Groups(words, run.level));
    DrawBoard(m, run, Count(offered));
  };
  m.screen.Clear(kScreenInk);
  show_groups();

  TextMenu menu{offered, {3, 2}, {kWhite}};
  GrowingSentence rebuilt(Rows{1, 2}, {kLightCyan, kBlue});
  int selected = 0;
  for (auto word = words.begin(); word != words.end();) {
    const auto [key, item] = RunTextMenu(m, menu, selected);
    selected = item;
    if (key == Key::Escape) return Outcome::Left;
    if (key == Key::F1) {
      ++run.tally.aids;
      SCOR(m, run);
      // The rebuilt sentence on rows 1 and 2 lies above everything redrawn here, so the player
      // keeps what is already found.
      show_groups();
    }
    if (key != Key::Enter) continue;

    // Texts are compared, not positions, so a word that occurs twice can be taken from either row.
    if (run.Judge(offered[item] == *word)) {
      rebuilt.MISEENPA(m, *word++);
      // Blanked, not removed: the other words keep their rows and tags, and `item` goes on
      // matching the index in `offered`, which is left unchanged.
      menu.items[item] = Blanks(kLongestWord + 1);
      // Its tag too: after the last word, the menu is not drawn again.
      m.screen.Print(menu.origin.Down(item + 1), menu.ink, Blanks(23));
      // The selection moves to the next row, and from the last row back to the first.
      selected = (item + 1) % Count(offered);
    } else {
      m.speaker.Beep();
    }
    SCOR(m, run);
  }
  return Outcome::Done;
}

}  // namespace

void RECONSTI(Machine& m, Run& run) {
  const auto instructions = [&] { ShowPage(m, kInstructions); };
  if (!TITREEX(m, " RECONSTITUER  UNE  PHRASE ", instructions, AfterInstructions::Play)) return;
  PlaySentences(m, run, CountsAsDone::WhenFinished, {15, 28 * run.Factor()},
                [&](const DrawnSentence& sentence) { return PlaySentence(m, run, sentence); });
}

}  // namespace preau::reading
