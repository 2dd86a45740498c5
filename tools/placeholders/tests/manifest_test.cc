/*
 * Feeds small manifests written as string literals to the picture and sound parsers, then runs
 * both parsers on the shipped files. Fields are separated by tabs, which is what lets paths and
 * labels contain spaces, while parameters in the last picture field are separated by spaces. A bad
 * line is left out of the result and adds an error with its line number, so the tests check the
 * returned entries and the error list together. File name numbers and the rules for relative paths
 * are tested on their own.
 */
#include "manifest.h"

#include <gtest/gtest.h>

namespace placeholders {
namespace {

TEST(PictureManifest, ReadsPathsWithSpaces) {
  std::vector<ManifestError> errors;
  const auto pics = parsePictureManifest(
      "# comment\n"
      "\n"
      "makeup n decoration/ch/hair 3.png\t480\t810\thair\thair 3\tface=239,533.24,195 variant=3\n"
      "trap/ch/close eyes.png\t70\t24\tclosedeyes\tclosed eyes\tlid=18,12,12,9 lid=52,12,12,9\r\n",
      &errors);
  // The message after << is evaluated just when the assertion fails, so errors[0] is not read from
  // an empty vector.
  ASSERT_TRUE(errors.empty()) << errors[0].message;
  ASSERT_EQ(pics.size(), 2u);
  EXPECT_EQ(pics[0].path, "makeup n decoration/ch/hair 3.png");
  EXPECT_EQ(pics[0].width, 480);
  EXPECT_EQ(pics[0].height, 810);
  EXPECT_EQ(pics[0].style, "hair");
  EXPECT_EQ(pics[0].label, "hair 3");
  EXPECT_EQ(pics[0].line, 3);
  EXPECT_EQ(pics[0].params.get("variant"), "3");
  const std::vector<float> face = pics[0].params.numbers("face");
  ASSERT_EQ(face.size(), 3u);
  EXPECT_FLOAT_EQ(face[1], 533.24f);
  EXPECT_EQ(pics[1].path, "trap/ch/close eyes.png");
  // A key may be repeated, and getAll returns every value given for it.
  EXPECT_EQ(pics[1].params.getAll("lid").size(), 2u);
  EXPECT_EQ(pics[1].params.get("missing", "fallback"), "fallback");
}

// Five fields are enough. Four are not, as the first line of the next test shows.
TEST(PictureManifest, ParamsAreOptional) {
  std::vector<ManifestError> errors;
  const auto pics = parsePictureManifest("dot.png\t44\t44\tdot\tguide dot\n", &errors);
  ASSERT_TRUE(errors.empty());
  ASSERT_EQ(pics.size(), 1u);
  EXPECT_TRUE(pics[0].params.items().empty());
}

TEST(PictureManifest, ReportsBadLinesWithTheirNumbers) {
  std::vector<ManifestError> errors;
  const auto pics = parsePictureManifest(
      "a.png\t10\t10\tdot\n"                 // too few fields
      "b.png\tten\t10\tdot\tb\n"             // bad width
      "c.png\t0\t10\tdot\tc\n"               // empty picture
      "../d.png\t10\t10\tdot\td\n"           // leaves the folder
      "/e.png\t10\t10\tdot\te\n"             // absolute
      "f.jpg\t10\t10\tdot\tf\n"              // not a picture of ours
      "g.png\t10\t10\tdot\tg\tnot-a-pair\n"  // params must be key=value
      "h.png\t10\t10\tdot\th\n"
      "h.png\t12\t12\tdot\th again\n",  // listed twice
      &errors);
  // Of the nine lines just the first h.png survives; the repeated one is refused and does not
  // replace it.
  ASSERT_EQ(pics.size(), 1u);
  EXPECT_EQ(pics[0].path, "h.png");
  ASSERT_EQ(errors.size(), 8u);
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(errors[i].line, static_cast<int>(i) + 1);
  EXPECT_EQ(errors[7].line, 9);
  EXPECT_NE(errors[7].message.find("twice"), std::string::npos);
}

// Digits count in the file name alone, and letters around them are ignored: "12r" gives 12 and
// "a3" gives 3. For soap.png the 1 in its folder name is passed over and the caller's fallback of
// 7 comes back.
TEST(PictureManifest, NumberComesFromTheFileName) {
  Picture p;
  p.path = "makeup n decoration/makeup 5/eyeshades/12r.png";
  EXPECT_EQ(p.number(), 12);
  p.path = "makeup n decoration/makeup 5/wood grid/a3.png";
  EXPECT_EQ(p.number(), 3);
  p.path = "hairstyle/2/curve/49.png";
  EXPECT_EQ(p.number(), 49);
  p.path = "spa/face spa 1/dust/soap.png";
  EXPECT_EQ(p.number(7), 7);
}

TEST(SoundManifest, ReadsKindsRecipesAndText) {
  std::vector<ManifestError> errors;
  const auto sounds = parseSoundManifest(
      "bg.mp3\tmusic\tmelody\n"
      "sounds/click - button.mp3\teffect\tclick freq=1500\n"
      "sounds/scissor cutting sound.mp3\tloop\tsnip\n"
      "callouts/1 welcome.mp3\tvoice\tvoice\tWelcome to Velmora!\n",
      &errors);
  ASSERT_TRUE(errors.empty()) << errors[0].message;
  ASSERT_EQ(sounds.size(), 4u);
  EXPECT_EQ(sounds[0].kind, Sound::Kind::kMusic);
  EXPECT_EQ(sounds[1].path, "sounds/click - button.mp3");
  // The third field holds the recipe's name followed by its parameters, so "click freq=1500" is
  // split into "click" and a freq of 1500.
  EXPECT_EQ(sounds[1].recipe, "click");
  EXPECT_FLOAT_EQ(sounds[1].params.number("freq", 0), 1500);
  EXPECT_EQ(sounds[2].kind, Sound::Kind::kLoop);
  EXPECT_EQ(sounds[3].kind, Sound::Kind::kVoice);
  // The callout's fourth field is the text to speak; the other kinds above do without it.
  EXPECT_EQ(sounds[3].text, "Welcome to Velmora!");
}

// One fault to a line: an unknown kind, a voice without its text, and a file that is not an mp3.
// The errors come in line order, which the index checks rely on.
TEST(SoundManifest, RejectsUnknownKindsAndSilentCallouts) {
  std::vector<ManifestError> errors;
  const auto sounds = parseSoundManifest(
      "a.mp3\tjingle\tclick\n"
      "callouts/x.mp3\tvoice\tvoice\n"
      "b.wav\teffect\tclick\n",
      &errors);
  EXPECT_TRUE(sounds.empty());
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_NE(errors[0].message.find("kind"), std::string::npos);
  EXPECT_NE(errors[1].message.find("spoken"), std::string::npos);
}

// Spaces inside a name are allowed, but a leading one is not. Empty paths, empty parts between
// slashes, ".." and backslashes are refused as well.
TEST(Paths, SafeRelativePaths) {
  EXPECT_TRUE(isSafeRelativePath("spa/face spa 1/dust/Face Wash.png"));
  EXPECT_TRUE(isSafeRelativePath("7.png"));
  EXPECT_FALSE(isSafeRelativePath(""));
  EXPECT_FALSE(isSafeRelativePath("a//b.png"));
  EXPECT_FALSE(isSafeRelativePath("a/../b.png"));
  EXPECT_FALSE(isSafeRelativePath("a\\b.png"));
  EXPECT_FALSE(isSafeRelativePath(" a.png"));
}

TEST(Manifests, TheShippedManifestsParse) {
  const std::string dir = VELMORA_TEST_RESOURCES_DIR;
  const auto pictureText = readTextFile(dir + "/manifest.txt");
  ASSERT_TRUE(pictureText);
  std::vector<ManifestError> errors;
  const auto pictures = parsePictureManifest(*pictureText, &errors);
  for (const auto& e : errors) ADD_FAILURE() << "manifest.txt:" << e.line << ": " << e.message;
  EXPECT_GT(pictures.size(), 800u);
  const auto soundText = readTextFile(dir + "/sound-manifest.txt");
  ASSERT_TRUE(soundText);
  // The vector is used again, so the picture errors are dropped first and cannot be printed a
  // second time under the sound manifest's name.
  errors.clear();
  const auto sounds = parseSoundManifest(*soundText, &errors);
  for (const auto& e : errors)
    ADD_FAILURE() << "sound-manifest.txt:" << e.line << ": " << e.message;
  // Equals the number of paths in EverySoundTheGamePlaysIsListed, so the two tests together also
  // notice a sound that is listed but not expected there.
  EXPECT_EQ(sounds.size(), 20u);
}

}  // namespace
}  // namespace placeholders
