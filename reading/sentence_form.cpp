/*
 * Has the teacher type a sentence in pieces and keeps asking until it passes the checks or is
 * given up. WriteSentence takes the present sentence apart into a draft, Form edits that draft in
 * place question by question, and the draft is assembled again to be previewed and judged. The
 * draft outlives each Form, so a refused sentence comes back with its text.
 */
#include "reading/sentence_form.h"

#include "reading/draft.h"
#include "reading/key_line.h"
#include "toolkit/school/notice.h"
#include "toolkit/widgets/editor.h"
#include "toolkit/widgets/page.h"

namespace preau::reading {
namespace {

constexpr auto kGuide = std::to_array<PageItem>({
    Ink{kYellow},
    " Une phrase a de 10 à 20 mots, 160 caractères au plus, et finit par un point."_cp,
    "",
    " Vous pouvez l'écrire d'un seul tenant, comme début, ou en trois morceaux :"_cp,
    Ink{kLightGreen},
    "      début    : Le matin,"_cp,
    "      milieu 1 : mon petit frère"_cp,
    "      milieu 2 : ma cousine",
    "      fin      : boit un grand bol de lait chaud.",
    Ink{kYellow},
    " L'ordinateur tire l'un des milieux au sort (6 au plus).",
    "",
    " Les mots en trop (2 au plus) sont mêlés à ceux de la phrase à reconstituer."_cp,
    Cell{25, 2},
    Ink{kLightCyan},
    Unended{"ENTER = valider     ESC = laisser cette phrase et revenir au menu de la série"_cp},
});

/// Each question starts from the piece's present text. Those that ask give false on Escape.
class Form {
 public:
  // Holds references only: the machine and the draft must outlive the form, and answers go
  // straight into the draft.
  Form(Machine& m, Sentence& typed) : m_(m), typed_(typed) {}

  /// An empty beginning gives false too.
  bool Fill() {
    if (!Ask("Début de la phrase :"_cp, typed_.beginning, kLongestSentence) || typed_.beginning.empty())
      return false;
    if (!AskSeveral("Milieu", typed_.middles, kMostMiddles, kLongestSentence)) return false;
    // With no middle and no end, the beginning is the whole sentence and the end is not asked for.
    // An end already present is still offered, so that it can be changed or emptied.
    const bool in_one_piece = typed_.middles.empty() && typed_.end.empty();
    if (!in_one_piece && !Ask("Fin de la phrase :", typed_.end, kLongestSentence)) return false;
    return AskSeveral("Mot en trop", typed_.extra_words, kMostExtraWords, kLongestWord);
  }

 private:
  void ShowSoFar() {
    constexpr Rows kRows{15, 17};
    const Sentence sentence = Assembled(typed_);
    // The draft may have no middle yet, so front() depends on Assembled supplying at least one.
    // With several middles, the first alone is previewed.
    std::vector<std::string> lines = Wrap(sentence.Wording(sentence.middles.front()), 78);
    // Makes exactly three lines, rows 15 to 17. Missing lines become blanks that cover older text,
    // and lines beyond the third are cut.
    lines.resize(kRows.bottom - kRows.top + 1);
    for (int row = kRows.top; const std::string& line : lines)
      m_.screen.Print({row++, 2}, {kWhite}, Padded(line, 78));
  }

  bool Ask(std::string_view question, std::string& piece, int longest) {
    ShowSoFar();
    ShowPage(m_, {Blanked{FullRows(19, 23), {kYellow, kBlue}}, Cell{19, 2}, question, Cell{21, 2},
                  Ink{kWhite, kBlue}, Unended{piece}});
    // Whoever corrects a text reaches for the left arrow, and does not mean to erase.
    const EditorRules rules{
        .longest = longest, .last_function_key = 0, .left_erases = false, .dropped_on_entry = 0};
    const auto [key, text] = EditAnswer(m_, rules, piece);
    // The text is stored even on Escape, but WriteSentence then drops the whole draft. Trimming
    // makes an answer of mere spaces count as empty.
    piece = Trimmed(text);
    return key != Key::Escape;
  }

  /// Goes through the pieces that there are, dropping those that are emptied, then takes new ones.
  bool AskSeveral(std::string_view kind, std::vector<std::string>& pieces, int most, int longest) {
    for (int i = 0; i < most;) {
      // A position just past the last piece means a new one: a blank is appended for Ask to fill.
      // Once `most` pieces exist the loop ends without offering another.
      const bool is_new = i == Count(pieces);
      if (is_new) pieces.emplace_back();
      const char* const hint = is_new ? " (rien s'il n'y en a plus) :" : " (effacez-le pour le retirer) :";
      if (!Ask(std::string(kind) + SignedNumber(i + 1) + hint, pieces[i], longest)) return false;
      // Nothing erased means the piece was kept, so the next one follows. If A is emptied in A, B,
      // then B moves to position 0 and i must stay there, or B would be skipped. An emptied new
      // piece ends the questions.
      if (std::erase(pieces, "") == 0) {
        ++i;
      } else if (is_new) {
        break;
      }
    }
    return true;
  }

  Machine& m_;
  Sentence& typed_;
};

}  // namespace

void ShowUtilityHeading(Machine& m, std::string_view heading) {
  ShowPage(m, {Cleared{{kLightRed}}, Unended{" UTILITAIRE : "}, Ink{kWhite}, heading, ""});
}

std::optional<Sentence> WriteSentence(Machine& m, int number, const Sentence& present) {
  // Made once, outside the loop, so that corrections build on what was typed and `present` itself
  // is not touched.
  Sentence typed = TakenApart(present);
  while (true) {
    ShowUtilityHeading(m, "phrase" + SignedNumber(number));
    ShowPage(m, kGuide);
    // Gives up on Escape and on an empty beginning alike.
    if (!Form(m, typed).Fill()) return std::nullopt;
    Sentence sentence = Assembled(typed);
    const std::optional<std::string> fault = FaultOf(sentence);
    if (!fault) return sentence;
    // Shows what is wrong, then the questions start again on the same draft.
    ShowWarning(m, kNotices.teacher, {*fault, "Corrigez la phrase."});
  }
}

}  // namespace preau::reading
