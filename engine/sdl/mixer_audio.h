#pragma once
// Music and effects through SDL2_mixer. Without an audio device it logs one
// line and stays silent, so the game runs on regardless.
#include <SDL_mixer.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/audio.h"

namespace engine::sdl {

class MixerAudioOutput final : public AudioOutput {
 public:
  static constexpr int kChannels = 32;

  MixerAudioOutput();
  ~MixerAudioOutput() override;
  MixerAudioOutput(const MixerAudioOutput&) = delete;
  MixerAudioOutput& operator=(const MixerAudioOutput&) = delete;

  // Whether a device is open (false: every call is a silent no-op).
  bool isOpen() const { return open_; }

  void playMusic(const std::string& fullPath, bool loop) override;
  void stopMusic() override;
  // SDL_mixer cannot change pitch: effects always play at their own pitch.
  // Pan runs from -1 (left) to 1 (right); gain 0..1 becomes the channel volume.
  void playEffect(unsigned id, const std::string& fullPath, bool loop, float pitch, float pan,
                  float gain) override;
  void stopEffect(unsigned id) override;
  void stopAllEffects() override;

  size_t cachedEffects() const { return chunks_.size(); }

  // For the end of the process: every sound stops and is freed, but the device is left open
  // for the system to close as the process ends; the output is silent from now on, and its
  // destructor closes nothing. Closing the device waits on SDL's audio threads (two buffers'
  // drain in each of two places, and the sound-card watcher's last look at the cards): from
  // a tenth of a second to well over a second, with the window already gone.
  void leaveDeviceToTheSystem();

 private:
  Mix_Chunk* chunk(const std::string& fullPath);
  void freeSounds();

  bool open_ = false;
  bool ownsAudioSubsystem_ = false;
  bool pitchNoted_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;  // null entries: files that failed
  std::string musicPath_;
  Mix_Music* music_ = nullptr;
  std::vector<unsigned> channelOwner_;  // effect id playing on each channel
};

}  // namespace engine::sdl
