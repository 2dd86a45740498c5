#include "audio.h"

#include "log.h"
#include "texture_cache.h"

namespace engine {

std::string AudioSystem::resolve(const std::string& path) {
  auto full = locator_.resolve(path);
  if (!full) {
    platformLog(LogPriority::Error, "engine", "missing sound \"%s\": playing nothing",
                path.c_str());
    return {};
  }
  return *full;
}

void AudioSystem::record(AudioEvent e) {
  if (observer_) observer_(e);
  events_.push_back(std::move(e));
}

void AudioSystem::playBackgroundMusic(const std::string& path, bool loop) {
  music_ = path;
  musicPlaying_ = true;
  record({AudioEvent::Kind::Music, path, 0});
  std::string full = resolve(path);
  if (output_ && !full.empty()) output_->playMusic(full, loop);
}

void AudioSystem::stopBackgroundMusic(bool /*releaseData*/) {
  musicPlaying_ = false;
  record({AudioEvent::Kind::MusicStop, {}, 0});
  if (output_) output_->stopMusic();
}

unsigned AudioSystem::playEffect(const std::string& path, bool loop, float pitch, float pan,
                                 float gain) {
  unsigned id = nextId_++;
  record({loop ? AudioEvent::Kind::EffectLoop : AudioEvent::Kind::Effect, path, id});
  std::string full = resolve(path);
  if (output_ && !full.empty()) output_->playEffect(id, full, loop, pitch, pan, gain);
  return id;
}

void AudioSystem::stopEffect(unsigned id) {
  record({AudioEvent::Kind::EffectStop, {}, id});
  if (output_) output_->stopEffect(id);
}

void AudioSystem::stopAllEffects() {
  record({AudioEvent::Kind::EffectStopAll, {}, 0});
  if (output_) output_->stopAllEffects();
}

}  // namespace engine
