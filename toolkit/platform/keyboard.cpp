/*
 * Waits for keys or for a time, and serves the host's errands between sleeps. `Wait` and
 * `WaitUntil` both go through `Await`, which, like `Sleep`, loops over `ServeErrands`, then
 * `Look`, then the host's own wait. What an errand came to goes to `Say`, which shows it in
 * `line_` or queues it in `next_lines_`. `Look` lays that line over a copy of the display, so the
 * program's own screen is not touched.
 */
#include "toolkit/platform/keyboard.h"

#include <algorithm>
#include <utility>

#include "toolkit/platform/font.h"
#include "toolkit/platform/speaker.h"
#include "toolkit/platform/text.h"

namespace preau {
namespace {

constexpr Seconds kLineLength = 4s;
constexpr Ink kLineInk{kPlatformWhite, kPlatformRed};

void PutGlyph(Display& shown, Cell cell, const TextCell& text) {
  const int height = shown.CellHeight();
  const auto glyph = Glyph(text.character, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < kGlyphWidth; ++x) {
      shown.Pixel({(cell.col - 1) * kGlyphWidth + x, (cell.row - 1) * height + y}) =
          IsLit(glyph[y], x) ? text.ink.fg : text.ink.bg;
    }
  }
}

// In colours of its own, over the bottom rows, as many as the text needs.
void LayLine(Display& shown, std::string_view text) {
  const int width = shown.Columns();
  std::vector<std::string> lines = Wrap(text, width - 2);
  if (Count(lines) > shown.RowCount()) lines.resize(shown.RowCount());
  // Two lines on a screen of 25 rows start at row 24.
  const int top = shown.RowCount() - Count(lines) + 1;
  for (int row = top; const std::string& line : lines) {
    const std::string cells = Left(" " + line + Blanks(width), width);
    for (int col = 1; col <= width; ++col) {
      shown.At({row, col}) = {cells[col - 1], kLineInk};
      if (shown.IsGraphics()) PutGlyph(shown, {row, col}, shown.At({row, col}));
    }
    ++row;
  }
  if (shown.caret && shown.caret->row >= top) shown.caret.reset();
}

}  // namespace

// Without a deadline the loop in `Await` ends only with a key, so there is a value to take.
Key Keyboard::Wait(Stir stir) { return Await(std::nullopt, stir).value(); }

std::optional<Key> Keyboard::WaitUntil(Seconds deadline, Stir stir) { return Await(deadline, stir); }

void Keyboard::Sleep(Seconds until) {
  // An errand or the end of the line can wake the host early, so the sleep is taken up again until
  // the time is reached.
  do {
    ServeErrands();
    host_.Sleep(Look(), Until(until));
  } while (host_.Now() < until);
}

std::optional<Key> Keyboard::TakePending() {
  // A key left by `Pause` was taken before those in the host's buffer, so it goes first, with the
  // digit saved beside it.
  if (unread_) {
    last_digit_ = unread_digit_;
    return std::exchange(unread_, std::nullopt);
  }
  return Taken(host_.TakeKey());
}

std::optional<Key> Keyboard::Taken(std::optional<Key> key) {
  last_digit_ = key ? host_.DigitOfLastKey() : std::nullopt;
  return key;
}

void Keyboard::Drop(int count) {
  for (int i = 0; i < count; ++i) TakePending();
}

void Keyboard::DropAll() {
  while (TakePending()) continue;
}

std::optional<Key> Keyboard::Await(std::optional<Seconds> deadline, Stir stir) {
  if (unread_) {
    last_digit_ = unread_digit_;
    return std::exchange(unread_, std::nullopt);
  }
  const Seconds start = host_.Now();
  std::optional<Key> key;
  do {
    ServeErrands();
    // The wait is cut short when the line must go: with a deadline at 10 s and a line ending at 6
    // s, it wakes at 6 s, clears the line and waits again.
    const std::optional<Seconds> until = line_ ? std::optional(Until(deadline.value_or(line_->end))) : deadline;
    key = host_.AwaitKey(Look(), until);
  } while (!key && (!deadline || host_.Now() < *deadline));
  // Part of a tick is dropped: 2.9 ticks count as 2. A key kept by `Pause` returned earlier and
  // stirs nothing.
  if (stir == Stir::Yes) random_.Skip(static_cast<std::uint64_t>((host_.Now() - start) / kTick));
  return Taken(key);
}

// The copy is of the screen as it is now, whatever the program is doing; only the person who pressed the key, or
// who printed, is told how it went, and the program goes on, keys and clock included.
void Keyboard::ServeErrands() {
  while (const std::optional<Errand> errand = host_.TakeErrand()) {
    if (errand->kind == Errand::Kind::CopyScreen) {
      if (const std::optional<PrintNews> news = printer_.CopyScreen(display_)) Say(*news);
    } else {
      Say(Printer::Answered(*errand), errand->program);
    }
  }
  if (line_ && host_.Now() >= line_->end) {
    line_.reset();
    if (!next_lines_.empty()) {
      const Waiting& next = next_lines_.front();
      // The text is taken before `pop_front`, because `next` refers to the front of the queue.
      ShowLine(next.count == 1 ? next.news.line : next.news.ForSeveral(next.count));
      next_lines_.pop_front();
    }
  }
}

void Keyboard::Say(const PrintNews& news, std::string_view program) {
  if (news.report) host_.ReportUtf8(*news.report, program);
  if (line_) {
    const auto same =
        std::ranges::find(next_lines_, news.cause, [](const Waiting& waiting) { return waiting.news.cause; });
    // News without a cause is never merged. Three of one cause that come while a line is up make
    // one entry with a count of 3.
    if (news.cause.empty() || same == next_lines_.end()) {
      next_lines_.push_back({news});
    } else {
      ++same->count;
    }
  } else {
    ShowLine(news.line);
  }
}

void Keyboard::ShowLine(std::string text) {
  host_.StartTone(Speaker::kBeepHertz, 4 * kTick);
  // The time runs from the moment of showing, so a line that waited in the queue still gets its
  // full length.
  line_ = {std::move(text), host_.Now() + kLineLength};
}

const Display& Keyboard::Look() {
  if (!line_) return display_;
  shown_ = display_;
  LayLine(shown_, line_->text);
  return shown_;
}

}  // namespace preau
