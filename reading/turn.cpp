#include "reading/turn.h"

#include <algorithm>

#include "reading/exercises/exercises.h"
#include "reading/key_line.h"
#include "toolkit/widgets/menu.h"
#include "toolkit/widgets/page.h"

namespace preau::reading {
namespace {

struct Comment {
  int lowest_note;
  std::string_view after_a_short_run;
  std::string_view after_a_full_run;
};

constexpr auto kComments = std::to_array<Comment>({
    {11, "   Tu as fait un sans-faute.", "   Parfait. On ne peut pas faire mieux."},
    {10, "   Excellent.", "   Excellent travail."},
    {9, "   Très bien."_cp, "   Très bien."_cp},
    {7, "   Assez bien.",
     "  Assez bien, mais tu as eu quelques difficultés.\n"
     "  Je suis sûr que tu réussiras mieux la prochaine fois."_cp},
    {5, "   Tu as eu des difficultés."_cp,
     "   Tu as fait beaucoup d'erreurs.\n"
     "   Mais tu feras mieux la prochaine fois."},
    {0, "   Tu as eu beaucoup de difficultés."_cp,
     "   On dirait que cet exercice t'a fait souffrir.\n"
     "   Courage! Tu réussiras mieux la prochaine fois."_cp},
});

/// In the order of `Exercise`.
constexpr std::array kScreens = {RECONSTI, FINIRPH, MOTSEFF, FLASH, DECRIPT, MOMELANG, PHMELANG, QDESENS};

enum NextStep { kGiveThePlace, kOtherExercise, kSameExercise, kMainMenu };

/// Whether the log is full. If so, the pupil has been told.
bool WarnResultsFull(Machine& m, const Card& card, int limit) {
  if (Count(card.results) < limit) return false;
  m.speaker.Beep();
  // The warning follows the greeting; further down, it would scroll the screen.
  if (m.screen.Cursor().row > 12) m.screen.Clear({kYellow, kBlue});
  ShowPage(
      m, {Blinking(kWhite, kBlue), "", "ATTENTION:", Ink{kYellow, kBlue}, "",
          " Tu as déjà travaillé"_cp + Number(limit) + "fois.", " Je ne peux pas enregistrer plus de résultats."_cp,
          "", " Inscris-toi sous un autre nom.", KeyPrompt{{25, 1}, {kYellow}}});
  return true;
}

std::optional<Exercise> ChooseExercise(Machine& m, SeriesKind kind) {
  const std::vector<Exercise> offered = ExercisesFor(kind);
  if (Count(offered) == 1) return offered.front();
  Items items;
  for (const Exercise exercise : offered) items.emplace_back(NameOf(exercise));
  items.emplace_back("      R E T O U R       ");

  EFFACE(m, {Cols{40, 80}, Rows{1, 15}}, {kLightBlue, kGreen});
  m.screen.Print({3, 45}, {kYellow, kGreen}, "Quel exercice veux-tu faire?");
  const int item = AskMenu(m, {items, {5, 45}, {kBlack, kGreen}}).ItemOr(Count(offered));
  return item < Count(offered) ? std::optional(offered[item]) : std::nullopt;
}

void AnnounceLevel(Machine& m, Exercise exercise, int level) {
  ShowPage(
      m, {Blanked{FullRows(20, 21), {kWhite, kRed}}, Cell{20, 1}, Unended{" EXERCICE CHOISI : "}, NameOf(exercise),
          " Tu joueras au niveau" + SignedNumber(level) + ". Le niveau 9 est le plus difficile.", kKeyLine});
}

void SayNoMore(Machine& m, SeriesKind kind) {
  constexpr Ink kInk{kWhite, kBlue};
  if (kind == SeriesKind::Story) {
    ShowPage(m, {Cleared{{kYellow}}, "", kInk, " L'histoire est finie.", kKeyLine});
    return;
  }
  ShowPage(m, {Cleared{Blinking(kWhite, kBlue)}, "ATTENTION:"});
  m.speaker.Beep();
  ShowPage(m, {kInk, " Je n'ai plus de phrase à te proposer."_cp, kKeyLine});
}

void ShowCounts(Machine& m, const Series& series, const Tally& tally) {
  ShowPage(m, {Cleared{{kYellow}}, Blanked{FullRows(5, 12), {kGrey, kGreen}}, Cell{2, 1}, Ink{kYellow}});
  if (series.kind == SeriesKind::Story && tally.done < series.Size()) {
    m.screen.PrintLine("  Tu n'as pas fini l'histoire.");
  }
  m.screen.PrintLine("  Tu as réussi"_cp + Number(tally.right) + "coup" + Plural(tally.right) + " pour" +
                     Number(tally.played) + "coup" + Plural(tally.played) + " joué"_cp + Plural(tally.played) +
                     ".");
  if (tally.aids > 0) {
    m.screen.Print(tally.aids_are_lateness ? "  Tu as  été  en  retard"_cp : "  Tu as eu besoin d'aide");
    m.screen.PrintLine(Number(tally.aids) + "fois.");
  }
  // With all three lines, the frame takes one more row.
  BOX1(m, {Cols{1, 50}, Rows{1, std::max(4, m.screen.Cursor().row)}}, {kRed});
}

void ShowComment(Machine& m, Exercise exercise, const Tally& tally, bool level_rose) {
  const int fewest = FewestSentences(exercise);
  const bool too_short = tally.done < fewest;
  ShowPage(m, {Ink{kWhite, kGreen}, Cell{10, 2}});
  if (too_short) {
    ShowPage(m, {"Tu t'es arrêté(e) trop tôt."_cp,
                 " Pour passer au niveau supérieur, il faut faire au moins"_cp + Number(fewest) + "phrases."});
  }
  if (level_rose) m.screen.Print("Tu joueras au niveau supérieur."_cp);

  const int note = Note(tally);
  const auto* const comment =
      std::ranges::find_if(kComments, [&](const Comment& c) { return note >= c.lowest_note; });
  if (comment != kComments.end()) {
    m.screen.Print({6, 2}, too_short ? comment->after_a_short_run : comment->after_a_full_run);
  }
  AwaitPrompt(m, kKeyLine);
}

/// False when nothing was played.
bool PlayAndAssess(Machine& m, const Settings& settings, const Series& series, Card& card, Exercise exercise) {
  Run run{series, card.levels[exercise], settings.monochrome};
  kScreens[exercise](m, run);
  if (run.tally.played == 0) return false;

  const bool level_rose = Record(card, exercise, series, run.tally, m.clock.Date());
  SavePupilCard(m.files, card);

  m.screen.SetWidth(80);
  if (run.tally.no_more) SayNoMore(m, series.kind);
  ShowCounts(m, series, run.tally);
  ShowComment(m, exercise, run.tally, level_rose);
  return true;
}

NextStep AskNextStep(Machine& m) {
  constexpr Ink kPanel{kBlack, kCyan};
  m.screen.Clear({kYellow, kBlue});
  EFFACE(m, {Cols{7, 42}, Rows{5, 10}}, kPanel);
  const Items items = {"   Tu laisses ta place     ", "  Tu changes d'exercice    ",
                       " Tu fais le même  exercice "_cp, "      Retour au début      "_cp};
  const int step = AskMenu(m, {items, {5, 10}, kPanel}).ItemOr(kMainMenu);
  m.screen.Clear({kYellow, kBlue});
  return static_cast<NextStep>(step);
}

}  // namespace

Next RunPupilSession(Machine& m, const Settings& settings, const Series& series, Card& card) {
  const auto log_is_full = [&] { return WarnResultsFull(m, card, settings.result_limit); };
  if (log_is_full()) return Next::NameScreen;

  NextStep step = kOtherExercise;
  while (step == kOtherExercise) {
    const std::optional<Exercise> exercise = ChooseExercise(m, series.kind);
    if (!exercise) return Next::NameScreen;
    AnnounceLevel(m, *exercise, card.levels[*exercise]);
    do {
      if (log_is_full() || !PlayAndAssess(m, settings, series, card, *exercise)) return Next::NameScreen;
      step = AskNextStep(m);
    } while (step == kSameExercise);
  }
  return step == kGiveThePlace ? Next::NameScreen : Next::MainMenu;
}

}  // namespace preau::reading
