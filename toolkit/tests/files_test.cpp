#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "toolkit/platform/system.h"
#include "toolkit/testing/expect.h"

namespace preau {
namespace {

using Names = std::vector<std::string>;

TEST(Items, AreReadAsTheyWereWritten) {
  ItemWriter out;
  out.PrintNumber(-12);
  out.WriteLine({Quoted(" a, b"), "7"});
  out.PrintLine("  plain , 2.5 3.5");
  out.PrintLine("a \"whole\", line");
  EXPECT_TRUE(out.Bytes().starts_with("-12 \r\n\" a, b\",7\r\n"));

  ItemReader in("F", out.Bytes());
  EXPECT_EQ(in.Integer(), -12);
  EXPECT_EQ(in.String(), " a, b");
  EXPECT_EQ(in.Long(), 7);
  EXPECT_EQ(in.String(), "plain ");
  EXPECT_EQ(in.Integer(), 2);
  EXPECT_EQ(in.Integer(), 4);
  EXPECT_EQ(in.Line(), "a \"whole\", line");
  EXPECT_TRUE(in.AtEnd());
  EXPECT_THROW(in.String(), RunFailure);
}

TEST(Items, ANumberThatIsNotOneNamesFileAndLine) {
  for (const char* const bad : {"", "abc", "1x", "40000", "1e999", "nan", "-"}) {
    ItemReader in("F", std::string("1\r\n") + bad);
    in.Integer();
    try {
      in.Integer();
      ADD_FAILURE() << bad;
    } catch (const RunFailure& failure) {
      EXPECT_TRUE(std::string(failure.what()).starts_with("F, ligne 2")) << failure.what();
    }
  }
}

TEST(Folder, MatchesNamesInAnyCaseAndStaysInside) {
  ClassFolder folder;
  folder.Write("Liste.TAV", "old");
  folder.Write("LISTE.tav", "new");
  EXPECT_EQ(folder.Files().List("*.tav"), Names{"Liste.TAV"});
  EXPECT_EQ(folder.Read("liste.tav"), "new");
  for (const char* const name : {"../x", "a/b", "", "..", "a*"})
    EXPECT_THROW(folder.Write(name, ""), RunFailure) << name;
  folder.Files().Remove("absent");
}

TEST(Folder, AFileNameTakenByAFolderIsSaidInWords) {
  ClassFolder folder;
  std::filesystem::create_directory(folder.Path() + "/feleves.plv");
  for (const auto& use : std::initializer_list<std::function<void()>>{
           [&] { (void)folder.Files().ReadBytes("feleves.plv"); }, [&] { folder.Write("feleves.plv", "x"); }}) {
    try {
      use();
      ADD_FAILURE() << "no failure";
    } catch (const RunFailure& failure) {
      EXPECT_STREQ(failure.what(), "feleves.plv : c'est un dossier, pas un fichier");
    }
  }
}

TEST(Folder, AFileThatWasNotReadWholeIsCopiedAsideOnce) {
  const ClassFolder folder;
  Folder(folder.Path()).Overwrite("good", "1");
  Folder(folder.Path()).Overwrite("bad", "x, a year of work");
  Folder files(folder.Path());
  const auto read = [](ItemReader& items) { return items.Integer(); };
  files.Read("good", read);
  EXPECT_THROW(files.Read("bad", read), RunFailure);
  for (const char* const name : {"good", "bad", "bad"}) files.Save(name, {});
  EXPECT_EQ(files.List(), (Names{"bad", "bad.abime", "good"}));
  EXPECT_EQ(files.ReadBytes("bad.abime"), "x, a year of work");
}

// The save put the unread file back as it was: saving again still keeps a copy of it.
TEST(Folder, AFilePutBackAfterAFailedSaveIsStillCopiedAside) {
  ClassFolder folder;
  folder.Write("FICHE", "a year of work");
  Folder files(folder.Path());
  // A folder in the way of the list's new file, since nothing keeps root from writing to a file.
  const std::string blocker = folder.Path() + "/.LISTE.tmp";
  std::filesystem::create_directory(blocker);
  EXPECT_THROW(files.SaveListed("FICHE", {}, Folder::Unread::KeptAside, "LISTE", {}), RunFailure);
  std::filesystem::remove(blocker);
  files.SaveListed("FICHE", {}, Folder::Unread::KeptAside, "LISTE", {});
  EXPECT_EQ(files.List(), (Names{"FICHE", "FICHE.abime", "LISTE"}));
  EXPECT_EQ(folder.Read("FICHE.abime"), "a year of work");
}

TEST(Folder, WhatIsSavedInASharedFolderStaysShared) {
  using std::filesystem::perms;
  ClassFolder folder;
  folder.Write("private", "");
  std::filesystem::permissions(folder.Path(), perms::all);
  for (const auto& [name, rights] : {std::pair{"private", perms{0600}}, {"new", perms{0666}}}) {
    folder.Write(name, "x");
    EXPECT_EQ(std::filesystem::status(folder.Files().PathOf(name)).permissions(), rights) << name;
  }
}

TEST(Printer, KeepsEachJobInUtf8) {
  ClassFolder folder;
  Player player(ProgramOf([](Machine& m) {
                  m.screen.Print({2, 3}, "été"_cp);
                  m.keyboard.Wait();
                }),
                folder.Path());
  player.Press({Key::PrintScreen, Key::PrintScreen});
  EXPECT_FALSE(player.Ended());
  const Folder jobs = folder.Files().Subfolder("impressions");
  ASSERT_EQ(jobs.List(), (Names{"2025-09-15_09-00-00.txt", "2025-09-15_09-00-00_2.txt"}));
  EXPECT_TRUE(jobs.ReadBytes(jobs.List()[0]).starts_with("\n  été\n"));  // UTF-8
}

// The copy key belongs to the keyboard: when the copy fails, the person who pressed it is told why on the bottom
// rows for a moment, white on red whatever the program did to its colours, and the program goes on from the very
// screen and key wait where it was, its clock included.
TEST(Printer, AScreenCopyThatFailsCostsNothing) {
  struct Case {
    const char* what;
    Mode mode;
    HostOptions options;
    bool impressions_is_a_file;
    const char* line;
    const char* report;  ///< The error output, whole; nothing when there is no fault.
  };
  for (const Case& fault :
       {Case{"refused",
             Mode::Text80,
             {.printer = HostOptions::Printer::Refuses, .printer_reason = "lp: plus de papier"},
             false,
             "Plus de papier (document de 09:00:00)",
             "2025-09-15_09-00-00.txt : l'imprimante refuse ce document : lp: plus de papier"},
        Case{"unanswered",
             Mode::Text80,
             {.printer = HostOptions::Printer::IsSilent},
             false,
             "L'imprimante ne répond pas : 2025-09-15_09-00-00.txt reste dans impressions."_cp,
             "2025-09-15_09-00-00.txt : l'imprimante ne répond pas ; le fichier reste dans "
             "impressions, mais le système d'impression a peut-être pris le document : regardez la "
             "file d'attente de l'imprimante avant de l'imprimer à nouveau"_cp},
        Case{"a file in the way",
             Mode::Graphics480,
             {},
             true,
             "Copie d'écran impossible : impressions est un fichier, pas un dossier"_cp,
             "impressions est un fichier, pas un dossier"},
        Case{"40 columns",
             Mode::Text40,
             {.printer = HostOptions::Printer::Refuses},
             false,
             "a refusé le"_cp,
             " : l'imprimante refuse ce document"},
        Case{"nothing to print",
             Mode::Graphics480,
             {},
             false,
             "cet écran n'a pas de texte à imprimer"_cp,
             nullptr}}) {
    SCOPED_TRACE(fault.what);
    for (const bool answers : {true, false}) {
      ClassFolder folder;
      if (fault.impressions_is_a_file) folder.Write("impressions", "");
      const bool blank = fault.report == nullptr;
      Player player(ProgramOf([&](Machine& m) {
                      m.screen.SetMode(fault.mode);
                      m.draw.SetPalette(kWhite, kStandardPalette[kBlue]);
                      m.draw.SetPalette(kRed, kStandardPalette[kBlack]);
                      if (!blank) m.screen.Print({m.screen.Height(), 1}, {kYellow, kBlue}, "bas");
                      if (!blank) m.screen.Print({2, 3}, "Quel mot ?");
                      const std::optional<Key> key = m.keyboard.WaitFor(3s);
                      m.screen.Print({4, 3}, !key ? "trop tard" : key == Key::Space ? "espace" : "autre");
                      m.keyboard.Wait();
                    }),
                    folder.Path(), fault.options);
      const Display before = player.Shown();
      player.Press(Key::PrintScreen);
      EXPECT_TRUE(player.Sees(fault.line));
      const Display& shown = player.Shown();
      const Ink line = shown.At({shown.RowCount(), 2}).ink;
      EXPECT_EQ(shown.palette[line.fg], 0xFFFFFF);
      EXPECT_EQ(shown.palette[line.bg], 0xAA0000);
      if (fault.mode == Mode::Graphics480) {
        EXPECT_EQ(std::count(shown.pixels.end() - 640, shown.pixels.end(), line.bg), 640);
      }
      EXPECT_EQ(player.Beeps(), 1);
      ASSERT_EQ(player.Log().failures.size(), blank ? 0 : 1);
      if (!blank) {
        EXPECT_TRUE(player.Log().failures[0].ends_with(fault.report)) << player.Log().failures[0];
      }
      EXPECT_EQ(player.Log().printed_paths.size(), fault.options.printer != HostOptions::Printer::Prints ? 1 : 0);
      if (answers) {
        player.Wait(1s);
        player.Press(Key::Space);
        EXPECT_TRUE(player.Sees("espace"));
        player.Wait(4s);
      } else {
        player.Wait(3.5s);
        EXPECT_TRUE(player.Sees("trop tard"));
        player.Wait(1s);
        // Only the program's own line has changed.
        std::vector<std::string> rows = before.VisibleRows();
        rows[3] = player.Row(4);
        EXPECT_EQ(player.Shown().VisibleRows(), rows);
        const auto bottom = [](const Display& screen) {
          return std::vector(screen.pixels.end() - std::min<std::ptrdiff_t>(screen.pixels.size(), 3 * 16 * 640),
                             screen.pixels.end());
        };
        EXPECT_EQ(bottom(player.Shown()), bottom(before));
      }
      EXPECT_FALSE(player.Sees(fault.line));
      EXPECT_EQ(player.Sees("bas"), !blank);
      EXPECT_FALSE(player.Ended());
    }
  }
}

// A copy is of the screen as it is when the key is pressed, even in the middle of a long pause, and its line stays
// on for its own time, the pause's too; the pause keeps its length.
TEST(Printer, AScreenCopyIsServedAtOnceDuringAPause) {
  ClassFolder folder;
  Player player(ProgramOf([](Machine& m) {
                  m.screen.Print({2, 3}, "avant");
                  m.keyboard.Wait();
                  m.screen.Print({2, 3}, "pendant");
                  m.clock.Wait(10s);
                  m.screen.Print({2, 3}, "après"_cp);
                  m.keyboard.Wait();
                }),
                folder.Path(), {.printer = HostOptions::Printer::Refuses});
  player.Buffer(Key::Space);
  player.Wait(2s);
  player.Buffer(Key::PrintScreen);
  player.Wait(1s);
  EXPECT_TRUE(player.Glimpsed("refusé le document"_cp));
  EXPECT_TRUE(player.Sees("pendant"));
  EXPECT_TRUE(folder.Printed().starts_with("\n  pendant\n")) << folder.Printed();
  player.Wait(2.9s);
  EXPECT_TRUE(player.Sees("refusé le document"_cp));
  player.Wait(0.2s);
  EXPECT_FALSE(player.Sees("refusé le document"_cp));
  player.Wait(3.8s);
  EXPECT_FALSE(player.Sees("après"_cp));
  player.Wait(0.2s);
  EXPECT_TRUE(player.Sees("après"_cp));
}

// The bottom row gives the reason first, in French when the print system gave one of its usual answers, then the
// printout by its time, within the row; the error output has the print system's words whole, in UTF-8.
TEST(Printer, SaysARefusalInFrenchAndWhole) {
  struct Case {
    const char* reason;
    const char* line;
    const char* report;
  };
  const std::string job = "2026-12-30_02-02-34.txt";
  const std::string refused = job + " : l'imprimante refuse ce document : ";
  for (
      const auto& [reason, line, report] : {
          Case{
              "lp: Destination \"Bureau\" is not accepting jobs.",
              "L'imprimante Bureau n'accepte plus de documents (document de 02:02:34)",
              "L'imprimante Bureau n'accepte plus de documents (lp: Destination \"Bureau\" is not accepting jobs.)"},
          // As lp says it in French, with no-break spaces.
          Case{"lp\u00a0: La destination \u00ab\u00a0Bureau\u00a0\u00bb n\u2019accepte pas de t\u00e2che.",
               "L'imprimante Bureau n'accepte plus de documents (document de 02:02:34)", nullptr},
          Case{"lp:", "L'imprimante a refusé le document de 02:02:34."_cp, "lp:"},
          Case{"lp: The printer or class does not exist.", "Cette imprimante n'existe pas (document de 02:02:34)",
               "Cette imprimante n'existe pas (lp: The printer or class does not exist.)"},
          Case{"lp: Error - no default destination available.",
               "Pas d'imprimante par défaut (document de 02:02:34)"_cp, nullptr},
          Case{"lp : plus de papier \u2013 bac 2", "Plus de papier - bac 2 (document de 02:02:34)",
               "lp : plus de papier \u2013 bac 2"},
          Case{"lp: une raison bien trop longue pour la ligne du bas, qui a 78 colonnes en tout et pas une de plus",
               "Une raison bien trop longue pour la ligne du bas,... (document de 02:02:34)", nullptr},
      }) {
    SCOPED_TRACE(reason);
    const PrintNews news = Printer::Answered({Errand::Kind::JobRefused, job, reason});
    EXPECT_EQ(news.line, line);
    EXPECT_LE(Length(news.line), 78);
    ASSERT_TRUE(news.report);
    EXPECT_TRUE(news.report->starts_with(refused)) << *news.report;
    if (report != nullptr) {
      EXPECT_EQ(news.report->substr(refused.size()), report);
    }
  }
  EXPECT_EQ(Printer::Answered({Errand::Kind::JobRefused, "2026-12-30_02-02-34_2.txt", "a"}).line,
            "A (document de 02:02:34 n° 2)"_cp);
  // The print system's own French, with its no-break spaces and small « erreur ».
  constexpr const char* kNotRunning = "Le serveur d'impression ne r\u00e9pond pas";
  constexpr const char* kForbidden = "Cet ordinateur n'a pas le droit d'imprimer";
  for (const auto& [reason, said] : {
           std::pair{"lp\u00a0: Interdit", kForbidden},
           std::pair{"lp\u00a0: Non autoris\u00e9", kForbidden},
           std::pair{"lp: Not allowed to print.", kForbidden},
           // The same words inside another answer are that answer's own.
           std::pair{"lp: Error - unable to access \"/Acc\u00e8s interdit/x.txt\"",
                     "unable to access \"/Acc\u00e8s interdit/x.txt\""},
           std::pair{"lp\u00a0: erreur - l'ordonnanceur ne r\u00e9pond pas.", kNotRunning},
           std::pair{"lp\u00a0: impossible de se connecter au serveur.", kNotRunning},
           std::pair{"lp\u00a0: erreur - aucune destination par d\u00e9faut disponible.",
                     "Pas d'imprimante par d\u00e9faut"},
       }) {
    EXPECT_EQ(RefusalInFrench(reason), std::string(said)) << reason;
  }
}

// Answers that come together are said one after the other, each for its full time and with its beep; those of the
// same cause that wait together are said on one row.
TEST(Printer, SaysEachOfSeveralAnswersInTurn) {
  const ClassFolder folder;
  Player player(ProgramOf([](Machine& m) {
                  m.keyboard.Wait();
                  Paper paper;
                  paper.PrintLine("fiche");
                  for (int job = 0; job < 3; ++job) m.printer.Print(paper);
                  m.keyboard.Wait();
                }),
                folder.Path(), {.printer = HostOptions::Printer::Refuses, .printer_reason = "plus de papier"});
  player.Press(Key::Space);
  const std::vector<std::string> jobs = {"Plus de papier (document de 09:00:00)", "Plus de papier (2 documents)"};
  player.Wait(0.1s);
  for (const std::string& job : jobs) {
    SCOPED_TRACE(job);
    EXPECT_TRUE(TrimmedRight(player.Row(25)).ends_with(job)) << player.Row(25);
    player.Wait(3.8s);
    EXPECT_TRUE(TrimmedRight(player.Row(25)).ends_with(job)) << player.Row(25);
    player.Wait(0.2s);
  }
  EXPECT_FALSE(player.Sees("papier"));
  EXPECT_EQ(player.Log().failures.size(), 3);

  // The row for several keeps what the teacher must know: where the printouts are, what is in the way.
  for (const bool copies : {false, true}) {
    ClassFolder other;
    if (copies) other.Write("impressions", "");
    Player second(ProgramOf([](Machine& m) {
                    m.screen.Print({2, 3}, "fiche");
                    m.keyboard.Wait();
                    Paper paper;
                    paper.PrintLine("fiche");
                    for (int job = 0; job < 3; ++job) m.printer.Print(paper);
                    m.keyboard.Wait();
                  }),
                  other.Path(), {.printer = HostOptions::Printer::IsSilent});
    if (copies) {
      for (int copy = 0; copy < 3; ++copy) second.Buffer(Key::PrintScreen);
    } else {
      second.Press(Key::Space);
    }
    second.Wait(4.1s);
    // A copy's line takes the rows it needs.
    EXPECT_TRUE(copies ? second.Sees("pas un dossier (encore") && second.Sees("2 fois)")
                       : second.Sees("ne répond pas (2 documents, gardés dans impressions)"_cp))
        << second.ScreenText();
  }
}

// The meaning of our own French and the printout's time stay whole on the row, whatever the printer's name: the
// name is cut short, or left out where it cannot fit, up to the print system's longest. The error output keeps it.
TEST(Printer, GivesWayToTheMeaningWhenAPrinterHasALongName) {
  struct Case {
    std::string name;
    const char* line;
    std::string job = "2026-12-30_02-02-34.txt";
  };
  for (const auto& [name, line, job] : {
           Case{"HP_LaserJet_Pro_MFP_M428fdw_3A5F21",
                "L'imprimante HP_LaserJet... n'accepte plus de documents (document de 02:02:34)"},
           Case{"Imprimante_couleur_de_la_salle_des_maitres_au_premier_etage_B2",
                "L'imprimante Imprimante_... n'accepte plus de documents (document de 02:02:34)"},
           // The screen shows a letter that it lacks by its plain form.
           Case{"C\u0153ur-\u0178", "L'imprimante Coeur-Y n'accepte plus de documents (document de 02:02:34)"},
           // The name that is cut is the printer's, not the same letters in the words before it.
           Case{"imprimante", "L'imprimante impri... n'accepte plus de documents (document de 02:02:34 n° 12)"_cp,
                "2026-12-30_02-02-34_12.txt"},
       }) {
    SCOPED_TRACE(name);
    const std::string reason = "lp: Destination \"" + name + "\" is not accepting jobs.";
    const PrintNews news = Printer::Answered({Errand::Kind::JobRefused, job, reason});
    EXPECT_EQ(news.line, line);
    EXPECT_TRUE(news.report->ends_with("L'imprimante " + name + " n'accepte plus de documents (" + reason + ")"));
  }

  // Every French sentence that names a printer, in English and in French, for the shortest and longest rows.
  const std::vector<std::pair<std::string, std::string>> sentences = {
      {"lp: Destination \"#\" is not accepting jobs.", "n'accepte plus de documents"},
      {"lp\u00a0: La destination \u00ab\u00a0#\u00a0\u00bb n\u2019accepte pas de t\u00e2che.",
       "n'accepte plus de documents"},
      {"lp: The printer or class does not exist: \"#\"", "n'existe pas"},
      {"lp\u00a0: erreur - l'imprimante ou la classe n'existe pas\u00a0: \u00ab\u00a0#\u00a0\u00bb",
       "n'existe pas"},
  };
  for (const auto& [pattern, meaning] : sentences) {
    for (const int length : {1, 20, 40, 60, 127}) {
      std::string reason = pattern;
      reason.replace(reason.find('#'), 1, std::string(length, 'x'));
      SCOPED_TRACE(reason);
      for (const char* numbered : {"2026-12-30_02-02-34.txt", "2026-12-30_02-02-34_12.txt"}) {
        const PrintNews news = Printer::Answered({Errand::Kind::JobRefused, numbered, reason});
        const std::string which =
            Contains(numbered, "_12") ? " (document de 02:02:34 n° 12)"_cp : std::string(" (document de 02:02:34)");
        EXPECT_LE(Length(news.line), 78) << news.line;
        EXPECT_TRUE(news.line.starts_with("L'imprimante")) << news.line;
        EXPECT_TRUE(news.line.ends_with(" " + meaning + which)) << news.line;
        for (const int count : {2, 100}) {
          const std::string several = news.ForSeveral(count);
          EXPECT_LE(Length(several), 78) << several;
          EXPECT_TRUE(several.ends_with(" " + meaning + " (" + std::to_string(count) + " documents)")) << several;
        }
        EXPECT_TRUE(Contains(*news.report, std::string(length, 'x')));
      }
    }
  }
}

// A word of a refusal is read as the refusal only where the print system says it alone; the same word inside
// another answer, or in a folder's name, leaves that answer in its own words.
TEST(Printer, TranslatesARefusalOnlyWhenItIsTheWholeAnswer) {
  const std::string forbidden = RefusalInFrench("lp: Forbidden");
  for (const char* reason : {
           "lp\u00a0: Caract\u00e8re de contr\u00f4le interdit",
           "lp: Error - unable to access \"/home/prof/Acc\u00e8s interdit/x.txt\" - No such file",
           "lp\u00a0: erreur - impossible d'acc\u00e9der \u00e0 \u00ab\u00a0/Non autoris\u00e9/x\u00a0\u00bb",
       }) {
    EXPECT_NE(RefusalInFrench(reason), forbidden) << reason;
  }
  // The scheduler's refusal of a user, in English as in French.
  EXPECT_EQ(RefusalInFrench("lp: Not allowed to print."), forbidden);
  EXPECT_EQ(RefusalInFrench("lp\u00a0: Impression interdite"), forbidden);
}

// The bottom row says our own French whole, before the printout's time.
TEST(Printer, SaysItsOwnFrenchWholeOnTheRow) {
  for (const char* reason : {"lp: Forbidden", "lp\u00a0: Interdit", "lp: Unauthorized"}) {
    const PrintNews news = Printer::Answered({Errand::Kind::JobRefused, "2026-12-30_02-02-34.txt", reason});
    EXPECT_TRUE(news.line.starts_with(FromUtf8(RefusalInFrench(reason)) + " (document de 02:02:34)")) << news.line;
  }
}

// Stand-ins for the printer commands, first on the path while they live.
class PrinterCommands {
 public:
  PrinterCommands() : old_path_(Environment("PATH")) {
    setenv("PATH", (folder_.Path() + ":/usr/bin:/bin").c_str(), 1);
  }
  ~PrinterCommands() { setenv("PATH", old_path_.c_str(), 1); }
  PrinterCommands(const PrinterCommands&) = delete;
  PrinterCommands& operator=(const PrinterCommands&) = delete;

  void Set(const char* name, const std::string& line) {
    folder_.Files().Overwrite(name, "#!/bin/sh\n" + line + "\n");
    std::filesystem::permissions(folder_.Files().PathOf(name), std::filesystem::perms::owner_all);
  }
  [[nodiscard]] std::string Path() const { return folder_.Path(); }

 private:
  ClassFolder folder_;
  std::string old_path_;
};

// Every answer that has come within five seconds.
std::vector<Errand> AnswersOf(PrintQueue& queue) {
  std::vector<Errand> answers;
  for (int look = 0; look < 250 && queue.Waiting(); ++look) {
    std::this_thread::sleep_for(20ms);
    for (Errand& answer : queue.TakeAnswers()) answers.push_back(std::move(answer));
  }
  EXPECT_FALSE(queue.Waiting());
  return answers;
}

// The printer commands run apart: one that hangs holds nothing up, a refusal comes when it comes with what the
// print system said, and no process is ever left for this one to reap. A print system that has not answered by
// the end of its patience is stopped, and its silence is an answer; only "no default printer" is no news.
TEST(System, PrintJobsNeverWaitForThePrinter) {
  PrinterCommands commands;
  constexpr const char* kPrinter = "echo 'destination : ecole'";
  const std::string printed = commands.Path() + "/printed";
  // An lp that would outlive a polite request to stop, and print the job later.
  const std::string stubborn = "trap '' TERM; sleep 1.2; echo >'" + printed + "'";
  struct Case {
    const char* what;
    const char* lpstat;
    std::string lp;
    std::optional<Errand::Kind> answer;
    const char* reason = "";
    /// Where the commands are found, when not among the stand-ins and the system's.
    std::string path{};
  };
  for (const Case& job : {Case{"slow", kPrinter, "sleep 0.5", std::nullopt},
                          Case{"refuses", kPrinter, "echo 'lp: plus de papier' >&2\necho ' ' >&2\nexit 1",
                               Errand::Kind::JobRefused, "lp: plus de papier"},
                          Case{"refuses, and says why in two lines", kPrinter, "printf 'a\\nb\\n' >&2; exit 1",
                               Errand::Kind::JobRefused, "a b"},
                          Case{"refuses, and says nothing", kPrinter, "exit 1", Errand::Kind::JobRefused},
                          Case{"no printer", "echo 'aucune destination'", "exit 1", std::nullopt},
                          Case{"no command", "exit 127", "exit 1", std::nullopt},
                          Case{"a server that is stopped", "echo $$ >lpstat.pid; sleep 61; echo 'no destination'",
                               "exit 1", Errand::Kind::JobUnanswered},
                          Case{"lp catches the signal to stop", kPrinter, stubborn, Errand::Kind::JobUnanswered},
                          Case{"lp hangs", kPrinter, "sleep 61", Errand::Kind::JobUnanswered},
                          Case{"no timeout", kPrinter, "exit 0", Errand::Kind::JobRefused,
                               "preau: 2: timeout: not found", commands.Path()}}) {
    SCOPED_TRACE(job.what);
    commands.Set("lpstat", std::string("cd '") + commands.Path() + "'\n" + job.lpstat);
    commands.Set("lp", job.lp);
    const std::string path = Environment("PATH");
    if (!job.path.empty()) setenv("PATH", job.path.c_str(), 1);
    PrintQueue queue("test", 1s);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(queue.Send("impressions/job.txt"));
    setenv("PATH", path.c_str(), 1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "a child of this process";
    const std::vector<Errand> answers = AnswersOf(queue);
    ASSERT_EQ(answers.size(), job.answer ? 1 : 0);
    if (!job.answer) continue;
    EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
    EXPECT_EQ(answers[0].kind, *job.answer);
    EXPECT_EQ(answers[0].job, "job.txt");
    EXPECT_EQ(answers[0].reason, job.reason);
  }
  // The stopped server's lpstat went with its patience, and so did the lp that caught the signal to stop.
  std::string stopped;
  std::getline(std::ifstream(commands.Path() + "/lpstat.pid"), stopped);
  std::string state;
  std::getline(std::ifstream("/proc/" + stopped + "/stat"), state);
  EXPECT_TRUE(state.empty() || state.substr(state.rfind(')') + 2, 1) == "Z") << state;
  EXPECT_FALSE(std::filesystem::exists(printed)) << "a withdrawn job reached the printer";
}

// Two programs that print in the same second send two jobs that the queue tells apart.
TEST(System, AJobsTitleNamesItsProgram) {
  PrinterCommands commands;
  const std::string said = commands.Path() + "/arguments";
  commands.Set("lpstat", "echo 'destination : ecole'");
  commands.Set("lp", "printf '%s\\n' \"$@\" >'" + said + ".new'; mv '" + said + ".new' '" + said + "'");
  PrintQueue queue("taviprog");
  ASSERT_TRUE(queue.Send("impressions/2026-12-30_02-23-20.txt"));
  std::string arguments;
  for (int look = 0; look < 100 && arguments.empty(); ++look) {
    std::this_thread::sleep_for(20ms);
    std::ifstream file(said);
    arguments.assign(std::istreambuf_iterator<char>(file), {});
  }
  EXPECT_EQ(arguments, "-t\ntaviprog 2026-12-30_02-23-20\n--\n" +
                           std::filesystem::absolute("impressions/2026-12-30_02-23-20.txt").string() + "\n");
}

// A program that hands over leaves its jobs' answers to the next one in the process, across the change of
// executable; when the hand-over fails, they stay its own. One that quits leaves them to the error output, on one
// line.
TEST(System, ThePrintSystemsAnswerOutlivesItsProgram) {
  PrinterCommands commands;
  commands.Set("lpstat", "echo 'destination : ecole'");
  commands.Set("lp", "sleep 0.3; echo 'plus de papier' >&2; exit 1");
  for (const bool handed_over : {true, false}) {
    SCOPED_TRACE(handed_over ? "handed over" : "the hand-over failed");
    PrintQueue first("taviprog");
    ASSERT_TRUE(first.Send("job.txt"));
    first.PassOn();
    const std::string passed = Environment("PREAU_IMPRESSIONS");
    ASSERT_FALSE(passed.empty());
    EXPECT_EQ(fcntl(std::stoi(passed), F_GETFD), 0) << "closed by a change of executable";
    EXPECT_TRUE(first.Waiting());
    if (handed_over) {
      // What a program started in this one's place reads.
      const std::string read = commands.Path() + "/read";
      // Once the print system has answered: the descriptor does not wait.
      std::string script = "sleep 1; exec cat <&" + passed + " >'" + read + "'";
      std::array<char*, 4> arguments{const_cast<char*>("sh"), const_cast<char*>("-c"), script.data(), nullptr};
      pid_t next = 0;
      ASSERT_EQ(posix_spawn(&next, "/bin/sh", nullptr, nullptr, arguments.data(), environ), 0);
      int status = -1;
      waitpid(next, &status, 0);
      EXPECT_EQ(status, 0);
      // It names the program that printed, for the lines of the one that reads it.
      EXPECT_EQ(Folder(commands.Path()).ReadBytes("read"), "refused job.txt taviprog\nplus de papier\n");
    } else {
      const std::vector<Errand> answers = AnswersOf(first);
      ASSERT_EQ(answers.size(), 1);
      EXPECT_EQ(answers[0].reason, "plus de papier");
      EXPECT_EQ(answers[0].program, "taviprog");
    }
    unsetenv("PREAU_IMPRESSIONS");
  }

  commands.Set("lp", "sleep 0.3; printf 'plus de\\npapier\\n' >&2; exit 1");
  const ClassFolder output;
  const std::string said = output.Path() + "/stderr";
  {
    PrintQueue last("taviprog");
    const int kept = dup(STDERR_FILENO);
    const int file = open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, STDERR_FILENO);
    close(file);
    EXPECT_TRUE(last.Send("job.txt"));
    dup2(kept, STDERR_FILENO);
    close(kept);
  }
  std::string line;
  for (int look = 0; look < 100 && line.empty(); ++look) {
    std::this_thread::sleep_for(20ms);
    std::getline(std::ifstream(said), line);
  }
  EXPECT_EQ(line, "taviprog: job.txt : l'imprimante refuse ce document : plus de papier");
}

// The next program takes over only the ends of pipes that a queue left to it: the rest of the variable is stale or
// hostile, and a descriptor that blocks would hold the program up at its first look for answers.
TEST(System, APrintQueueTakesOverOnlyTheAnswersLeftToIt) {
  const auto pipe_of = [](int flags) {
    std::array<int, 2> ends{};
    EXPECT_EQ(pipe2(ends.data(), flags), 0);
    return ends;
  };
  const std::array<int, 2> left = pipe_of(O_NONBLOCK);
  EXPECT_EQ(write(left[1], "silent job.txt\n", 15), 15);
  close(left[1]);
  const std::array<int, 2> blocking = pipe_of(0);
  const std::array<int, 2> other = pipe_of(O_NONBLOCK);
  const std::vector<int> foreign{blocking[0], blocking[1], other[0], other[1]};
  std::string variable = std::to_string(left[0]) + ",2,x";
  for (const int end : {blocking[0], other[1]}) variable += ',' + std::to_string(end);
  setenv("PREAU_IMPRESSIONS", variable.c_str(), 1);
  {
    PrintQueue next("depart");
    EXPECT_TRUE(Environment("PREAU_IMPRESSIONS").empty());
    EXPECT_EQ(fcntl(left[0], F_GETFD), FD_CLOEXEC);
    for (const int end : foreign) ASSERT_EQ(fcntl(end, F_GETFD), 0) << "taken over: " << end;
    const std::vector<Errand> answers = AnswersOf(next);
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers[0].kind, Errand::Kind::JobUnanswered);
    EXPECT_EQ(answers[0].job, "job.txt");
  }
  EXPECT_EQ(fcntl(left[0], F_GETFD), -1);
  for (const int end : foreign) {
    EXPECT_EQ(fcntl(end, F_GETFD), 0) << "closed: " << end;
    close(end);
  }
}

TEST(System, OnlyRemovableVolumesMountedByTheDesktopAreDiskettes) {
  const ClassFolder system;
  const std::filesystem::path devices = system.Path();
  for (const char* const place : {"ata1/sda/sda2", "usb2/sdb/sdb1", "usb3/sr0"}) {
    std::filesystem::create_directories(devices / place);
    std::filesystem::create_symlink(place, devices / std::filesystem::path(place).filename());
  }
  std::istringstream mounts(
      "/dev/sda1 / ext4 rw 0 0\n"
      "/dev/sda2 /media/ecole/Windows ntfs rw 0 0\n"
      "/dev/sdb1 /media/ecole/MA\\040CLE vfat rw 0 0\n"
      "/dev/sr0 /media/ecole/CD iso9660 ro 0 0\n"
      "tmpfs /run/media/x tmpfs rw 0 0\n");
  EXPECT_EQ(RemovableVolumes(mounts, devices), Names{"/media/ecole/MA CLE"});
}

}  // namespace
}  // namespace preau
