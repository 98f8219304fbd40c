#include "toolkit/platform/printer.h"

#include <algorithm>
#include <filesystem>

#include "toolkit/platform/clock.h"
#include "toolkit/platform/text.h"

namespace preau {
namespace {

constexpr std::string_view kCopyFailed = "Copie d'écran impossible : "_cp;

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

PrintNews Printer::Refused(const std::string& path) {
  const RunFailure failure(FromUtf8(std::filesystem::path(path).filename().string()),
                           "l'imprimante refuse ce document");
  return {"Impression impossible : " + failure.Cause(), failure};
}

void Printer::Send(const Paper& paper) {
  Folder jobs = folder_.Subfolder("impressions");
  const std::string stamp = Formatted(host_.LocalTime(), "%Y-%m-%d_%H-%M-%S");
  std::string name = stamp + ".txt";
  for (int copy = 2; jobs.Exists(name); ++copy) name = stamp + '_' + std::to_string(copy) + ".txt";

  std::string text = ToUtf8(paper.Bytes());
  if (!text.ends_with('\n')) text += '\n';
  jobs.Overwrite(name, text);
  host_.Spool(jobs.PathOf(name));
}

}  // namespace preau
