/*
 * Loads the row of units of one level and draws conversion questions on it. LoadUnitTable keeps
 * the names of that level, MayAsk decides by the level's plan which pairs of cells can form a
 * question, and Targets and Starts list them. DrawConversion then picks a start, a target and a
 * number whose digits fit the row. It picks without checking for empty lists, relying on
 * LoadUnitTable to have refused a table with no question in it.
 */
#include "numeration/measures.h"

#include <algorithm>
#include <array>

#include "numeration/titles.h"
#include "toolkit/platform/text.h"

namespace preau::numeration {
namespace {

// The file holds this many names for each level, even where the plan uses fewer cells.
constexpr int kNamesPerLevel = 10;
constexpr int kLongestUnitName = 4;

enum class Style {
  Downwards,  ///< Whole numbers into a smaller unit, so that no decimal ever shows.
  Metric,     ///< Seven cells with the base unit in the middle: see `kMetricStarts`.
  BothWays,
};

struct LevelPlan {
  Style style;
  int cells;
  /// The most cells between the two units of a question.
  int reach = 3;
};

// Indexed by level - 1. A Metric plan must have seven cells, as its start cell also indexes
// kMetricStarts.
constexpr std::array<LevelPlan, kTopLevel> kPlans = {{
    {Style::Downwards, 4},
    {Style::Downwards, 4},
    {Style::Downwards, 4},
    {Style::Metric, 7},
    {Style::BothWays, 10},
    {Style::Metric, 7},
    {Style::BothWays, 7, 4},
    {Style::BothWays, 7},
}};

/// The most digits that a number has before and after its point.
struct Shape {
  int whole;
  int places = 0;
};

// The numbers and targets allowed from one start cell. The range of targets may include the start
// itself, which MayAsk rules out.
struct MetricStart {
  int first_target;
  int last_target;
  std::array<Shape, 4> shapes;
};

// Indexed by start cell. Whole digits fill cells leftwards from the start and decimals rightwards,
// so a shape needs whole <= start + 1 and places <= 6 - start. From cell 5, {3, 1} covers cells 3
// to 6.
constexpr std::array<MetricStart, 7> kMetricStarts = {{
    {.first_target = 1, .last_target = 3, .shapes = {{{1}, {1, 1}, {1, 2}, {1, 3}}}},
    {.first_target = 0, .last_target = 3, .shapes = {{{1}, {2}, {2, 1}, {2, 2}}}},
    {.first_target = 0, .last_target = 3, .shapes = {{{1}, {2}, {3}, {3, 1}}}},
    {.first_target = 0, .last_target = 6, .shapes = {{{1}, {2}, {0, 1}, {1, 1}}}},
    {.first_target = 3, .last_target = 6, .shapes = {{{1}, {2}, {1, 1}, {1, 2}}}},
    {.first_target = 3, .last_target = 6, .shapes = {{{1}, {2}, {4}, {3, 1}}}},
    {.first_target = 3, .last_target = 5, .shapes = {{{1}, {2}, {3}, {4}}}},
}};

bool MayAsk(const UnitTable& table, int from, int to) {
  const LevelPlan& plan = kPlans[table.level - 1];
  if (from == to || std::abs(to - from) > plan.reach) return false;
  if (table.names[from].empty() || table.names[to].empty()) return false;
  if (plan.style == Style::Metric) {
    return to >= kMetricStarts[from].first_target && to <= kMetricStarts[from].last_target;
  }
  // Metric pairs have been settled above; what remains is Downwards, which requires a target
  // further right, hence a smaller unit.
  return plan.style == Style::BothWays || to > from;
}

std::vector<int> Targets(const UnitTable& table, int from) {
  std::vector<int> targets;
  for (int to = 0; to < Count(table.names); ++to) {
    if (MayAsk(table, from, to)) targets.push_back(to);
  }
  return targets;
}

std::vector<int> Starts(const UnitTable& table) {
  std::vector<int> starts;
  for (int from = 0; from < Count(table.names); ++from) {
    if (!Targets(table, from).empty()) starts.push_back(from);
  }
  return starts;
}

Shape DrawShape(Random& random, const LevelPlan& plan, int from, int to) {
  if (plan.style == Style::Metric) return random.Pick(kMetricStarts[from].shapes);
  // Towards a larger unit the result has decimals enough.
  if (to < from) return {random.Between(2, std::min(4, from + 1))};
  // The decimals must fit in the cells right of the start: with 10 cells and a start at 8, only
  // cell 9 is left, so one place at most.
  const int most_places = plan.style == Style::Downwards ? 0 : std::min(2, plan.cells - 1 - from);
  return {random.Between(1, std::min(2, from + 1)), random.Between(0, most_places)};
}

}  // namespace

UnitTable LoadUnitTable(Folder& files, int level) {
  return files.Read(kUnitsFile, [&](ItemReader& items) {
    UnitTable table{level, {}};
    for (int group = 1; group <= kTopLevel; ++group) {
      for (int cell = 0; cell < kNamesPerLevel; ++cell) {
        const std::string name = items.String(kLongestUnitName);
        // All names are read in file order, as the groups follow one another, but only the first
        // cells of the asked level are kept. Blank names are kept too, as empty strings, because a
        // name's position is its cell number.
        if (group == level && cell < kPlans[level - 1].cells) table.names.push_back(TrimmedRight(name));
      }
    }
    items.Require(!Starts(table).empty(), "pas assez d'unités au niveau"_cp + SignedNumber(level));
    return table;
  });
}

bool Conversion::Accepts(Decimal answer) const {
  constexpr Decimal kTolerance(1, 4);
  // Two comparisons bound the answer from above and below. For a result of 3.5, 3.50005 passes,
  // while 3.5001 fails the first one because the limit is excluded.
  return answer < Result() + kTolerance && Result() < answer + kTolerance;
}

Conversion DrawConversion(Random& random, const UnitTable& table) {
  const int from = random.Pick(Starts(table));
  const int to = random.Pick(Targets(table, from));
  const auto [whole, places] = DrawShape(random, kPlans[table.level - 1], from, to);
  // The shape is an upper limit, not an exact length: {1, 1} draws from 1 to 99 and gives 0.1 to
  // 9.9. Starting at 1 keeps zero out.
  return {Decimal(random.Between(1, PowerOfTen(whole + places) - 1), places), from, to};
}

}  // namespace preau::numeration
