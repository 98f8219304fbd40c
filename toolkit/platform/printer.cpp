#include "toolkit/platform/printer.h"

#include <algorithm>

#include "toolkit/platform/clock.h"
#include "toolkit/platform/text.h"

namespace preau {
namespace {

constexpr std::string_view kCopyFailed = "Copie d'écran impossible : "_cp;
// The job is withdrawn, but the print system may have taken it all the same: only the file is sure.
constexpr const char* kUnansweredReport =
    " : l'imprimante ne répond pas ; le fichier reste dans impressions, mais le système d'impression a peut-être "
    "pris le document : regardez la file d'attente de l'imprimante avant de l'imprimer à nouveau";  // UTF-8

// The row's width, for the error output has everything whole.
constexpr int kRow = 78;

// The screen has neither typographic quotes and dashes nor no-break spaces, which the print system's French has.
std::string Plain(std::string_view utf8) {
  constexpr std::pair<std::string_view, std::string_view> kPlain[] = {
      {"\u00a0", " "},  {"\u202f", " "}, {"\u2019", "'"}, {"\u2018", "'"},   {"\u201c", "\""},
      {"\u201d", "\""}, {"\u2013", "-"}, {"\u2014", "-"}, {"\u2026", "..."},
  };
  std::string text(utf8);
  for (const auto& [fancy, plain] : kPlain) {
    for (std::size_t at = 0; (at = text.find(fancy, at)) != std::string::npos; at += plain.size()) {
      text.replace(at, fancy.size(), plain);
    }
  }
  return text;
}

// Cut at a blank, with "...", to leave room for what follows it on the row.
std::string Fitted(const std::string& text, int room) {
  if (Length(text) <= room) return text;
  return TrimmedRight(Wrap(text, std::max(room - 3, 1)).front()) + "...";
}

// lp names itself before its reason, in some languages with a blank before the colon, and may call it an error.
std::string WithoutCommand(std::string_view said) {
  std::string reason = Trimmed(said);
  for (const std::string_view word : {"lp:", "lp :", "error - ", "erreur - "}) {
    if (EqualIgnoringCase(std::string_view(reason).substr(0, word.size()), word)) {
      reason = Trimmed(std::string_view(reason).substr(word.size()));
    }
  }
  return reason;
}

// The printer's name in the print system's answers: between double quotes, or between French ones.
std::string PrinterNamed(std::string_view text) {
  for (const auto& [opening, closing] : {std::pair{"\"", "\""}, std::pair{"« ", " »"}}) {  // UTF-8
    const std::size_t open = text.find(opening);
    if (open == std::string_view::npos) continue;
    const std::size_t start = open + std::string_view(opening).size();
    const std::size_t close = text.find(closing, start);
    if (close != std::string_view::npos) return std::string(text.substr(start, close - start));
  }
  return "";
}

// The printout, in as few characters as tell it apart from the others: its time, and its number within the same
// second. Its file is named "2026-12-30_02-23-20.txt", or "..._2.txt".
std::string ShortName(std::string_view job) {
  const std::size_t day_end = job.find('_');
  if (job.size() < 19 || day_end != 10) return std::string(job.substr(0, job.rfind(".txt")));
  std::string time(job.substr(11, 8));
  std::ranges::replace(time, '-', ':');
  const std::string_view rest = job.substr(19, job.rfind(".txt") - 19);
  return rest.starts_with('_') ? time + " n° "_cp + std::string(rest.substr(1)) : time;
}

// A refusal as it is said: our own French, or the print system's words. A printer's name stands apart, since the
// bottom row may have room for only part of it, or for none.
struct Refusal {
  std::string said;
  std::string printer{};
  /// The same without the name.
  std::string nameless{};
  /// Whether the words are ours, not the print system's.
  bool ours = true;
};

// The name comes after these words, which it may hold too: "L'imprimante imprimante n'existe pas".
constexpr std::string_view kThePrinter = "L'imprimante ";

Refusal WithPrinter(const std::string& printer, std::string_view after, std::string_view nameless) {
  if (printer.empty()) return {std::string(nameless)};
  return {std::string(kThePrinter) + printer + std::string(after), printer, std::string(nameless)};
}

Refusal UsualRefusal(std::string_view reason) {
  const std::string words = WithoutCommand(Plain(reason));
  const std::string lower = [&] {
    std::string text = words;
    for (char& c : text) c = Lower(c);
    return text;
  }();
  const std::string printer = PrinterNamed(words);
  // In English, or in French when the print system speaks it.
  if (Contains(lower, "is not accepting jobs") || Contains(lower, "n'accepte pas de t")) {
    return WithPrinter(printer, " n'accepte plus de documents", "L'imprimante n'accepte plus de documents");
  }
  if (Contains(lower, "printer or class does not exist") || Contains(lower, "ou la classe n'existe pas") ||
      (Contains(lower, "not found") && Contains(lower, "destination"))) {
    return WithPrinter(printer, " n'existe pas", "Cette imprimante n'existe pas");
  }
  if (Contains(lower, "no default destination") || Contains(lower, "no system default destination") ||
      Contains(lower, "aucune destination par d")) {
    return {"Pas d'imprimante par défaut"};  // UTF-8
  }
  if (Contains(lower, "scheduler not responding") || Contains(lower, "unable to connect to server") ||
      Contains(lower, "connection refused") || Contains(lower, "ordonnanceur ne r") ||
      Contains(lower, "impossible de se connecter au serveur")) {
    return {"Le serveur d'impression ne répond pas"};  // UTF-8
  }
  // These words also come inside other answers, or in a folder's name: only the whole answer says them.
  const std::string whole = lower.ends_with('.') ? lower.substr(0, lower.size() - 1) : lower;
  constexpr std::string_view kForbidden[] = {
      "forbidden",
      "unauthorized",
      "not authorized",
      "not allowed to print",
      "client-error-forbidden",
      "client-error-not-authorized",
      "interdit",
      "non autorisé",  // UTF-8
      "impression interdite",
  };
  if (std::ranges::find(kForbidden, whole) != std::end(kForbidden))
    return {"Cet ordinateur n'a pas le droit d'imprimer"};
  return {words, "", "", false};
}

// The screen shows a letter that it lacks by its plain form, and the sentence with a capital.
Refusal ForTheScreen(const Refusal& refusal) {
  return {Capitalised(FromUtf8Plainly(refusal.said)), FromUtf8Plainly(refusal.printer),
          Capitalised(FromUtf8Plainly(refusal.nameless)), refusal.ours};
}

// The meaning is never cut: a printer's name gives way, shortened or left out. Words without a name are cut at a
// blank, which our own short sentences never need.
std::string Within(const Refusal& refusal, int room) {
  constexpr int kShortestName = 4;
  if (Length(refusal.said) <= room) return refusal.said;
  if (refusal.printer.empty()) return Fitted(refusal.said, room);
  const int name_room = room - (Length(refusal.said) - Length(refusal.printer)) - 3;
  if (name_room < kShortestName) return refusal.nameless;
  std::string said = refusal.said;
  said.replace(kThePrinter.size(), refusal.printer.size(), Left(refusal.printer, name_room) + "...");
  return said;
}

}  // namespace

std::string RefusalInFrench(std::string_view reason) { return UsualRefusal(reason).said; }

void Printer::Print(const Paper& paper) {
  try {
    Send(paper);
  } catch (const RunFailure& failure) {
    throw PrintFailure(failure);
  }
}

std::optional<PrintNews> Printer::CopyScreen(const Display& display) {
  Paper paper;
  const std::vector<std::string> rows = display.VisibleRows();
  // An empty page would come out of the printer for nothing.
  if (std::ranges::all_of(rows, [](const std::string& row) { return TrimmedRight(row).empty(); })) {
    return PrintNews{std::string(kCopyFailed) + "cet écran n'a pas de texte à imprimer"_cp, std::nullopt};
  }
  for (const std::string& row : rows) paper.PrintLine(TrimmedRight(row));
  try {
    Send(paper);
  } catch (const RunFailure& failure) {
    // What was not kept, and why: the line takes as many rows as it needs.
    const std::string line = std::string(kCopyFailed) + failure.what();
    return PrintNews{line, ToUtf8(failure.what()), line, "encore # fois", false};
  }
  return std::nullopt;
}

PrintNews Printer::Answered(const Errand& answer) {
  const std::string job = FromUtf8(answer.job);
  // The bottom row has room for the reason, cut if need be, and the printout; the error output has them whole.
  if (answer.kind == Errand::Kind::JobUnanswered) {
    return {.line = Left("L'imprimante ne répond pas : "_cp + job + " reste dans impressions.", kRow),
            .report = answer.job + kUnansweredReport,
            .cause = "L'imprimante ne répond pas"_cp,
            .several = "# documents, gardés dans impressions"_cp};
  }
  const std::string refused = answer.job + " : l'imprimante refuse ce document";
  const Refusal refusal = UsualRefusal(answer.reason);
  if (refusal.said.empty()) {
    const std::string whole = Trimmed(answer.reason).empty() ? refused : refused + " : " + answer.reason;
    return {.line = "L'imprimante a refusé le document de "_cp + ShortName(job) + ".",
            .report = whole,
            .cause = "Refus de l'imprimante"};
  }
  const std::string which = " (document de " + ShortName(job) + ")";
  const Refusal shown = ForTheScreen(refusal);
  return {.line = Within(shown, kRow - Length(which)) + which,
          .report = refused + " : " + (refusal.ours ? refusal.said + " (" + answer.reason + ")" : answer.reason),
          .cause = shown.said,
          .printer = shown.printer,
          .nameless = shown.nameless};
}

std::string PrintNews::ForSeveral(int count) const {
  std::string how_many = " (" + std::string(several) + ")";
  how_many.replace(how_many.find('#'), 1, std::to_string(count));
  return (on_one_row ? Within({cause, printer, nameless}, kRow - Length(how_many)) : cause) + how_many;
}

void Printer::Send(const Paper& paper) {
  Folder jobs = folder_.Subfolder("impressions");
  const std::string stamp = Formatted(host_.LocalTime(), "%Y-%m-%d_%H-%M-%S");
  std::string name = stamp + ".txt";
  for (int copy = 2; jobs.Exists(name); ++copy) name = stamp + '_' + std::to_string(copy) + ".txt";

  std::string text = ToUtf8(paper.Bytes());
  if (!text.ends_with('\n')) text += '\n';
  try {
    jobs.Overwrite(name, text);
  } catch (const RunFailure& failure) {
    // The teacher looks for the file in its folder, or for the folder where no file can be made.
    throw RunFailure(jobs.TakesNewFiles() ? "impressions/" + name : "impressions", failure.Cause());
  }
  host_.Spool(jobs.PathOf(name));
}

}  // namespace preau
