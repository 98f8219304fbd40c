// What the shipped files must be like, beyond what their readers check.
#include <algorithm>
#include <map>
#include <set>

#include "toolkit/platform/picture.h"
#include "wordquiz/classroom.h"
#include "wordquiz/tests/classroom_fixture.h"

namespace preau::wordquiz {
namespace {

using enum QuestionType;

// Loads the four parts in the same order as the program's start, but straight from the folder and
// without a Machine.
Classroom ShippedClassroom() {
  ClassFolder folder("korvprog");
  Classroom classroom;
  LoadSettings(folder.Files(), classroom);
  LoadUnfinished(folder.Files(), classroom.unfinished);
  LoadCatalogue(folder.Files(), classroom);
  LoadRecords(folder.Files(), classroom);
  return classroom;
}

/// The recapitulation, then the questions of the cells.
std::map<int, Question> QuestionsOf(Folder& files, const Theme& theme) {
  // Key 0 is the recapitulation, which is loaded on its own because its type does not come from a
  // cell.
  std::map<int, Question> questions{{0, LoadQuestion(files, theme.base, 0, Recapitulation)}};
  for (int cell = 0; cell < Count(theme.cells); ++cell) {
    const int number = theme.cells[cell].question;
    // In a fresh board the state of a cell is either a wall or the type of the game waiting there.
    const QuestionType type = theme.board.states[cell];
    // `emplace` keeps the first of two equal numbers, so a question used by two cells leaves the
    // map short, which IsSound notices by its size.
    if (type != kWall) questions.emplace(number, LoadQuestion(files, theme.base, number, type));
  }
  return questions;
}

// Texts are checked in the program's own character set and turned into UTF-8 only for the
// messages.
void ExpectFits(const std::string& text, int width, int rows = 1) {
  SCOPED_TRACE(ToUtf8(text));
  EXPECT_FALSE(text.empty());
  // Splitting and joining again leaves single blanks between words, so a leading, trailing or
  // double blank makes the two differ.
  EXPECT_EQ(text, Joined(Split(text))) << "stray blank";
  for (const char* const slip : {" ,", " .", "' "}) EXPECT_FALSE(Contains(text, slip)) << slip;
  EXPECT_LE(Count(Wrap(text, width)), rows) << "rows of " << width << " characters";
}

void ExpectAllFit(const Words& texts, int width, int rows = 1) {
  for (const std::string& text : texts) ExpectFits(text, width, rows);
}

void ExpectMenu(const Words& items, int width = 14) {
  ExpectAllFit(items, width);
  EXPECT_GE(Count(items), 2);
  // The set drops repeated items, so the sizes agree only when all items differ.
  EXPECT_EQ(std::set(items.begin(), items.end()).size(), items.size()) << "an item is there twice";
}

// The three lists run in parallel: a text, the word to choose for it, and the number of a lexicon
// entry, counted from 1.
void CheckRecapitulation(const Question& question, int lexicon_size) {
  ExpectAllFit(question.list1, 51, 2);
  ExpectMenu(question.list2);
  EXPECT_EQ(question.list1.size(), question.list2.size());
  EXPECT_EQ(question.list1.size(), question.list3.size());
  for (const std::string& entry : question.list3) {
    EXPECT_TRUE(NumberIn(entry) >= 1 && NumberIn(entry) <= lexicon_size) << "no lexicon entry " << entry;
  }
}

// In list2 "1" marks a right choice, "0" a wrong one, and the number of right choices marks the
// item that ends the question. With "1", "0", "1", "2" there are two right ones, so "2" ends it,
// and 1 + 2 + 1 = 4 accounts for the whole list.
void CheckSeveralAnswers(const Question& question) {
  ExpectMenu(question.list1);
  ASSERT_EQ(question.list2.size(), question.list1.size());
  const auto right = std::ranges::count(question.list2, "1");
  // With a single right choice its mark and the ending mark would both be "1".
  EXPECT_GE(right, 2);
  EXPECT_EQ(std::ranges::count(question.list2, std::to_string(right)), 1) << "the choice that ends the question";
  EXPECT_EQ(std::ranges::count(question.list2, "0") + right + 1, Count(question.list2));
  for (int i = 0; i < Count(question.list2); ++i) {
    // A wrong choice needs its explanation at the same index; a missing one comes back empty and
    // fails in ExpectFits.
    if (question.list2[i] == "0") ExpectFits(Element(question.list3, i), 77);
  }
}

// The word to find reads downwards, in the first letters of the rows' words for VerticalLeft and
// in the last letters for VerticalRight. LoadQuestion has already refused empty words and a list3
// shorter than list1, so the indexing and `front` or `back` are valid.
void CheckVerticalWord(const Question& question) {
  const bool left = question.type == VerticalLeft;
  std::string letters;
  for (int row = 0; row < Count(question.list1); ++row) {
    const std::string& word = question.list3[row];
    letters += left ? word.front() : word.back();
    ExpectFits(word, 17);
    // On the right, clue and word share 48 columns: a word of 10 letters leaves 38 for its clue.
    ExpectFits(question.list1[row], left ? 55 : 48 - Length(word));
  }
  EXPECT_EQ(letters, question.Word());
}

// A calculation in words, or of more than two numbers, is left to the proofreader.
void CheckCalculation(const std::string& calculation, int result) {
  const Words parts = Split(calculation);
  // Only the form "number sign number", with blanks between, is worked out.
  if (Count(parts) != 3 || !ParseReal(parts[0]) || !ParseReal(parts[2])) return;
  const double a = NumberIn(parts[0]);
  const double b = NumberIn(parts[2]);
  // The values are doubles, so "7 : 2" is 3.5 and does not pass for 3. A division by zero gives 0,
  // which is no letter's number.
  const std::map<std::string, double> results{{"+", a + b}, {"-", a - b}, {"x", a * b}, {":", b == 0 ? 0 : a / b}};
  // An unknown sign fails at `contains`, before `at` could throw.
  EXPECT_TRUE(results.contains(parts[1]) && results.at(parts[1]) == result) << calculation << " is not " << result;
}

// Each letter of the word has a calculation in list1 and its result in list3, the letter's rank in
// the alphabet: "BAC" needs 2, 1 and 3.
void CheckMentalCalc(const Question& question) {
  const std::string word = question.Word();
  // These are assertions because the loop below indexes both lists by the letters of the word.
  ASSERT_EQ(question.list1.size(), word.size());
  ASSERT_EQ(question.list3.size(), word.size());
  // The definition is measured together with its label, since they share the two rows.
  ExpectFits("Définition du mot à trouver : "_cp + question.definition, 80, 2);
  for (int i = 0; i < Length(word); ++i) {
    EXPECT_EQ(NumberIn(question.list3[i]), word[i] - 'A' + 1);
    ExpectFits(question.list1[i], 32);
    CheckCalculation(question.list1[i], word[i] - 'A' + 1);
  }
}

void CheckSyllables(const Question& question) {
  ExpectAllFit(question.list1, 8);
  ExpectMenu(question.list2, 18);
  EXPECT_LE(Count(question.list1) + Count(question.list2), 18) << "the menu would cover the bottom row";
  ASSERT_EQ(question.list3.size(), question.list2.size());
  // The help shares its row with the item it explains: an item of 6 characters leaves 50 for it.
  for (int i = 0; i < Count(question.list2); ++i) ExpectFits(question.list3[i], 56 - Length(question.list2[i]));
}

/// What fits the screen, where that is less than the game takes.
int LongestShippedWord(QuestionType type) {
  if (type == Segments) return 9;
  if (type == Scratch) return 9;  // The tenth letter has no digit for its place.
  // These must come before the general rule, as LongestWord gives 0 for them and they would count
  // as having no word.
  if (type == VerticalLeft || type == VerticalRight) return 10;
  // Typing takes 26 letters but is held to 13, Hangman keeps its own 12, and a type with 0 stays
  // at 0, which tells CheckQuestion to skip CheckWord.
  return std::min(LongestWord(type), type == Sieve ? 12 : 13);
}

void CheckWord(const Question& question) {
  const std::string word = question.Word();
  EXPECT_TRUE(std::ranges::all_of(word, IsCapital)) << ToUtf8(word) << " cannot be typed";
  EXPECT_GE(Length(word), 3);
  EXPECT_LE(Length(word), LongestShippedWord(question.type)) << ToUtf8(word);
  // The entry was found by a number in the question, so a wrong number shows up here as another
  // word.
  EXPECT_EQ(ToUtf8(word), ToUtf8(question.documentation.word)) << "the lexicon entry is another word's";
}

void CheckLists(const Question& question) {
  switch (question.type) {
    case OneTooMany: {
      // The extra word is checked along with the others, so it must also differ from each of them.
      Words words = question.list1;
      words.push_back(question.Word());
      ExpectMenu(words);
      return ExpectFits(Element(question.list3, 0), 77);
    }
    case OneAnswer:
      // Here list2 starts with the number of the right item, counted from 1.
      EXPECT_TRUE(NumberIn(question.Word()) >= 1 && NumberIn(question.Word()) <= Count(question.list1));
      return ExpectMenu(question.list1);
    case SeveralAnswers: return CheckSeveralAnswers(question);
    case VerticalLeft:
    case VerticalRight: return CheckVerticalWord(question);
    case MentalCalc: return CheckMentalCalc(question);
    case SecretMessage:
      // LoadQuestion has made sure that list1 has an element; if its text is empty, the character
      // read is a null, which is no capital.
      EXPECT_TRUE(IsCapital(question.list1[0][0])) << "the help gives the first character";
      EXPECT_EQ(question.list1[0].find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ ,.'"), std::string::npos);
      return ExpectFits(question.list1[0], 76);
    case LetterGrid:
      EXPECT_EQ(question.list3.size(), question.Word().size()) << "one help for each letter";
      return ExpectAllFit(question.list3, 66);
    case MixedSyllables: return CheckSyllables(question);
    // Types about one word need no more than CheckWord. One that has neither a case here nor a
    // word length is not a game.
    default: EXPECT_GT(LongestWord(question.type), 0) << "this type has no game";
  }
}

// Takes the questions of the cells; the recapitulation has its own check.
void CheckQuestion(const Question& question) {
  const QuestionType type = question.type;
  EXPECT_FALSE(question.documentation.word.empty());
  if (type != OneTooMany && type != SecretMessage && type != MixedSyllables) ExpectFits(question.definition, 75, 2);
  if (LongestShippedWord(type) > 0) CheckWord(question);
  CheckLists(question);

  const PictureQuestion& picture = question.picture;
  // The reader turns any digit into a mode, so this is what catches one from 4 to 9.
  EXPECT_LE(picture.mode, PictureMode::Area);
  if (picture.mode == PictureMode::Number) {
    EXPECT_GT(picture.answer, 0) << "0 is for giving up";
    ExpectFits(picture.text, 47);
  } else if (picture.mode != PictureMode::None) {
    ExpectFits(picture.text, 80, 2);
  }
}

void CheckLexicon(const std::vector<LexiconEntry>& lexicon) {
  EXPECT_GE(Count(lexicon), 25);
  std::string previous;
  for (const auto& [word, text] : lexicon) {
    ExpectFits(word, 19);
    ExpectFits(text, 78, 3);
    EXPECT_TRUE(IsCapital(word[0])) << ToUtf8(word) << " cannot be reached by its initial";
    // `exchange` stores the word and returns the one before it, so neighbours are compared in
    // strict order and a word entered twice fails too.
    EXPECT_LT(std::exchange(previous, word), word) << "out of order";
  }
}

void CheckGrid(const Theme& theme) {
  const BigTitle& title = theme.title;
  // A character takes 46 pixels across and the height is 10 per unit of scale: 8 characters at
  // scale 2 cover 368 by 20.
  const Rect lettering{title.at, title.at + Point{46 * Length(title.text), 10 * title.scale}};
  EXPECT_TRUE(title.scale >= 1 && title.scale <= 2 && title.colour != kBlack);
  EXPECT_TRUE(lettering.to.x < kPixelWidth && lettering.to.y < 432) << "the title runs off";
  EXPECT_EQ(title.text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ !,-:?"), std::string::npos);
  ExpectFits(Joined(theme.captions, ""), 80, 3);
  EXPECT_GE(theme.question_count, 18);
  EXPECT_NE(theme.board.states[theme.start], kWall);

  for (int cell = 0; cell < Count(theme.cells); ++cell) {
    const Cell place = theme.board.PlaceOf(cell);
    SCOPED_TRACE(::testing::PrintToString(place));
    if (theme.board.states[cell] == kWall) continue;
    EXPECT_NE(theme.cells[cell].colour, kBlack);
    // A cell that cannot be reached from the start would keep the theme from being finished.
    EXPECT_TRUE(WayBetween(theme.board, theme.start, cell)) << "walled in";
    // A cell is 50 pixels wide and high, counted from 1: column 3 spans x from 100 to 150. The two
    // rectangles are apart as soon as one of the four sides clears the other.
    EXPECT_TRUE(lettering.from.x >= 50 * place.col || lettering.to.x <= 50 * (place.col - 1) ||
                lettering.from.y >= 50 * place.row || lettering.to.y <= 50 * (place.row - 1))
        << "under the title";
  }
}

// A fill that leaks out of its outline reaches the edge of the paper.
void ExpectClosedArea(const Patch& picture, const Fill& fill) {
  SCOPED_TRACE("the fill at" + Number(fill.from.x) + Number(fill.from.y));
  Display display(Mode::Graphics480);
  Canvas canvas(display);
  canvas.Put({0, 0}, picture);
  EXPECT_TRUE(fill.border == kBlack && fill.colour != kBlack);
  // An assertion, because flooding from a line or from outside the picture would make the checks
  // below meaningless.
  ASSERT_EQ(canvas.ColourAt(fill.from), kWhite) << "on a line, or off the picture";
  // The test floods with red whatever the fill's own colour, so the same counts serve for all of
  // them.
  canvas.Flood(fill.from, kRed, kBlack);
  EXPECT_GE(std::ranges::count(display.pixels, kRed), 30) << "too small to be seen";
  // The patch stores no height here, so it is worked out as pixels divided by width; less 1, this
  // is the bottom right corner.
  const Point far{picture.width - 1, Count(picture.pixels) / picture.width - 1};
  for (const Point corner : {Point{0, 0}, Point{far.x, 0}, Point{0, far.y}, far}) {
    EXPECT_NE(canvas.ColourAt(corner), kRed) << "it leaks";
  }
}

void CheckPicture(Folder& files, const Theme& theme, const std::map<int, Question>& questions) {
  const std::optional<Patch> picture = DecodePicture(files.ReadBytes(theme.picture));
  // FAIL returns from the function, so the picture is not used below when decoding gave nothing.
  if (!picture) FAIL() << theme.picture << " is no picture";
  EXPECT_LE(Count(picture->pixels) / picture->width, 368) << "the score box would stand on it";
  EXPECT_FALSE(theme.fills.empty());
  // Both the theme's fills and the areas of the questions go through the same flood on a fresh
  // canvas, so one cannot close or hide the other.
  for (const Fill& fill : theme.fills) ExpectClosedArea(*picture, fill);
  for (const auto& [number, question] : questions) {
    if (question.picture.mode == PictureMode::Area) ExpectClosedArea(*picture, question.picture.area);
  }
}

// The parameter is the theme's index in the catalogue, from 0. The members are initialised in the
// order they are declared: `theme_` needs the base name in `entry_`, and `entry_` is a copy
// because the classroom it comes from is a temporary.
class EachTheme : public InClass, public ::testing::WithParamInterface<int> {
 protected:
  const CatalogueEntry entry_ = ShippedClassroom().catalogue[GetParam()];
  const Theme theme_ = LoadThemeGrid(folder_.Files(), entry_.base);
};

TEST_P(EachTheme, IsSound) {
  SCOPED_TRACE(entry_.base);
  const std::vector<LexiconEntry> lexicon = LoadLexicon(folder_.Files(), entry_.base);
  const std::map<int, Question> questions = QuestionsOf(folder_.Files(), theme_);
  ExpectFits(entry_.title, 25);
  CheckGrid(theme_);
  CheckLexicon(lexicon);
  CheckPicture(folder_.Files(), theme_, questions);
  // The map holds the distinct numbers and the next line counts the cells that are not walls. Both
  // matching `question_count` means that each of these cells has a question of its own, and none
  // uses number 0.
  EXPECT_EQ(Count(questions), theme_.question_count + 1) << "a question has no cell";
  EXPECT_EQ(Count(theme_.cells) - std::ranges::count(theme_.board.states, kWall), theme_.question_count);
  for (const auto& [number, question] : questions) {
    SCOPED_TRACE("question" + Number(number));
    number == 0 ? CheckRecapitulation(question, Count(lexicon)) : CheckQuestion(question);
  }
}

// Plays the theme through the real screens, from the main menu to the results. The record can only
// be beaten with more points than the shipped score of 0, so a run that ends without a gain fails
// as well.
TEST_P(EachTheme, IsPlayedToItsEnd) {
  SCOPED_TRACE(entry_.base);
  Player& player = Start({.keeps_glimpses = false});
  OpenTheme(player, "lea", GetParam());
  FinishTheme(player, folder_.Files(), theme_, theme_.board);
  EXPECT_TRUE(Shows(player, "et tu as fini le thème : "_cp + entry_.title + "."));
  EXPECT_TRUE(Shows(player, "Tu as battu le record."));
  EXPECT_TRUE(RanCleanly(player));
}

// The range excludes its end and follows the catalogue, so a theme added there is tested without a
// change here.
INSTANTIATE_TEST_SUITE_P(, EachTheme, ::testing::Range(0, Count(ShippedClassroom().catalogue)));

TEST(Content, EveryGameAndPictureModeIsInTwoThemes) {
  constexpr int kThemes = 8;
  constexpr int kGames = 22;
  ClassFolder folder("korvprog");
  const std::vector<CatalogueEntry> catalogue = ShippedClassroom().catalogue;
  // Sets of base names, so a theme that uses a game in several questions counts once.
  std::map<QuestionType, std::set<std::string>> by_type;
  std::map<PictureMode, std::set<std::string>> by_mode;
  for (const auto& [base, title] : catalogue) {
    for (const auto& [number, question] : QuestionsOf(folder.Files(), LoadThemeGrid(folder.Files(), base))) {
      by_type[question.type].insert(base);
      by_mode[question.picture.mode].insert(base);
    }
  }
  EXPECT_EQ(Count(catalogue), kThemes);
  // The one more is the recapitulation, which QuestionsOf adds for each theme.
  EXPECT_EQ(Count(by_type), kGames + 1);
  // None counts as a mode, so some questions must come without a picture.
  EXPECT_EQ(Count(by_mode), 4);
  for (const auto& [type, themes] : by_type) EXPECT_GE(Count(themes), 2) << "type " << static_cast<int>(type);
  for (const auto& [mode, themes] : by_mode) EXPECT_GE(Count(themes), 2) << "mode " << static_cast<int>(mode);
}

TEST(Content, TheClassIsEmptyAndEveryFileHasItsUse) {
  ClassFolder folder("korvprog");
  const Classroom classroom = ShippedClassroom();
  std::string no_records;
  // A record is a score and an empty holder on two lines, and the comparison is exact down to the
  // blanks.
  for (int theme = 0; theme < Count(classroom.catalogue); ++theme) no_records += " 0 \n\"\"\n";
  EXPECT_EQ(folder.Read("records.krv"), no_records);
  // The slots run from 0 to kLastSlot, hence one more, and a slot without a name is free.
  EXPECT_EQ(std::ranges::count(classroom.unfinished, "", &Unfinished::name), kLastSlot + 1);
  // Five files are common to the class and each theme adds four: 8 themes make 5 + 32 = 37, and a
  // stray file breaks the sum.
  EXPECT_EQ(folder.Files().List().size(), 5 + 4 * classroom.catalogue.size());

  const Words codes = LoadMorseCodes(folder.Files());
  // The menu check serves here for its other rules: no code is empty, longer than 4 signs or the
  // same as another.
  ExpectMenu(codes, 4);
  EXPECT_EQ(Joined(codes, "").find_first_not_of("._"), std::string::npos);
}

}  // namespace
}  // namespace preau::wordquiz
