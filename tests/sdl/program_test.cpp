// The velmora program end to end: headless from a script, and in a window on
// SDL's dummy video driver (no display needed), recording a session that then
// replays headless.
#if defined(VELMORA_PROGRAM) && VELMORA_PROGRAM_HAS_GAME && VELMORA_HAVE_HEADLESS
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/texture_cache.h"
#include "tests/support/test_pictures.h"
#include "tests/support/test_support.h"

namespace {

class ProgramTest : public ::testing::Test {
 protected:
  std::string path(const std::string& name) const { return dir_.path(name); }
  std::string read(const std::string& name) const { return dir_.read(name); }
  void write(const std::string& name, const std::string& text) const { dir_.write(name, text); }
  // Runs the program with `args` (and environment assignments in front); returns its exit code.
  int run(const std::string& env, const std::string& args,
          const std::string& program = VELMORA_PROGRAM) const {
    std::string cmd = env + " '" + program + "' " + args + " 2>'" + path("stderr.txt") + "'";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  testsupport::ScratchDir dir_{"velmora-program-test"};
};

TEST_F(ProgramTest, HelpExitsCleanly) {
  EXPECT_EQ(run("", "--help >'" + path("out.txt") + "'"), 0);
  EXPECT_NE(read("out.txt").find("--headless"), std::string::npos);
  EXPECT_EQ(run("", "--no-such-option"), 2);
}

TEST_F(ProgramTest, WithoutADisplayItSaysHowToRunHeadless) {
  EXPECT_NE(run("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", ""), 0);
  EXPECT_NE(read("stderr.txt").find("--headless --script"), std::string::npos);
}

TEST_F(ProgramTest, AHeadlessScriptTracesAndTakesAScreenshot) {
  write("script.txt", "screen 320 480\nwait 1\nshot " + path("shot.png") + "\nquit\n");
  EXPECT_EQ(run("", "--headless --script '" + path("script.txt") + "' --trace '" +
                        path("trace.txt") + "'"),
            0);
  EXPECT_NE(read("trace.txt").find("0 scene MainScene"), std::string::npos);
  ASSERT_EQ(engine::readPngSize(path("shot.png")), engine::Size(320, 480));
  // Not blank: more than one colour.
  SDL_Surface* s = IMG_Load(path("shot.png").c_str());
  ASSERT_NE(s, nullptr);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  auto* px = static_cast<Uint32*>(rgba->pixels);
  bool varied = false;
  for (int i = 1; i < rgba->w * rgba->h && !varied; ++i) varied = px[i] != px[0];
  EXPECT_TRUE(varied);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(s);
}

TEST_F(ProgramTest, AHeadlessScriptGoesToAScenePastTheLoadingScene) {
  write("script.txt",
        "set LoadingScene::sceneNum 2\nget LoadingScene::sceneNum\ngoto LoadingScene\n"
        "host answer isInterstialClosed true\nwait 2\ngoto Nowhere\nquit\n");
  EXPECT_EQ(run("", "--headless --script '" + path("script.txt") + "' --trace '" +
                        path("trace.txt") + "'"),
            1);  // the bad line
  std::string trace = read("trace.txt");
  EXPECT_NE(trace.find("1 var LoadingScene::sceneNum 2\n"), std::string::npos) << trace;
  EXPECT_NE(trace.find("1 scene LoadingScene\n"), std::string::npos) << trace;
  EXPECT_NE(trace.find(" scene HairSelectionScene\n"), std::string::npos) << trace;
  EXPECT_NE(trace.find(" error 6: goto: no scene class \"Nowhere\""), std::string::npos) << trace;
}

TEST_F(ProgramTest, AMisspeltStartOrSettingIsRefusedBeforeAnyWindow) {
  EXPECT_EQ(run("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "--start HairStyle4Scene"),
            2);
  EXPECT_NE(read("stderr.txt").find("--start: no scene class \"HairStyle4Scene\""),
            std::string::npos)
      << read("stderr.txt");
  EXPECT_EQ(run("", "--set DressUpScene::DressSelected=6"), 2);
  EXPECT_NE(read("stderr.txt").find("DressUpScene::DressSelected takes 1 to 5, not 6"),
            std::string::npos);
}

// A number past an option's limit is refused before anything runs.
TEST_F(ProgramTest, AnOptionPastItsLimitIsRefused) {
  EXPECT_EQ(run("", "--headless --size 16385x960 --script -"), 2);
  EXPECT_NE(read("stderr.txt")
                .find("velmora: --size: not a size like 1080x2340 with sides from 1 "
                      "to 16384: '16385x960'"),
            std::string::npos)
      << read("stderr.txt");
  EXPECT_EQ(run("", "--seed=4294967296 --script -"), 2);
  EXPECT_NE(read("stderr.txt").find("velmora: --seed: not a number from 0 to 4294967295"),
            std::string::npos);
}

// A shot or a recording into a folder that is not there is refused before
// the window opens, not after the shot's seconds of play: the game never starts.
TEST_F(ProgramTest, AShotOrRecordingIntoAMissingFolderIsRefusedBeforePlay) {
  struct Case {
    std::string option;
    std::string message;
  };
  const Case cases[] = {
      {"--shot '" + path("missing/title.png") + "'", "velmora: cannot write the shot " +
                                                         path("missing/title.png") +
                                                         " (no folder " + path("missing") + ")"},
      {"--record '" + path("missing/rec.script") + "'",
       "velmora: cannot write the recording " + path("missing/rec.script")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    EXPECT_EQ(run("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy",
                  c.option + " --trace '" + path("live.txt") + "' >/dev/null"),
              1);
    EXPECT_EQ(read("stderr.txt").rfind(c.message, 0), 0u) << read("stderr.txt");
    EXPECT_EQ(read("live.txt"), "");
  }
}

TEST_F(ProgramTest, AWindowedSessionRunsInRealTimeAndRecordsAReplayableScript) {
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(
      run("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy",
          "--size 320x480 --seed 5 --record '" + path("rec.txt") + "' --trace '" +
              path("live.txt") + "' --shot '" + path("window.png") + "' --shot-after 1 >/dev/null"),
      0)
      << read("stderr.txt");
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_GT(seconds, 0.9);  // one second of game time takes one second
  EXPECT_EQ(engine::readPngSize(path("window.png")), engine::Size(320, 480));
  std::string rec = read("rec.txt");
  EXPECT_NE(rec.find("screen 320 480\n"), std::string::npos) << rec;
  EXPECT_NE(rec.find("seed 5\n"), std::string::npos) << rec;
  EXPECT_NE(rec.find("frames "), std::string::npos) << rec;
  EXPECT_NE(rec.find("quit"), std::string::npos) << rec;
  EXPECT_NE(read("live.txt").find("0 scene MainScene"), std::string::npos);
  // The recording replays headless without a bad line.
  EXPECT_EQ(
      run("", "--headless --script '" + path("rec.txt") + "' --trace '" + path("replay.txt") + "'"),
      0)
      << read("replay.txt");
  EXPECT_NE(read("replay.txt").find("0 scene MainScene"), std::string::npos);
}

#if VELMORA_PROGRAM_HAS_JNI
// Being told to stop (as a desktop's session end or a terminal's kill does)
// ends a session with the Java host as closing the window does: the
// recording is finished, not cut off where the JVM would have ended the process.
TEST_F(ProgramTest, StoppedWithTheJavaHostTheRecordingIsStillFinished) {
  // The JVM's own allocations are not the game's leaks.
  int status =
      run("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "
          "timeout --preserve-status -s TERM 3",
          "--java-host --record '" + path("rec.txt") + "' >/dev/null");
  EXPECT_EQ(status, 0) << read("stderr.txt");
  std::string rec = read("rec.txt");
  EXPECT_NE(rec.find("frames "), std::string::npos) << rec;
  EXPECT_NE(rec.find("\nquit\n"), std::string::npos) << rec;
}

// A machine whose JDK has gone, as far as the program can tell: in a mount namespace of the
// test's own, an empty folder covers the folder of the libjvm found at build time, and JAVA_HOME
// names an empty JDK. The game still plays; --java-host alone is refused, before any window.
TEST_F(ProgramTest, WithoutItsJvmTheGamePlaysAndTheJavaHostIsRefused) {
  if (std::system("unshare --user --map-root-user --mount true 2>/dev/null") != 0)
    GTEST_SKIP() << "cannot make a mount namespace here (unshare)";
  const std::string jvmDir = std::filesystem::path(VELMORA_JVM_LIBRARY).parent_path().string();
  std::filesystem::create_directories(path("cover"));
  std::filesystem::create_directories(path("empty-jdk"));
  const std::string hidden =
      "unshare --user --map-root-user --mount sh -c 'mount --bind \"$1\" \"$2\" && shift 2 && "
      "exec \"$@\"' hide '" +
      path("cover") + "' '" + jvmDir + "' env JAVA_HOME='" + path("empty-jdk") + "'";
  write("script.txt", "wait 1\nquit\n");
  const std::string script =
      " --script '" + path("script.txt") + "' --trace '" + path("trace.txt") + "'";
  ASSERT_EQ(run(hidden, script), 0) << read("stderr.txt");
  EXPECT_NE(read("trace.txt").find("0 scene MainScene"), std::string::npos) << read("trace.txt");

  const std::string refusal =
      "velmora: cannot start the Java host: cannot load the JVM library "
      "(libjvm); tried " +
      path("empty-jdk") + "/lib/server/libjvm.so (";
  write("trace.txt", "");
  EXPECT_EQ(run(hidden, "--java-host" + script), 2);
  EXPECT_EQ(read("stderr.txt").rfind(refusal, 0), 0u) << read("stderr.txt");
  EXPECT_NE(read("stderr.txt").find(", " + std::string(VELMORA_JVM_LIBRARY) + " ("),
            std::string::npos)
      << read("stderr.txt");
  EXPECT_EQ(read("trace.txt"), "");

  // In a window (SDL's dummy driver here) it ends before the session opens one.
  EXPECT_EQ(run(hidden, "--java-host --record '" + path("rec.txt") + "'"), 1);
  EXPECT_EQ(read("stderr.txt").rfind(refusal, 0), 0u) << read("stderr.txt");
  EXPECT_FALSE(std::filesystem::exists(path("rec.txt")));
}
#endif

// A trace's log lines about pictures.
std::vector<std::string> pictureLines(const std::string& trace) {
  std::vector<std::string> out;
  std::istringstream in(trace);
  for (std::string l; std::getline(in, l);)
    if (l.find(" picture \"") != std::string::npos) out.push_back(l);
  return out;
}

TEST_F(ProgramTest, TheResourcesOptionPutsAStudioFolderInFront) {
  testsupport::writeBytes(path("studio/main/ch.png"), "");
  testsupport::writePng(path("later/main/ch.png"), 10, 10);
  testsupport::writePng(path("later/main/title.png"), 10, 10);
  write("script.txt", "wait 0.1\nquit\n");
  ASSERT_EQ(
      run("", "--resources '" + path("studio") + "' --resources=" + path("later") + " --script '" +
                  path("script.txt") + "' --trace '" + path("trace.txt") + "'"),
      0)
      << read("stderr.txt");
  // The first folder wins; the shipped resources fill in the rest.
  EXPECT_EQ(pictureLines(read("trace.txt")),
            std::vector<std::string>{"0 log engine corrupt picture \"main/ch.png\" (" +
                                     path("studio/main/ch.png") +
                                     ": empty file): showing a placeholder"});
  EXPECT_EQ(run("", "--resources '" + path("nowhere") + "' --script -"), 2);
  EXPECT_NE(read("stderr.txt").find("not a folder"), std::string::npos);
}

#if defined(VELMORA_CMAKE_COMMAND)
// Installed, the game reads the pictures installed beside it (and nothing else).
TEST_F(ProgramTest, AnInstalledCopyRunsFromItsOwnFolder) {
  std::string prefix = path("prefix");
  std::string install = "'" + std::string(VELMORA_CMAKE_COMMAND) + "' --install '" +
                        VELMORA_BINARY_DIR + "' --prefix '" + prefix + "' >'" +
                        path("install.txt") + "' 2>&1";
  ASSERT_EQ(std::system(install.c_str()), 0) << read("install.txt");
  std::string spoiled = prefix + "/share/velmora/generated-resources/main/ch.png";
  ASSERT_TRUE(std::filesystem::exists(spoiled));
  testsupport::writeBytes(spoiled, "");
  write("script.txt", "wait 0.5\ntap 134.2 266.46\nquit\n");
  ASSERT_EQ(run("", "--script '" + path("script.txt") + "' --trace '" + path("trace.txt") + "'",
                prefix + "/bin/velmora"),
            0)
      << read("stderr.txt");
  EXPECT_EQ(pictureLines(read("trace.txt")),
            std::vector<std::string>{"0 log engine corrupt picture \"main/ch.png\" (" + spoiled +
                                     ": empty file): showing a placeholder"});
  EXPECT_EQ(read("trace.txt").find("missing"), std::string::npos) << read("trace.txt");
}

#if VELMORA_PROGRAM_HAS_JNI
// Installed, --java-host talks to the Java host classes installed beside it;
// without them it says so and ends before anything runs.
TEST_F(ProgramTest, AnInstalledCopysJavaHostUsesItsOwnClasses) {
  std::string prefix = path("prefix");
  std::string install = "'" + std::string(VELMORA_CMAKE_COMMAND) + "' --install '" +
                        VELMORA_BINARY_DIR + "' --prefix '" + prefix + "' >'" +
                        path("install.txt") + "' 2>&1";
  ASSERT_EQ(std::system(install.c_str()), 0) << read("install.txt");
  write("script.txt", "wait 1\nquit\n");
  // The JVM's own allocations are not the game's leaks.
  const std::string env = "ASAN_OPTIONS=detect_leaks=0";
  const std::string args =
      "--java-host --script '" + path("script.txt") + "' --trace '" + path("trace.txt") + "'";
  ASSERT_EQ(run(env, args, prefix + "/bin/velmora"), 0) << read("stderr.txt");
  EXPECT_NE(read("trace.txt").find(" host showAddBanner\n"), std::string::npos)
      << read("trace.txt");
  EXPECT_EQ(read("trace.txt").find("host-missing"), std::string::npos) << read("trace.txt");
  EXPECT_NE(read("stderr.txt").find("java-host: showAddBanner"), std::string::npos);

  std::filesystem::remove_all(prefix + "/share/velmora/host-classes");
  write("trace.txt", "");
  EXPECT_EQ(run(env, args, prefix + "/bin/velmora"), 2);
  EXPECT_EQ(read("stderr.txt")
                .rfind("velmora: no Java host classes beside the program (" + prefix +
                           "/share/velmora/host-classes/",
                       0),
            0u)
      << read("stderr.txt");
  EXPECT_EQ(read("trace.txt"), "");
}
#endif
#endif

}  // namespace
#endif
