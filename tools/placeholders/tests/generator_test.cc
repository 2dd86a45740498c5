/*
 * Runs the whole generator against a scratch directory and judges it by the returned Report and by
 * the files left on disk. Each test writes a manifest, calls generate, and often changes one input
 * before calling it again, because the second run shows what is kept, redrawn or removed. The
 * fixture's options carry over between those calls, so a test changes only the setting it is
 * about. The last test feeds in the shipped manifest instead of a small one.
 */
#include "generator.h"

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "manifest.h"

namespace placeholders {
namespace {

namespace fs = std::filesystem;

class GeneratorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs of several build trees at once apart.
    root_ = fs::temp_directory_path() /
            ("velmora-gen-" + std::to_string(::getpid()) + "-" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears anything left by an earlier run that ended before TearDown and had the same process
    // id.
    fs::remove_all(root_);
    fs::create_directories(root_ / "res");
    o_.pictureManifest = (root_ / "res" / "manifest.txt").string();
    o_.resourcesDir = (root_ / "res").string();
    o_.outDir = (root_ / "out").string();
    o_.quiet = true;
  }
  void TearDown() override { fs::remove_all(root_); }

  // Replaces the file's whole content. The temporary stream closes at the end of the statement, so
  // the text is on disk before generate reads it.
  void write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
  }
  fs::path out(const std::string& rel) const { return root_ / "out" / rel; }

  fs::path root_;
  Options o_;
  std::ostringstream log_;
};

// Fields are path, width, height, style and description, split by tabs; the first path has spaces
// to show that they survive.
const char* kTwo =
    "a b/dot one.png\t44\t44\tdot\tguide dot\n"
    "stones/1.png\t80\t56\tstone\tstone 1\n";

TEST_F(GeneratorTest, WritesMissingPicturesAndSkipsUpToDateOnes) {
  write(o_.pictureManifest, kTwo);
  Report r = generate(o_, log_);
  // The streamed message is evaluated only when the assertion fails, so errors[0] is not touched
  // on success.
  ASSERT_TRUE(r.ok()) << r.errors[0];
  EXPECT_EQ(r.picturesWritten, 2);
  EXPECT_TRUE(fs::exists(out("a b/dot one.png")));
  EXPECT_TRUE(fs::exists(out("stones/1.png")));
  // An unchanged time after the second run shows the file was left alone, which the counters alone
  // would not prove.
  const auto stamp = fs::last_write_time(out("stones/1.png"));

  r = generate(o_, log_);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.picturesWritten, 0);
  EXPECT_EQ(r.picturesUpToDate, 2);
  EXPECT_EQ(fs::last_write_time(out("stones/1.png")), stamp);

  // Changing one line redraws that picture only.
  write(o_.pictureManifest,
        "a b/dot one.png\t44\t44\tdot\tguide dot\tcolor=#ff0000\n"
        "stones/1.png\t80\t56\tstone\tstone 1\n");
  // Only the dot's line gained a color parameter while both files still exist, so being up to date
  // depends on the manifest entry as well as on the file being there.
  r = generate(o_, log_);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.picturesWritten, 1);
  EXPECT_EQ(r.picturesUpToDate, 1);
}

TEST_F(GeneratorTest, ADeletedOutputIsWrittenAgain) {
  write(o_.pictureManifest, kTwo);
  ASSERT_TRUE(generate(o_, log_).ok());
  fs::remove(out("stones/1.png"));
  const Report r = generate(o_, log_);
  // A count of 1 also shows that the remaining picture was not redrawn.
  EXPECT_EQ(r.picturesWritten, 1);
  EXPECT_TRUE(fs::exists(out("stones/1.png")));
}

TEST_F(GeneratorTest, RealFilesWinAndReplaceOurStandIns) {
  write(o_.pictureManifest, kTwo);
  ASSERT_TRUE(generate(o_, log_).ok());
  // The text is not a valid PNG; a file at the same relative path under the resources directory is
  // enough to count as real.
  write(root_ / "res" / "stones" / "1.png", "a real picture");
  const Report r = generate(o_, log_);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.picturesReal, 1);
  EXPECT_EQ(r.removed, 1);
  EXPECT_FALSE(fs::exists(out("stones/1.png")));
}

TEST_F(GeneratorTest, PicturesDroppedFromTheManifestAreRemoved) {
  write(o_.pictureManifest, kTwo);
  ASSERT_TRUE(generate(o_, log_).ok());
  write(o_.pictureManifest, "stones/1.png\t80\t56\tstone\tstone 1\n");
  // The kept line is identical to before, so only the dropped picture's output may disappear.
  const Report r = generate(o_, log_);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.removed, 1);
  EXPECT_FALSE(fs::exists(out("a b/dot one.png")));
  EXPECT_TRUE(fs::exists(out("stones/1.png")));
}

TEST_F(GeneratorTest, ManifestErrorsNameTheLine) {
  // The height "four" is on the second line, and lines count from 1, hence the expected ":2:".
  write(o_.pictureManifest, "ok.png\t4\t4\tdot\tok\nbad.png\t4\tfour\tdot\tbad\n");
  const Report r = generate(o_, log_);
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.errors[0].find("manifest.txt:2:"), std::string::npos) << r.errors[0];
}

TEST_F(GeneratorTest, SoundsWithoutLameFailNamingThePackage) {
  // The picture manifest is valid, so the failure can only come from the sounds.
  write(o_.pictureManifest, kTwo);
  o_.soundManifest = (root_ / "res" / "sound-manifest.txt").string();
  write(o_.soundManifest, "sounds/click - button.mp3\teffect\tclick\n");
  o_.lame = "";
  const Report r = generate(o_, log_);
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.errors[0].find("Debian package 'lame'"), std::string::npos) << r.errors[0];
}

TEST_F(GeneratorTest, EncodesSoundsWithLame) {
  if (!fs::exists("/usr/bin/lame")) GTEST_SKIP() << "lame is not installed";
  write(o_.pictureManifest, kTwo);
  o_.soundManifest = (root_ / "res" / "sound-manifest.txt").string();
  write(o_.soundManifest,
        "sounds/click - button.mp3\teffect\tclick\n"
        "sounds/scissor cutting sound.mp3\tloop\tsnip\n"
        "callouts/1 welcome.mp3\tvoice\tvoice\tWelcome!\n");
  o_.lame = "/usr/bin/lame";
  // Keeps the result independent of whether a speech program is installed.
  o_.espeak = "";  // callouts fall back to a tone
  Report r = generate(o_, log_);
  ASSERT_TRUE(r.ok()) << r.errors[0];
  EXPECT_EQ(r.soundsWritten, 3);
  for (const char* p : {"sounds/click - button.mp3", "sounds/scissor cutting sound.mp3",
                        "callouts/1 welcome.mp3"}) {
    ASSERT_TRUE(fs::exists(out(p))) << p;
    std::ifstream f(out(p), std::ios::binary);
    // Zeroed so that a file shorter than three bytes fails the check below instead of comparing
    // indeterminate values.
    unsigned char head[3] = {};
    f.read(reinterpret_cast<char*>(head), 3);
    // An ID3 tag or an MPEG frame sync.
    EXPECT_TRUE((head[0] == 'I' && head[1] == 'D' && head[2] == '3') ||
                (head[0] == 0xff && (head[1] & 0xe0) == 0xe0))
        << p;
  }
  r = generate(o_, log_);
  // Options and manifests are unchanged, so all three sounds must be recognised as current and not
  // encoded again.
  EXPECT_EQ(r.soundsUpToDate, 3);
  EXPECT_EQ(r.soundsWritten, 0);
}

// The whole shipped manifest: every picture is written at its listed size.
TEST_F(GeneratorTest, GeneratesTheWholeShippedManifest) {
  o_.pictureManifest = std::string(VELMORA_TEST_RESOURCES_DIR) + "/manifest.txt";
  o_.resourcesDir = "";
  const Report r = generate(o_, log_);
  ASSERT_TRUE(r.ok()) << r.errors[0];
  const auto text = readTextFile(o_.pictureManifest);
  std::vector<ManifestError> errors;
  const auto pictures = parsePictureManifest(*text, &errors);
  // SetUp starts with no output directory, so every entry has to be counted as written, with none
  // skipped.
  EXPECT_EQ(r.picturesWritten, static_cast<int>(pictures.size()));
  for (const Picture& p : pictures) {
    png_image image{};
    // libpng's simplified API needs a zeroed struct with its version set before the read begins.
    image.version = PNG_IMAGE_VERSION;
    // Reads only the header, which is enough for the size; pixels are not decoded.
    ASSERT_TRUE(png_image_begin_read_from_file(&image, out(p.path).c_str())) << p.path;
    EXPECT_EQ(static_cast<int>(image.width), p.width) << p.path;
    EXPECT_EQ(static_cast<int>(image.height), p.height) << p.path;
    // Needed because the read is never finished, which would otherwise release libpng's state.
    png_image_free(&image);
  }
}

}  // namespace
}  // namespace placeholders
