// The real executables, in a real window, on a French keyboard. The screen-copy key is how the test reads them.
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

#include "toolkit/testing/expect.h"
#include "tools/desktop.h"

namespace preau {
namespace {

using enum KeyPlace;

struct Tour {
  std::string executable;
  std::string first_screen = "Retour à DEPART"_cp;
  std::vector<KeyPlace> way_back{End, Up, Enter};
};

// In the order of the launcher's menu.
const std::vector<Tour> kTours = {
    {"taviprog"},
    {"bruzprog"},
    {"plovprog", "Retour  à DEPART"_cp},
    {"korvprog"},
    {"vunkprog"},
    {"miradprog"},
    {"mezkaprog", "Retour à DEPART"_cp, {PageDown, Up, Enter}},
    {"daxilprog"},
    {"voltiprog"},
    {"voltial3", "3  LOGICIELS  DE  VOLTIAL", {Space, End, Up, Enter}},
    {"tolveprog"},
    {"pelumari"},
    {"sorbaprog"},
};

class Window : public ::testing::Test {
 protected:
  Window() {
    // Stand-ins for the system's commands, alone on the path: nothing reaches a real printer.
    AddCommand("lpstat", "echo 'system default destination: school'");
    // lp is given the job's title, then the job: "-t TITLE -- FILE".
    AddCommand("lp", "echo \"$4\" >'" + commands_.Path() + "/job'");
    AddCommand("timeout", "exec /usr/bin/timeout \"$@\"");
    std::vector<std::string> variables = desktop_.Variables();
    // SDL and Xlib keep some memory to the end.
    variables.insert(variables.end(), {"PREAU_CLASSE=" + class_folder_.Path(), "PATH=" + commands_.Path(),
                                       "ASAN_OPTIONS=detect_leaks=0"});
    // The error output is kept, as a desktop would keep it. It is UTF-8.
    process_.emplace(std::vector<std::string>{"/bin/sh", "-c", "exec \"$0\" 2>\"$1\"", BuiltExecutable("depart"),
                                              commands_.Path() + "/stderr"},
                     class_folder_.Path(), variables);
  }

  // The first line of the error output that has `text`, within that time.
  std::string ErrorLine(std::string_view text, Seconds patience) {
    std::string found;
    Eventually(
        [&] {
          std::ifstream output(commands_.Path() + "/stderr");
          for (std::string line; std::getline(output, line);) {
            if (Contains(line, text)) return !(found = line).empty();
          }
          return false;
        },
        50ms, patience);
    return found;
  }

  ::testing::AssertionResult Shows(const std::string& executable, std::string_view text) {
    const bool open = Eventually([&] { return desktop_.FocusedTitle().ends_with(Upper(executable)); });
    std::string screen;
    if (open && Eventually([&] { return Contains(screen = ScreenCopy(), text) && desktop_.ShowsSomething(); })) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << desktop_.FocusedTitle() << " shows\n" << ToUtf8(screen);
  }

  // Some menus throw away a key that comes too soon after another: each is let through first.
  void Strike(const std::vector<KeyPlace>& keys) {
    for (const KeyPlace& key : keys) {
      desktop_.Strike({key});
      if (&key != &keys.back()) ScreenCopy();
    }
  }

  std::string ScreenCopy() {
    commands_.Files().Remove("job");
    desktop_.Strike({Control, P});
    std::string path;
    const auto spooled = [&] { return !std::getline(std::ifstream(commands_.Path() + "/job"), path).fail(); };
    if (!Eventually(spooled, 5ms, 5s)) return "";
    return FromUtf8((std::ostringstream() << std::ifstream(path).rdbuf()).str());
  }

  int ExitStatus() {
    Eventually([&] { return process_->ExitStatus().has_value(); });
    return process_->ExitStatus().value_or(-1);
  }

  void AddCommand(const std::string& name, const std::string& line) {
    commands_.Files().Overwrite(name, "#!/bin/sh\n" + line + "\n");
    std::filesystem::permissions(commands_.Files().PathOf(name), std::filesystem::perms::owner_all);
  }

  ClassFolder class_folder_;
  ClassFolder commands_;
  Desktop desktop_;
  std::optional<Process> process_;
};

// The processes whose parent is this one, finished or not.
std::vector<pid_t> ChildrenOf(pid_t parent) {
  std::vector<pid_t> children;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::string stat;
    std::getline(std::ifstream(entry.path() / "stat"), stat);
    // The fourth field, after the name in brackets and the state.
    const std::size_t name_end = stat.rfind(')');
    if (name_end == std::string::npos) continue;
    char state = 0;
    pid_t its_parent = 0;
    std::istringstream(stat.substr(name_end + 1)) >> state >> its_parent;
    if (its_parent == parent) children.push_back(std::stoi(entry.path().filename().string()));
  }
  return children;
}

TEST_F(Window, TakesAccentsDeadKeysAndTheKeypad) {
  ASSERT_TRUE(Shows("depart", "TAVIPROG"));
  Strike({Enter});
  ASSERT_TRUE(Shows("taviprog", "EXERCICES..."));
  Strike({Enter, Enter, KeypadEnter});
  ASSERT_TRUE(Shows("taviprog", "Ecris ton nom."));
  for (const std::vector<KeyPlace>& stroke : std::vector<std::vector<KeyPlace>>{{Digit2},
                                                                                {Circumflex},
                                                                                {E},
                                                                                {Shift, Digit2},
                                                                                {Shift, Circumflex},
                                                                                {E},
                                                                                {NumLock},
                                                                                {Keypad1},
                                                                                {KeypadPoint},
                                                                                {CapsLock},
                                                                                {E},
                                                                                {Digit2},
                                                                                {Circumflex},
                                                                                {E},
                                                                                {CapsLock}}) {
    desktop_.Strike(stroke);
  }
  ASSERT_TRUE(Shows("taviprog", "\n  éê2ë1.Eéê\n"_cp));

  Strike({Escape, End, Up, Enter});
  ASSERT_TRUE(Shows("depart", "QUITTER"));
  Strike({End, Enter});
  EXPECT_EQ(ExitStatus(), 0);
}

TEST_F(Window, EveryProgramStartsFromTheLauncherAndComesBackSelected) {
  for (const Tour& tour : kTours) {
    ASSERT_TRUE(Shows("depart", Upper(tour.executable)));
    Strike({Enter});
    ASSERT_TRUE(Shows(tour.executable, tour.first_screen));
    Strike(tour.way_back);
    ASSERT_TRUE(Shows("depart", "QUITTER"));
    Strike({Down});
  }
  Strike({Enter});
  EXPECT_EQ(ExitStatus(), 0) << "the last entry, QUITTER, should follow the last program";
}

// A printer that takes its time holds nothing up: keys are served while the last copies are still being printed,
// the program ends at once, and no process is left for it to reap. Its copies are in the class folder.
TEST_F(Window, APrinterThatHangsHoldsNothingUp) {
  AddCommand("lp", "echo \"$4\" >'" + commands_.Path() + "/job'; exec /bin/sleep 6");
  ASSERT_TRUE(Shows("depart", "TAVIPROG"));
  for (const auto& [keys, executable, text] :
       {std::tuple{std::vector{Enter}, "taviprog", "EXERCICES..."}, {{End, Up, Enter}, "depart", "QUITTER"}}) {
    const auto start = std::chrono::steady_clock::now();
    Strike(keys);
    ASSERT_TRUE(Shows(executable, text));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s) << executable;
    EXPECT_EQ(ChildrenOf(process_->Id()), std::vector<pid_t>{});
  }
  EXPECT_FALSE(class_folder_.Files().Subfolder("depart").Subfolder("impressions").List().empty());
  EXPECT_FALSE(class_folder_.Files().Subfolder("taviprog").Subfolder("impressions").List().empty());
  const auto start = std::chrono::steady_clock::now();
  Strike({End, Enter});
  EXPECT_EQ(ExitStatus(), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

// A refusal that comes after the program has handed back to the launcher is said by the launcher, with the
// printout's name and the print system's reason; the error output names the program that printed.
TEST_F(Window, ARefusalThatComesAfterAHandOverIsSaidByTheNextProgram) {
  AddCommand(
      "lp",
      "echo \"$4\" >'" + commands_.Path() +
          "/job'\n"
          "case $(/bin/cat \"$4\") in *EXERCICES...*) /bin/sleep 3; echo 'lp: plus de papier' >&2; exit 1 ;; esac");
  ASSERT_TRUE(Shows("depart", "TAVIPROG"));
  Strike({Enter});
  ASSERT_TRUE(Shows("taviprog", "EXERCICES..."));
  Strike({End, Up, Enter});
  ASSERT_TRUE(Shows("depart", "QUITTER"));
  const std::string said = ErrorLine("plus de papier", 10s);
  EXPECT_TRUE(said.starts_with("taviprog: 20")) << said;
  EXPECT_TRUE(said.ends_with(".txt : l'imprimante refuse ce document : lp: plus de papier")) << said;
  Strike({End, Enter});
  EXPECT_EQ(ExitStatus(), 0);
}

// A print server that does not answer is given 30 seconds: the job is then withdrawn before it reaches lp, and
// the teacher is told that the file is kept, and where to look before printing it again.
TEST_F(Window, APrintServerThatDoesNotAnswerIsSaidToBeSilent) {
  const std::string hang = commands_.Path() + "/hang";
  AddCommand("lpstat", "[ -e '" + hang +
                           "' ] && { /bin/sleep 61; echo 'no system default destination'; exit 1; }\n"
                           "echo 'system default destination: school'");
  ASSERT_TRUE(Shows("depart", "TAVIPROG"));
  std::ofstream{hang};
  commands_.Files().Remove("job");
  const auto start = std::chrono::steady_clock::now();
  desktop_.Strike({Control, P});
  const std::string said = ErrorLine("ne répond pas", 40s);  // UTF-8
  const Seconds waited = std::chrono::steady_clock::now() - start;
  EXPECT_TRUE(said.starts_with("depart: 20")) << said;
  const std::string_view silence =
      "l'imprimante ne répond pas ; le fichier reste dans impressions, mais le système d'impression a peut-être "
      "pris le document : regardez la file d'attente de l'imprimante avant de l'imprimer à nouveau";  // UTF-8
  EXPECT_TRUE(said.ends_with(".txt : " + std::string(silence))) << said;
  EXPECT_GT(waited, 29s);
  EXPECT_LT(waited, 34s);
  EXPECT_FALSE(commands_.Files().Exists("job")) << "the job reached lp";
  std::filesystem::remove(hang);
  ASSERT_TRUE(Shows("depart", "QUITTER"));
  Strike({End, Enter});
  EXPECT_EQ(ExitStatus(), 0);
}

// A program that must stop goes back to the launcher that started it, which then has the same program selected.
TEST_F(Window, AProgramThatMustStopGoesBackToTheLauncher) {
  std::filesystem::create_directories(class_folder_.Path() + "/sorbaprog/titres.srb");
  ASSERT_TRUE(Shows("depart", "TAVIPROG"));
  Strike({End, Up, Enter});
  ASSERT_TRUE(Shows("sorbaprog", "Le programme doit s'arrêter."_cp));
  ASSERT_TRUE(Shows("sorbaprog", "titres.srb : c'est un dossier, pas un fichier"));
  Strike({Space});
  ASSERT_TRUE(Shows("depart", "TAVIPROG"));
  Strike({Down, Enter});
  EXPECT_EQ(ExitStatus(), 0) << "QUITTER should follow SORBAPROG";
}

TEST_F(Window, ClosingEndsAProgramCleanly) {
  ASSERT_TRUE(Shows("depart", "TAVIPROG"));
  Strike({Enter});
  ASSERT_TRUE(Shows("taviprog", "EXERCICES..."));
  // SDL makes this signal the very event of a window that is closed.
  kill(process_->Id(), SIGTERM);
  EXPECT_EQ(ExitStatus(), 0);
}

}  // namespace
}  // namespace preau
