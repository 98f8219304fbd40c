// What the screens of the eight exercises share.
#pragma once

#include <functional>
#include <string_view>

#include "reading/assessment.h"
#include "reading/exercises/rules.h"
#include "toolkit/widgets/menu.h"
#include "toolkit/widgets/page.h"

namespace preau::reading {

/// One run of an exercise.
struct Run {
  const Series& series;
  int level;
  bool monochrome;
  Tally tally{};
  /// The number of the sentence under way, from 1.
  int sentence = 0;
  /// What is being played would not fit on 40 columns.
  bool needs_room = false;

  /// The low levels are played in the big letters of the 40-column screen, the others on 80 columns.
  [[nodiscard]] bool IsWide() const { return monochrome || needs_room || level >= 5; }
  /// What most columns are multiplied by.
  [[nodiscard]] int Factor() const { return IsWide() ? 2 : 1; }
  [[nodiscard]] int Width() const { return 40 * Factor(); }

  /// The colour to draw with in place of this one: a monochrome screen has black for some.
  [[nodiscard]] Colour CHARCOUL(Colour colour) const;
  /// White on the usual background.
  [[nodiscard]] Ink PlainInk() const { return {kWhite, CHARCOUL(kBlue)}; }

  /// Counts an answer, and gives back whether it was right.
  bool Judge(bool right);
};

enum class Outcome { Done, Left };

enum class AfterInstructions { Title, Play };

/// The exercise's title and its menu, with the instructions on request. Whether the pupil wants to play.
bool TITREEX(Machine& m, std::string_view title, const std::function<void()>& show_instructions,
             AfterInstructions after = AfterInstructions::Title);

enum class Score { Panel, Line };

/// Shows the score.
void SCOR(Machine& m, const Run& run, Score form = Score::Panel);

/// Asks "Encore" or "Assez". Whether the pupil goes on.
bool ENCOREAS(Machine& m, const Run& run, Cell origin);

/// Shows for an instant, in the ink in force, that the next sentence is on its way.
void AskPatience(Machine& m, Cell at, std::string_view text = "   Patience...");

/// Blanks an area. In monochrome, where its background may not show, frames it too.
void DrawPanel(Machine& m, const Run& run, Area area, Colour background);

enum class CountsAsDone { WhenDrawn, WhenFinished };

/// Plays one sentence after the other, at the level's width, asking after each whether to go on.
void PlaySentences(Machine& m, Run& run, CountsAsDone counted, Cell question_origin,
                   const std::function<Outcome(const DrawnSentence&)>& play);

/// Rows of the screen where a sentence grows word by word. One that outgrows them loses its first lines.
class GrowingSentence {
 public:
  GrowingSentence(Rows rows, Ink ink) : rows_(rows), ink_(ink) {}

  /// Prints a word and a blank: on the next row if they do not fit on this one.
  void MISEENPA(Machine& m, std::string_view word);

 private:
  Rows rows_;
  Ink ink_;
  Words lines_{""};
};

}  // namespace preau::reading
