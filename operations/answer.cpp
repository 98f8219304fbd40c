/*
 * Reads one answer from the keyboard while an optional bar runs down at the right edge of the
 * screen. The reading loop asks the countdown for the next key; the countdown wipes a band for
 * each second gone and gives nothing once the last is wiped, which ends the loop. Keys other than
 * Enter and Escape go through the editing step, which changes the text and redraws it. The frame
 * must already be drawn, since reading only refills its inside.
 */
#include "operations/answer.h"

#include "operations/fonts.h"

namespace preau::operations {
namespace {

constexpr int kBarLeft = 620;
constexpr int kBarRight = 639;
constexpr int kPixelsPerSecond = 10;
constexpr int kTickingSeconds = 5;
constexpr double kTickHertz = 37;
constexpr int kKeysDropped = 10;

/// The bar at the right edge, which loses a band each second.
class Countdown {
 public:
  Countdown(Machine& m, int seconds) : m_(m), seconds_(seconds), start_(m.clock.Now()) {
    m.draw.FillBox({{kBarLeft, 0}, {kBarRight, kPixelsPerSecond * seconds + 1}}, kGrey);
  }

  /// Nothing once the time is over.
  std::optional<Key> NextKey(bool sound) {
    while (passed_ < seconds_) {
      // Each deadline is counted from the start, not from the last key, so typing does not stretch
      // the time. A deadline already past costs its band at once, before another key is read.
      const Seconds mark = start_ + Seconds(passed_ + 1);
      if (m_.clock.Now() < mark) {
        if (const std::optional<Key> key = m_.keyboard.WaitUntil(mark)) return key;
      }
      const int bottom = kPixelsPerSecond * ++passed_;
      m_.draw.FillBox({{kBarLeft + 1, bottom - kPixelsPerSecond + 1}, {kBarRight - 1, bottom}}, kBlack);
      // With 20 seconds the ticks run from the 15th band to the 20th.
      if (sound && seconds_ - passed_ <= kTickingSeconds) m_.speaker.StartTone(kTickHertz, kTick);
    }
    return std::nullopt;
  }

 private:
  Machine& m_;
  int seconds_;
  Seconds start_;
  int passed_ = 0;
};

void Edit(Machine& m, const AnswerBox& box, Key key, bool sound, std::string& text) {
  constexpr std::string_view kAccepted = "0123456789,.";
  const bool erases = key == Key::Backspace || AsScanCode(key) == Key::Left || AsScanCode(key) == Key::Delete;
  // On a French keyboard the key of 4 gives « ' »: the digit row counts by the digits printed on it.
  const char character = m.keyboard.AsDigit(key);
  if (!erases && !Contains(kAccepted, character)) return;
  if (erases ? text.empty() : box.IsFilledBy(text)) {
    if (sound) m.speaker.Beep();
    return;
  }
  erases ? text.pop_back() : text.push_back(character);
  box.Show(m, text);
}

}  // namespace

void AnswerBox::Draw(Machine& m) const {
  m.draw.FillBox({{170, 140}, {470, 247}}, kLightRed);
  MESSAGEL(m, " TA  REPONSE ", {170, 150}, {1, kYellow, kLightRed});
  // The two sides add up to 639, so the frame is centred whatever the length: with 6 characters on
  // 640 pixels, left_ is 203 and the frame runs from 183 to 456.
  m.draw.Box({{left_ - 20, 180}, {659 - left_, 235}}, kBlack);
}

void AnswerBox::Show(Machine& m, std::string_view text) const {
  m.draw.FillBox({{left_ - 19, 181}, {658 - left_, 234}}, kLightRed);
  MESSAGEC(m, text, {TextX(), 184}, {3, kWhite, kLightRed});
}

void ClearClock(Machine& m) { m.draw.FillBox({{kBarLeft, 0}, {kBarRight, 479}}, kBlack); }

Reply ReadTimedAnswer(Machine& m, const AnswerBox& box, std::optional<int> seconds, bool& sound) {
  std::string text;
  box.Show(m, text);
  // The old bar goes before the countdown draws a new one in the same place.
  ClearClock(m);
  std::optional<Countdown> countdown;
  if (seconds) countdown.emplace(m, *seconds);
  m.keyboard.Drop(kKeysDropped);
  while (const std::optional<Key> key = countdown ? countdown->NextKey(sound) : m.keyboard.Wait()) {
    if (key == Key::Enter) return {Reply::End::Entered, text};
    if (key == Key::Escape) return {Reply::End::Left};
    if (AsScanCode(*key) == Key::F7) sound = !sound;
    Edit(m, box, *key, sound, text);
  }
  return {Reply::End::TimeOver};
}

}  // namespace preau::operations
