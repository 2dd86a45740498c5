/*
 * Drives the mixer output through a real SDL audio driver that needs no hardware, and judges it by
 * its log lines and by SDL_mixer's own state. Each test picks the driver through the environment
 * before it builds an output, then plays files from a scratch folder. The log sink, the
 * environment and SDL's audio state belong to the whole process, so a test depends on earlier ones
 * having closed their device.
 */
#include "engine/sdl/mixer_audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tests/support/test_support.h"

namespace {

// A short mono 16-bit WAV tone.
void writeTone(const std::string& path, int samples = 4410) {
  // The numbers are written as they lie in memory, which gives WAV's little-endian fields on a
  // little-endian host. The default 4410 samples last 0.1 seconds: 8820 data bytes, and 36 + 8820
  // = 8856 in the RIFF size.
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  u32(36 + samples * 2);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(44100);
  u32(44100 * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(samples * 2);
  // 50 samples high and 50 low make a square wave of 44100 / 100 = 441 Hz.
  for (int i = 0; i < samples; ++i) u16(uint16_t(int16_t((i % 100 < 50) ? 3000 : -3000)));
}

class MixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = engine::setLogSink([this](const engine::LogLine& l) { log.push_back(l); });
  }
  // The sink captures this fixture, so it must be replaced before the fixture is destroyed.
  void TearDown() override { engine::setLogSink(previous_); }
  std::string path(const std::string& name) const { return dir_.path(name); }

  std::vector<engine::LogLine> log;

 private:
  testsupport::ScratchDir dir_{"velmora-mixer-test"};
  engine::LogSink previous_;
};

TEST_F(MixerTest, PlaysAndStopsOnTheDummyDevice) {
  // SDL reads the driver's name when audio starts, so this has to come before the output is
  // constructed.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  writeTone(path("tone.wav"));
  engine::sdl::MixerAudioOutput out;
  ASSERT_TRUE(out.isOpen());
  out.playMusic(path("tone.wav"), true);
  out.playEffect(1, path("tone.wav"), false, 1.0f, -1.0f, 0.5f);
  out.playEffect(2, path("tone.wav"), true, 1.0f, 1.0f, 1.0f);
  out.playEffect(3, path("tone.wav"), false, 1.0f, 0.0f, 2.0f);  // gain is clamped
  // Three effects from one file share one cache entry, and the music adds none.
  EXPECT_EQ(out.cachedEffects(), 1u);
  out.stopEffect(2);
  out.stopEffect(99);  // never played: nothing happens
  out.stopAllEffects();
  out.stopMusic();
  // The streamed text is evaluated only on failure, so front() is not called on an empty log.
  EXPECT_TRUE(log.empty()) << log.front().text;
}

TEST_F(MixerTest, StoppingOneEffectLeavesTheOthersPlaying) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  writeTone(path("tone.wav"));
  engine::sdl::MixerAudioOutput out;
  ASSERT_TRUE(out.isOpen());
  // Loops, so that none ends by itself while the test looks.
  out.playEffect(7, path("tone.wav"), true, 1, 0, 1);
  out.playEffect(8, path("tone.wav"), true, 1, 0, 1);
  out.playEffect(9, path("tone.wav"), true, 1, 0, 1);
  ASSERT_EQ(Mix_Playing(-1), 3);
  out.stopEffect(8);
  EXPECT_EQ(Mix_Playing(-1), 2);
  out.stopEffect(8);  // already stopped: the others play on
  // Id 0 was never played either. Effect ids are not mixer channel numbers, which start at 0.
  out.stopEffect(0);
  EXPECT_EQ(Mix_Playing(-1), 2);
  out.stopEffect(7);
  out.stopEffect(9);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(MixerTest, PitchIsNotedOnceAndIgnored) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  writeTone(path("tone.wav"));
  engine::sdl::MixerAudioOutput out;
  ASSERT_TRUE(out.isOpen());
  out.playEffect(1, path("tone.wav"), false, 1.5f, 0, 1);
  out.playEffect(2, path("tone.wav"), false, 0.5f, 0, 1);
  // Two different pitches on one output give one line; the assertion also guards log[0] below.
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].text.find("pitch"), std::string::npos);
}

TEST_F(MixerTest, AFileThatCannotBeReadIsLoggedOnceAndSkipped) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // The temporary stream closes at the end of this statement, so the text is on disk before it is
  // played.
  std::ofstream(path("junk.mp3")) << "not a sound";
  engine::sdl::MixerAudioOutput out;
  ASSERT_TRUE(out.isOpen());
  out.playEffect(1, path("junk.mp3"), false, 1, 0, 1);
  out.playEffect(2, path("junk.mp3"), false, 1, 0, 1);
  out.playMusic(path("missing.mp3"), true);
  out.playEffect(3, "", false, 1, 0, 1);  // unresolved sounds arrive without a path
  // One line for the junk file despite two plays, one for the missing music, none for the empty
  // path.
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(MixerTest, WithoutAnAudioDeviceItSaysSoOnceAndStaysSilent) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  writeTone(path("tone.wav"));
  engine::sdl::MixerAudioOutput out;
  EXPECT_FALSE(out.isOpen());
  out.playMusic(path("tone.wav"), true);
  out.playEffect(1, path("tone.wav"), true, 1, 0, 1);
  out.stopEffect(1);
  out.stopAllEffects();
  out.stopMusic();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].tag, "audio");
  EXPECT_NE(log[0].text.find("silent"), std::string::npos);
  // A failed open must not leave SDL's audio subsystem running.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST_F(MixerTest, OpensAgainAfterAnEarlierOutputClosed) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  { engine::sdl::MixerAudioOutput first; }
  engine::sdl::MixerAudioOutput second;
  EXPECT_TRUE(second.isOpen());
}

// At the end of the program the device is left for the system to close: every sound is
// stopped and freed, the output goes silent, and its end closes nothing.
TEST_F(MixerTest, ADeviceLeftToTheSystemStaysOpenAfterTheOutputEnds) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  writeTone(path("tone.wav"));
  {
    engine::sdl::MixerAudioOutput out;
    ASSERT_TRUE(out.isOpen());
    out.playMusic(path("tone.wav"), true);
    out.playEffect(1, path("tone.wav"), true, 1, 0, 1);
    out.leaveDeviceToTheSystem();
    EXPECT_FALSE(out.isOpen());
    EXPECT_EQ(out.cachedEffects(), 0u);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    out.playEffect(2, path("tone.wav"), false, 1, 0, 1);  // silent now
    EXPECT_EQ(Mix_Playing(-1), 0);
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  // The result counts how often the device is open: 0 would mean that the output's destructor had
  // closed it.
  EXPECT_EQ(Mix_QuerySpec(&frequency, &format, &channels), 1);  // still open
  EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  // What the system would do at the process's end, so the next test starts afresh.
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
