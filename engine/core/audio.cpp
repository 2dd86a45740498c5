/*
 * Starts and stops music and effects, recording each call before the path is resolved and the
 * output is told. The trace therefore holds calls whose file is unusable, and calls made with no
 * output set. A path is judged once by its leading bytes and the verdict cached, while a table of
 * started effects leads from ids back to paths.
 */
#include "audio.h"

#include <cstring>
#include <fstream>

#include "log.h"
#include "texture_cache.h"

namespace engine {
namespace {
constexpr size_t kRememberedOneShots = 64;
}  // namespace

std::string soundFileProblem(const std::string& fullPath) {
  std::ifstream in(fullPath, std::ios::binary);
  unsigned char h[12] = {};
  in.read(reinterpret_cast<char*>(h), sizeof h);
  std::streamsize got = in.gcount();
  // A file shorter than the buffer fails the read but also sets end of file, so only a failure
  // without it counts as unreadable.
  if (!in && !in.eof()) return "cannot read";
  if (got == 0) return "empty file";
  auto is = [&](size_t at, const char* tag) {
    size_t n = std::strlen(tag);
    return size_t(got) >= at + n && std::memcmp(h + at, tag, n) == 0;
  };
  // An MPEG frame opens with eleven set bits: 0xFF, then the top three of the next byte, so 0xFF
  // 0xFB passes.
  bool mpegFrame = got >= 2 && h[0] == 0xFF && (h[1] & 0xE0) == 0xE0;
  if (is(0, "ID3") || mpegFrame || (is(0, "RIFF") && is(8, "WAVE")) || is(0, "OggS") ||
      is(0, "fLaC"))
    return {};
  return "not an MP3, WAV, Ogg or FLAC file";
}

std::string AudioSystem::resolve(const std::string& path) {
  // Each file is looked at once, so a bad one is reported once, not at every play.
  auto known = resolved_.find(path);
  if (known != resolved_.end()) return known->second;
  // The empty entry goes in before the checks, so a failure stays cached as an empty path.
  std::string& result = resolved_[path];
  auto full = locator_.resolve(path);
  if (!full) {
    platformLog(LogPriority::Error, "engine", "missing sound \"%s\": playing nothing",
                path.c_str());
  } else if (std::string why = soundFileProblem(*full); !why.empty()) {
    platformLog(LogPriority::Error, "engine", "corrupt sound \"%s\" (%s: %s): playing nothing",
                path.c_str(), full->c_str(), why.c_str());
  } else {
    result = *full;
  }
  return result;
}

void AudioSystem::record(AudioEvent e) {
  // The observer must run first, since the push moves the event away.
  if (observer_) observer_(e);
  events_.push(std::move(e));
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
  if (nextId_ == 0) nextId_ = 1;
  started_[id] = {path, loop};
  // The 65th one-shot drops the lowest-numbered one, stepping over loops, which must stay known
  // until they are stopped.
  if (!loop && ++oneShots_ > kRememberedOneShots) {
    for (auto it = started_.begin(); it != started_.end(); ++it) {
      if (it->second.loop) continue;
      started_.erase(it);
      --oneShots_;
      break;
    }
  }
  record({loop ? AudioEvent::Kind::EffectLoop : AudioEvent::Kind::Effect, path, id});
  std::string full = resolve(path);
  if (output_ && !full.empty()) output_->playEffect(id, full, loop, pitch, pan, gain);
  return id;
}

void AudioSystem::stopEffect(unsigned id) {
  std::string path;
  if (auto it = started_.find(id); it != started_.end()) {
    path = std::move(it->second.path);
    if (!it->second.loop) --oneShots_;
    started_.erase(it);
  }
  record({AudioEvent::Kind::EffectStop, std::move(path), id});
  // The output is told even for an id no longer in the table, because a forgotten one-shot may
  // still be sounding.
  if (output_) output_->stopEffect(id);
}

void AudioSystem::stopAllEffects() {
  started_.clear();
  oneShots_ = 0;
  record({AudioEvent::Kind::EffectStopAll, {}, 0});
  if (output_) output_->stopAllEffects();
}

std::string AudioSystem::effectPath(unsigned id) const {
  auto it = started_.find(id);
  return it == started_.end() ? std::string() : it->second.path;
}

}  // namespace engine
