#include "toolkit/platform/printer.h"

#include "toolkit/platform/failure.h"
#include "toolkit/platform/text.h"

namespace preau {

void Printer::Print(const Paper& paper) {
  try {
    Send(paper);
  } catch (const RunFailure& failure) {
    throw PrintFailure(failure);
  }
}

void Printer::Send(const Paper& paper) {
  Folder jobs = folder_.Subfolder("impressions");
  const std::string stamp = clock_.Formatted("%Y-%m-%d_%H-%M-%S");
  std::string name = stamp + ".txt";
  for (int copy = 2; jobs.Exists(name); ++copy) name = stamp + '_' + std::to_string(copy) + ".txt";

  std::string text = ToUtf8(paper.Bytes());
  if (!text.ends_with('\n')) text += '\n';
  jobs.Overwrite(name, text);
  if (!host_.Spool(jobs.PathOf(name))) throw RunFailure(name, "l'imprimante refuse ce document");
}

void Printer::CopyScreen(const Display& display) {
  Paper paper;
  for (const std::string& row : display.VisibleRows()) paper.PrintLine(TrimmedRight(row));
  Print(paper);
}

}  // namespace preau
