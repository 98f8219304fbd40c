/*
 * Puts the teacher's questions on the screen and turns the replies into plain values. Each
 * question is drawn with ShowPage first, then a widget waits for the reply; an abandoned question
 * comes back as nothing or as a no.
 */
#include "spelling/form.h"

#include "spelling/layout.h"
#include "spelling/widgets.h"
#include "toolkit/widgets/editor.h"
#include "toolkit/widgets/page.h"

namespace preau::spelling {

void ShowHeading(Machine& m, std::string_view heading) { ShowPage(m, {Cleared{kRedInk}, Cell{1, 2}, heading, ""}); }

std::optional<std::string> AskText(Machine& m, std::string_view question, const std::string& present, int longest) {
  constexpr Ink kFieldInk{kBlack, kGrey};
  constexpr int kFieldRow = 20;
  // The field ends one column past the longest answer and gains a row for each full kLineWidth in
  // `longest`; below that width it stays on row 20.
  const Area field{Cols{1, longest + 1}, Rows{kFieldRow, kFieldRow + longest / kLineWidth}};
  ShowPage(
      m, {Blanked{FullRows(18, 25), kYellowInk}, Cell{18, 2}, question, Cell{25, 2}, Ink{kLightCyan, kBlue},
          "ENTER = valider     ESC = abandonner", Blanked{field, kFieldInk}, Cell{kFieldRow, 1}, Unended{present}});
  const auto [key, text] =
      EditAnswer(m, {.longest = longest, .last_function_key = 0, .beeps = true, .dropped_on_entry = 0}, present);
  // An emptied field is still an answer: it gives an empty string, not nothing.
  return key == Key::Escape ? std::nullopt : std::optional(text);
}

bool Confirm(Machine& m, std::string_view warning, std::string_view question) {
  ShowPage(m, {Cleared{kWhiteInk}, Cell{4, 1}});
  for (const std::string& line : WrapSentence(warning)) m.screen.PrintLine(line);
  ShowPage(m, {Cell{9, 2}, kYellowInk, question, Framed{{Cols{8, 18}, Rows{11, 14}}, kYellowInk, Frame::Double}});
  // Items count from 0, so OUI is 1. ItemOr(0) turns Escape into NON.
  return MenuSelect(m, {{" N O N ", " O U I "}, {11, 10}, kWhiteInk}).ItemOr(0) == 1;
}

}  // namespace preau::spelling
