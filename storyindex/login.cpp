/*
 * Finds out who plays and which text they take, with the questions and messages on the left of the
 * screen and the titles on the right. The name is looked up in the pupil file first; a known pupil
 * is greeted, an unknown one goes through registration, which saves nothing. The titles come next
 * and are offered again until the choice is allowed. An empty name ends the login, while a refused
 * registration or Escape in the list leads back to the question about the name.
 */
#include "storyindex/login.h"

#include "storyindex/information.h"
#include "storyindex/menu.h"
#include "storyindex/rules.h"
#include "toolkit/school/names.h"
#include "toolkit/widgets/columns.h"
#include "toolkit/widgets/editor.h"
#include "toolkit/widgets/page.h"

namespace preau::storyindex {
namespace {

// The name and the greeting stay on the screen, left of the titles.
constexpr int kLeftWidth = 35;
constexpr ColumnLayout kTitleLayout{.first = {2, 40}, .rows = kTitlesPerLevel, .pitch = 22};
constexpr const char* kDoneMark = "*→"_cp;

// An unselected title gets its box in black, which wipes the yellow one left by the last
// selection. The second column has less room before the screen's edge, so its titles are cut at 18
// characters instead of 20.
void PaintTitle(Machine& m, const std::string& title, int text, bool highlighted) {
  const bool first_level = text < kTitlesPerLevel;
  const Cell at = kTitleLayout.Place(text);
  const Point corner = PixelOf(at.Right(-1));
  m.screen.Print(at, {highlighted ? kYellow : kLightCyan}, Left(title, first_level ? 20 : 18));
  m.draw.Box({corner, {first_level ? 472 : 631, PixelOf(at.Down(1)).y}}, highlighted ? kYellow : kBlack);
}

// The items keep the order of the titles, so the chosen item is the rank that Pupil::done and
// Login::text use.
Choice ChooseText(Machine& m, const std::vector<Title>& titles) {
  ColumnList list{.items = {}, .layout = kTitleLayout, .ink = {kLightCyan}};
  for (const Title& title : titles) list.items.push_back(title.text);
  const auto paint = [&](int text, bool highlighted) { PaintTitle(m, list.items[text], text, highlighted); };
  return ChooseInList(m, Count(titles), list.polling, 0, paint,
                      [&](Key key, int text) { return ColumnStep(list, key, text); });
}

Choice OfferTexts(Machine& m, const Pupil& pupil, const std::vector<Title>& titles) {
  m.draw.Box({{288, 4}, {639, 431}}, kWhite);
  m.screen.Print({1, 39}, {kWhite}, " Textes Niveau 1 ──── Textes Niveau 2 "_cp);
  if (!pupil.done.empty()) {
    ShowPage(m, {Cell{15, 2}, "Les textes que tu as déjà faits"_cp, Unended{" sont repérés par "_cp},
                 Ink{kLightRed}, Unended{kDoneMark}, "."});
  }
  // The blanks at the end clear the start of the top row, where the name was asked.
  ShowPage(m, {Ink{kWhite}, Cell{18, 2}, "Choisis le texte que tu veux ", " faire.    (ESC = Retour)", Cell{1, 1},
               Blanks(30)});
  m.draw.Box({{0, 216}, {280, 320}}, kWhite);
  // The file may hold ranks beyond the present list of titles; those get no mark.
  for (const int text : pupil.done) {
    if (text < Count(titles)) m.screen.Print(kTitleLayout.Place(text).Right(-2), {kLightRed}, kDoneMark);
  }
  return ChooseText(m, titles);
}

std::optional<int> AskForText(Machine& m, const Pupil& pupil, const std::vector<Title>& titles) {
  while (true) {
    const Choice choice = OfferTexts(m, pupil, titles);
    if (choice.Escaped()) return std::nullopt;
    if (MayChoose(pupil, choice.item, Count(titles))) return choice.item;
    m.speaker.Beep();
    // Clears the greeting before the refusal takes its place. OfferTexts draws elsewhere on the
    // left, so the refusal stays readable during the next choice.
    m.draw.FillBox({{0, 60}, {280, 150}}, kWhite);
    ShowPage(m, {Ink{kWhite}, Block{6, 2}, " Tu ne peux choisir qu'un texte ",
                 " que tu as déjà fait. Choisis à "_cp, " nouveau un texte.              "});
  }
}

// Neither this text nor its callers put a blank beside the number: they count on Number to bring
// them.
std::string PointsText(int count) { return Number(count) + "point" + Plural(count) + "."; }

void Greet(Machine& m, const Pupil& pupil) {
  ShowPage(m, {"  Je te connais.", Cell{5, 1}});
  if (pupil.points >= 0) return m.screen.Print(" Tu possèdes"_cp + PointsText(pupil.points));
  // From 1000 up, the sentence runs on to the empty line.
  std::vector<std::string> debts = Wrap(" Tes dettes s'élèvent à"_cp + PointsText(-pupil.points), kLeftWidth);
  // Gives the sentence exactly two lines, the second one empty for a short debt such as 150, so
  // that debts[1] exists and the box below fits.
  debts.resize(2);
  ShowPage(m, {debts[0], " " + debts[1]});
  if (!pupil.done.empty()) {
    ShowPage(m, {" Tu ne peux donc travailler que sur ", " des textes que tu as déjà faits."_cp});
  }
  m.draw.Box({{0, 60}, {280, 136}}, kWhite);
}

bool SaysIsNew(Machine& m) {
  enum Reply { kYes, kNo };
  ShowPage(m, {Cell{2, 1}, Padded("  Je ne te connais pas.", kLeftWidth), "", "  As-tu déjà joué avec VUNK ? "_cp});
  m.draw.Box({{62, 96}, {224, 178}}, kWhite);
  const Menu menu{.items = {"     O  U  I      ", "     N  O  N      "}, .origin = {6, 10}, .width = 18, .step = 2};
  // Escape counts as yes, so nobody is registered by leaving the menu; the name is simply asked
  // again.
  return MenuSelect(m, menu).ItemOr(kYes) == kNo;
}

std::optional<Pupil> RegisterPupil(Machine& m, const std::string& name) {
  if (!SaysIsNew(m) || !AcceptPupilName(m, kNotices, name)) return std::nullopt;
  // Checked before the game because the record is saved only after it, when SavePupilList would
  // throw for one pupil too many. With 39 in the file there is room for one more; with 40 there is
  // none.
  if (Count(LoadPupilList(m.files)) >= kMostPupils) {
    m.speaker.Beep();
    m.screen.Print({15, 10}, "Impossible d'enregistrer plus de" + Number(kMostPupils) + "élèves."_cp);
    PressAnyKey(m, {30, 1}, kWhite);
    return std::nullopt;
  }
  ShowRules(m);
  // The 200 is written out in the sentence and has to change together with kFirstPoints.
  ShowPage(m, {Cell{15, 2}, "Je te donne 200 points pour", "     commencer ce jeu."});
  return Pupil{name, kFirstPoints};
}

// A known pupil comes back as the file has them, with the stored spelling of the name and not the
// typed one.
std::optional<Pupil> ReceivePupil(Machine& m, const std::string& name) {
  const std::optional<Pupil> pupil = LoadPupilRecord(m.files, name);
  if (!pupil) return RegisterPupil(m, name);
  Greet(m, *pupil);
  return pupil;
}

}  // namespace

std::optional<Login> LoginPupil(Machine& m, const std::vector<Title>& titles) {
  while (true) {
    ShowPage(m, {Cleared{{kWhite}}, " Ecris ton nom.                                        (ENTER=Retour)"});
    const std::string name = PupilName(ReadLine(m, kLeftWidth));
    if (name.empty()) return std::nullopt;
    const std::optional<Pupil> pupil = ReceivePupil(m, name);
    if (!pupil) continue;
    if (const std::optional<int> text = AskForText(m, *pupil, titles)) return Login{*pupil, *text};
  }
}

}  // namespace preau::storyindex
