/*
 * Runs a pupil's turn from the choice of an operation to the maze. RunTurn gets a tally from a
 * custom series or from one of the grid's operations, and the tally's jokers are then spent in the
 * maze. An absent tally means that the pupil left early, and leads to the abandon screen instead.
 * For the grid's operations, score, level and record are stored from a callback handed to
 * AskSeries, before the closing remarks appear; custom work changes none of them.
 */
#include "operations/turn.h"

#include "operations/grid.h"
#include "operations/maze_game.h"
#include "operations/questions.h"
#include "operations/widgets.h"
#include "toolkit/widgets/page.h"

namespace preau::operations {
namespace {

constexpr const char* kWellDone = "            C'est très bien. "_cp;

void ShowHeadline(Machine& m, int points, bool record_beaten) {
  if (record_beaten) {
    m.screen.PrintLine({6, 11}, {kLightGreen}, "R E C O R D     B A T T U   -   F E L I C I T A T I O N S");
  } else if (points == kSeriesLength * kFullPoints) {
    m.screen.PrintLine({6, 19}, {kWhite}, " E X C E L L E N T, tu es un champion !");
  } else {
    // Prints nothing, but places the cursor for ShowComment, whose remarks below the rising score
    // start wherever the cursor stands. The headline must therefore come first.
    m.screen.MoveTo({7, 2});
  }
}

// The limits are tested from the highest down, so each remark covers the range up to the limit
// above it: 25 points get the one for 20 to 29.
void ShowComment(Machine& m, int points, std::string_view praise) {
  if (points >= kPointsToRise) {
    m.screen.Print({8, 19}, praise);
  } else if (points >= 30) {
    m.screen.Print("    C'est bien. Encore un petit effort, et tu pourras faire un sans-faute.");
  } else if (points >= 20) {
    m.screen.Print("   Pas mal, mais il faudra refaire cet exercice pour améliorer ton résultat."_cp);
  } else if (points >= 10) {
    ShowPage(m, {"      Aïe ! Tu t'en vois avec cet exercice. Mais ne perds pas courage."_cp,
                 "       Tu finiras par y arriver."});
  } else {
    ShowPage(m, {"    Je crois que cet exercice est trop difficile pour toi. Abandonne-le",
                 "     pour le moment. Tu y reviendras plus tard."});
  }
}

void AnnounceJokers(Machine& m, int jokers) {
  m.draw.Box({{0, 60}, {639, 150}}, kWhite);
  ShowPage(m, {Cell{13, 6}, Ink{kLightGreen},
               "Tu as droit à"_cp + Number(jokers) + "joker" + Plural(jokers) +
                   " pour essayer de trouver la sortie du labyrinthe.",
               "                       ( Voir Explications plus loin. )"});
  m.draw.Box({{0, 170}, {639, 245}}, kWhite);
}

/// `praise` is for a pupil who has the points to rise.
void ShowEndOfSeries(Machine& m, const Tally& tally, bool record_beaten, std::string_view praise) {
  m.screen.Clear({kWhite});
  ShowHeadline(m, tally.points, record_beaten);
  ShowComment(m, tally.points, praise);
  if (tally.jokers > 0) AnnounceJokers(m, tally.jokers);
  CONTINUE(m);
}

std::optional<Tally> WorkOnCustom(Machine& m, Classroom& classroom, const CustomOperation& custom, int score) {
  const std::optional<Tally> tally =
      AskSeries(m, classroom, {DrawSeries(m.random, custom.recipe), custom.seconds, std::nullopt, score});
  if (tally) ShowEndOfSeries(m, *tally, false, kWellDone);
  return tally;
}

std::optional<Tally> WorkOnKind(Machine& m, Classroom& classroom, Turn& turn, int kind) {
  Pupil& pupil = turn.pupil;
  const bool first_time = pupil.levels[kind] == kNeverWorked;
  // Together with the save below, this keeps level 1 even if the pupil then abandons the series.
  if (first_time) pupil.levels[kind] = 1;
  // A diskette that cannot be written must fail before the work, not after it.
  if (first_time || turn.diskette) turn.Save(m.files);
  const int level = pupil.levels[kind];
  // Copied before the series, because the callback may store a new record. Comparing the new score
  // with the stored one afterwards would give 38 > 38 and hide the congratulations.
  const int former_record = classroom.settings.record;
  const Series series{DrawSeries(m.random, RecipeOf(kind)), SecondsAllowed(level, TimeFactorOf(kind)), level,
                      pupil.score};
  // The callback runs once the series is whole but before its last correction waits for a key, so
  // leaving the program at that point loses nothing. An abandoned series does not reach it.
  const std::optional<Tally> tally = AskSeries(m, classroom, series, [&](const Tally& whole) {
    // Saturated stops the sum at the highest score that can be kept: 32760 + 40 becomes 32767.
    pupil.score = Saturated(pupil.score + whole.points);
    pupil.levels[kind] = LevelAfter(level, whole.points);
    turn.Save(m.files);
    if (pupil.score > former_record) SetRecord(m.files, classroom.settings, pupil.score);
  });
  if (!tally) return std::nullopt;
  ShowEndOfSeries(m, *tally, pupil.score > former_record,
                  level < kTopLevel ? "  Tu pourras jouer au niveau supérieur."_cp
                                    : " Tu es au niveau maximum. Félicitations !"_cp);
  return tally;
}

/// Nothing when the pupil leaves before the end.
std::optional<Tally> RunOperationSeries(Machine& m, Classroom& classroom, Turn& turn) {
  m.screen.SetMode(Mode::Graphics480);
  if (turn.custom) return WorkOnCustom(m, classroom, *turn.custom, turn.pupil.score);
  const std::optional<int> kind = ChooseOperation(m, turn.pupil);
  return kind ? WorkOnKind(m, classroom, turn, *kind) : std::nullopt;
}

}  // namespace

// Leaving the grid without a choice and abandoning a series both come back as no tally, so both
// skip the maze and show the same screen.
void RunTurn(Machine& m, Classroom& classroom, Turn& turn) {
  const std::optional<Tally> tally = RunOperationSeries(m, classroom, turn);
  m.screen.Clear({kWhite});
  if (tally) {
    PlayMaze(m, tally->jokers, classroom.sound);
    // To the right of the jokers' box.
    CONTINUE(m, kWhite, 25);
  } else {
    m.screen.Print({12, 26}, " ABANDON EN COURS DE PARTIE ");
    m.draw.Box({{160, 160}, {472, 208}}, kLightGreen);
    CONTINUE(m);
  }
}

}  // namespace preau::operations
