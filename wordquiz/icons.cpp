/*
 * Draws one cell of the grid from strokes in the DRAW language of BASIC, where u, d, l and r move
 * a pen, b moves it without drawing, c sets the colour and p fills an area. CARRE looks the state
 * up in kIcons, paints the square with its icon, then has DrawName write the short name with the
 * letters of kSmallFont. A type without an entry gets kPlainIcon, and a wall gets nothing. A done
 * cell has an entry like those of the games, so it needs no case of its own.
 */
#include "wordquiz/icons.h"

#include <algorithm>
#include <array>

#include "toolkit/widgets/glyphs.h"

namespace preau::wordquiz {
namespace {

using enum QuestionType;

// Five pixels by seven: the screen's own letters are too big for a name to fit in a cell.
constexpr auto kSmallFont = std::to_array<GlyphStrokes>({
    {'A', "bd6 u5 e1 r2 f1 d5 bu3 l4"},
    {'B', "d6 r3 e1 u1 h1 nl3 e1 u1 h1 l3"},
    {'C', "br4 bd1 h1 l2 g1 d4 f1 r2 e1"},
    {'D', "d6 r3 e1 u4 h1 l3"},
    {'E', "nr4 d3 nr3 d3 r4"},
    {'F', "nr4 d3 nr3 d3"},
    {'G', "br4 bd1 h1 l2 g1 d4 f1 r3 u3 l2"},
    {'H', "d6 u3 r4 u3 d6"},
    {'I', "br1 r2 l1 d6 l1 r2"},
    {'L', "d6 r4"},
    {'M', "nd6 f2 e2 d6"},
    {'N', "nd6 d1 f4 d1 u6"},
    {'O', "br1 r2 f1 d4 g1 l2 h1 u4"},
    {'P', "nd6 r3 f1 d1 g1 l3"},
    {'Q', "br1 r2 f1 d3 g2 l1 h1 u4 bm+2,3 f2"},
    {'R', "nd6 r3 f1 d1 g1 l3 r1 f3"},
    {'S', "br4 l3 g1 d1 f1 r2 f1 d1 g1 l3"},
    {'T', "r4 l2 d6"},
    {'U', "d5 f1 r2 e1 u5"},
    {'Y', "d1 f2 nd3 e2 u1"},
    {'Z', "r4 d1 g4 d1 r4"},
    {'o', "bd3 d2 f1 r2 e1 u2 h1 l2"},
    {'r', "bd2 d4 u2 e2 r1 f1"},
    {'u', "bd2 d3 f1 r2 e1 nd1 u3"},
    {'v', "bd2 d2 f2 e2 u2"},
    {U'é'_cp, "bd4 r4 u1 h1 l2 g1 d2 f1 r2 bm-1,-6 e1"},
});

// DrawName fills rows 37 to 43 of the cell, so a new icon should keep its strokes above them. The
// mark of a done cell draws its line below the name instead, in row 45.
struct Icon {
  QuestionType state;
  Colour background;
  /// Of the name, and of the strokes until they change it.
  Colour colour;
  // Seven characters fit. Eight would start at 27 - 24 = 3 and run past the square, which ends at
  // 47. A character that is not in kSmallFont, like the space in "DE TROP", only leaves a gap.
  std::string_view name;
  /// From the corner of the cell.
  std::string_view strokes;
};

// clang-format off
constexpr auto kIcons = std::to_array<Icon>({
    {OneTooMany, kDarkGrey, kWhite, "DE TROP",
     "bm+9,8 r18 bd7 l18 bd14 r18 c14 bu7 l18 d1 r18 c12 bm+6,-5 f9 r1 h9 bd9 e9 l1 g9"},
    {OneAnswer, kMagenta, kWhite, "QCM",
     "bm+9,6 r6 d6 l6 u6 bd10 r6 d6 l6 u6 bd10 r6 d6 l6 u6 bm+11,3 r22 bu10 l22 bu10 r22 bm-30,10 p14,15"},
    {SeveralAnswers, kMagenta, kWhite, "QCM",
     "bm+9,6 r6 d6 l6 u6 bd10 r6 d6 l6 u6 bd10 r6 d6 l6 u6 bm+11,3 r22 bu10 l22 bu10 r22 "
     "bl30 p10,15 bd10 p10,15 bd10 p10,15"},
    {Hangman, kBrown, kWhite, "PENDU", "bm+10,33 r18 l12 u27 r1 d27 u20 e7 l7 r17 d8 c14 g4 d3 f3 r2 e3 u3 h4"},
    {MixedLetters, kBlue, kYellow, "MELANGE", "bm+8,10 r8 f18 r9 nh4 ng4 c11 bl35 r8 e18 r9 nh4 ng4"},
    {VerticalLeft, kGrey, kBlack, "DEBUT",
     "bm+9,6 r8 d27 l8 u27 bf3 p12,0 bm-3,6 r8 bd9 l8 c1 bm+11,-13 r22 bd9 bl6 l16 bd9 r20"},
    {VerticalRight, kBlue, kWhite, "FIN",
     "bm+35,6 r8 d27 l8 u27 bf3 p12,15 bm-3,6 r8 bd9 l8 c11 bm-3,-13 l22 bd9 br6 r16 bd9 l20"},
    {MentalCalc, kCyan, kBlack, "CALCUL",
     "bm+10,12 r12 d1 l12 bm+6,-6 d11 r1 u11 bm+13,0 f11 r1 h11 bd11 e11 l1 g11 "
     "c15 bm-11,7 r14 d1 l14 bd4 r14 d1 l14"},
    {Scratch, kLightRed, kWhite, "GRATTE",
     "bm+8,7 r36 d24 l36 u24 bf2 p3,15 bm+3,17 m+8,-14 m-2,14 m+9,-14 m-2,14 m+9,-14 m-2,14 m+6,-10"},
    {MusicCode, kGrey, kBlack, "MUSIQUE",
     "bm+27,24 l6 g3 d3 f2 r4 e3 u23 r1 f7 d5 u4 h7 d22 bl5 p0,0"},
    {SecretMessage, kDarkGrey, kYellow, "SECRET",
     "bm+8,16 e4 r6 f4 d1 r22 d10 l3 u6 l3 d4 l3 u4 l13 d1 g4 l6 h4 u6 br4 r4 d6 l4 u6 br7 p14,14"},
    {LetterGrid, kBrown, kYellow, "GRILLE",
     "bm+8,6 r36 d27 l36 u27 br9 d27 br9 u27 br9 d27 bm+9,-9 l36 bu9 r36"},
    {BlinkingLetters, kBlue, kWhite, "CLIGNE",
     "c14 bm+21,15 r10 d10 l10 u10 bf5 p14,14 bu8 u6 bd22 d5 bm+8,-13 r8 bl24 l8 "
     "bm+9,-7 h5 br24 g5 bd14 f5 bl24 e5"},
    {Segments, kMagenta, kYellow, "SEGMENT",
     "bm+9,8 r10 d1 l10 bd6 r34 d1 l34 bd6 r18 d1 l18 bd6 r27 d1 l27"},
    {MixedSyllables, kCyan, kBlack, "SYLLABE",
     "bm+7,21 r17 d11 l17 u11 bf2 p14,0 bm+19,-2 r17 d11 l17 u11 bf2 p12,0 bm-12,-16 r17 d11 l17 u11 bf2 p15,0"},
    {Morse, kLightBlue, kWhite, "MORSE",
     "bm+9,11 r3 d3 l3 u3 bf1 p15,15 bm+8,-1 r14 d3 l14 u3 bf1 p15,15 bm+20,-1 r3 d3 l3 u3 bf1 p15,15 "
     "bm-31,11 r14 d3 l14 u3 bf1 p15,15 bm+19,-1 r14 d3 l14 u3 bf1 p15,15"},
    {Zigzag, kRed, kYellow, "ZIGZAG",
     "bm+7,30 m+9,-22 m+9,22 m+9,-22 m+9,22 r1 m-9,-22 m-9,22 m-9,-22 m-9,22"},
    {CatchLetters, kBlue, kWhite, "ATTRAPE",
     "bm+21,6 r10 f8 d10 g8 l10 h8 u10 e8 bd3 p12,15 bm+2,4 r6 f3 d6 g3 l6 h3 u6 e3 bf3 p14,15"},
    {Framing, kGrey, kBlack, "ENCADRE",
     "bm+21,13 e3 r4 f3 d3 g5 d3 bd4 d1 r1 u1 c4 bm-11,-15 g7 f7 r1 h7 e7 br27 g7 f7 r1 h7 e7"},
    {Typing, kLightRed, kWhite, "DACTYLO",
     "bm+7,10 r38 d20 l38 u20 bf2 p8,15 bm+2,3 r3 br4 r3 br4 r3 br4 r3 br4 r3 "
     "bm-3,5 l3 bl4 l3 bl4 l3 bl4 l3 bm+2,6 r20"},
    {Sieve, kLightMagenta, kBlack, "CRIBLE",
     "bm+8,7 r36 d24 l36 u24 bm+6,5 r2 d2 l2 u2 br11 r2 d2 l2 u2 br11 r2 d2 l2 u2 "
     "bd12 r2 d2 l2 u2 bl11 r2 d2 l2 u2 bl11 r2 d2 l2 u2"},
    {SlicedWord, kLightBlue, kWhite, "TRANCHE",
     "c14 bm+12,6 r28 d4 l28 u4 bf2 p14,14 bm+8,5 r8 d4 l8 u4 bf2 p14,14 bm-2,5 r8 d4 l8 u4 bf2 p14,14 "
     "bm-2,5 r8 d4 l8 u4 bf2 p14,14"},
    {kDone, kGreen, kWhite, "Trouvé"_cp, "c13 bm+8,45 r36"},
});
// clang-format on

constexpr Icon kPlainIcon{kWall, kGrey, kBlack, "", "bm+17,18 e6 r6 f6 d4 g9 d4 bd4 d2 r1 u2"};

void DrawName(Machine& m, Point corner, const Icon& icon) {
  // Five pixels for the shape of a letter and one to part it from the next.
  constexpr int kPitch = 6;
  // Centres the name: PENDU has 5 letters, so it starts at 27 - 15 = 12 and its last letter ends
  // in column 40.
  Point at = corner + Point{27 - kPitch * Length(icon.name) / 2, 37};
  for (const char letter : icon.name) {
    // The area given for the background is the single point `at`. CARRE has already painted the
    // whole square, and a larger area could wipe out part of what is drawn there.
    DrawGlyph(m, StrokesOf(kSmallFont, letter), at, {at, at}, {4, icon.colour, icon.background});
    at.x += kPitch;
  }
}

}  // namespace

void CARRE(Machine& m, Point corner, QuestionType state) {
  // Must come before the search: a wall has no entry in kIcons and would otherwise be drawn as
  // kPlainIcon.
  if (state == kWall) return;
  const auto* const found = std::ranges::find(kIcons, state, &Icon::state);
  // The state in kPlainIcon only fills the field, as that icon is never searched for. Its name is
  // empty, so the loop in DrawName does not run for it.
  const Icon& icon = found == kIcons.end() ? kPlainIcon : *found;
  const Rect square{corner + Point{2, 2}, corner + Point{47, 47}};
  // This paints the background of the square as well, so the name has to follow it.
  DrawGlyph(m, icon.strokes, corner, square, {4, icon.colour, icon.background});
  DrawName(m, corner, icon);
}

}  // namespace preau::wordquiz
