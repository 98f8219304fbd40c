// Converting from one unit of a measure to another.
#include <algorithm>

#include "numeration/exercises/exercises.h"
#include "numeration/measures.h"

namespace preau::numeration {
namespace {

// clang-format off
constexpr auto kIntroduction = std::to_array<PageItem>({
    Cleared{{kWhite}}, Block{2, 15},
    " Tu devras faire des conversions.", "",
    " EXEMPLE:", "",
    " 5 cm à convertir en mm:"_cp, "",
    " Tu devras écrire 50, car dans 5 cm, il y a 50 mm."_cp,
    Framed{{Cols{10, 70}, Rows{1, 9}}, {kYellow}},
    kKeyLine,
});
// clang-format on

/// From this level on, with areas and volumes, the explanation places no digits but those of the two units.
constexpr int kFirstLevelWithoutDigitRow = 7;

// The whole part fills columns 15 to 21, thanks to the blanks of Aligned(), so the units digit is
// at column 21 for any whole part of up to 7 digits. The explanation relies on this to overprint
// it.
constexpr Cell kNumber{2, 15};
constexpr int kWholeWidth = 7;
constexpr Cell kUnitsDigit = kNumber.Right(kWholeWidth - 1);
constexpr Cell kTargetName{2, 38};
constexpr Area kInsideAnswerBox{Cols{2, 44}, Rows{5, 5}};

constexpr Ink kTableInk{kWhite, kCyan};
constexpr int kCellWidth = 5;
constexpr int kCellRow = 16;
constexpr int kDigitRow = 17;

// Cells count from 0, and each begins with its left border. For cell 2 the border is at column 11,
// the name starts at 12 and the digit goes to 14.
constexpr Cell NamePlace(int cell) { return {14, cell * kCellWidth + 2}; }
constexpr Cell DigitPlace(int row, int cell) { return {row, cell * kCellWidth + 4}; }
int TableWidth(const UnitTable& table) { return Count(table.names) * kCellWidth + 2; }

/// With the units digit always in the same column.
std::string Aligned(Decimal number) {
  return Blanks(kWholeWidth - Length(std::to_string(number.Whole()))) + number.Text();
}

std::string UnitsDigit(Decimal number) { return std::to_string(number.Whole() % 10); }

// One blank after the number, decimals included: column 23 for 5. The explanation asks here too,
// so that it reprints the name exactly over itself.
Cell StartNamePlace(const Conversion& conversion) { return kNumber.Right(Length(Aligned(conversion.number)) + 1); }

void ShowQuestion(Machine& m, const UnitTable& table, const Conversion& conversion) {
  // "en " takes the three columns before kTargetName, so the name itself starts at the cell where
  // ExplainArrival() overprints it.
  ShowPage(m,
           {Ink{kYellow}, Cell{2, 3}, "CONVERTIS", kNumber, Aligned(conversion.number), StartNamePlace(conversion),
            table.names[conversion.from], kTargetName.Right(-3), "en " + table.names[conversion.to],
            Framed{{Cols{1, 45}, Rows{1, 3}}, {kYellow}}, Framed{{Cols{1, 45}, Rows{4, 6}}, {kYellow}}});
}

/// `refusal_background` is that of the line that says no.
Verdict Attempt(Machine& m, const Run& run, const Conversion& conversion, Colour refusal_background) {
  constexpr Cell kTyping{5, 22};
  const Colour field = run.Shade(kBlue);
  ShowPage(m, {Blanked{kInsideAnswerBox, {kYellow}}, Cell{5, 3}, "Ta réponse   →"_cp,
               Blanked{{Cols{20, 31}, Rows{5, 5}}, {kWhite, field}}, kTyping, Blinking(kWhite, refusal_background),
               "█"_cp, kTyping, Ink{kWhite}});
  const auto [key, typed] = AwaitAnswer(m);
  if (key == Key::Escape) return Verdict::Left;
  if (conversion.Accepts(Decimal::Typed(typed))) return Verdict::Right;
  // Padded so that a short second refusal covers a longer first one.
  m.screen.Print({4, 48}, {kWhite, refusal_background}, Padded("N O N, " + typed + " est faux.", 31));
  return Verdict::Wrong;
}

void ShowEmptyTable(Machine& m, const UnitTable& table) {
  const int right = Count(table.names) * kCellWidth + 1;
  EFFACE(m, {Cols{1, TableWidth(table)}, Rows{12, 18}}, kTableInk.bg);
  // Neighbouring cells share a border column. The two outer ends keep the shapes of inner joints
  // until the corners replace them, which must therefore come after the loop.
  for (int cell = 0; cell < Count(table.names); ++cell) {
    ShowPage(m, {Block{13, cell * kCellWidth + 1}, "┬────┬"_cp, "│    │"_cp, "┼────┼"_cp, "│    │"_cp,
                 NamePlace(cell), table.names[cell]});
  }
  ShowPage(m, {Cell{13, 1}, "┌"_cp, Cell{13, right}, "┐"_cp, Cell{15, 1}, "├"_cp, Cell{15, right}, "┤"_cp});
}

/// Something that the explanation points at, both in the question and in the table.
struct Twin {
  std::string text;
  Cell in_question;
  Cell in_table;
};

enum class Light { Blinks, Steady };

// Blinking stops when the same text is printed again in the same cells, so a Steady call needs the
// Twin of the Blinks call before it.
void Show(Machine& m, const Run& run, const Twin& twin, Light light) {
  const bool blinking = light == Light::Blinks;
  m.screen.Print(twin.in_question, {kWhite, run.Shade(kBlue), blinking}, twin.text);
  m.screen.Print(twin.in_table, {kWhite, kTableInk.bg, blinking}, twin.text);
}

void PlaceDigits(Machine& m, const Conversion& conversion) {
  const std::string whole = std::to_string(conversion.number.Whole());
  // Puts the units digit in the cell of the starting unit. For 125 in cell 4 this is 4 - 3 + 1 =
  // 2, so 1, 2 and 5 go to cells 2, 3 and 4, and decimals run on to the right. A whole part of
  // more than from + 1 digits would start left of the table.
  int cell = conversion.from - Length(whole) + 1;
  for (const char digit : whole + conversion.number.Decimals()) {
    m.screen.Print(DigitPlace(kDigitRow, cell++), kTableInk, std::string{digit});
  }
}

constexpr Cols kCommentCols{47, 80};
constexpr const char* kThenItsDigit = "puis le chiffre de cette unité."_cp;

void ExplainStart(Machine& m, const Run& run, const UnitTable& table, const Conversion& conversion) {
  constexpr Ink kInk{kBlack, kGrey};
  const Twin unit{table.names[conversion.from], StartNamePlace(conversion), NamePlace(conversion.from)};
  const Twin digit{UnitsDigit(conversion.number), kUnitsDigit, DigitPlace(kCellRow, conversion.from)};

  Show(m, run, unit, Light::Blinks);
  ShowPage(m, {Blanked{{kCommentCols, Rows{6, 10}}, kInk}, Block{7, 48},
               "Je fais clignoter :", "l'unité de départ,"_cp, kKeyLine});

  Show(m, run, unit, Light::Steady);
  Show(m, run, digit, Light::Blinks);
  ShowPage(m, {kInk, Cell{9, 48}, kThenItsDigit, kKeyLine});

  // One digit per cell suits units that are 10 times each other. Neighbouring units of area differ
  // by 100 and those of volume by 1000, so the row would be false there.
  if (run.level < kFirstLevelWithoutDigitRow) PlaceDigits(m, conversion);
  ShowPage(m, {Blanked{{kCommentCols, Rows{5, 10}}, kInk}, Cell{7, 48}, "Voici les autres chiffres.", kKeyLine});
  Show(m, run, digit, Light::Steady);
}

void ExplainArrival(Machine& m, const Run& run, const UnitTable& table, const Conversion& conversion) {
  const Ink ink{kWhite, run.Shade(kRed)};
  const Twin unit{table.names[conversion.to], kTargetName, NamePlace(conversion.to)};

  Show(m, run, unit, Light::Blinks);
  ShowPage(m, {Blanked{{kCommentCols, Rows{5, 10}}, ink}, Block{7, 48},
               " Je fais clignoter :", "l'unité d'arrivée,"_cp, kKeyLine});

  Show(m, run, unit, Light::Steady);
  // The question does not show this digit, so it has no Twin. For 5 cm into mm the result is 50,
  // and 0 blinks under mm.
  ShowPage(m, {ink, Cell{9, 48}, kThenItsDigit, DigitPlace(kDigitRow, conversion.to),
               Blinking(kWhite, kTableInk.bg), UnitsDigit(conversion.Result()), kKeyLine});

  // No key line here: Ask() waits for a key once the explanation returns.
  m.screen.Print({20, 20}, ink, "  La réponse est donc :   "_cp + Aligned(conversion.Result()));
}

Outcome PlayConversion(Machine& m, Run& run, const UnitTable& table, const Conversion& conversion) {
  constexpr Cell kRemark{5, 52};
  Colour refusal_background = kBlack;
  // attempt holds the colour by reference, so the first refusal is on black and the second on the
  // background of this remark.
  const auto help = [&] {
    refusal_background = run.Shade(kBlue);
    m.screen.Print(kRemark, {kWhite, run.Shade(kBlue)}, "Utilise le tableau.");
    ShowEmptyTable(m, table);
  };
  // Writes into the table that help drew, which is there because Ask() runs help after the first
  // error and this after the second.
  const auto explain = [&] {
    EFFACE(m, kInsideAnswerBox, kBlack);
    m.screen.Print(kRemark, {kWhite, run.Shade(kRed)}, "  Je vais t'expliquer: ");
    ExplainStart(m, run, table, conversion);
    ExplainArrival(m, run, table, conversion);
  };
  ShowQuestion(m, table, conversion);
  // The table may be on the screen when the second try is right, so the praise goes to its right:
  // at column 50 for 7 units, at 54 for 10.
  return Ask(m, run,
             {.attempt = [&] { return Attempt(m, run, conversion, refusal_background); },
              .help = help,
              .explain = explain,
              .praise = Cell{15, std::max(50, TableWidth(table) + 2)}});
}

}  // namespace

void PlayConversions(Machine& m, Run& run) {
  const UnitTable table = LoadUnitTable(m.files, run.level);
  ShowPage(m, kIntroduction);
  PlayQuestions(m, run, [&] { return PlayConversion(m, run, table, DrawConversion(m.random, table)); });
}

}  // namespace preau::numeration
