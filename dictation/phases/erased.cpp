/*
 * Blanks the erased words of the text, then has the pupil retype them one by one in the order of
 * the list. A word is asked until it is right or the pupil stops, and both wrong answers and
 * letters revealed with F1 add to the run's difficulties. Keys pass through a small editor of its
 * own, which holds the answer as a string and repaints the field before each key.
 */
#include "dictation/phases/phases.h"
#include "dictation/widgets.h"
#include "toolkit/widgets/editor.h"
#include "toolkit/widgets/page.h"

namespace preau::dictation {
namespace {

constexpr Cell kInstructions{20, 1};
constexpr Ink kWordInk{kLightRed};

void BlankErasedWord(Machine& m, const ErasedWord& erased, Ink ink) {
  m.screen.Print(erased.at, ink, Blanks(Length(erased.word)));
}

Key WaitInField(Machine& m, const ErasedWord& erased, std::string_view answer) {
  // The whole field is repainted, so that a letter just deleted disappears from the screen.
  BlankErasedWord(m, erased, {kBlack, kGrey});
  m.screen.Print(erased.at, kWordInk, answer);
  const Caret caret(m);
  return m.keyboard.Wait();
}

// The answer is edited only at its end: Backspace, Left and Delete all remove the last letter. The
// test for capitals has to precede CanBeTyped, which accepts them, or the pupil would get no
// message about small letters. An answer as long as the word takes no more characters.
void TypeKey(Machine& m, const ErasedWord& erased, Key key, std::string& answer) {
  const char character = CharacterOf(key);
  if (key == Key::Backspace || key == Key::Left || key == Key::Delete) {
    if (!answer.empty()) answer.pop_back();
  } else if (IsCapital(character) && !erased.capital) {
    m.screen.Print({22, 29}, Blinking(kWhite), "minuscules");
    m.speaker.Beep();
  } else if (CanBeTyped(character) && answer.size() < erased.word.size()) {
    answer += character;
  }
}

/// Nothing when the pupil stops. The usual editor will not do: it cannot say why it refuses a capital.
std::optional<std::string> EditWord(Machine& m, Run& run, const ErasedWord& erased) {
  m.keyboard.Drop();
  std::string answer;
  // Ends without ENTER once F1 has revealed the whole word: for "chat", the fourth press does it.
  // The word must not be empty, since AskWord reads the first letter of the result.
  for (int revealed = 0; revealed < Length(erased.word);) {
    const Key key = WaitInField(m, erased, answer);
    if (key == Key::Enter && !answer.empty()) break;
    if (key == Key::Escape && ConfirmStop(m)) return std::nullopt;
    if (key == Key::F1) {
      // Replaces whatever was typed with the first letters of the word. After a wrong answer
      // EditWord starts again, and so does the number of letters revealed.
      answer = Left(erased.word, ++revealed);
      AddDifficulty(m, run);
    } else {
      TypeKey(m, erased, key, answer);
    }
  }
  return answer;
}

Outcome AskWord(Machine& m, Run& run, const ErasedWord& erased) {
  ClearBelowText(m, run.text);
  ShowPage(m, {kInstructions, Ink{kYellow}, " Ecris le mot qui manque et tape sur ENTER.",
               " Si tu ne sais pas, touche F1."});
  while (std::optional<std::string> answer = EditWord(m, run, erased)) {
    // Only the first letter is lowered, as the comparison expects the word without its capital;
    // Shown() supplies the form to display. A capital further on still makes the answer wrong.
    answer->front() = Lower(answer->front());
    if (answer == erased.word) {
      m.screen.Print(erased.at, kWordInk, erased.Shown());
      return Outcome::Done;
    }
    m.speaker.Beep();
    AddDifficulty(m, run);
  }
  return Outcome::Left;
}

}  // namespace

bool CanBeTyped(char character) {
  // The range from space to Z takes in digits, the apostrophe, the hyphen and the capitals, which
  // TypeKey filters beforehand.
  return (Code(character) >= ' ' && Code(character) <= 'Z') || IsSmallLetter(character);
}

Outcome RewriteErasedWords(Machine& m, Run& run) {
  ClearBelowText(m, run.text);
  ShowPage(m, {kInstructions, Ink{kYellow},
               " Relis bien le texte, car je vais effacer certains mots que tu devras récrire."_cp, Ink{kGrey}});
  PauseForKey(m);
  // All the words go before the first is asked, so that later ones cannot be read in the meantime.
  for (const ErasedWord& erased : run.text.erased) BlankErasedWord(m, erased, {kGrey});
  for (const ErasedWord& erased : run.text.erased) {
    if (AskWord(m, run, erased) == Outcome::Left) return Outcome::Left;
  }
  return Outcome::Done;
}

}  // namespace preau::dictation
