// Finding the computer's number. For the score, a whole series of guesses is one answer.
#include <algorithm>

#include "numeration/exercises/exercises.h"

namespace preau::numeration {
namespace {

struct Game {
  /// The number is above 0 and below this.
  int top;
  int places;
  /// One more than halving can need.
  int guesses;
};

constexpr auto kGames = std::to_array<Game>({
    {.top = 20, .places = 0, .guesses = 6},
    {.top = 100, .places = 0, .guesses = 8},
    {.top = 1000, .places = 0, .guesses = 11},
    {.top = 10, .places = 2, .guesses = 11},
});

struct Search {
  Decimal secret;
  /// What the guesses have shown so far: the secret is strictly between these.
  Decimal low;
  Decimal high;
  bool helped = false;

  void Narrow(Decimal guess) {
    if (guess < secret) low = std::max(low, guess);
    if (guess > secret) high = std::min(high, guess);
  }
  [[nodiscard]] std::string Range() const { return "entre " + low.Grouped() + " et " + high.Grouped() + "."; }
};

Search DrawSearch(Random& random, const Game& game) {
  const int steps = game.top * PowerOfTen(game.places);
  return {Decimal(random.Between(1, steps - 1), game.places), Decimal(0), Decimal(game.top)};
}

// The guesses take the rows above those of the help, in two columns.
constexpr Area kGuessArea = FullRows(4, 9);
constexpr int kGuessesPerColumn = 6;

Cell PlaceOfGuess(int rank) {
  return {kGuessArea.rows.top + rank % kGuessesPerColumn, 4 + rank / kGuessesPerColumn * 39};
}

void ShowRange(Machine& m, const Search& search) {
  m.screen.Print({15, 4}, {kYellow}, Padded("Mon nombre est " + search.Range(), 70));
}

Verdict Attempt(Machine& m, const Game& game, Search& search) {
  EFFACE(m, kGuessArea, kBlack);
  if (game.places > 0) RemindOfPoint(m, PlaceOfGuess(game.guesses));
  for (int rank = 0; rank < game.guesses; ++rank) {
    if (search.helped) ShowRange(m, search);
    m.screen.Print(PlaceOfGuess(rank), {kLightCyan}, "Essai " + Pictured(rank + 1, "##") + " : ");
    const Cell field = m.screen.Cursor();
    const std::optional<Decimal> guess = AskNumber(m, field, "----");
    if (!guess) return Verdict::Left;
    m.screen.Print(field, Blanks(Decimal::kMostDigits));
    m.screen.Print(field, guess->Text() + " ");
    if (*guess == search.secret) return Verdict::Right;
    m.screen.Print({kYellow}, *guess < search.secret ? "trop petit" : "trop grand");
    search.Narrow(*guess);
  }
  // The last guess is about to be wiped.
  DELAI(m, kGlance);
  return Verdict::Wrong;
}

Outcome PlaySearch(Machine& m, Run& run, const Game& game) {
  Search search = DrawSearch(m.random, game);
  ShowBanner(m, run, kRed, 80,
             (game.places > 0 ? " Trouve mon nombre (2 décimales au plus), "_cp : " Trouve mon nombre entier, ") +
                 search.Range() + " Tu as" + Number(game.guesses) + "essais.");
  const auto help = [&] {
    search.helped = true;
    ShowHelp(m, run,
             {"Je garde le même nombre, et je te redonne"_cp + Number(game.guesses) + "essais.",
              "Essaie chaque fois un nombre proche du milieu de l'encadrement."});
  };
  return Ask(m, run,
             {.attempt = [&] { return Attempt(m, game, search); },
              .help = help,
              .explain = [&] { ShowAnswer(m, {"J'avais choisi " + search.secret.Grouped() + "."}); }});
}

}  // namespace

void PlayGuessing(Machine& m, Run& run) {
  PlayQuestions(m, run, [&] { return PlaySearch(m, run, kGames[run.level - 1]); });
}

}  // namespace preau::numeration
