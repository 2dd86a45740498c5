/*
 * Plays one music track and up to kChannels effects at once through SDL_mixer, with open_ as the
 * gate that turns playing and stopping into no-ops. Effects are loaded on first use and cached by
 * path, while only the latest music file is held. channelOwner_ links the caller's effect ids to
 * mixer channels: playEffect writes an entry and stopEffect searches for it.
 */
#include "mixer_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine::sdl {
namespace {
constexpr const char* kTag = "audio";
}

MixerAudioOutput::MixerAudioOutput() {
  // The subsystem is shut down again only if it was started here, so audio that other code had
  // already initialised keeps running.
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      platformLog(LogPriority::Warn, kTag, "no audio device (%s): running silent", SDL_GetError());
      return;
    }
    ownsAudioSubsystem_ = true;
  }
  Mix_Init(MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    platformLog(LogPriority::Warn, kTag, "no audio device (%s): running silent", Mix_GetError());
    Mix_Quit();
    if (ownsAudioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsAudioSubsystem_ = false;
    return;
  }
  Mix_AllocateChannels(kChannels);
  channelOwner_.assign(kChannels, 0);
  open_ = true;
}

MixerAudioOutput::~MixerAudioOutput() {
  if (!open_) return;
  freeSounds();
  Mix_CloseAudio();
  Mix_Quit();
  if (ownsAudioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioOutput::freeSounds() {
  // Playback halts before anything is freed, because channels play straight from the chunks'
  // memory.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  music_ = nullptr;
  musicPath_.clear();
  for (auto& [path, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  chunks_.clear();
  std::fill(channelOwner_.begin(), channelOwner_.end(), 0u);
}

void MixerAudioOutput::leaveDeviceToTheSystem() {
  if (!open_) return;
  freeSounds();
  open_ = false;
  ownsAudioSubsystem_ = false;
}

void MixerAudioOutput::playMusic(const std::string& fullPath, bool loop) {
  if (!open_ || fullPath.empty()) return;
  if (fullPath == musicPath_ && !music_) return;  // failed before, and said so then
  if (fullPath != musicPath_) {
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = Mix_LoadMUS(fullPath.c_str());
    // Stored even when the load failed: this path with a null music_ marks the file as tried, so
    // asking for it again neither reloads nor logs.
    musicPath_ = fullPath;
    if (!music_) {
      platformLog(LogPriority::Error, kTag, "cannot play music \"%s\": %s", fullPath.c_str(),
                  Mix_GetError());
      return;
    }
  }
  Mix_PlayMusic(music_, loop ? -1 : 1);
}

void MixerAudioOutput::stopMusic() {
  if (open_) Mix_HaltMusic();
}

Mix_Chunk* MixerAudioOutput::chunk(const std::string& fullPath) {
  auto it = chunks_.find(fullPath);
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* c = Mix_LoadWAV(fullPath.c_str());
  if (!c)
    platformLog(LogPriority::Error, kTag, "cannot play effect \"%s\": %s", fullPath.c_str(),
                Mix_GetError());
  // A failed load is cached as null too, so a missing file is read and logged once however often
  // it is played.
  chunks_.emplace(fullPath, c);
  return c;
}

void MixerAudioOutput::playEffect(unsigned id, const std::string& fullPath, bool loop, float pitch,
                                  float pan, float gain) {
  if (!open_ || fullPath.empty()) return;
  if (pitch != 1.0f && !pitchNoted_) {
    pitchNoted_ = true;
    platformLog(LogPriority::Info, kTag, "effect pitch is not supported: playing at pitch 1");
  }
  Mix_Chunk* c = chunk(fullPath);
  if (!c) return;
  // Here the count is of repeats after the first play, so 0 plays once, where Mix_PlayMusic takes
  // 1 for that; -1 loops forever in both. Channel -1 picks a free channel.
  int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
  if (channel < 0 || channel >= int(channelOwner_.size())) return;  // all channels busy
  channelOwner_[size_t(channel)] = id;
  Mix_Volume(channel, int(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  float p = std::clamp(pan, -1.0f, 1.0f);
  // Panning only lowers the far side: pan 0 gives 255 on both, and pan 0.5 gives left 128 and
  // right 255.
  auto left = Uint8(std::lround(255 * std::min(1.0f, 1.0f - p)));
  auto right = Uint8(std::lround(255 * std::min(1.0f, 1.0f + p)));
  Mix_SetPanning(channel, left, right);
}

void MixerAudioOutput::stopEffect(unsigned id) {
  // Id 0 marks a channel without an owner, so it cannot name an effect to stop.
  if (!open_ || id == 0) return;
  for (size_t ch = 0; ch < channelOwner_.size(); ++ch) {
    if (channelOwner_[ch] != id) continue;
    // A channel that finished may since carry another effect: only halt our own.
    Mix_HaltChannel(int(ch));
    channelOwner_[ch] = 0;
  }
}

void MixerAudioOutput::stopAllEffects() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  std::fill(channelOwner_.begin(), channelOwner_.end(), 0u);
}

}  // namespace engine::sdl
