/*
 * Runs whole programs on a simulated machine and checks what a pupil or teacher would see, next to
 * direct checks of the rules for pupils' names. A test mostly builds a Program and gives it to a
 * Player with a folder; the Player carries it to its first wait or its end, then the test sends
 * keys and reads the screen, the texts glimpsed on the way, the beeps and the ending. The folder
 * is the shared state: what is put there beforehand decides which path the program takes, and two
 * Players on one folder stand for two copies running at once.
 */
#include "toolkit/school/access_code.h"
#include "toolkit/school/diskette.h"
#include "toolkit/school/main_loop.h"
#include "toolkit/school/names.h"
#include "toolkit/testing/expect.h"

namespace preau {
namespace {

TEST(Names, MustReadBackAndHaveAFileOfTheirOwn) {
  // Only the first eight characters of a name reach its file name, so ALEXANDRA and ALEXANDRE both
  // give ALEXANDR.dxl, and the newcomer is Taken although the names differ. SYSTEME gives
  // SYSTEME.dxl, which must be Reserved against systeme.dxl: the comparison ignores case.
  const FileNaming naming{
      [](std::string_view name) { return Left(name, 8) + ".dxl"; }, {"systeme.dxl"}, {"ALEXANDRE"}};
  // The first case shows that an accent, a space and an apostrophe are accepted. A leading blank
  // or a comma is a fault of reading back, whereas a slash, a star or a dot is a fault of the file
  // name.
  const std::pair<const char*, std::optional<NameFault>> cases[] = {
      {"ZOé D'ARC"_cp, std::nullopt},       {"ALEXANDRA", NameFault::Taken},     {"SYSTEME", NameFault::Reserved},
      {" LEA", NameFault::DoesNotReadBack}, {"A,B", NameFault::DoesNotReadBack}, {"", NameFault::DoesNotReadBack},
      {"../X", NameFault::NotAFileName},    {"A*", NameFault::NotAFileName},     {"J.P", NameFault::NotAFileName},
  };
  for (const auto& [name, fault] : cases) EXPECT_EQ(FaultOf(name, naming), fault) << name;
  EXPECT_FALSE(Opens("", ""));
}

TEST(Names, APupilsNameHasCapitalsOnlyAndKeepsAnOldSmallAccent) {
  // A kept name can be longer than the typed one, because a ligature becomes two letters: "Lætitia
  // Ñ" has 9 characters and "LAETITIA N" has 10. Hyphens, apostrophes, spaces and digits pass
  // unchanged.
  const std::pair<const char*, const char*> cases[] = {
      {"Zoé"_cp, "ZOE"},
      {"François"_cp, "FRANCOIS"},
      {"Hélène"_cp, "HELENE"},
      {"inès d'ô"_cp, "INES D'O"},
      {"ÉLODIE"_cp, "ELODIE"},
      {"Noël-Anaïs 2"_cp, "NOEL-ANAIS 2"},
      {"Lætitia Ñ"_cp, "LAETITIA N"},
  };
  for (const auto& [typed, kept] : cases) EXPECT_EQ(PupilName(typed), kept) << typed;
  // Accent and case alone never make two pupils, so a name kept before with a small accent still
  // matches one typed today; one letter more does.
  EXPECT_TRUE(IsSamePupil("ZOé"_cp, "Zoe"));
  EXPECT_TRUE(IsSamePupil("ZOé"_cp, "ZOE"));
  EXPECT_FALSE(IsSamePupil("ZOé"_cp, "ZOEE"));
}

// After a damaged list, a pupil kept before with an accent finds the card that outlived it, even when a file of
// the new spelling is another pupil's.
TEST(Names, ACardThatOutlivedItsListIsFoundUnderItsOldSpelling) {
  ClassFolder folder;
  folder.Write("FRANCOIS.dxl", "\"FRANCOIS\"\n");
  // The quoted name inside a card says whose it is, not the file name: FRANçOISE is cut to eight
  // characters, so her card is called FRANçOIS.dxl.
  folder.Write("FRANçOIS.dxl"_cp, "\"FRANçOISE\"\n"_cp);
  folder.Write("ZOé.dxl"_cp, "\"ZOé\"\n"_cp);
  // This file holds the name ZOE but is not the one `file_of` gives for it, so it must not count
  // as her card: ZOE still resolves to ZOé.
  folder.Write("systeme.dxl", "\"ZOE\"\n");
  const auto file_of = [](std::string_view name) { return Left(name, 8) + ".dxl"; };
  const Folder files(folder.Path());
  EXPECT_EQ(OutlivedSpelling(files, "*.dxl", "FRANCOISE", file_of), "FRANçOISE"_cp);
  EXPECT_EQ(OutlivedSpelling(files, "*.dxl", "FRANCOIS", file_of), "FRANCOIS");
  EXPECT_EQ(OutlivedSpelling(files, "*.dxl", "ZOE", file_of), "ZOé"_cp);
  // With no card under either spelling, the name asked for comes back unchanged.
  EXPECT_EQ(OutlivedSpelling(files, "*.dxl", "LEA", file_of), "LEA");
  // A damaged file of the new spelling is nobody's.
  folder.Write("ZOE.dxl", "");
  EXPECT_EQ(OutlivedSpelling(files, "*.dxl", "ZOE", file_of), "ZOé"_cp);
}

TEST(MainLoop, HandlesAFailedStartAndKeepsASecondCopyOut) {
  const ClassFolder folder;
  // Reading the missing file makes `start` fail; `on_failure` prints its message, and the loop
  // still goes on to `turn`, which is why both ERREUR and the question are on the screen.
  const Program program = [](Machine& m) {
    return RunMainLoop(m, {.start = [&] { std::ignore = m.files.ReadBytes("absent"); },
                           .turn =
                               [&] {
                                 return ConfirmQuit(m, {{25, 1}, {kWhite}});
                               },
                           .on_failure = [&] { m.screen.Print("ERREUR"); }});
  };
  // This Player stays alive to the end of the test. Its running program on the same folder is what
  // makes each later Player a second copy.
  const Player first(program, folder.Path());
  EXPECT_TRUE(Shows(first, "ERREUR"));
  EXPECT_TRUE(Shows(first, "QUITTER ?"));
  EXPECT_TRUE(first.Log().failures.at(0).starts_with("absent : "));

  // A second copy ends after a key, or goes back to the launcher that started it.
  for (const auto& [started_by, ending] :
       {std::pair{StartedBy::Hand, Ending::Failed}, std::pair{StartedBy::Launcher, Ending::HandOver}}) {
    Player second(program, folder.Path(), {.started_by = started_by});
    EXPECT_TRUE(Shows(second, "en cours d'utilisation"));
    EXPECT_TRUE(Shows(second, "Il faut continuer dans cette autre"));
    EXPECT_FALSE(second.Ended());
    second.Press(Key::Space);
    EXPECT_EQ(second.Ended(), ending);
  }

  // Readers::Teachers selects this look and another wording: a teacher reads "Continuez dans cette
  // autre fenêtre" where a pupil reads "Il faut continuer dans cette autre".
  const NoticeLook teachers{.prompt = {{25, 2}, {kYellow}, "Pour continuer, appuyez sur une touche."}};
  const Player third(
      [&](Machine& m) {
        return RunMainLoop(m, {.turn = [] { return std::optional<Ending>(Ending::Quit); },
                               .notices = {.pupil = {}, .teacher = teachers},
                               .readers = MainLoop::Readers::Teachers});
      },
      folder.Path());
  EXPECT_TRUE(Shows(third, "Continuez dans cette autre fenêtre, ou fermez-la d'abord."_cp));
  EXPECT_TRUE(Shows(third, "appuyez sur une touche"));
}

TEST(MainLoop, SaysThatASaveFailedBeforeTheProgramsOwnMessage) {
  ClassFolder folder;
  // A folder takes the name `list`, so overwriting a file of that name has to fail.
  std::ignore = folder.Files().Subfolder("list");
  const Player player(
      [](Machine& m) {
        return RunMainLoop(m, {.start = [&] { m.files.Overwrite("list", "x"); },
                               .turn =
                                   [&] {
                                     return ConfirmQuit(m, {{25, 1}, {kWhite}});
                                   },
                               .on_failure = [&] { m.screen.Print("ERREUR"); }});
      },
      folder.Path());
  // Glimpsed also finds what has since left the screen, as the save message may have by the time
  // ERREUR is up; Shows is about the screen as it stands.
  EXPECT_TRUE(player.Glimpsed("Je n'ai pas pu enregistrer."));
  EXPECT_TRUE(Shows(player, "ERREUR"));
}

// A listing that cannot be saved keeps the program's own failure, but is first said to be unprinted, and why. One
// that the printer refuses is no failure: it is said later, on the bottom row, and the program goes on.
TEST(MainLoop, SaysThatPrintingFailedBeforeTheFailureItLeadsTo) {
  const auto print = [](Machine& m) {
    Paper paper;
    paper.PrintLine("Liste de la classe");
    m.printer.Print(paper);
  };
  const Program handled = [&](Machine& m) {
    bool printed = false;
    return RunMainLoop(m, {.turn =
                               [&] {
                                 // The exchange lets only the first turn print. Without it, each
                                 // turn that follows the failure would print and fail again, and
                                 // the question would not be reached.
                                 if (!std::exchange(printed, true)) print(m);
                                 return ConfirmQuit(m, {{25, 1}, {kWhite}});
                               },
                           .on_failure = [&] { m.screen.Print(" THEME ABSENT "); }});
  };
  ClassFolder unsaved;
  // A plain file stands where the listings' folder should be, so the listing cannot be saved.
  unsaved.Write("impressions", "");
  const Player failed(handled, unsaved.Path());
  EXPECT_TRUE(failed.Glimpsed("L'impression n'a pas pu se faire."_cp));
  EXPECT_TRUE(failed.Glimpsed("impressions est un fichier"));
  // The reason names the folder once, not once for each layer that reports it.
  EXPECT_FALSE(failed.Glimpsed("impressions : impressions"));
  EXPECT_TRUE(Shows(failed, " THEME ABSENT "));
  EXPECT_FALSE(failed.Ended());

  const ClassFolder refusing;
  Player refused(handled, refusing.Path(), {.printer = HostOptions::Printer::Refuses});
  EXPECT_TRUE(Shows(refused, "L'imprimante a refusé le document de 09:00:00."_cp));
  EXPECT_FALSE(refused.Glimpsed("L'impression n'a pas pu se faire."_cp));
  EXPECT_EQ(refused.Beeps(), 1);
  // The question is asked on row 25, where the refusal is said. After four seconds on the Player's
  // clock, the question must be readable there.
  refused.Wait(4s);
  EXPECT_TRUE(Shows(refused, "QUITTER ?"));

  ClassFolder other;
  other.Write("impressions", "");
  // Without `on_failure` the loop writes the closing notice itself, and that notice carries the
  // printing failure and its reason, so all three texts are on the screen together.
  const Player unhandled(
      [&](Machine& m) {
        return RunMainLoop(m, {.turn = [&]() -> std::optional<Ending> {
                             print(m);
                             return Ending::Quit;
                           }});
      },
      other.Path());
  EXPECT_TRUE(Shows(unhandled, "Le programme doit s'arrêter."_cp));
  EXPECT_TRUE(Shows(unhandled, "L'impression n'a pas pu se faire."_cp));
  EXPECT_TRUE(Shows(unhandled, "impressions est un fichier"));
}

// A program that must stop ends, when it was started by hand; it goes back to the launcher that started it, whether
// the failure was said for it or by its own message. Closing the window on the message ends it all the same.
TEST(MainLoop, AProgramThatMustStopGoesBackToTheLauncherThatStartedIt) {
  const Program unhandled = [](Machine& m) {
    // A successor is chosen before the failure so that the test can tell it is overridden: on a
    // hand-over the next program must be "depart", not this one.
    m.successor.executable = "taviprog";
    return RunMainLoop(m, {.start = [&] { (void)m.files.ReadBytes("absent"); },
                           .turn = [] { return std::optional(Ending::Quit); }});
  };
  // This program does not use RunMainLoop and returns Failed itself, so its change to HandOver has
  // to happen outside the main loop.
  const Program own_message = [](Machine& m) {
    m.successor.executable = "taviprog";
    ShowWarning(m, {}, {"Le programme ne peut pas démarrer."_cp});
    return Ending::Failed;
  };
  struct Case {
    const char* what;
    // Refers to one of the two variables above, which outlive the table and the Players.
    const Program& program;
    StartedBy started_by;
    bool closes;
    Ending ending;
  };
  for (const Case& stop : {Case{"by hand", unhandled, StartedBy::Hand, false, Ending::Failed},
                           Case{"by the launcher", unhandled, StartedBy::Launcher, false, Ending::HandOver},
                           Case{"its own message, by hand", own_message, StartedBy::Hand, false, Ending::Failed},
                           Case{"its own message", own_message, StartedBy::Launcher, false, Ending::HandOver},
                           Case{"closed", unhandled, StartedBy::Launcher, true, Ending::Failed}}) {
    SCOPED_TRACE(stop.what);
    const ClassFolder folder;
    Player player(stop.program, folder.Path(), {.started_by = stop.started_by});
    EXPECT_TRUE(Shows(player, "Le programme"));
    EXPECT_FALSE(player.Ended());
    if (stop.closes) {
      player.Close();
    } else {
      player.Press(Key::Enter);
    }
    EXPECT_EQ(player.Ended(), stop.ending);
    // Compares two truths, so it checks both directions: "depart" follows on a hand-over, and does
    // not on any other ending.
    EXPECT_EQ(player.Ended() == Ending::HandOver, player.NextProgram().executable == "depart");
  }
}

// A notice looks like the screens of its program, and speaks to its reader: here a teacher, on a 25-row screen,
// from a program whose press-a-key line stands on row 30 of its graphics screen.
TEST(Notice, TakesItsProgramsColoursAndPressAKeyLine) {
  const ClassFolder folder;
  // Row 30 does not exist on a 25-row screen. The line is expected on row 25 with its column 2 and
  // its own ink kept.
  const NoticeLook look{.ink = {kWhite, kBlue},
                        .prompt = {{30, 2}, {kYellow, kBlue}, "Pour continuer, appuyez sur une touche."}};
  Player player(ProgramOf([&](Machine& m) {
                  ShowWarning(m, look, {"Corrigez la phrase."});
                  m.screen.Print({1, 1}, "fini");
                  m.keyboard.Wait();
                }),
                folder.Path());
  EXPECT_TRUE(ShowsAt(player, {25, 2}, "Pour continuer, appuyez sur une touche."));
  EXPECT_EQ(player.InkAt({25, 2}), (Ink{kYellow, kBlue}));
  EXPECT_EQ(player.InkAt({1, 1}), (Ink{kWhite, kBlue}));
  EXPECT_TRUE(player.Sees("Corrigez la phrase."));
  EXPECT_EQ(player.Beeps(), 1);
  player.Press(Key::Space);
  EXPECT_TRUE(player.Sees("fini"));
}

TEST(Diskette, SaysItIsDoneOnlyWhenItIs) {
  const ClassFolder diskette;
  const Program program = ProgramOf([](Machine& m) {
    // The callback gets the name in capitals: "a/b" is typed and "A/B" is compared. An empty
    // optional means that this pupil has no results; DisketteFileName turns the slash into an
    // underscore, giving A_B.x.
    StoreOnDiskette(m, NoticeLook{}, [](const std::string& name) {
      return name == "A/B" ? std::optional(DisketteFile{DisketteFileName(name, ".x"), {}}) : std::nullopt;
    });
  });
  // A null name marks the cases that stop before a name is asked for, with no diskette or with
  // two. The "/gone" folder does not exist, so that case gets past the name and fails only on
  // writing.
  const struct {
    std::vector<std::string> diskettes;
    const char* name;
    const char* message;
  } cases[] = {
      {{}, nullptr, "Je ne trouve pas"},
      {{"a", "b"}, nullptr, "plusieurs disquettes"},
      {{diskette.Path()}, "zoe", "pas de résultats"_cp},
      {{diskette.Path() + "/gone"}, "a/b", "pas pu écrire"_cp},
      {{diskette.Path()}, "a/b", "fichier A_B.x"},
  };
  for (const auto& [diskettes, name, message] : cases) {
    Player player(program, ".", {.diskettes = diskettes});
    if (name != nullptr) player.Enter(name);
    EXPECT_TRUE(Shows(player, message));
  }
  EXPECT_EQ(diskette.Read("A_B.x"), "");
}

}  // namespace
}  // namespace preau
