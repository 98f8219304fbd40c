// Step 7: finding the rank of a word among words written end to end.
#include <algorithm>

#include "themes/steps/steps.h"
#include "toolkit/widgets/editor.h"

namespace preau::themes {
namespace {

constexpr Cell kBigWord{15, 20};
constexpr int kLineRow = 7;

// Escape is ignored: as an empty answer, it would cost an error to a pupil who only wants to stop.
constexpr EditorRules kAnswer{.longest = 5, .escape_ends = false, .last_function_key = 0, .dropped_on_entry = 0};

// clang-format off
constexpr auto kIntroduction = std::to_array<PageItem>({
    kBlankStep,
    Cell{5, 6}, kPlainInk, "Je vais te présenter des mots écrits bout à bout, sans séparations."_cp,
    Cell{7, 14}, Unended{"Exemple : "}, kYellowInk, "pharemoteuramortisseurglaceessencevolant ",
    Cell{9, 9}, kPlainInk, "Tu devras dire, par exemple, que le mot glace est le 4ème mot."_cp,
    Cell{9, 49}, kYellowInk, "glace",
    Framed{{Cols{2, 75}, Rows{3, 11}}, kCyanInk, Frame::Double},
    PressAnyKey(kBlack),
});
// clang-format on

void ShowLine(Machine& m, const WordLine& line) {
  ShowPage(m, {kBlankStep, Cell{20, 70}, kPlainInk, "0 = Retour", Cell{2, 8},
               "Dans la ligne jaune, quelle est la position du mot " + line.words[line.asked - 1] + "?",
               Cell{kLineRow, line.FirstColumn()}, kYellowInk, Joined(line.words, ""),
               Framed{{Cols{36, 44}, Rows{3, 5}}, kCyanInk, Frame::Double}});
}

/// The keys of a position: a number, which letters may follow, as in « 3ème ». Before its first digit the answer
/// takes digits only. The digit row gives the digits printed on its keys, as in a field of digits, until the pupil
/// types a digit as itself, with Shift or on the keypad; from then on it gives its own characters, so that « 3ème »
/// typed with Shift on a French keyboard keeps the « è » of the key of 7.
class PositionKeys {
 public:
  explicit PositionKeys(Machine& m) : m_(&m) {}

  Key operator()() {
    while (true) {
      const Key key = m_->keyboard.Wait(kAnswer.stir);
      if (key == Key::Backspace || (kAnswer.left_erases && (key == Key::Left || key == Key::Delete))) {
        if (!typed_.empty()) typed_.pop_back();
        return key;
      }
      if (!IsPrintable(key)) return key;
      const std::optional<Key> taken = Taken(key);
      if (!taken) continue;
      if (Length(typed_) < kAnswer.longest) typed_ += CharacterOf(*taken);
      return *taken;
    }
  }

 private:
  std::optional<Key> Taken(Key key) {
    const char own = CharacterOf(key);
    const std::optional<char> digit = m_->keyboard.DigitOfLastKey();
    if (IsDigit(own)) {
      by_place_ = false;
      return key;
    }
    if (digit && (typed_.empty() || (by_place_ && std::ranges::all_of(typed_, IsDigit)))) return KeyOf(*digit);
    if (typed_.empty()) return std::nullopt;
    return key;
  }

  Machine* m_;
  std::string typed_;
  bool by_place_ = true;
};

/// Nothing once the pupil has confirmed a stop.
std::optional<std::string> AskPosition(Machine& m) {
  constexpr Cell kAt{4, 39};
  do {
    ShowPage(m, {kAt, kCyanInk, "?  ", kAt});
    if (std::string answer = EditAnswer(m, kAnswer, PositionKeys(m)).text; answer != "0") return answer;
  } while (!ConfirmStop(m, kLowStopQuestion));
  return std::nullopt;
}

void ShowCutLine(Machine& m, const WordLine& line) {
  Cell at{kLineRow + 2, line.FirstColumn()};
  for (int position = 1; const std::string& word : line.words) {
    m.screen.Print(at, position++ == line.asked ? Blinking(kWhite, kBlue) : kPlainInk, word);
    at = at.Down(1).Right(Length(word));
  }
}

}  // namespace

Outcome PlayWordPosition(Machine& m, Run& run) {
  ShowPage(m, kIntroduction);
  for (int turn = 1; turn <= kLineTurns; ++turn) {
    const WordLine line = DrawWordLine(m.random, run.theme.line_words, turn);
    ShowLine(m, line);
    const std::optional<std::string> answer = AskPosition(m);
    if (!answer) return Outcome::Left;
    if (LeadingNumber(*answer) == line.asked) {
      ShowBigYes(m, kBigWord);
    } else {
      ShowBigNo(m, kBigWord);
      m.screen.Print({4, 50}, kRedInk, "Réponse : No"_cp + Number(line.asked));
      CountError(m, run);
    }
    ShowCutLine(m, line);
    AwaitPrompt(m, PressAnyKey(kBlack));
  }
  return Outcome::Done;
}

}  // namespace preau::themes
