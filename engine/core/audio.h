#pragma once
// Music and sound effects. The game talks to AudioSystem; it hands every call
// to an observer (the trace) as it comes, keeps the latest ones for tests to
// read back, and forwards it to an output, if one is set.
#include <functional>
#include <map>
#include <string>

#include "recent_events.h"

namespace engine {

class ResourceLocator;

struct AudioEvent {
  enum class Kind { Music, MusicStop, Effect, EffectLoop, EffectStop, EffectStopAll };
  Kind kind;
  std::string path;  // for EffectStop: the effect's path, empty when the id plays nothing
  unsigned id = 0;
};

// A device that makes sound (SDL_mixer on the desktop); none when headless.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual void playMusic(const std::string& fullPath, bool loop) = 0;
  virtual void stopMusic() = 0;
  virtual void playEffect(unsigned id, const std::string& fullPath, bool loop, float pitch,
                          float pan, float gain) = 0;
  virtual void stopEffect(unsigned id) = 0;
  virtual void stopAllEffects() = 0;
};

// Why a file cannot be a sound (empty, or no known format at its start);
// empty when it may be one. Only the first bytes are read.
std::string soundFileProblem(const std::string& fullPath);

class AudioSystem {
 public:
  // Events kept for reading back: more than the longest test reads (the
  // whole road, three times over, makes about 2,400).
  static constexpr size_t kKeptEvents = 4096;

  explicit AudioSystem(ResourceLocator& locator) : locator_(locator) {}
  void setOutput(AudioOutput* output) { output_ = output; }
  void setObserver(std::function<void(const AudioEvent&)> observer) {
    observer_ = std::move(observer);
  }

  // Background music: looped by default; stopping keeps the data loaded.
  void playBackgroundMusic(const std::string& path, bool loop = true);
  void stopBackgroundMusic(bool releaseData = false);
  bool isBackgroundMusicPlaying() const { return musicPlaying_; }
  const std::string& backgroundMusic() const { return music_; }

  // Returns an id for stopEffect (never 0). A missing or corrupt file is logged
  // the first time it is asked for and plays nothing; the call is recorded all the same.
  unsigned playEffect(const std::string& path, bool loop = false, float pitch = 1.0f,
                      float pan = 0.0f, float gain = 1.0f);
  // Stops that one effect; other effects play on. An id already stopped, or
  // never returned, stops nothing.
  void stopEffect(unsigned id);
  void stopAllEffects();
  // The path of the effect that id started, while it may still be playing;
  // empty once stopped. One-shot effects are remembered for a while only.
  std::string effectPath(unsigned id) const;

  // The latest calls, at most keptEvents() of them (events().recorded() counts all).
  const RecentEvents<AudioEvent>& events() const { return events_; }
  void clearEvents() { events_.clear(); }
  // How many of the latest calls events() keeps; 0 keeps none, for a program
  // whose observer takes every call as it comes.
  void keepEvents(size_t latest) { events_.setCapacity(latest); }
  size_t keptEvents() const { return events_.capacity(); }

 private:
  void record(AudioEvent e);
  std::string resolve(const std::string& path);

  ResourceLocator& locator_;
  AudioOutput* output_ = nullptr;
  std::function<void(const AudioEvent&)> observer_;
  RecentEvents<AudioEvent> events_{kKeptEvents};
  std::map<std::string, std::string> resolved_;  // empty: missing or not a sound
  struct StartedEffect {
    std::string path;
    bool loop;
  };
  // By id, so by age. Loops are kept until stopped; of the one-shot effects
  // (over in seconds) only the latest few.
  std::map<unsigned, StartedEffect> started_;
  size_t oneShots_ = 0;
  std::string music_;
  bool musicPlaying_ = false;
  unsigned nextId_ = 1;
};

}  // namespace engine
