#include "reading/utility.h"

#include "reading/catalogue.h"
#include "reading/draft.h"
#include "reading/key_line.h"
#include "reading/listings.h"
#include "toolkit/school/names.h"
#include "toolkit/school/notice.h"
#include "toolkit/widgets/editor.h"
#include "toolkit/widgets/menu.h"
#include "toolkit/widgets/page.h"

namespace preau::reading {
namespace {

enum UtilityItem { kNewSeries, kNewStory, kChangeSeries, kPrintSeries, kBack };
enum EditItem { kAdd, kReadOver, kCorrect, kSave, kAbandon };

void ShowHeading(Machine& m, std::string_view heading) {
  ShowPage(m, {Cleared{{kLightRed}}, Unended{" UTILITAIRE : "}, Ink{kWhite}, heading, ""});
}

/// One line of the form, starting from its present text. Nothing on Escape.
std::optional<std::string> AskPiece(Machine& m, std::string_view question, const std::string& present,
                                    int longest) {
  ShowPage(m, {Blanked{{Cols{1, 80}, Rows{19, 23}}, {kYellow, kBlue}}, Cell{19, 2}, question, Cell{21, 1},
               Ink{kWhite, kBlue}, Unended{present}});
  const auto [key, text] =
      EditAnswer(m, {.longest = longest, .last_function_key = 0, .dropped_on_entry = 0}, present);
  return key == Key::Escape ? std::nullopt : std::optional(Trimmed(text));
}

/// Asks for up to `most` pieces, until an empty one. False on Escape.
bool AskPieces(Machine& m, std::string_view kind, std::vector<std::string>& pieces, int most, int longest) {
  pieces.resize(most);
  for (int i = 0; i < most; ++i) {
    const std::string question = std::string(kind) + SignedNumber(i + 1) + " (rien s'il n'y en a plus) :";
    const std::optional<std::string> piece = AskPiece(m, question, pieces[i], longest);
    if (!piece) return false;
    pieces[i] = *piece;
    if (piece->empty()) break;
  }
  std::erase(pieces, "");
  return true;
}

/// False on Escape, or when the beginning is left empty.
bool FillForm(Machine& m, int number, Sentence& typed) {
  ShowHeading(m, "phrase" + SignedNumber(number));
  ShowPage(m, {
                  Ink{kYellow},
                  " Une phrase a de 10 à 20 mots, 160 caractères au plus, et finit par un point."_cp,
                  "",
                  " Vous pouvez l'écrire d'un seul tenant, comme début, ou en trois morceaux :"_cp,
                  Ink{kLightGreen},
                  "      début    : Le matin,"_cp,
                  "      milieu 1 : mon petit frère"_cp,
                  "      milieu 2 : ma cousine",
                  "      fin      : boit un grand bol de lait chaud.",
                  Ink{kYellow},
                  " L'ordinateur tire l'un des milieux au sort (6 au plus).",
                  "",
                  " Les mots en trop (2 au plus) sont mêlés à ceux de la phrase à reconstituer."_cp,
                  Cell{25, 2},
                  Ink{kLightCyan},
                  Unended{"ENTER = valider     ESC = abandonner cette phrase"},
              });
  typed.beginning = AskPiece(m, "Début de la phrase :"_cp, typed.beginning, kLongestSentence).value_or("");
  if (typed.beginning.empty() || !AskPieces(m, "Milieu", typed.middles, kMostMiddles, kLongestSentence))
    return false;
  if (!typed.middles.empty() || !typed.end.empty()) {
    const std::optional<std::string> end = AskPiece(m, "Fin de la phrase :", typed.end, kLongestSentence);
    if (!end) return false;
    typed.end = *end;
  }
  return AskPieces(m, "Mot en trop", typed.extra_words, kMostExtraWords, kLongestWord);
}

std::optional<Sentence> WriteSentence(Machine& m, int number, Sentence typed) {
  while (FillForm(m, number, typed)) {
    Sentence sentence = Assembled(typed);
    const std::optional<std::string> fault = FaultOf(sentence);
    if (!fault) return sentence;
    ShowWarning(m, {*fault, "Corrigez la phrase."});
  }
  return std::nullopt;
}

void AddSentences(Machine& m, Series& series) {
  while (series.Size() < kMostSentences) {
    const std::optional<Sentence> sentence = WriteSentence(m, series.Size() + 1, {});
    if (!sentence) return;
    series.sentences.push_back(*sentence);
  }
  ShowNotice(m, {"Cette série est complète : elle a 40 phrases."_cp});
}

void ReadOver(Machine& m, const Series& series) {
  ShowHeading(m, series.name);
  for (int i = 0; i < series.Size(); ++i) {
    const std::vector<std::string> lines = SentenceLines(i + 1, series.sentences[i]);
    if (m.screen.Cursor().row + Count(lines) > 24) {
      if (AwaitPrompt(m, kKeyLine) == Key::Escape) return;
      ShowHeading(m, series.name);
    }
    for (const std::string& line : lines) m.screen.PrintLine({i % 2 == 0 ? kYellow : kLightCyan}, line);
  }
  AwaitPrompt(m, kKeyLine);
}

void CorrectSentence(Machine& m, Series& series) {
  m.screen.Print({16, 2}, {kYellow}, "Numéro de la phrase à corriger (0 = retour) : "_cp);
  const int number = ReadNumber(m, 0, series.Size());
  if (number == 0) return;
  Sentence& sentence = series.sentences[number - 1];
  sentence = WriteSentence(m, number, TakenApart(sentence)).value_or(sentence);
}

// A failure must not cost the teacher what was typed, so it does not go up to the main loop.
bool Save(Machine& m, const Series& series, const Catalogue& catalogue) {
  const int fewest = series.kind == SeriesKind::Story ? 1 : kFewestIndependentSentences;
  if (series.Size() < fewest) {
    ShowWarning(m,
                {"Il faut au moins" + Number(fewest) + "phrase" + Plural(fewest) + " pour faire les exercices."});
    return false;
  }
  try {
    SaveSeries(m.files, series, catalogue);
  } catch (const RunFailure& failure) {
    m.Report(failure);
    ShowWarning(m, {"La série n'a pas pu être enregistrée."_cp, failure.what()});
    return false;
  }
  ShowNotice(m, {"La série "_cp + series.name + " est enregistrée."_cp});
  return true;
}

bool ConfirmAbandon(Machine& m) {
  m.screen.Print({16, 2}, {kYellow}, "Ce qui n'est pas enregistré sera perdu. Abandonner ?"_cp);
  return AskMenu(m, {{" N O N ", " O U I "}, {18, 20}, {kWhite}}).ItemOr(0) == 1;
}

void Edit(Machine& m, Series series, const Catalogue& catalogue) {
  const Items items = {" Ajouter des phrases         ", " Relire les phrases          ",
                       " Corriger une phrase         ", " Enregistrer                 ",
                       " Quitter sans enregistrer    "};
  if (series.Size() == 0) AddSentences(m, series);
  for (int item = kAdd;;) {
    ShowHeading(m, series.name + "," + Number(series.Size()) + "phrase" + Plural(series.Size()));
    item = AskMenu(m, {items, {6, 20}, {kWhite}}, item).ItemOr(kAbandon);
    if (item == kAdd) AddSentences(m, series);
    if (item == kReadOver) ReadOver(m, series);
    if (item == kCorrect) CorrectSentence(m, series);
    if (item == kSave && Save(m, series, catalogue)) return;
    if (item == kAbandon && ConfirmAbandon(m)) return;
  }
}

void Create(Machine& m, SeriesKind kind, const Catalogue& catalogue) {
  if (Count(catalogue) >= kMostSeries) return ShowWarning(m, {"Il y a déjà 80 séries : c'est le maximum."_cp});
  FileNaming naming{SeriesFile, OwnFiles(), {}};
  for (const CatalogueEntry& entry : catalogue) naming.others.push_back(entry.name);
  std::string name;
  do {
    ShowHeading(m, kind == SeriesKind::Story ? "nouvelle histoire" : "nouvelle série"_cp);
    m.screen.Print({5, 2}, {kYellow}, "Son nom, en 8 lettres au plus (ENTER = retour) : ");
    name = Upper(Trimmed(ReadLine(m, kLongestSeriesName)));
    if (name.empty()) return;
  } while (!AcceptTitle(m, name, naming));
  Edit(m, {name, kind}, catalogue);
}

std::optional<Series> ChooseSeries(Machine& m, const Catalogue& catalogue) {
  if (catalogue.empty()) {
    ShowWarning(m, {"Il n'y a aucune série."_cp});
    return std::nullopt;
  }
  DrawCatalogueColumns(m);
  m.screen.Print({25, 1}, {kWhite}, "Quelle série ?   (ESC = retour)"_cp);
  const Choice choice = ChooseInCatalogue(m, catalogue);
  if (!choice.Confirmed()) return std::nullopt;
  return LoadSeries(m.files, catalogue[choice.item].name);
}

void Change(Machine& m, const Catalogue& catalogue) {
  const std::optional<Series> series = ChooseSeries(m, catalogue);
  if (!series) return;
  if (series->kind != SeriesKind::Questions) return Edit(m, *series, catalogue);
  ShowWarning(m, {"Les séries des QUESTIONS DE SENS ne peuvent pas être modifiées."_cp});
}

void Print(Machine& m, const Catalogue& catalogue) {
  const std::optional<Series> series = ChooseSeries(m, catalogue);
  if (!series) return;
  m.printer.Print(SeriesListing(*series));
  ShowNotice(m, {"Impression terminée."_cp});
}

}  // namespace

void RunUtility(Machine& m) {
  const Items items = {
      " Créer une série de phrases indépendantes "_cp, " Créer une histoire                       "_cp,
      " Corriger ou compléter une série          "_cp, " Imprimer une série                       "_cp,
      " Retour                                   "};
  for (int item = kNewSeries; item != kBack;) {
    const std::optional<Catalogue> catalogue = LoadCatalogue(m.files);
    if (!catalogue) return ShowWarning(m, {"Trop de fichiers..."});
    ShowHeading(m, "vos séries de phrases"_cp);
    item = AskMenu(m, {items, {6, 16}, {kWhite}}, item).ItemOr(kBack);
    if (item == kNewSeries) Create(m, SeriesKind::Independent, *catalogue);
    if (item == kNewStory) Create(m, SeriesKind::Story, *catalogue);
    if (item == kChangeSeries) Change(m, *catalogue);
    if (item == kPrintSeries) Print(m, *catalogue);
  }
}

}  // namespace preau::reading
