/*
 * Shows the teacher a menu that leads to pages of French text, with some figures worked out from
 * Settings. INFO loops over kTopics, a table that pairs a menu label with a function, and calls
 * the one chosen; KindsOfSeries is such a function and runs a second menu the same way. The pages
 * go through ShowTopic, which prints title, body, frame and prompt in that order, so the ink and
 * cursor left by one step carry into the next. ExplainSeriesKinds stands apart and draws a panel
 * over what is already displayed.
 */
#include "reading/information.h"

#include <algorithm>
#include <array>

#include "reading/key_line.h"
#include "reading/series.h"
#include "toolkit/widgets/menu.h"
#include "toolkit/widgets/page.h"

namespace preau::reading {
namespace {

using Topic = void (*)(Machine&, const Settings&);

/// The word that agrees with a count from the settings: 0 and 1 take the singular, as with Plural.
const char* Agreeing(int count, const char* one, const char* several) { return *Plural(count) ? several : one; }

// Titles start with a blank, so the underline does too and has one sign fewer than the title has
// characters: " IMPRIMANTE :" is 13 characters long and gets 12. The two take rows 1 and 2, and
// yellow stays in force for what is printed next.
void ShowTitle(Machine& m, std::string_view title) {
  ShowPage(m, {Cleared{{kLightRed}}, title, " " + Repeat('=', Length(title) - 1), Ink{kYellow}});
}

// The body carries on where the title left the cursor, on row 3, one row per text. A frame from
// row 3 therefore needs one empty text at the start of the body, and a frame from row 4 needs two,
// to leave its top side clear. When texts are added or removed, the frame's last row must move
// too.
void ShowTopic(Machine& m, std::string_view title, Rows frame, std::initializer_list<PageItem> body) {
  ShowTitle(m, title);
  ShowPage(m, body);
  // Drawn after the body, whose texts start in column 1 and would otherwise print over the left
  // side.
  BOX1(m, {Cols{1, 80}, frame}, {kLightGreen});
  CONTINUE(m, {25, 1}, {kLightCyan});
}

// The number of sentences is a ceiling, since it counts each series as full. Stories are left out
// of the sum and announced as texts. With 10 independent series and 2 question series it is 10
// times kMostSentences plus 2 times kMostPassages.
void Ideas(Machine& m, const Settings& s) {
  const int sentences = kMostSentences * s.independent_series + kMostPassages * s.question_series;
  ShowTopic(m, " LES IDEES DE BASE :", Rows{4, 18},
            {
                "",
                "",
                "  Ce logiciel vous propose :",
                "",
                "    - 8 exercices variés dont le niveau de difficulté croissant est géré"_cp,
                "      par l'ordinateur.",
                "",
                // After two nouns the adjective takes the plural, whatever their counts.
                "    - environ" + Number(sentences) + "phrase" + Plural(sentences) + " et" + Number(s.stories) +
                    "texte" + Plural(s.stories) + " tout prêts."_cp,
                "",
                "    - un utilitaire qui vous permet de créer vous-même vos séries"_cp,
                "      de phrases et vos textes.",
                "",
                "    - un fichier-élèves géré par l'ordinateur, mais sur lequel vous pouvez"_cp,
                "      intervenir : correction, modification, impression...",
            });
}

// The 16 texts run from row 3 to row 18, but the frame closes on row 16, where an empty text
// leaves room for its lower side; the remark comes out below it. The settings are not read, yet
// the parameter is needed for the function to fit Topic.
void Exercises(Machine& m, const Settings& /*s*/) {
  ShowTopic(m, " LES DIFFERENTS  EXERCICES :", Rows{4, 16},
            {
                "",
                "",
                "    Les 8 exercices ont pour ambition :",
                "",
                "      - de faire lire l'élève en essayant de le distraire,"_cp,
                "",
                "      - de développer chez lui des qualités :"_cp,
                "             - de déduction           : < DECODAGE >"_cp,
                "             - d'imagination          : < FINIR UNE PHRASE >",
                "             - de mémoire             : < RECONSTITUTION > < MOTS EFFACES >"_cp,
                "             - de compréhension       : < QUESTIONS DE SENS > < MOTS MELANGES >"_cp,
                "                                        < PHRASES MELANGEES >",
                "             - de rapidité de lecture : < FLASH >"_cp,
                "",
                "",
                "    Remarque : chaque exercice a son propre mode d'emploi.",
            });
}

// The break between levels 4 and 5 repeats the threshold in Run::IsWide, which puts level 5 and
// above on 80 columns: if one changes, the other must follow.
void Levels(Machine& m, const Settings& /*s*/) {
  ShowTopic(m, " LES NIVEAUX DE DIFFICULTE :", Rows{3, 20},
            {
                "",
                "    Il y en a 9, gérés par l'ordinateur."_cp,
                "",
                "  Tout élève nouvellement inscrit travaille au niveau 1 et progressera (ou non)"_cp,
                "  selon ses résultats et les exercices faits."_cp,
                "  Par exemple, il pourra être au niveau 1 dans < DECODAGE >, mais au niveau 5"_cp,
                "  dans < RECONSTITUTION >.",
                "",
                "  Le niveau de difficulté prend en compte :"_cp,
                "    - la taille des caractères : > gros   (niveaux 1 à 4)"_cp,
                "                                 > petits (niveaux 5 à 9)"_cp,
                "    - le temps d'affichage plus ou moins long,",
                "    - le nombre et la longueur des mots à étudier ou à afficher,"_cp,
                "    - le nombre de réponses proposées."_cp,
                "",
                "  Vous pourrez modifier le niveau de chaque élève, dans chaque exercice"_cp,
                "  (voir Fichier-élèves) ou laisser faire l'ordinateur."_cp,
            });
}

// Two counts rule the agreement: the number of series decides for "série" and its verb, the number
// of sentences for "phrase" and its adjective. With no series the product is 0 too, and all four
// words are singular.
void IndependentSentences(Machine& m, const Settings& s) {
  const int sentences = kMostSentences * s.independent_series;
  ShowTopic(m, " LES PHRASES INDEPENDANTES :", Rows{3, 10},
            {
                "",
                "  " + Number(s.independent_series) + "série"_cp + Plural(s.independent_series) + " " +
                    Agreeing(s.independent_series, "contient", "contiennent") + Number(sentences) + "phrase" +
                    Plural(sentences) + " indépendante"_cp + Plural(sentences) + " les unes des autres.",
                "",
                "     Quand vous aurez choisi l'une de ces séries, l'ordinateur tirera au sort"_cp,
                "     l'une des phrases qu'elle contient.",
                "",
                "     Elles sont regroupées en thèmes : Eau, Animaux, Sports, etc."_cp,
            });
}

// The five exercises listed are also counted as 5 in the text above them and in
// ExplainSeriesKinds, so the three must agree.
void Stories(Machine& m, const Settings& s) {
  ShowTopic(m, " LES PETITES HISTOIRES :", Rows{3, 16},
            {
                "",
                "  -  " + Number(s.stories) + "texte" + Plural(s.stories) + " " +
                    Agreeing(s.stories, "raconte", "racontent") + " une petite histoire. Dans ce cas, bien sûr,"_cp,
                "          les phrases ne sont pas tirées au sort."_cp,
                "",
                "  -   Par contre, on ne peut faire que 5 exercices sur les 8 :",
                "              < RECONSTITUTION >",
                "              < FINIR UNE PHRASE >",
                "              < DECODAGE >",
                "              < MOTS EFFACES >",
                "              < FLASH >",
                "",
                "  -   Dans la liste des séries, les titres de ces petites histoires sont"_cp,
                "          suivis de l'abréviation tx."_cp,
            });
}

// Verb and participle change together, so Agreeing is given both: 1 gives "est réservée", 2 gives
// "sont réservées".
void QuestionSeries(Machine& m, const Settings& s) {
  ShowTopic(m, " LES PHRASES POUR LES QUESTIONS DE SENS :", Rows{3, 12},
            {
                "",
                "  -" + Number(s.question_series) + "série"_cp + Plural(s.question_series) + " " +
                    Agreeing(s.question_series, "est réservée"_cp, "sont réservées"_cp) +
                    " à l'exercice < QUESTIONS DE SENS > qui est"_cp,
                "     un exercice complètement à part qui n'utilise que les séries nommées"_cp,
                "     QDESENS1, QDESENS2 ...",
                "",
                "  -  Notez bien que plusieurs questions peuvent être posées sur"_cp,
                "     la même phrase."_cp,
                "     Donc l'élève peut faire plusieurs fois la même série et se voir poser"_cp,
                "     des questions différentes."_cp,
            });
}

// The room left is kMostSeries less the series shipped, of all three kinds. With kMostSeries at
// 80, 30 shipped series would leave 50 to create, and 50 times kMostSentences sentences. The sum
// must not exceed kMostSeries, or both figures turn negative. The 80 in the first sentence is
// plain text and does not follow the constant.
void OwnSeries(Machine& m, const Settings& s) {
  const int shipped = s.independent_series + s.stories + s.question_series;
  ShowTopic(m, " VOS SERIES DE PHRASES :", Rows{3, 10},
            {
                "",
                "    Le logiciel peut gérer un maximum de 80 séries. Il en contient déjà"_cp +
                    SignedNumber(shipped) + ".",
                "",
                "    Vous pourrez donc en créer"_cp + Number(kMostSeries - shipped) +
                    "pour vos besoins, ce qui représente"_cp,
                "   " + Number(kMostSentences * (kMostSeries - shipped)) + "phrase" +
                    Plural(kMostSentences * (kMostSeries - shipped)) + ". ",
                "",
                "    Si vous avez l'intention de tout remplir, je vous souhaite bon courage !",
            });
}

// Has the signature of a topic, so it can sit in kTopics, but runs a menu of its own. The first
// four labels must keep the order of kPages, since the item chosen is used as its index; the
// fifth, at index 4, is the way back.
void KindsOfSeries(Machine& m, const Settings& s) {
  constexpr std::array<Topic, 4> kPages = {IndependentSentences, Stories, QuestionSeries, OwnSeries};
  const Items items = {
      "         Les phrases indépendantes        "_cp, "           Les petites histoires          ",
      "  Les phrases pour les questions de sens  ",    "            Vos propres séries            "_cp,
      "          Retour au menu précédent        "_cp,
  };
  while (true) {
    ShowTitle(m, " LES DIFFERENTES SERIES :");
    ShowPage(m, {"", "  Le logiciel vous fournit 3 sortes de séries de phrases :"_cp});
    // Leaving the menu without choosing gives index 4, the same as the last label, and the test
    // below returns before it can be used on kPages.
    const int item = AskMenu(m, {items, {6, 10}, {kWhite}}).ItemOr(Count(kPages));
    if (item == Count(kPages)) return;
    kPages[item](m, s);
  }
}

void Utility(Machine& m, const Settings& /*s*/) {
  ShowTopic(m, " L'UTILITAIRE :", Rows{3, 17},
            {
                Ink{kWhite},
                "",
                "  - Il vous permet de créer:"_cp,
                "         > des séries de phrases indépendantes,"_cp,
                "         > des histoires complètes,"_cp,
                "         > mais pas de phrases pour les < QUESTIONS DE SENS >.",
                "",
                "  - Vous êtes guidé tout au long de cet utilitaire pour l'utiliser sans"_cp,
                "       problèmes."_cp,
                "",
                "  - Il vous est possible:",
                "         > de corriger des phrases déjà enregistrées,"_cp,
                "         > de rajouter des phrases aux séries incomplètes,"_cp,
                "         > d'imprimer vos phrases,",
                "         > de les relire avant enregistrement.",
            });
}

// Two calls of ShowTopic under one title make the two pages. The pupil and result limits on page 1
// come from the settings, whereas the figures on page 2 are written into the text and have to be
// edited by hand if the limits they describe change.
void Limits(Machine& m, const Settings& s) {
  constexpr std::string_view kTitle = " LES LIMITES DU LOGICIEL et comment les dépasser :"_cp;
  // The underline ends in column Length(kTitle), so this is the cell just after it on row 2. The
  // page number printed there ends the row, and the body goes on from row 3 as on the other pages.
  constexpr Cell kAfterTitle{2, Length(kTitle) + 1};
  ShowTopic(m, kTitle, Rows{3, 17},
            {
                kAfterTitle,
                Ink{kWhite},
                "       page 1/2",
                Ink{kYellow},
                "",
                " - Ce logiciel est modeste. Il a donc des capacités de stockage limitées."_cp,
                "",
                " - Le nombre d'élèves est limité à"_cp + SignedNumber(s.pupil_limit) + ".",
                "     L'option < SUPPRIMER UN ELEVE > vous permet de faire de la place pour",
                "     que de nouveaux élèves puissent travailler."_cp,
                "",
                " - Chaque élève ne peut travailler que"_cp + Number(s.result_limit) + "fois au plus.",
                "     Si un élève atteint ce nombre, on peut:"_cp,
                "          - soit < SUPPRIMER > cet élève, (mais on perd ainsi tous ses"_cp,
                "            résultats), et le réinscrire comme un nouvel élève."_cp,
                "          - soit le faire s'inscrire comme un nouvel élève, avec un autre nom."_cp,
            });
  ShowTopic(m, kTitle, Rows{3, 19},
            {
                kAfterTitle,
                Ink{kWhite},
                "       page 2/2",
                Ink{kYellow},
                "",
                " - Une série de phrases en contient 40 au maximum. Si vous atteignez"_cp,
                "     ce nombre, entrez vos phrases dans une nouvelle série."_cp,
                "",
                " - 80 séries au maximum sont gérées par le logiciel, et c'est déjà beaucoup."_cp,
                "     Néanmoins, si vous voulez dépasser ce nombre, la méthode est assez lourde."_cp,
                "       > copiez votre disquette, sinon vous effaceriez les séries existantes."_cp,
                "       > appelez sous un éditeur quelconque le fichier CATALOG.TAV"_cp,
                "       > le premier nombre de ce fichier est 80.",
                "       > remplacez 80 par 30, par exemple : vous aurez ainsi la place pour ",
                "         50 nouvelles séries après avoir effacé de la disquette les 50 séries"_cp,
                "         que vous ne voulez pas garder.",
                "",
                " - Pour des raisons de mise en page, les phrases ont 20 mots au plus et 10 au",
                "     moins, avec 160 caractères maximum. Ces limites sont vérifiées par "_cp,
                "     l'ordinateur.",
            });
}

// These are the items a card listing prints: ListLevels gives the levels, ListResult the date,
// exercise, series and score. A column added or dropped there should be reflected here.
void Results(Machine& m, const Settings& /*s*/) {
  ShowTopic(m, " ENREGISTREMENT DES RESULTATS :", Rows{3, 12},
            {
                "",
                "  - Vous trouverez dans < FICHIER-ELEVES > tous les résultats de vos élèves."_cp,
                "       - les différents niveaux atteints par chacun,"_cp,
                "       - la date de leur travail,",
                "       - le type d'exercice fait,",
                "       - le nom de la série de phrases,"_cp,
                "       - le score pour chaque exercice.",
                "",
                "  - Ces résultats peuvent être sortis sur imprimante."_cp,
            });
}

// Names the printouts that SeriesListing, ClassListing and CardListing build, in that order.
void Printing(Machine& m, const Settings& /*s*/) {
  ShowTopic(m, " IMPRIMANTE :", Rows{3, 9},
            {
                "",
                "   Vous pouvez sortir sur imprimante :",
                "        - les séries de phrases présentes sur la disquette et celles que "_cp,
                "          vous aurez créées,"_cp,
                "        - les résultats généraux de votre classe,"_cp,
                "        - les résultats détaillés de chaque élève."_cp,
            });
}

// The text made only of blanks takes a row like an empty one, so the 15 texts end on row 17, just
// above the lower side of the frame.
void AccessCode(Machine& m, const Settings& /*s*/) {
  ShowTopic(m, " CODE D'ACCES :", Rows{3, 18},
            {
                "",
                "  - La partie < FICHIER-ELEVES > est protégée par un code d'accès de façon"_cp,
                "       que les données vitales au bon fonctionnement du logiciel ne soient"_cp,
                "       pas détruites accidentellement ni trafiquées."_cp,
                "",
                "  - Le code d'accès d'origine est fourni sur la documentation jointe"_cp,
                "       au logiciel.",
                "",
                "  - Vous pouvez changer ce code à votre guise."_cp,
                "",
                "  - Si vous avez oublié ce nouveau code, vous pouvez le retrouver en procédant"_cp,
                "       ainsi :",
                "       > sortez du logiciel ( touche ESC ),",
                "       ",
                "       > le DOS vous affiche le dernier code enregistré."_cp,
            });
}

void Leaving(Machine& m, const Settings& /*s*/) {
  ShowTopic(m, " SORTIR DU LOGICIEL ou revenir en arrière :"_cp, Rows{3, 7},
            {
                "",
                "   Le premier menu vous permet de revenir à DEPART ou de QUITTER le logiciel."_cp,
                "",
                "   La touche ESC vous permet de revenir en arrière."_cp,
            });
}

struct TopicEntry {
  std::string_view name;
  Topic show;
};

// The order here is the order of the menu, and an entry's index is the item INFO gets back, so a
// new topic needs only a new entry. The labels are padded by hand to 32 characters, the width of
// the "Retour" label that INFO adds after them.
constexpr auto kTopics = std::to_array<TopicEntry>({
    {"           Idées de base        "_cp, Ideas},
    {"    Les différents  exercices   "_cp, Exercises},
    {"    Les niveaux de difficulté   "_cp, Levels},
    {"     Les séries  de  phrases    "_cp, KindsOfSeries},
    {"         L'utilitaire           ", Utility},
    {"    Les limites  du logiciel    ", Limits},
    {"  Enregistrement des résultats  "_cp, Results},
    {"     Sortie sur imprimante      ", Printing},
    {"         Code d'accès           "_cp, AccessCode},
    {"   Pour  sortir  du logiciel    ", Leaving},
});

// The jump to row 19 leaves the rows between for INFO's menu, which starts on row 5. The number of
// sentences is fixed here and does not follow the settings, unlike the one Ideas works out.
constexpr auto kTopicsScreen = std::to_array<PageItem>({
    Cleared{{kLightRed}},
    "TAVI : Informations ",
    "===================",
    Cell{19, 1},
    Ink{kLightGreen},
    "        Logiciel de lecture contenant :                                       ",
    "          - 8 exercices différents,                                "_cp,
    "          - environ 700 phrases,                                   ",
    "          - un utilitaire pour entrer ses propres phrases,         ",
    "          - un gestionnaire des résultats des élèves.              "_cp,
});

}  // namespace

void INFO(Machine& m, const Settings& settings) {
  Items items;
  for (const TopicEntry& topic : kTopics) items.emplace_back(topic.name);
  items.emplace_back("          Retour                ");

  for (int selected = kNoItem;;) {
    ShowPage(m, kTopicsScreen);
    // Enter with nothing selected opens the first topic.
    const int item = std::max(0, AskMenu(m, {items, {5, 10}, {kWhite}}, selected).ItemOr(Count(kTopics)));
    // "Retour" stands right after the ten topics, at index 10, and leaving the menu gives the same
    // number, so both end here before the table is indexed.
    if (item == Count(kTopics)) return;
    // The page clears the screen, hence the redraw at the top of the loop. After topic 0 the menu
    // offers 1; after the last, 9, it offers 10, which is "Retour".
    kTopics[item].show(m, settings);
    // The next topic is offered, so that Enter reads on; leaving the sub-menu starts again from the top.
    selected = kTopics[item].show == KindsOfSeries ? 0 : item + 1;
  }
}

// Blanks only columns 40 to 80 of rows 5 to 21, and the key row, so the left half of the screen
// stays visible. Nothing here puts back what was covered; redrawing it is left to the caller. Each
// Cell and Block names its row outright, so a longer explanation means moving those below it: the
// last starts on row 18 with three texts and ends on row 20, one above the panel's last row.
void ExplainSeriesKinds(Machine& m, const Settings& settings) {
  constexpr Ink kKind{kBlack, kCyan};
  // Dark blue: the light one cannot be read on cyan.
  const Ink meaning{settings.monochrome ? kBlack : kBlue, kCyan};
  // clang-format off
  ShowPage(m, {
      Blanked{{Cols{40, 80}, Rows{5, 21}}, {kYellow, kCyan}}, Cell{7, 54}, "EXPLICATIONS",
      Cell{9, 41}, kKind, "Suffixe (tx) :",
      Block{10, 43}, meaning, "Il s'agit d'une histoire complète."_cp, "5 exercices sur 8 sont possibles.",
      Cell{13, 41}, kKind, "Séries QDESENSx :"_cp,
      Block{14, 43}, meaning, "Des questions de sens sont posées."_cp, "Un seul exercice sur 8 est possible.",
      Cell{17, 41}, kKind, "Les autres séries :"_cp,
      Block{18, 43}, meaning, "7 exercices sur 8 sont possibles avec", "ces séries. Les phrases sont tirées"_cp,
      "au sort.",
      Blanked{FullRows(25, 25), {kWhite}}, kKeyLine,
  });
  // clang-format on
}

}  // namespace preau::reading
