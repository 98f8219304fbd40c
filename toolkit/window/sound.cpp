/*
 * Plays square waves through an SDL audio device that is opened on demand and closed again after a
 * silence. Play computes a whole tone and queues it, so it returns before the tone is heard. The
 * end of the queued sound is kept in silent_from_, from which CloseIfIdle works out when the
 * device may go. A failed opening is remembered in missing_, and later calls then return at once
 * without trying again.
 */
#include "toolkit/window/sound.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace preau {
namespace {

constexpr int kSampleRate = 44100;
constexpr Sint16 kLoudness = 2500;
constexpr Seconds kKeptOpen = 3s;

// The sound libraries write lines of their own on the error output when they look for a device, several on a
// computer that has none: they would bury the lines that the teacher is sent to read.
class QuietErrorOutput {
 public:
  QuietErrorOutput() : kept_(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (kept_ >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    if (nowhere >= 0) close(nowhere);
  }
  QuietErrorOutput(const QuietErrorOutput&) = delete;
  QuietErrorOutput& operator=(const QuietErrorOutput&) = delete;
  // A negative kept_ means that nothing was redirected, so there is nothing to put back.
  ~QuietErrorOutput() {
    if (kept_ < 0) return;
    dup2(kept_, STDERR_FILENO);
    close(kept_);
  }

 private:
  int kept_;
};

}  // namespace

bool Sound::Play(double hertz, Seconds length, Seconds now) {
  if (!Open()) return false;
  std::vector<Sint16> samples(static_cast<std::size_t>(length.count() * kSampleRate));
  double phase = 0;
  for (Sint16& sample : samples) {
    // The phase is the fraction of a period gone by: at 441 Hz it grows by 0.01 a sample, which
    // gives 50 samples high, then 50 low.
    sample = phase < 0.5 ? kLoudness : -kLoudness;
    phase = std::fmod(phase + hertz / kSampleRate, 1);
  }
  SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size() * sizeof(Sint16)));
  // A tone queued during another starts after it: with silence due at 10.0 s, 0.2 s more asked for
  // at 9.5 s ends at 10.2 s.
  silent_from_ = std::max(silent_from_, now) + length;
  return true;
}

std::optional<Seconds> Sound::CloseIfIdle(Seconds now) {
  if (device_ == 0) return std::nullopt;
  if (now < silent_from_ + kKeptOpen) return silent_from_ + kKeptOpen;
  const QuietErrorOutput quiet;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  device_ = 0;
  return std::nullopt;
}

bool Sound::Open() {
  if (device_ != 0 || missing_) return !missing_;
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 512;
  {
    const QuietErrorOutput quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  }
  missing_ = device_ == 0;
  if (missing_) why_missing_ = SDL_GetError();
  // SDL opens a device paused.
  if (!missing_) SDL_PauseAudioDevice(device_, 0);
  return !missing_;
}

}  // namespace preau
