#include "reading/utility.h"

#include "reading/catalogue.h"
#include "reading/draft.h"
#include "reading/key_line.h"
#include "reading/listings.h"
#include "reading/sentence_form.h"
#include "toolkit/school/names.h"
#include "toolkit/school/notice.h"
#include "toolkit/widgets/editor.h"
#include "toolkit/widgets/menu.h"

namespace preau::reading {
namespace {

enum UtilityItem { kNewSeries, kNewStory, kChangeSeries, kPrintSeries, kBack };
enum EditItem { kAdd, kReadOver, kCorrect, kSave, kAbandon };

void AddSentences(Machine& m, Series& series) {
  while (series.Size() < kMostSentences) {
    const std::optional<Sentence> sentence = WriteSentence(m, series.Size() + 1);
    if (!sentence) return;
    series.sentences.push_back(*sentence);
  }
  ShowNotice(m, kNotices.teacher, {"Cette série est complète : elle a 40 phrases."_cp});
}

void ReadOver(Machine& m, const Series& series) {
  ShowUtilityHeading(m, series.name);
  for (int i = 0; i < series.Size(); ++i) {
    const std::vector<std::string> lines = SentenceLines(i + 1, series.sentences[i]);
    if (m.screen.Cursor().row + Count(lines) > 24) {
      if (AwaitPrompt(m, kKeyLine) == Key::Escape) return;
      ShowUtilityHeading(m, series.name);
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
  sentence = WriteSentence(m, number, sentence).value_or(sentence);
}

// A failure must not cost the teacher what was typed, so it does not go up to the main loop.
bool Save(Machine& m, const Series& series, const Catalogue& catalogue) {
  const int fewest = series.kind == SeriesKind::Story ? 1 : kFewestIndependentSentences;
  if (series.Size() < fewest) {
    ShowWarning(m, kNotices.teacher,
                {"Il faut au moins" + Number(fewest) + "phrase" + Plural(fewest) + " pour faire les exercices."});
    return false;
  }
  try {
    SaveSeries(m.files, series, catalogue);
  } catch (const RunFailure& failure) {
    m.Report(failure);
    ShowWarning(m, kNotices.teacher, {"La série n'a pas pu être enregistrée."_cp, failure.what()});
    return false;
  }
  ShowNotice(m, kNotices.teacher, {"La série "_cp + series.name + " est enregistrée."_cp});
  return true;
}

bool ConfirmAbandon(Machine& m) {
  m.screen.Print({16, 2}, {kYellow}, "Ce qui n'est pas enregistré sera perdu. Abandonner ?"_cp);
  return AskMenu(m, {{" N O N ", " O U I "}, {18, 20}, {kWhite}}).ItemOr(0) == 1;
}

void Edit(Machine& m, const Series& saved, const Catalogue& catalogue) {
  const Items items = {" Ajouter des phrases         ", " Relire les phrases          ",
                       " Corriger une phrase         ", " Enregistrer                 ",
                       " Quitter sans enregistrer    "};
  Series series = saved;
  if (series.Size() == 0) AddSentences(m, series);
  for (int item = kAdd;;) {
    ShowUtilityHeading(m, series.name + "," + Number(series.Size()) + "phrase" + Plural(series.Size()));
    item = AskMenu(m, {items, {6, 20}, {kWhite}}, item).ItemOr(kAbandon);
    if (item == kAdd) AddSentences(m, series);
    if (item == kReadOver) ReadOver(m, series);
    if (item == kCorrect) CorrectSentence(m, series);
    if (item == kSave && Save(m, series, catalogue)) return;
    if (item == kAbandon && (series.sentences == saved.sentences || ConfirmAbandon(m))) return;
  }
}

void Create(Machine& m, SeriesKind kind, const Catalogue& catalogue) {
  if (Count(catalogue) >= kMostSeries)
    return ShowWarning(m, kNotices.teacher, {"Il y a déjà 80 séries : c'est le maximum."_cp});
  FileNaming naming{SeriesFile, OwnFiles(), {}};
  for (const CatalogueEntry& entry : catalogue) naming.others.push_back(entry.name);
  std::string name;
  do {
    ShowUtilityHeading(m, kind == SeriesKind::Story ? "nouvelle histoire" : "nouvelle série"_cp);
    m.screen.Print({5, 2}, {kYellow}, "Son nom, en 8 lettres au plus (ENTER = retour) : ");
    name = Upper(Trimmed(ReadLine(m, kLongestSeriesName)));
    if (name.empty()) return;
  } while (!AcceptTitle(m, kNotices, name, naming));
  Edit(m, {name, kind}, catalogue);
}

std::optional<Series> ChooseSeries(Machine& m, const Catalogue& catalogue) {
  if (catalogue.empty()) {
    ShowWarning(m, kNotices.teacher, {"Il n'y a aucune série."_cp});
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
  ShowWarning(m, kNotices.teacher, {"Les séries des QUESTIONS DE SENS ne peuvent pas être modifiées."_cp});
}

void Print(Machine& m, const Catalogue& catalogue) {
  const std::optional<Series> series = ChooseSeries(m, catalogue);
  if (!series) return;
  if (PrintOrSay(m, kNotices.teacher, SeriesListing(*series))) {
    ShowNotice(m, kNotices.teacher, {"Impression terminée."_cp});
  }
}

}  // namespace

void RunUtility(Machine& m) {
  const Items items = {
      " Créer une série de phrases indépendantes "_cp, " Créer une histoire                       "_cp,
      " Corriger ou compléter une série          "_cp, " Imprimer une série                       "_cp,
      " Retour                                   "};
  for (int item = kNewSeries; item != kBack;) {
    const std::optional<Catalogue> catalogue = LoadCatalogue(m.files);
    if (!catalogue) return ShowWarning(m, kNotices.teacher, {"Trop de fichiers..."});
    ShowUtilityHeading(m, "vos séries de phrases"_cp);
    item = AskMenu(m, {items, {6, 16}, {kWhite}}, item).ItemOr(kBack);
    if (item == kNewSeries) Create(m, SeriesKind::Independent, *catalogue);
    if (item == kNewStory) Create(m, SeriesKind::Story, *catalogue);
    if (item == kChangeSeries) Change(m, *catalogue);
    if (item == kPrintSeries) Print(m, *catalogue);
  }
}

}  // namespace preau::reading
