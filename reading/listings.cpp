/*
 * Lays out a pupil's card, the class table and a series as text. The List functions write to any
 * TextDevice and name their inks as they go; CardListing and ClassListing run them on a Paper. The
 * series printout is built instead as vectors of wrapped lines, which SeriesListing joins and
 * prints.
 */
#include "reading/listings.h"

#include "toolkit/platform/text.h"

namespace preau::reading {
namespace {

void ListColumnHeader(TextDevice& out) {
  out.Tab(20);
  out.PrintLine("Rcons.-Fin.ph.-M.eff.-Flash -Décode-M.mél.-P.mél.-Qdsens"_cp);
}

// The levels stand under the names of ListColumnHeader, 7 columns apart: 22, 29, 36 and so on.
// Their order in the card must be that of the header, which is fixed text.
void ListLevels(TextDevice& out, const Card& card) {
  for (int i = 0; i < kExerciseCount; ++i) {
    out.Tab(7 * i + 22);
    out.Print(Number(card.levels[i]));
  }
  out.PrintLine();
}

// For a story, done is 1 once the text is finished; for the other kinds it counts sentences.
std::string WorkDone(const Result& result) {
  if (result.kind != SeriesKind::Story) return Number(result.done) + "ph. faite" + Plural(result.done);
  return std::string(" Texte ") + (result.done == 1 ? "terminé"_cp : "inachevé"_cp);
}

// The label is cleared after the first line, so the next ones are indented by 5 blanks. Wrapping
// at 74 keeps label and text within 79 columns.
void AppendParagraph(std::vector<std::string>& lines, std::string label, std::string_view text) {
  constexpr int kIndent = 5;
  for (const std::string& line : Wrap(text, 79 - kIndent)) {
    lines.push_back(Padded(label, kIndent) + line);
    label.clear();
  }
}

std::vector<std::string> PassageLines(int number, const Passage& passage) {
  std::vector<std::string> lines;
  AppendParagraph(lines, Pictured(number, "##") + '.', passage.text);
  for (const Question& question : passage.questions) {
    AppendParagraph(lines, "   >", question.text);
    AppendParagraph(lines, "", "Réponses (la bonne d'abord) : "_cp + Joined(question.answers, " / "));
  }
  return lines;
}

}  // namespace

// With the two blanks that ListCardHeading adds, 15 characters make 17, short of the header's tab
// at 20.
std::string ListedName(std::string_view name) { return Left(name, 15); }

void ListCardHeading(TextDevice& out, const Card& card) {
  out.Print({kRed, kGrey}, " " + ListedName(card.name) + " ");
  out.SetInk({kLightCyan});
  ListColumnHeader(out);
  out.Print({kYellow}, "NIVEAUX ATTEINTS:");
  ListLevels(out, card);
  out.PrintLine(Repeat('=', 80));
}

void ListResult(TextDevice& out, const Result& result) {
  out.Print({kLightCyan}, result.date);
  out.Print({kWhite}, std::string(NameOf(result.exercise)) + " ");
  out.Print({kLightMagenta}, result.series + " ");
  out.Tab(44);
  out.Print({kYellow}, WorkDone(result));
  out.Tab(60);
  out.Print({kLightGreen}, " Sc:" + Number(result.right) + "/" + SignedNumber(result.played));
  out.Tab(75);
  // Integer division drops the fraction: 2 right out of 3 give 66%. With nothing played the result
  // is 0%, without a division by zero.
  out.PrintLine(Number(result.played > 0 ? result.right * 100 / result.played : 0) + "%");
}

Paper CardListing(const Card& card) {
  Paper paper;
  ListCardHeading(paper, card);
  for (const Result& result : card.results) ListResult(paper, result);
  return paper;
}

Paper ClassListing(std::string_view date, const std::vector<PupilRecord>& records) {
  const std::string rule = Repeat('=', 75);
  Paper paper;
  paper.PrintLine(date);
  paper.PrintLine("Niveaux atteints par chaque élève dans les différents exercices:\n"_cp);
  ListColumnHeader(paper);
  paper.PrintLine(rule);
  for (const auto& [name, card] : records) {
    paper.Print(ListedName(name));
    if (card) {
      ListLevels(paper, *card);
    } else {
      paper.Tab(23);
      paper.PrintLine(kUnreadableCard);
    }
  }
  paper.PrintLine(rule);
  return paper;
}

std::vector<std::string> SentenceLines(int number, const Sentence& sentence) {
  std::vector<std::string> lines;
  for (const std::string& middle : sentence.middles) {
    // The list is empty only before the first wording, which gets the number; the others are
    // marked "ou".
    AppendParagraph(lines, lines.empty() ? Pictured(number, "##") + '.' : " ou", sentence.Wording(middle));
  }
  if (!sentence.extra_words.empty()) {
    AppendParagraph(lines, "", "Mots en trop : " + Joined(sentence.extra_words, " / "));
  }
  return lines;
}

Paper SeriesListing(const Series& series) {
  Paper paper;
  paper.PrintLine("SERIE " + series.name);
  // The leading line break sets each numbered entry apart from the one before.
  const auto list = [&](const std::vector<std::string>& lines) { paper.PrintLine('\n' + Joined(lines, "\n")); };
  for (int number = 1; const Passage& passage : series.passages) list(PassageLines(number++, passage));
  for (int number = 1; const Sentence& sentence : series.sentences) list(SentenceLines(number++, sentence));
  return paper;
}

}  // namespace preau::reading
