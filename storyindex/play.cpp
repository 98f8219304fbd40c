/*
 * Plays one text from login to saved record. PlayText prepares the pupil, the story and the Game
 * that keeps the points, then hands them to Board, which draws the screen and runs two nested
 * loops: one picks a hole, the other works on its word through the clue menu. Each step answers
 * with a Next, which says whether to stay in the clues, go back to the holes or stop. The record
 * is saved after a finished or abandoned game, before the closing message.
 */
#include "storyindex/play.h"

#include <utility>

#include "storyindex/clue_menu.h"
#include "storyindex/dialog.h"
#include "storyindex/login.h"
#include "storyindex/story_view.h"

namespace preau::storyindex {
namespace {

enum class Outcome {
  Finished,
  Abandoned,
  Left,  ///< Stopped while copying out an answer: the game does not count.
};

/// Where an item of the clue menu leads.
enum class Next { Clues, Holes, Abandon, Leave };

// Abandoning is recognised by words still missing. The 50 in that sentence is kAbandonPrice
// written out, so the two must change together.
std::string Verdict(const Game& game) {
  if (!game.AllFound()) return "Tu as abandonné. Tu perds donc 50 points."_cp;
  const std::string found = "Tu as trouvé tous les mots. "_cp;
  if (game.Gain() > 0)
    return found + "Tu gagnes" + SignedNumber(game.Gain()) + " point" + Plural(game.Gain()) + ".";
  return found + "Mais tu as trop dépensé de points. Tu ne gagnes donc rien."_cp;
}

/// The game's screen and its key loops.
class Board {
 public:
  Board(Machine& m, const Story& story, Game& game, Patch picture)
      : m_(m), story_(story), game_(game), picture_(std::move(picture)) {}

  Outcome Play() {
    Draw(KeyHelp::Holes);
    while (!game_.AllFound()) {
      const Next next = TakeTurn();
      if (next == Next::Leave) return Outcome::Left;
      if (next == Next::Abandon) {
        // Paid here, before PlayText saves the record, so the loss is kept and can put the pupil
        // in debt.
        game_.Buy(kAbandonPrice);
        return Outcome::Abandoned;
      }
    }
    return Outcome::Finished;
  }

  void ShowEnd() {
    constexpr int kWideDialog = 38;
    const bool in_debt = game_.Record().points < 0;
    const int width = in_debt ? kWideDialog : kDialogWidth;
    std::vector<std::string> sentences = {Verdict(game_)};
    if (in_debt) {
      sentences.emplace_back(
          "Tu as des dettes. Pour les rembourser, il faut que "
          "tu gagnes des points en refaisant un ou plusieurs textes.");
    }
    sentences.emplace_back("Presse une touche.");
    // Takes the colour of the last window opened, which is why OpenWindow remembers it.
    DrawDialogWindow(m_, window_colour_, width);
    ShowScoreValues(m_, game_);
    WrapDialogText(m_, Joined(sentences), width);
    m_.keyboard.Wait();
  }

 private:
  [[nodiscard]] const HiddenWord& Word() const { return story_.words[word_]; }

  void Draw(KeyHelp help) {
    m_.screen.Clear();
    // Sets the picture's bottom edge on kPictureBottom: a picture whose corner has y = 300 starts
    // at row 163.
    m_.draw.Put({0, kPictureBottom - story_.picture_corner.y}, picture_);
    ShowTextWithHoles(m_, story_, game_.Found(), word_);
    Instruct(help);
    DrawScorePanel(m_, game_);
    ShowScoreValues(m_, game_);
  }

  void OpenWindow(Colour colour) {
    window_colour_ = colour;
    DrawDialogWindow(m_, colour);
  }

  void Instruct(KeyHelp help) {
    OpenWindow(help == KeyHelp::Holes ? kLightRed : kLightBlue);
    ShowKeyHelp(m_, help);
  }

  void Buy(int price) {
    game_.Buy(price);
    ShowScoreValues(m_, game_);
  }

  // The selection is kept even when Escape ends the choice, so a pupil who decides to go on
  // returns to the same hole.
  Next TakeTurn() {
    const Choice choice = ChooseHole(m_, story_, game_.Found(), word_);
    word_ = choice.item;
    if (choice.Confirmed()) return WorkOnWord();
    return ConfirmStop(m_) ? Next::Abandon : Next::Holes;
  }

  Next WorkOnWord() {
    // Remembered because a found word can be chosen and written again, which earns nothing; the
    // score is redrawn on leaving only if the word is newly found.
    const bool was_found = game_.Found()[word_];
    const ClueMenu menu(Word());
    item_ = menu.ItemOf(Action::Write);
    Instruct(KeyHelp::Clues);
    Next next = Next::Clues;
    while (next == Next::Clues) {
      menu.ShowActionPrices(m_);
      item_ = menu.Ask(m_, item_);
      const std::optional<Action> action = menu.ActionOf(item_);
      // An item without an action is a clue, and its number is then the index into the word's
      // clues.
      next = action ? Perform(menu, *action) : BuyClue(Word().clues[item_]);
    }
    // When the game stops, the menu is left as it is: Play returns at once.
    if (next == Next::Holes) {
      menu.Erase(m_);
      Instruct(KeyHelp::Holes);
      if (game_.Found()[word_] != was_found) ShowScoreValues(m_, game_);
    }
    return next;
  }

  // The price is due each time, even for a clue already read, since the game records only the
  // total spent.
  Next BuyClue(const Clue& clue) {
    OpenWindow(kLightGreen);
    m_.screen.SetInk({kYellow});
    Buy(clue.price);
    WrapDialogText(m_, clue.text);
    return Next::Clues;
  }

  Next Perform(const ClueMenu& menu, Action action) {
    // Back in the menu the pupil is ready to write; after a change of mind, on the first clue.
    item_ = menu.ItemOf(Action::Write);
    switch (action) {
      case Action::Index: return ConsultIndex();
      case Action::Write: return WriteWord();
      case Action::OtherWord: return Next::Holes;
      case Action::Help: return CopyAnswer();
      case Action::Abandon: break;
    }
    item_ = 0;
    return ConfirmStop(m_) ? Next::Abandon : Next::Clues;
  }

  // The index takes over the screen, so everything is drawn again before the price is charged and
  // the score refreshed. The loop in WorkOnWord then brings back the menu.
  Next ConsultIndex() {
    ShowIndex(m_, story_);
    Draw(KeyHelp::Clues);
    Buy(kIndexPrice);
    return Next::Clues;
  }

  Next WriteWord() {
    OpenWindow(kYellow);
    if (const auto typed = EnterWord(m_, "Ecris le mot.(ou ESC)", Word())) return Check(*typed);
    item_ = 0;
    Instruct(KeyHelp::Clues);
    return Next::Clues;
  }

  // The answer is paid for before it is shown, and then has to be typed. A right copy counts as a
  // found word and a wrong one costs points like any other mistake. Escape offers only to stop the
  // whole game, and refusing that asks for the word again.
  Next CopyAnswer() {
    OpenWindow(kLightMagenta);
    Buy(kHelpPrice);
    ShowAnswer(m_, Word());
    while (true) {
      // Opened anew on each pass, so that the word is not typed over the answer or the question
      // about stopping.
      OpenWindow(kLightMagenta);
      m_.screen.SetInk({kYellow});
      if (const auto typed = EnterWord(m_, "Maintenant, récris ce mot."_cp, Word())) return Check(*typed);
      if (ConfirmStop(m_)) return Next::Leave;
    }
  }

  Next Check(const std::string& typed) {
    // The match must be exact, capitals and accents included. The score is not refreshed here but
    // in WorkOnWord, once the menu is gone.
    if (typed == Word().text) {
      RevealWord(m_, Word());
      game_.CountRightWord(word_);
      return Next::Holes;
    }
    game_.CountWrongWord();
    ShowScoreValues(m_, game_);
    DiagnoseWrongWord(m_, typed, Word());
    m_.keyboard.Drop();
    Instruct(KeyHelp::Clues);
    return Next::Clues;
  }

  Machine& m_;
  const Story& story_;
  Game& game_;
  Patch picture_;
  Colour window_colour_ = kLightRed;
  /// The selections in the text and in the clue menu.
  int word_ = 0;
  int item_ = 0;
};

}  // namespace

void PlayText(Machine& m, const Classroom& classroom) {
  const std::optional<Login> login = LoginPupil(m, classroom.titles);
  if (!login) return;
  const Story story = LoadText(m.files, classroom.titles[login->text].story_file);
  Game game(login->pupil, login->text, story, classroom.settings.value_multiplier);
  // Board keeps references to the story and the game, so both must outlive it. The picture is
  // handed over as a patch because Draw needs it again after each clearing of the screen.
  Board board(m, story, game, ShowPicture(m, story));
  // Nothing is saved in this case: the file keeps the points the pupil had before the game, and
  // purchases and penalties are forgotten.
  if (board.Play() == Outcome::Left) return;
  // Before the last message: a pupil who has read it may well close the window.
  SavePupilRecord(m.files, game.Record());
  board.ShowEnd();
}

}  // namespace preau::storyindex
