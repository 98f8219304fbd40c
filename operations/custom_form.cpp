/*
 * Leads the teacher through a form, one field after another, until the operation can give a full
 * series or Escape abandons it. Each question shows its hint, proposes the present value and
 * passes control on only after a valid entry. Values go into one working copy, so an operation
 * that is turned down comes back with its fields as typed. Later limits depend on earlier answers,
 * which fixes the order of the questions within an operand.
 */
#include "operations/custom_form.h"

#include "operations/widgets.h"
#include "toolkit/school/names.h"
#include "toolkit/school/notice.h"
#include "toolkit/widgets/editor.h"
#include "toolkit/widgets/page.h"

namespace preau::operations {
namespace {

constexpr Operand kFirstProposal{0, Scaled(2), Scaled(20), Scaled(1)};
constexpr int kProposedSeconds = 20;

constexpr Cell kTitleField{5, 30};
constexpr Cell kSignField{7, 30};
constexpr Cell kCountField{9, 30};
constexpr Cell kFirstOperandField{13, 17};
constexpr int kFieldPitch = 15;
constexpr Cell kToleranceField{22, 30};
constexpr Cell kSecondsField{24, 30};
constexpr int kHintRow = 27;
// Room for the longest number the limits allow, 99999,999.
constexpr int kLongestNumber = 9;

// clang-format off
constexpr auto kForm = std::to_array<PageItem>({
    Cleared{{kLightRed}}, Cell{2, 31}, "OPERATION SUR MESURE",
    Ink{kWhite}, Block{5, 4},
    "Titre ...................", "",
    "Signe ...................", "",
    "Combien de nombres ? ....", "", "",
    "             Décimales      Minimum        Maximum        Pas"_cp,
    Block{22, 4},
    "Tolérance ..............."_cp, "",
    "Temps, en secondes ......",
    Ink{kGrey}, Cell{30, 4}, Unended{"ENTER=valider la case   RETOUR ARRIERE=effacer   ESC=abandonner"},
});
// clang-format on

void ShowHint(Machine& m, std::string_view meaning, std::string_view limits = {}) {
  ShowPage(m, {Blanked{FullRows(kHintRow, kHintRow + 1), {kLightCyan}}, Block{kHintRow, 4}, meaning, limits});
}

// Each of the Ask routines proposes the field's value, changes it on Enter, and gives false on Escape.

bool AskText(Machine& m, Cell at, EditorRules rules, std::string& text) {
  // No function key may end the entry, so the key that comes back tells Enter from Escape.
  rules.last_function_key = 0;
  m.screen.Print(at, {kYellow}, Blanks(rules.longest));
  m.screen.Print(at, text);
  const Answer answer = EditAnswer(m, rules, text);
  // The text is replaced on Escape too, so callers must look at the return value before they use
  // it.
  text = answer.text;
  return answer.key == Key::Enter;
}

bool AskNumber(Machine& m, Cell at, std::string_view meaning, const Limits& limits, Decimal& number) {
  const std::string places =
      limits.places == 0 ? "sans virgule."
                         : "avec au plus" + Number(limits.places) + "décimale"_cp + Plural(limits.places) + ".";
  ShowHint(m, meaning, "De " + CommaText(limits.lowest) + " à "_cp + CommaText(limits.highest) + ", " + places);
  std::string text = CommaText(number);
  // A refused text stays in the field to be corrected. The first proposal can be refused as well:
  // with the lowest value raised to 50, a highest value still at 20 must be changed before Enter
  // passes.
  while (AskText(m, at, {.longest = kLongestNumber, .accepted = "0123456789,."}, text)) {
    if (const std::optional<Decimal> typed = ParseDecimal(text); typed && limits.Allow(*typed)) {
      number = *typed;
      return true;
    }
    m.speaker.Beep();
  }
  return false;
}

bool AskWhole(Machine& m, Cell at, std::string_view meaning, const Limits& limits, int& whole) {
  // On Escape `number` still holds the starting value, so `whole` does not change. The limits must
  // allow no decimals, or WholePart would lose them.
  Decimal number = Scaled(whole);
  const bool confirmed = AskNumber(m, at, meaning, limits, number);
  whole = WholePart(number);
  return confirmed;
}

bool AskTitle(Machine& m, std::string& title) {
  ShowHint(m, "Le nom sous lequel les élèves choisiront cette opération."_cp);
  while (AskText(m, kTitleField, {kLongestTitle}, title)) {
    if (title.empty()) {
      m.speaker.Beep();
    } else if (AcceptText(m, kNotices, title)) {
      return true;
    } else {
      ShowPage(m, kForm);
    }
  }
  return false;
}

bool AskSign(Machine& m, Sign& sign) {
  ShowHint(m, "Tapez + pour une addition, - pour une soustraction,",
           "x pour une multiplication, : pour une division.");
  while (true) {
    m.screen.Print(kSignField, {kYellow}, std::string{static_cast<char>(sign)});
    const Answer answer =
        EditAnswer(m, {.longest = 1, .accepted = kSigns, .last_function_key = 0, .single_key = true});
    // No text means that the entry ended without a sign: Enter keeps the one shown. A typed sign
    // is shown first and still waits for Enter.
    if (answer.text.empty()) return answer.key == Key::Enter;
    sign = static_cast<Sign>(answer.text.front());
  }
}

bool AskOperand(Machine& m, int index, Operand& operand) {
  const Cell at = kFirstOperandField.Down(2 * index);
  m.screen.Print({at.row, 4}, {kWhite}, "Nombre" + Number(index + 1));
  const int former_places = operand.places;
  if (!AskWhole(m, at, "Combien de chiffres après la virgule, au plus ?"_cp, kPlacesLimits, operand.places))
    return false;
  const int places = operand.places;
  // The former step may no longer fit: 0.01 is refused with no places. Going from none to two
  // turns a step of 1 into 0.01.
  if (places != former_places) operand.step = Scaled(1, places);
  // The order of this chain matters: the limits of the highest value are worked out only after the
  // lowest has been entered.
  return AskNumber(m, at.Right(kFieldPitch), "La plus petite valeur de ce nombre.", OperandLimits({}, places),
                   operand.lowest) &&
         AskNumber(m, at.Right(2 * kFieldPitch), "La plus grande valeur de ce nombre.",
                   OperandLimits(operand.lowest, places), operand.highest) &&
         AskNumber(m, at.Right(3 * kFieldPitch),
                   "L'écart entre deux valeurs : de 20 à 40, un pas de 10 donne 20, 30 et 40."_cp,
                   OperandLimits(Scaled(1, places), places), operand.step);
}

bool AskOperands(Machine& m, std::vector<Operand>& operands) {
  int count = Count(operands);
  if (!AskWhole(m, kCountField, "Combien de nombres dans chaque calcul ?", kOperandCountLimits, count))
    return false;
  // Keeps the operands already set, drops the last ones when there are fewer, and starts new ones
  // from the first proposal.
  operands.resize(count, kFirstProposal);
  for (int index = 0; index < count; ++index) {
    if (!AskOperand(m, index, operands[index])) return false;
  }
  return true;
}

bool FillForm(Machine& m, CustomOperation& operation) {
  Recipe& recipe = operation.recipe;
  ShowPage(m, kForm);
  return AskTitle(m, operation.title) && AskSign(m, recipe.sign) && AskOperands(m, recipe.operands) &&
         AskNumber(m, kToleranceField, "L'écart accepté avec le résultat ; 0 pour exiger le résultat exact."_cp,
                   kToleranceLimits, recipe.tolerance) &&
         AskWhole(m, kSecondsField, "Le temps laissé pour la première réponse."_cp, kSecondsLimits,
                  operation.seconds);
}

}  // namespace

CustomOperation BlankOperation() {
  return {.title = "", .recipe = {.operands = {kFirstProposal, kFirstProposal}}, .seconds = kProposedSeconds};
}

// Works on its own copy, so on Escape the caller's operation is as it was.
std::optional<CustomOperation> EditOperation(Machine& m, CustomOperation operation) {
  while (FillForm(m, operation)) {
    // Fields valid one by one can still fall short of a series: adding two numbers from 2 to 3 by
    // 1 gives only four different questions.
    if (IsPlayable(operation.recipe)) return operation;
    ShowWarning(
        m, kNotices.teacher,
        {"Cette opération ne donne pas dix calculs différents."_cp,
         "Un calcul doit tenir en 13 caractères, et son résultat en 6. Une différence doit être plus grande que 0. "
         "Sans tolérance, une division doit tomber juste."_cp,
         "Choisissez d'autres nombres."});
  }
  return std::nullopt;
}

}  // namespace preau::operations
