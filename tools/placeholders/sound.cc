/*
 * Builds sounds from sine sweeps, decaying notes and filtered noise, looked up by recipe name in
 * one table. synthesize sizes and clears the buffer, seeds a random generator from the sound's
 * path, lets the recipe add its voices through a Mixer, then scales the sum to a fixed peak. Since
 * voices are summed without limits, that last scaling is what sets the level. wavBytes turns the
 * finished floats into a file image, and fallbackForVoice makes a chime request that goes through
 * the same path.
 */
#include "sound.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <random>

namespace placeholders {
namespace {

constexpr float kPi = 3.14159265f;

// Equal temperament around note 69 = 440 Hz: twelve steps up doubles the pitch, so 81 gives 880 Hz
// and 57 gives 220 Hz.
float midiHz(float note) { return 440.f * std::pow(2.f, (note - 69.f) / 12.f); }

// Adds into a buffer; for loops the index wraps so tails continue at the start.
struct Mixer {
  std::vector<float>& buf;
  bool circular;
  // Without wrapping, samples outside the buffer are dropped, so a recipe may let a tail run past
  // the end.
  void add(long i, float v) {
    const long n = static_cast<long>(buf.size());
    if (circular) {
      i %= n;
      // The remainder keeps the sign of i in C++, so -1 has to be moved up to n - 1.
      if (i < 0) i += n;
    } else if (i < 0 || i >= n) {
      return;
    }
    buf[static_cast<size_t>(i)] += v;
  }
};

// Two-pole resonant band-pass (constant peak gain), enough to colour noise.
struct BandPass {
  // x1, x2 and y1, y2 are the last two inputs and outputs. The b1 coefficient of this filter is
  // zero and is left out.
  float a1, a2, b0, b2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  BandPass(float hz, float q) {
    const float w = 2 * kPi * hz / kSampleRate;
    // A larger q makes alpha smaller and the band narrower. Everything is divided by a0 here so
    // the per-sample step needs no division.
    const float alpha = std::sin(w) / (2 * q);
    const float a0 = 1 + alpha;
    b0 = alpha / a0;
    b2 = -alpha / a0;
    a1 = -2 * std::cos(w) / a0;
    a2 = (1 - alpha) / a0;
  }
  // Each call advances the filter's memory, so one BandPass serves one stream of samples, in
  // order. The older value must be shifted before the newer one is overwritten.
  float operator()(float x) {
    const float y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// The fraction is cut off: 0.5 s is 11025 samples.
long samplesOf(float seconds) { return static_cast<long>(seconds * kSampleRate); }

// A plucked bell-ish note: fundamental plus a soft inharmonic partial.
void bell(Mixer& m, float start, float hz, float dur, float gain) {
  const long s0 = samplesOf(start), n = samplesOf(dur);
  for (long i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    // The 4 ms ramp avoids a click at the start. The decay is scaled by dur, so any length ends at
    // exp(-5), below one percent; the upper partial fades faster still.
    const float env = std::min(1.f, t / 0.004f) * std::exp(-t * 5.f / dur);
    const float v = std::sin(2 * kPi * hz * t) +
                    0.35f * std::sin(2 * kPi * hz * 2.76f * t) * std::exp(-t * 12.f / dur);
    m.add(s0 + i, gain * env * v);
  }
}

// A soft tone: sine with a little second harmonic, gentle attack and release.
void softNote(Mixer& m, float start, float hz, float dur, float gain, float harmonic = 0.25f) {
  // The extra 0.35 s leaves room for the release after dur, which falls to exp(-4.9) by then. In a
  // circular mix that tail lands at the start of the loop.
  const long s0 = samplesOf(start), n = samplesOf(dur + 0.35f);
  for (long i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    float env = std::min(1.f, t / 0.02f) * std::exp(-t * 1.6f);
    if (t > dur) env *= std::exp(-(t - dur) * 14.f);
    const float ph = 2 * kPi * hz * t;
    m.add(s0 + i, gain * env * (std::sin(ph) + harmonic * std::sin(2 * ph)));
  }
}

// Glides by equal ratios, not equal steps, so both frequencies must be above zero. Halfway from
// 400 to 1600 Hz the tone is at 800 Hz.
void sweep(Mixer& m, float start, float dur, float hz0, float hz1, float gain, float decay) {
  const long s0 = samplesOf(start), n = samplesOf(dur);
  float phase = 0;
  for (long i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    const float k = t / dur;
    const float hz = hz0 * std::pow(hz1 / hz0, k);
    // Phase is summed sample by sample because the frequency changes; computing it from hz * t
    // would give the wrong pitch during the glide.
    phase += 2 * kPi * hz / kSampleRate;
    const float env = std::min(1.f, t / 0.005f) * std::exp(-t * decay);
    m.add(s0 + i, gain * env * std::sin(phase));
  }
}

// White noise through a band-pass, shaped by attack and decay. The last factor fades the final 10
// ms so the cut is not heard. attack is a divisor and must not be zero. The shared rng makes
// successive bursts differ, and the order of calls affects the result.
void noiseBurst(Mixer& m, std::minstd_rand& rng, float start, float dur, float hz, float q,
                float gain, float attack, float decay) {
  std::uniform_real_distribution<float> u(-1, 1);
  BandPass bp(hz, q);
  const long s0 = samplesOf(start), n = samplesOf(dur);
  for (long i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    const float env =
        std::min(1.f, t / attack) * std::exp(-t * decay) * std::min(1.f, (dur - t) / 0.01f);
    m.add(s0 + i, gain * env * bp(u(rng)));
  }
}

void normalise(std::vector<float>& buf, float peak) {
  float mx = 0;
  for (float v : buf) mx = std::max(mx, std::abs(v));
  // A silent buffer is left alone, since there is no peak to divide by. Otherwise quiet mixes are
  // raised as well as loud ones lowered.
  if (mx <= 0) return;
  for (float& v : buf) v *= peak / mx;
}

// Recipes: (sound, buffer) -> fills the buffer; the buffer's length is set first.
using Recipe = std::function<void(const Sound&, std::vector<float>&, std::minstd_rand&)>;

struct RecipeInfo {
  // Default length, used when the sound has no dur parameter.
  float seconds;
  bool circular;
  Recipe render;
};

// Built once, on first use. The map is ordered by name, which is also the order soundRecipes
// reports.
const std::map<std::string, RecipeInfo>& recipes() {
  static const std::map<std::string, RecipeInfo> r = {
      {"click",
       {0.09f, false,
        [](const Sound& s, std::vector<float>& b, std::minstd_rand& rng) {
          Mixer m{b, false};
          const float f = s.params.number("freq", 1500);
          sweep(m, 0, 0.07f, f, f * 0.7f, 0.8f, 60);
          noiseBurst(m, rng, 0, 0.02f, 4000, 1.5f, 0.5f, 0.001f, 200);
        }}},
      {"sparkle",
       {0.9f, false,
        [](const Sound& s, std::vector<float>& b, std::minstd_rand&) {
          Mixer m{b, false};
          const float base = s.params.number("note", 84);
          // Semitone steps of a major chord over two octaves. The sixth note starts at 0.3 s and
          // ends at 0.8 s, inside the 0.9 s buffer.
          const float steps[] = {0, 4, 7, 12, 16, 19};
          for (int i = 0; i < 6; ++i) bell(m, i * 0.06f, midiHz(base + steps[i]), 0.5f, 0.35f);
        }}},
      {"chime",
       {0.8f, false,
        [](const Sound& s, std::vector<float>& b, std::minstd_rand& rng) {
          Mixer m{b, false};
          const float f = s.params.number("freq", 700);
          sweep(m, 0, 0.45f, f, f * 3, 0.4f, 4);
          for (int i = 0; i < 5; ++i) {
            // The factor runs from 3 to 5.475, so the bells ring at or above the f * 3 where the
            // sweep ends.
            bell(m, 0.1f + 0.09f * i, f * (3.f + (rng() % 100) / 40.f), 0.4f, 0.18f);
          }
        }}},
      {"splat",
       {1.0f, false,
        [](const Sound&, std::vector<float>& b, std::minstd_rand& rng) {
          Mixer m{b, false};
          sweep(m, 0, 0.55f, 1300, 180, 0.5f, 1.5f);
          // The falling tone lasts 0.55 s; the noise and the low thump both start at that moment
          // as the impact.
          noiseBurst(m, rng, 0.55f, 0.4f, 500, 0.8f, 1.0f, 0.004f, 12);
          sweep(m, 0.55f, 0.2f, 160, 60, 0.6f, 14);
        }}},
      {"brush",
       {0.32f, false,
        [](const Sound&, std::vector<float>& b, std::minstd_rand& rng) {
          Mixer m{b, false};
          noiseBurst(m, rng, 0, 0.3f, 2500, 0.7f, 1.0f, 0.08f, 6);
          noiseBurst(m, rng, 0, 0.3f, 6000, 1.0f, 0.5f, 0.05f, 9);
        }}},
      {"water",
       {1.5f, false,
        [](const Sound&, std::vector<float>& b, std::minstd_rand& rng) {
          Mixer m{b, false};
          noiseBurst(m, rng, 0, 1.5f, 1800, 0.5f, 0.8f, 0.15f, 0.8f);
          for (int i = 0; i < 14; ++i) {
            // Starts lie between 0 and 1.299 s, so each 50 ms drip ends before the 1.5 s default
            // length.
            const float t = (rng() % 1300) / 1000.f;
            sweep(m, t, 0.05f, 900 + rng() % 900, 2200, 0.12f, 60);
          }
        }}},
      {"spray",
       {0.5f, false,
        [](const Sound&, std::vector<float>& b, std::minstd_rand& rng) {
          Mixer m{b, false};
          noiseBurst(m, rng, 0, 0.48f, 7000, 0.9f, 1.0f, 0.02f, 3);
        }}},
      {"bubbles",
       {0.45f, false,
        [](const Sound&, std::vector<float>& b, std::minstd_rand& rng) {
          Mixer m{b, false};
          for (int i = 0; i < 5; ++i) {
            const float t = i * 0.07f + (rng() % 30) / 1000.f;
            const float f = 350.f + rng() % 300;
            sweep(m, t, 0.06f, f, f * 2.6f, 0.4f, 30);
          }
        }}},
      {"pop",
       {0.16f, false,
        [](const Sound&, std::vector<float>& b, std::minstd_rand& rng) {
          Mixer m{b, false};
          sweep(m, 0, 0.1f, 1100, 260, 0.8f, 30);
          noiseBurst(m, rng, 0, 0.015f, 3000, 1.2f, 0.4f, 0.001f, 300);
        }}},
      // Two snips per 0.4 s, in step with the scissors' two pictures. Several
      // cycles per file, so the encoder's padding gap comes round less often.
      {"snip",
       {1.6f, true,
        [](const Sound&, std::vector<float>& b, std::minstd_rand& rng) {
          Mixer m{b, true};
          // Counted from the buffer, so dur= changes the number of snips: 1.6 s gives 8. Adding
          // 0.5 rounds, because the division may fall just short of a whole number.
          const int snips = static_cast<int>(b.size() / (0.2f * kSampleRate) + 0.5f);
          for (int k = 0; k < snips; ++k) {
            const float t = 0.2f * k;
            noiseBurst(m, rng, t, 0.05f, 3500, 2.5f, 1.0f, 0.001f, 80);
            sweep(m, t + 0.005f, 0.06f, 5200, 4200, 0.25f, 70);
          }
        }}},
      // Eight bars at 120 beats a minute over C, A minor, F and G.
      {"melody",
       {16.f, true,
        [](const Sound&, std::vector<float>& b, std::minstd_rand&) {
          Mixer m{b, true};
          // Half a second per beat: 32 beats fill the 16 s buffer. Times and lengths in the tune
          // are in beats, pitches are MIDI notes.
          const float beat = 0.5f;
          struct N {
            float at, len, note;
          };
          const N tune[] = {
              {0, 1, 76},      {1, 1, 79},  {2, 1, 81},  {3, 1, 79},     {4, 1.5f, 76},
              {5.5f, .5f, 74}, {6, 2, 72},  {8, 1, 77},  {9, 1, 81},     {10, 1, 84},
              {11, 1, 81},     {12, 2, 79}, {14, 1, 74}, {15, 1, 76},    {16, 1, 76},
              {17, 1, 79},     {18, 1, 84}, {19, 1, 83}, {20, 1.5f, 81}, {21.5f, .5f, 79},
              {22, 2, 76},     {24, 1, 77}, {25, 1, 76}, {26, 1, 74},    {27, 1, 77},
              {28, 1, 76},     {29, 1, 74}, {30, 2, 72},
          };
          for (const N& n : tune) softNote(m, n.at * beat, midiHz(n.note), n.len * beat, 0.32f);
          const float chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
          for (int bar = 0; bar < 8; ++bar) {
            // Four chords over eight bars, so the sequence plays twice. The root sounds an octave
            // lower through the bar, the full chord on its first and third beats.
            const float* c = chords[bar % 4];
            softNote(m, bar * 4 * beat, midiHz(c[0] - 12), 3.6f * beat, 0.22f, 0.1f);
            for (int beatInBar = 0; beatInBar < 4; beatInBar += 2) {
              for (int k = 0; k < 3; ++k) {
                softNote(m, (bar * 4 + beatInBar) * beat, midiHz(c[k]), 1.8f * beat, 0.07f, 0);
              }
            }
          }
        }}},
  };
  return r;
}

// A fixed hash, so seeds and pitches stay the same from run to run. The multiplication is meant to
// wrap, which unsigned arithmetic allows.
uint64_t seedOf(const std::string& s) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
  return h;
}

}  // namespace

bool synthesize(const Sound& sound, Pcm& out, std::string* error) {
  const auto& all = recipes();
  auto it = all.find(sound.recipe);
  if (it == all.end()) {
    if (error) *error = "unknown sound recipe \"" + sound.recipe + "\"";
    return false;
  }
  const RecipeInfo& info = it->second;
  const float seconds = sound.params.number("dur", info.seconds);
  out.rate = kSampleRate;
  // Clears samples left from an earlier call. The length must be set before rendering because
  // recipes may read it.
  out.samples.assign(static_cast<size_t>(seconds * kSampleRate), 0.f);
  // Each path gets its own repeatable noise; setting the lowest bit keeps the seed from being
  // zero.
  std::minstd_rand rng(static_cast<std::minstd_rand::result_type>(seedOf(sound.path) | 1));
  info.render(sound, out.samples, rng);
  const float peak = sound.kind == Sound::Kind::kMusic ? 0.5f : 0.8f;
  normalise(out.samples, peak * sound.params.number("gain", 1));
  return true;
}

// Keeps the path, so the result still belongs to the same sound, but drops the voice's own
// parameters so none of them reaches the chime. Its freq ends up between 400 and 899.
Sound fallbackForVoice(const Sound& voice) {
  Sound s = voice;
  s.kind = Sound::Kind::kEffect;
  s.recipe = "chime";
  s.params = Params();
  // A different pitch per callout, so they can still be told apart.
  s.params.add("freq", std::to_string(400 + static_cast<int>(seedOf(voice.path) % 500)));
  return s;
}

std::vector<uint8_t> wavBytes(const Pcm& pcm) {
  std::vector<uint8_t> b;
  b.reserve(44 + pcm.samples.size() * 2);
  // Writes the low byte first whatever the host's byte order, as WAV requires.
  auto put = [&](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(t[i]));
  };
  const uint32_t dataSize = static_cast<uint32_t>(pcm.samples.size() * 2);
  tag("RIFF");
  // The RIFF size leaves out its own first 8 bytes: 44 bytes of header less 8 is 36.
  put(36 + dataSize, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // mono
  put(static_cast<uint32_t>(pcm.rate), 4);
  put(static_cast<uint32_t>(pcm.rate * 2), 4);
  put(2, 2);
  put(16, 2);
  tag("data");
  put(dataSize, 4);
  for (float v : pcm.samples) {
    // A gain above 1.25 can lift an effect past full scale; clamping first turns that into
    // clipping instead of integer wraparound.
    const int s = static_cast<int>(std::lround(std::clamp(v, -1.f, 1.f) * 32767.f));
    put(static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(s))), 2);
  }
  return b;
}

std::vector<std::string> soundRecipes() {
  std::vector<std::string> out;
  for (const auto& [k, v] : recipes()) out.push_back(k);
  return out;
}

}  // namespace placeholders
