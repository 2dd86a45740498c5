#pragma once
// Synthesised placeholder sounds: short distinct tones and noises, a looping
// snip for the scissors and a gentle looping tune for the music.
#include <cstdint>
#include <string>
#include <vector>

#include "manifest.h"

namespace placeholders {

constexpr int kSampleRate = 22050;

struct Pcm {
  int rate = kSampleRate;
  std::vector<float> samples;  // mono, -1..1
};

// Renders the sound's recipe. Loops and music are rendered circularly, so
// the end runs into the start without a click. False for an unknown recipe.
bool synthesize(const Sound& sound, Pcm& out, std::string* error);

// The recipe used for a voice callout when no speech synthesiser is present.
Sound fallbackForVoice(const Sound& voice);

// 16-bit mono PCM WAV file contents.
std::vector<uint8_t> wavBytes(const Pcm& pcm);

std::vector<std::string> soundRecipes();

}  // namespace placeholders
