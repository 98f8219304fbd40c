// This program's own variants of the toolkit's routines.
#pragma once

#include "toolkit/school/notice.h"
#include "toolkit/widgets/choice.h"
#include "toolkit/widgets/editor.h"
#include "toolkit/widgets/page.h"

namespace preau::numeration {

/// The program's usual press-a-key line.
inline constexpr KeyPrompt kKeyLine{{25, 1}, {kWhite}};

/// The notices say tu to a pupil and vous to the teacher, on the program's own press-a-key line.
inline constexpr Notices kNotices{
    .pupil = {.prompt = {kKeyLine.at, kKeyLine.ink, "Pour continuer, appuie sur une touche."}},
    .teacher = {.prompt = kKeyLine}};

/// Blanks a rectangle, and leaves white on its colour in force.
inline void EFFACE(Machine& m, Area area, Colour background) { preau::EFFACE(m, area, {kWhite, background}); }

enum class Tags { Shown, Hidden };

/// The framed letter-key menu, until Enter or Escape. `first` is the place of its first item.
Choice MDEROUL(Machine& m, const Items& items, Cell first, Ink ink, Tags tags, int selected = 0);

/// The four-column chooser, until Enter or Escape.
Choice FDEROUL(Machine& m, const Items& items);

/// Takes a number, up to Enter, Escape or one of F1 to F9.
Answer PRISEREP(Machine& m);

/// Flashes "yes" on a black screen.
void OUI(Machine& m, Cell at, Colour background);

}  // namespace preau::numeration
