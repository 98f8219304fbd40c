#include "toolkit/window/sound.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace preau {
namespace {

constexpr int kSampleRate = 44100;
constexpr Sint16 kLoudness = 2500;
constexpr Seconds kKeptOpen = 3s;

}  // namespace

void Sound::Play(double hertz, Seconds length, Seconds now) {
  if (!Open()) return;
  std::vector<Sint16> samples(static_cast<std::size_t>(length.count() * kSampleRate));
  double phase = 0;
  for (Sint16& sample : samples) {
    sample = phase < 0.5 ? kLoudness : -kLoudness;
    phase = std::fmod(phase + hertz / kSampleRate, 1);
  }
  SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size() * sizeof(Sint16)));
  silent_from_ = std::max(silent_from_, now) + length;
}

std::optional<Seconds> Sound::CloseIfIdle(Seconds now) {
  if (device_ == 0) return std::nullopt;
  if (now < silent_from_ + kKeptOpen) return silent_from_ + kKeptOpen;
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
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  missing_ = device_ == 0;
  if (!missing_) SDL_PauseAudioDevice(device_, 0);
  return !missing_;
}

}  // namespace preau
