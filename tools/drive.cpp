// drive PROGRAM [--seed N] [--printer-refuses REASON] [--printer-silent]: plays a program on the current folder,
// with no window and a virtual clock. The printer refuses each job with REASON, as lp would write it, or never
// answers. It reads one command a line:
//
//   key NAME...   type TEXT    after each key, the program runs until it waits for the next
//   press NAME                 puts a key in the buffer; nothing runs
//   wait SECONDS               lets that time pass
//   screen        png FILE     what is on the screen, the bottom row's news included
//
// and answers each with "= waiting", "= running", "= launcher" or "= exit N". A program that must stop answers
// "= launcher" when the launcher started it, as PREAU_RETOUR=depart says. The error output is the program's own.
#include <charconv>
#include <iostream>
#include <stdexcept>

#include "toolkit/platform/system.h"
#include "toolkit/testing/player.h"
#include "tools/suite.h"

namespace preau {
namespace {

Key KeyOrCharacter(const std::string& name) {
  if (const std::optional<Key> key = KeyNamed(name)) return *key;
  if (const std::string text = FromUtf8(name); text.size() == 1) return KeyOf(text.front());
  throw std::invalid_argument("no key is named " + name);
}

void Obey(Player& player, const std::string& line) {
  const std::size_t blank = line.find(' ');
  const std::string command = line.substr(0, blank);
  const std::string argument = blank == std::string::npos ? "" : line.substr(blank + 1);
  if (command == "key") {
    for (const std::string& name : Split(argument)) player.Press(KeyOrCharacter(name));
  } else if (command == "type") {
    player.Type(FromUtf8(argument));
  } else if (command == "press") {
    player.Buffer(KeyOrCharacter(argument));
  } else if (command == "wait" && ParseReal(argument).value_or(-1) >= 0) {
    player.Wait(Seconds(ParseReal(argument).value_or(0)));
  } else if (command == "screen") {
    std::cout << player.ScreenText();
  } else if (command == "png") {
    if (!player.SavePng(argument)) throw std::invalid_argument(argument + " cannot be written");
  } else if (!command.empty()) {
    throw std::invalid_argument("cannot understand: " + line);
  }
}

std::string_view StateOf(const Player& player) {
  const std::optional<Ending> ending = player.Ended();
  if (!ending) return player.IsWaiting() ? "waiting" : "running";
  if (ending == Ending::HandOver) return "launcher";
  return ending == Ending::Quit ? "exit 0" : "exit 1";
}

constexpr std::string_view kUsage = "usage: drive PROGRAM [--seed N] [--printer-refuses REASON] [--printer-silent]";

std::optional<std::uint64_t> SeedIn(const std::string& text) {
  std::uint64_t seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  return error == std::errc{} && end == text.data() + text.size() ? std::optional(seed) : std::nullopt;
}

HostOptions OptionsOf(const std::vector<std::string>& arguments) {
  HostOptions options{.seed = 0,
                      .diskettes = FindDiskettes(),
                      .keeps_glimpses = false,
                      .started_by = Predecessor() == "depart" ? StartedBy::Launcher : StartedBy::Hand};
  for (std::size_t at = 1; at < arguments.size(); ++at) {
    const std::string& option = arguments[at];
    const bool has_value = at + 1 < arguments.size();
    if (option == "--seed" && has_value && SeedIn(arguments[at + 1])) {
      options.seed = *SeedIn(arguments[++at]);
    } else if (option == "--printer-refuses" && has_value && options.printer == HostOptions::Printer::Prints) {
      options.printer = HostOptions::Printer::Refuses;
      options.printer_reason = arguments[++at];
    } else if (option == "--printer-silent" && options.printer == HostOptions::Printer::Prints) {
      options.printer = HostOptions::Printer::IsSilent;
    } else {
      throw std::invalid_argument(std::string(kUsage));
    }
  }
  return options;
}

void Drive(const std::vector<std::string>& arguments) {
  if (arguments.empty() || !Suite().contains(arguments[0])) throw std::invalid_argument(std::string(kUsage));
  Player player(Suite().at(arguments[0]), ".", OptionsOf(arguments));
  std::size_t reported = 0;
  std::string line;
  do {
    Obey(player, line);
    const std::vector<std::string>& said = player.Log().error_output;
    for (; reported < said.size(); ++reported) std::cerr << arguments[0] << ": " << said[reported] << '\n';
    std::cout << "= " << StateOf(player) << '\n' << std::flush;
  } while (std::getline(std::cin, line));
}

}  // namespace
}  // namespace preau

int main(int argc, char** argv) try {
  preau::Drive({argv + 1, argv + argc});
  return 0;
} catch (const std::exception& error) {
  std::cerr << "drive: " << error.what() << '\n';
  return 2;
}
