/*
 * Loads and saves the teacher's operations, each as three strings: title, sign and definition.
 * Loading checks the numbers against limits that may depend on those read before, so the fields
 * must be taken in file order. Saving writes the same order, and leaves out the twist, the
 * last-digit rule and the longest result, which come back at their defaults.
 */
#include "operations/custom.h"

#include "toolkit/platform/text.h"

namespace preau::operations {
namespace {

constexpr const char* kCustomFile = "mesure.vlt";
constexpr int kOperandFields = 4;
constexpr int kClosingFields = 2;

/// The numbers of a definition, between slashes: each operand's places, lowest, highest and step, then the
/// tolerance and the seconds.
class Fields {
 public:
  explicit Fields(ItemReader& items) : items_(items), texts_(Split(items.String(), '/')) {
    // Two operands need 2 x 4 + 2 = 10 fields. With 11 the division still finds two operands, and
    // the total gives the error away.
    const bool whole = Count(texts_) == OperandCount() * kOperandFields + kClosingFields;
    items.Require(whole && kOperandCountLimits.Allow(Scaled(OperandCount())), "définition incomplète"_cp);
  }

  [[nodiscard]] int OperandCount() const { return Count(texts_) / kOperandFields; }

  Decimal Next(const Limits& limits) {
    const std::optional<Decimal> number = ParseDecimal(Trimmed(texts_[next_++]));
    if (!number || !limits.Allow(*number)) items_.Fail("nombre illisible ou hors des limites");
    return *number;
  }

 private:
  const ItemReader& items_;
  std::vector<std::string> texts_;
  int next_ = 0;
};

Operand ReadOperand(Fields& fields) {
  const int places = WholePart(fields.Next(kPlacesLimits));
  const Decimal lowest = fields.Next(OperandLimits({}, places));
  // The initialisers run in order, so the highest value is read before the step. The step is at
  // least one unit of the last place, 0.01 for two places, and so not the zero that DrawOperand
  // would divide by.
  return {.places = places,
          .lowest = lowest,
          .highest = fields.Next(OperandLimits(lowest, places)),
          .step = fields.Next(OperandLimits(Scaled(1, places), places))};
}

CustomOperation ReadOperation(ItemReader& items) {
  CustomOperation operation;
  operation.title = items.String(kLongestTitle);
  const std::string sign = items.String();
  items.Require(Length(sign) == 1 && Contains(kSigns, sign), "signe inconnu");
  operation.recipe.sign = static_cast<Sign>(sign.front());
  Fields fields(items);
  for (int i = 0; i < fields.OperandCount(); ++i) operation.recipe.operands.push_back(ReadOperand(fields));
  operation.recipe.tolerance = fields.Next(kToleranceLimits);
  operation.seconds = WholePart(fields.Next(kSecondsLimits));
  return operation;
}

// Same order as ReadOperand: two operands of 2 to 20 by 1 give 0, 2, 20, 1 twice, then 0 and 20
// for an exact result in 20 seconds.
std::string DefinitionOf(const CustomOperation& operation) {
  std::string text;
  for (const Operand& operand : operation.recipe.operands) {
    for (const Decimal number : {Scaled(operand.places), operand.lowest, operand.highest, operand.step}) {
      text += PointText(number) + '/';
    }
  }
  return text + PointText(operation.recipe.tolerance) + '/' + std::to_string(operation.seconds);
}

}  // namespace

std::vector<CustomOperation> LoadCustomOperations(Folder& files) {
  return files.Read(kCustomFile,
                    [](ItemReader& items) { return items.List(0, kMostCustomOperations, ReadOperation); });
}

void SaveCustomOperations(Folder& files, const std::vector<CustomOperation>& operations) {
  ItemWriter items;
  items.PrintNumber(Count(operations));
  for (const CustomOperation& operation : operations) {
    items.WriteString(operation.title);
    items.WriteString(std::string{static_cast<char>(operation.recipe.sign)});
    items.WriteString(DefinitionOf(operation));
  }
  files.Save(kCustomFile, items);
}

}  // namespace preau::operations
