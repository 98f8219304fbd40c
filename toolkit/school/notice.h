// A few sentences on a screen of their own, in any mode. The caller then redraws its own screen.
#pragma once

#include <string>
#include <vector>

#include "toolkit/platform/machine.h"
#include "toolkit/widgets/prompts.h"

namespace preau {

/// How a notice looks to one reader: the program's own colours and press-a-key line, in the reader's register.
struct NoticeLook {
  Ink ink{kWhite};
  /// On a screen with fewer rows, the prompt comes on the last one.
  KeyPrompt prompt{.at = {kScreenRows, 2}, .ink = {kYellow}, .text = "Pour continuer, appuie sur une touche."};
};

/// The notices of one program: to the pupil, and to the teacher.
struct Notices {
  NoticeLook pupil;
  NoticeLook teacher{.prompt = {.at = {kScreenRows, 2}, .ink = {kYellow}}};
};

/// Until a key.
void ShowNotice(Machine& m, const NoticeLook& look, const std::vector<std::string>& paragraphs);

/// The same, with a beep.
void ShowWarning(Machine& m, const NoticeLook& look, const std::vector<std::string>& paragraphs);

/// Waits for no key, and drops those pressed meanwhile. The screen is then cleared, as after the others.
void ShowForAWhile(Machine& m, const NoticeLook& look, const std::vector<std::string>& paragraphs, Seconds length);

/// Prints the job. One that cannot be saved is reported, and said for a while as the main loop says it; the
/// program then goes on. False when it failed.
bool PrintOrSay(Machine& m, const NoticeLook& look, const Paper& paper);

/// What the teacher reads when a job could not be saved.
void SayNotPrinted(Machine& m, const NoticeLook& look, const PrintFailure& failure);

}  // namespace preau
