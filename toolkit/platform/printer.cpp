#include "toolkit/platform/printer.h"

#include <algorithm>

#include "toolkit/platform/clock.h"
#include "toolkit/platform/text.h"

namespace preau {
namespace {

constexpr std::string_view kCopyFailed = "Copie d'écran impossible : "_cp;

// lp names itself before its reason, in some languages with a blank before the colon.
std::string WithoutCommand(const std::string& reason) {
  for (const std::string_view command : {"lp:", "lp :"}) {
    if (reason.starts_with(command)) return Trimmed(std::string_view(reason).substr(command.size()));
  }
  return reason;
}

}  // namespace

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
    return PrintNews{std::string(kCopyFailed) + failure.Cause(), failure};
  }
  return std::nullopt;
}

PrintNews Printer::Answered(const Errand& answer) {
  const std::string job = FromUtf8(answer.job);
  const std::string reason = FromUtf8(answer.reason);
  // The bottom row has room for the name and the beginning of the reason; the error output has them whole.
  constexpr int kRow = 78;
  if (answer.kind == Errand::Kind::JobUnanswered) {
    return {Left("L'imprimante ne répond pas : "_cp + job + " reste dans impressions.", kRow),
            RunFailure(job,
                       "l'imprimante ne répond pas ; ce document n'est pas imprimé, il reste dans impressions"_cp)};
  }
  const std::string refused = "l'imprimante refuse ce document";
  const std::string told = reason.empty() ? "refusée par l'imprimante"_cp : WithoutCommand(reason);
  return {Left("Impression impossible : " + job + " : " + told, kRow),
          RunFailure(job, reason.empty() ? refused : refused + " : " + reason)};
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
    // The teacher looks for the file in its folder.
    throw RunFailure("impressions/" + name, failure.Cause());
  }
  host_.Spool(jobs.PathOf(name));
}

}  // namespace preau
