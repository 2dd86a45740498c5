// Checks of the manifest's sizes against the layouts that place children in
// a picture's own space, swap pictures on one sprite, or line items up in trays.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>

#include "manifest.h"

namespace placeholders {
namespace {

const std::string kDir = VELMORA_TEST_RESOURCES_DIR;

// Parses the picture manifest on the first call and keeps the map for the whole run, so the tests
// share one read-only copy and references into it stay valid. An unreadable file gives an empty
// map, and the lookups then fail one by one. Parse errors are not reported here;
// TheShippedManifestsParse does that.
const std::map<std::string, Picture>& pictures() {
  static const std::map<std::string, Picture> all = [] {
    std::map<std::string, Picture> m;
    const auto text = readTextFile(kDir + "/manifest.txt");
    std::vector<ManifestError> errors;
    if (text) {
      // The key is copied before the picture is moved from, because a pair builds its first member
      // ahead of its second. If a path came twice, emplace would keep the earlier picture.
      for (Picture& p : parsePictureManifest(*text, &errors)) m.emplace(p.path, std::move(p));
    }
    return m;
  }();
  return all;
}

// Looks a picture up for the tests that need its size. A missing path records a non-fatal failure
// and yields a default Picture, so the calling test runs on and may report further mismatches
// caused by the same missing entry.
const Picture& pic(const std::string& path) {
  static const Picture none;
  auto it = pictures().find(path);
  if (it == pictures().end()) {
    ADD_FAILURE() << path << " is not in the manifest";
    return none;
  }
  return it->second;
}

// Puts n in place of the first "%d" and keeps what follows: "eyeshades/%dr.png" with 12 gives
// "eyeshades/12r.png". The pattern must contain "%d", since the position found is used without a
// check.
std::string numbered(const std::string& pattern, int n) {
  const size_t at = pattern.find("%d");
  return pattern.substr(0, at) + std::to_string(n) + pattern.substr(at + 2);
}

// Both ends are included, so range(41, 128) holds 88 numbers. If a is greater than b the result is
// empty, and a family with such a range would be checked for nothing.
std::vector<int> range(int a, int b) {
  std::vector<int> v;
  for (int i = a; i <= b; ++i) v.push_back(i);
  return v;
}

// Presence is all that is checked here: a picture numbered outside its family's range goes
// unnoticed. The ranges need not start at 1, as the hair families show, so a new picture means
// widening the range in the table.
TEST(Layout, NumberedFamiliesAreComplete) {
  const std::vector<std::pair<std::string, std::vector<int>>> families = {
      {"loading scene/bg/%d.png", range(1, 6)},
      {"loading scene/bar/%d.png", range(1, 6)},
      {"trap/stones/%d.png", range(1, 5)},
      {"selection/%d.png", range(1, 3)},
      {"spa/hair spa/insects/%d.png", range(1, 3)},
      {"spa/hair spa/leaves/%d.png", range(1, 10)},
      {"hairstyle/1/braids/%d.png", range(41, 128)},
      {"hairstyle/2/curve/%d.png", range(4, 49)},
      {"hairstyle/3/curve/%d.png", range(4, 49)},
      {"hairstyle/3/long/%d.png", range(41, 128)},
      {"hairstyle/decoration/hair pins/%d.png", range(1, 12)},
      {"hairstyle/decoration/bunch/%d.png", range(1, 11)},
      {"hairstyle/decoration/flower branch/%d.png", range(1, 11)},
      {"hairstyle/decoration/flowers/%d.png", range(1, 5)},
      {"makeup n decoration/makeup 5/wood grid/a%d.png", range(1, 9)},
      {"makeup n decoration/makeup 5/lips/%d.png", range(1, 10)},
      {"makeup n decoration/makeup 5/eyeshades/%d.png", range(1, 12)},
      {"makeup n decoration/makeup 5/eyeshades/%dr.png", range(1, 12)},
      {"makeup n decoration/makeup 5/eyelashes/%d.png", range(1, 12)},
      {"makeup n decoration/makeup 5/eyelashes/%dr.png", range(1, 12)},
      {"makeup n decoration/makeup 5/earring/%d.png", range(1, 12)},
      {"makeup n decoration/makeup 5/tattos/%d.png", range(1, 10)},
      {"makeup n decoration/makeup 5/grid/eyeshades/%d.png", range(1, 12)},
      {"makeup n decoration/makeup 5/grid/eyeshades/brush/%d.png", range(1, 12)},
      {"makeup n decoration/makeup 5/grid/eyelashes/%d.png", range(1, 12)},
      {"makeup n decoration/makeup 5/grid/lipstics/%d.png", range(1, 10)},
      {"makeup n decoration/makeup 5/grid/earring/%d.png", range(1, 12)},
      {"makeup n decoration/makeup 5/grid/tattos/%d.png", range(1, 10)},
      {"makeup n decoration/makeup 5/tatoogrid/%d.png", range(1, 10)},
      {"makeup n decoration/decoration 6/grid/animals/%d.png", range(1, 11)},
      {"makeup n decoration/decoration 6/grid/bunch/%d.png", range(1, 10)},
      {"makeup n decoration/decoration 6/grid/feathers/%d.png", range(1, 13)},
      {"makeup n decoration/decoration 6/grid/gemstones/%d.png", range(1, 12)},
      {"makeup n decoration/decoration 6/animals/%d.png", range(1, 11)},
      {"makeup n decoration/decoration 6/flower bunches/%d.png", range(1, 10)},
      {"makeup n decoration/decoration 6/feathers/%d.png", range(1, 13)},
      {"makeup n decoration/decoration 6/gemstones/%d.png", range(1, 12)},
      {"dressup/dresses/%d.png", range(1, 5)},
      {"dressup/grid/%d.png", range(1, 5)},
      {"dressup/neckless/%d.png", range(1, 5)},
      {"dressup/stick/%d.png", range(1, 10)},
      {"dressup/stick/diamond/%d.png", range(1, 10)},
      {"dressup/shoes/%d.png", range(1, 5)},
      {"dressup/wings/%d.png", range(1, 5)},
  };
  for (const auto& [pattern, numbers] : families) {
    // Asks the map directly instead of calling pic(), so a missing number gives one failure that
    // names the expanded path, and the loop goes on to the next.
    for (int n : numbers)
      EXPECT_TRUE(pictures().count(numbered(pattern, n))) << numbered(pattern, n);
  }
  // This family has a hole: 50 to 87 and then 89, which makes 39 pictures. A plain range up to 89
  // would also demand 88.
  std::vector<int> mid2 = range(50, 87);
  mid2.push_back(89);
  for (int n : mid2) EXPECT_TRUE(pictures().count(numbered("hairstyle/2/mid/%d.png", n))) << n;
  // The same shape with other numbers: 33 to 71 and then 73, 40 pictures in all, with 72 not
  // required.
  std::vector<int> mid3 = range(33, 71);
  mid3.push_back(73);
  for (int n : mid3) EXPECT_TRUE(pictures().count(numbered("hairstyle/3/mid/%d.png", n))) << n;
}

TEST(Layout, FullScreenBackdropsCoverTheDesignSpace) {
  int backdrops = 0;
  for (const auto& [path, p] : pictures()) {
    if (p.style != "backdrop") continue;
    ++backdrops;
    EXPECT_EQ(p.width, 640) << path;
    EXPECT_EQ(p.height, 960) << path;
  }
  // The loop skips pictures of other styles, so a backdrop whose style was changed by mistake
  // would escape the size check. The fixed count catches that, and has to be raised when a
  // backdrop is added.
  EXPECT_EQ(backdrops, 11);
}

// Pictures that one sprite shows in turn must not change its size.
TEST(Layout, PicturesSwappedOnOneSpriteShareACanvas) {
  // Each entry is a regular expression over whole manifest paths, and an alternative inside it may
  // reach into another folder, as the braids entry does with one picture from hairstyle/2/long.
  const std::vector<std::string> groups = {
      R"(hairstyle/1/braids/\d+\.png|hairstyle/2/long/128\.png)",
      R"(hairstyle/2/curve/\d+\.png)",
      R"(hairstyle/3/curve/\d+\.png)",
      R"(hairstyle/2/mid/\d+\.png)",
      R"(hairstyle/3/mid/\d+\.png)",
      R"(hairstyle/3/long/\d+\.png)",
      R"(hairstyle/scissors/\d\.png)",
      R"(spa/hair spa/insects/\d\.png)",
      R"(spa/face spa 1/eyebrows/tweezer\d\.png)",
      R"(spa/ch/(happy|sad) lips\.png)",
      R"(makeup n decoration/makeup 5/lips/\d+\.png)",
      R"(makeup n decoration/makeup 5/eyeshades/\d+r?\.png)",
      R"(makeup n decoration/makeup 5/eyelashes/\d+r?\.png)",
      R"(makeup n decoration/makeup 5/earring/\d+\.png)",
      R"(makeup n decoration/makeup 5/tattos/\d+\.png)",
      R"(makeup n decoration/decoration 6/(animals|flower bunches|feathers|gemstones)/\d+\.png)",
      R"(dressup/stick/(diamond/)?\d+\.png)",
      R"(dressup/dresses/\d\.png)",
      R"(dressup/neckless/\d\.png)",
      R"(dressup/shoes/\d\.png)",
      R"(loading scene/bar/\d\.png)",
      R"(hairstyle/decoration/(hair pins|flower branch|flowers)/\d+\.png)",
  };
  for (const std::string& g : groups) {
    // Sub-families (e.g. animals vs feathers) are separate sprites: group by folder.
    std::map<std::string, std::pair<int, int>> sizeOfFolder;
    const std::regex re(g);
    int matched = 0;
    for (const auto& [path, p] : pictures()) {
      // regex_match must cover the entire path, so a pattern with a single \d does not accept a
      // two-digit file name.
      if (!std::regex_match(path, re)) continue;
      ++matched;
      // Cuts the file name off, so "dressup/shoes/3.png" is filed under "dressup/shoes". Every
      // pattern above contains a slash, so a matching path has one to find.
      std::string folder = path.substr(0, path.rfind('/'));
      // These searches look at the text of the pattern, not at the path. For a group that hits,
      // the pattern itself becomes the map key, which puts all its pictures in one bucket and
      // compares them across folders. Renaming a folder in the patterns means changing these words
      // too.
      if (g.find("stick") != std::string::npos || g.find("long/128") != std::string::npos ||
          g.find("lips") != std::string::npos) {
        folder = g;  // these share across folders
      }
      // The first picture met in a bucket sets the size and later ones are held to it. The map is
      // walked in string order, so in a numbered family 100.png comes before 41.png and is the one
      // the others are compared with.
      auto [it, fresh] = sizeOfFolder.emplace(folder, std::make_pair(p.width, p.height));
      if (!fresh) {
        EXPECT_EQ(it->second, std::make_pair(p.width, p.height)) << path << " differs in " << g;
      }
    }
    // A pattern that matches nothing, or a single picture, would pass without comparing anything.
    // This makes a misspelt pattern or a renamed folder show up as a failure.
    EXPECT_GT(matched, 1) << g;
  }
}

// A point in the parent picture's own space, in the same units as the manifest's width and height.
// The text in the last field is used just for the failure message.
struct Child {
  const char* parent;
  float x, y;
  const char* what;
};

// The child's position alone is tested, not its extent, so a child may still stick out over the
// edge. Shrinking a parent picture in the manifest is what makes these checks fail: the comb hit
// point at x 159 needs a comb.png at least 159 wide.
TEST(Layout, ChildrenFallInsideTheirParentPicture) {
  const Child children[] = {
      {"arrow.png", 17, 116.62f, "guide dot 1"},
      {"arrow.png", 18, 84.51f, "guide dot 2"},
      {"arrow.png", 19, 51.55f, "guide dot 3"},
      {"arrow.png", 20, 22.82f, "guide dot 4"},
      {"arrow.png", 19, 120.28f, "start box"},
      {"arrow.png", 24, 23.10f, "end box"},
      {"hairstyle/comb.png", 159, 143.94f, "comb hit point"},
      {"hairstyle/comb.png", 79, 138.87f, "flipped comb hit point"},
      {"main/ch.png", 324.18f, 419.53f, "closed eyes"},
      {"trap/net/back.png", 196, 370.14f, "girl"},
      {"trap/net/back.png", 184, 583.10f, "net piece 1"},
      {"trap/net/back.png", 184, 189.30f, "net piece 2"},
      {"trap/ch/ch.png", 92, 656.85f, "closed eyes"},
      {"trap/ch/ch.png", 164, 456.34f, "hand 1"},
      {"trap/ch/ch.png", 23, 456.34f, "hand 2"},
      {"trap/ch/ch.png", 102, 507.89f, "hand rope 1"},
      {"trap/ch/ch.png", 96, 510.42f, "hand rope 2"},
      {"trap/stones/rope2.png", 7, 314.37f, "stone 1"},
      {"trap/stones/rope2.png", 6, 63.38f, "stone 5"},
      {"spa/ch/face.png", 192, 71.83f, "lips"},
      {"spa/ch/face.png", 195, 208.73f, "eyes"},
      {"spa/ch/face.png", 193, 252.68f, "eye-brows"},
      {"spa/ch/face.png", 176, 103.94f, "hair"},
      {"hairstyle/ch/face.png", 131, 47.32f, "lips"},
      {"hairstyle/ch/face.png", 133, 134.37f, "closed eyes"},
      {"spa/face spa 1/dust/Face Wash.png", 52, 147.04f, "cap"},
      {"spa/face spa 1/pimple/Pimple lotion.png", 52, 147.04f, "cap"},
      {"spa/face spa 1/eyebrows/tweezer1.png", 26, 208.73f, "tip box"},
      {"spa/shower.png", 25, 261.13f, "water emitter"},
      {"spa/grid closer.png", 69, 68.45f, "cover button"},
      {"spa/hair spa/leaves/wood picker/picker.png", 4, 9.30f, "prong 1"},
      {"dressup/character/body.png", 99, 608.45f, "necklace"},
      {"dressup/character/body.png", 110, 310.99f, "dress"},
      {"dressup/character/body.png", 92, 41.41f, "shoes"},
      {"dressup/character/body.png", 29, 483.38f, "hand"},
  };
  for (const Child& c : children) {
    const Picture& p = pic(c.parent);
    // Both edges count as inside, so a child at exactly x = width passes.
    EXPECT_TRUE(c.x >= 0 && c.x <= p.width && c.y >= 0 && c.y <= p.height)
        << c.what << " at (" << c.x << ", " << c.y << ") lies outside " << c.parent << " ("
        << p.width << " x " << p.height << ")";
  }
  // The spray cap sits on the can's top edge, a little above it.
  EXPECT_LE(pic("spa/hair spa/insects/spray.png").height, 333.8f);
  // With the check before it, this brackets the cap's height of 333.8 between the can's top and
  // half a cap above it. Half the cap is a whole-number division: over a can 320 high a cap of 28
  // reaches 334 and passes, while one of 27 reaches 333 and fails.
  EXPECT_GE(
      pic("spa/hair spa/insects/spray.png").height + pic("spa/hair spa/insects/cap.png").height / 2,
      333.8f);
}

TEST(Layout, TheFlippedCombKeepsItsHitPointOnTheMirroredSpot) {
  // Flipping mirrors x about the picture's middle: 159 must become about 79.
  EXPECT_NEAR(pic("hairstyle/comb.png").width - 159.f, 79.f, 1.f);
}

TEST(Layout, LoadingBarSpansItsFrame) {
  const Picture& bar = pic("loading scene/bar/1.png");
  // The bar starts 114.14 from the left and must end as far from the right edge of the 640 wide
  // screen. That asks for a width of 411.72 give or take 1, so 411 and 412 are the whole numbers
  // that pass.
  EXPECT_NEAR(114.14f + bar.width, 640 - 114.14f, 1.0f);
  EXPECT_GT(pic("loading scene/bar/bgBar.png").width, bar.width);
}

// One row or column of numbered pictures on a board. The same fields serve both directions; the
// vertical trays read firstX as the y of the first item and add extra to the board's height
// instead of its width.
struct Tray {
  const char* pattern;
  int first, last;
  // The inner area's length is the board's size plus extra. firstX is the centre of the first
  // item, not its edge; gap is added after the scaled size, and scale applies to the items but not
  // to the board.
  float extra, firstX, gap, scale;
  const char* board;
};

// Horizontal trays: the last item's right edge must stay within the inner area.
TEST(Layout, TrayItemsFitTheirTrays) {
  const Tray trays[] = {
      {"hairstyle/decoration/hair pins/%d.png", 1, 12, 1300, 64, 50, 1,
       "hairstyle/decoration/grid.png"},
      {"hairstyle/decoration/bunch/%d.png", 1, 11, 840, 64, 50, 1, "hairstyle/decoration/grid.png"},
      {"hairstyle/decoration/flowers/%d.png", 1, 5, 170, 64, 100, 1,
       "hairstyle/decoration/grid.png"},
      {"makeup n decoration/makeup 5/grid/eyeshades/%d.png", 1, 12, 1520, 64, 50, 1,
       "makeup n decoration/grid2.png"},
      {"makeup n decoration/makeup 5/grid/eyelashes/%d.png", 1, 12, 2080, 128, 50, 1,
       "makeup n decoration/grid2.png"},
      {"makeup n decoration/makeup 5/grid/lipstics/%d.png", 1, 10, 770, 64, 100, 0.7f,
       "makeup n decoration/grid2.png"},
      {"makeup n decoration/makeup 5/grid/earring/%d.png", 1, 12, 1770, 64, 70, 1,
       "makeup n decoration/grid2.png"},
      {"makeup n decoration/makeup 5/tatoogrid/%d.png", 1, 10, 1370, 64, 70, 1,
       "makeup n decoration/grid2.png"},
      {"makeup n decoration/decoration 6/grid/animals/%d.png", 1, 11, 1000, 64, 40, 1,
       "makeup n decoration/grid2.png"},
      {"makeup n decoration/decoration 6/grid/bunch/%d.png", 1, 10, 1900, 128, 70, 1,
       "makeup n decoration/grid2.png"},
      {"makeup n decoration/decoration 6/grid/feathers/%d.png", 1, 13, 1780, 64, 60, 1,
       "makeup n decoration/grid2.png"},
      {"makeup n decoration/decoration 6/grid/gemstones/%d.png", 1, 12, 1700, 64, 60, 1,
       "makeup n decoration/grid2.png"},
  };
  // Walks the items as the tray lays them out. Five items 60 wide with firstX 64 and gap 100 have
  // centres 160 apart, so the last centre is at 64 + 4 * 160 = 704 and its right edge at 734,
  // which must not pass the inner width.
  for (const Tray& t : trays) {
    const float inner = pic(t.board).width + t.extra;
    float x = t.firstX, right = 0;
    for (int n = t.first; n <= t.last; ++n) {
      const float w = pic(numbered(t.pattern, n)).width * t.scale;
      // Overwritten on every pass, so after the loop it holds the last item's edge, the one that
      // is compared. It has to be taken before x moves on to the next centre.
      right = x + w / 2;
      x += w + t.gap;
    }
    EXPECT_LE(right, inner) << t.pattern;
  }
  // Vertical dress-up trays: the top item's upper edge within the inner height.
  const Tray vertical[] = {
      {"dressup/grid/%d.png", 1, 5, 350, 96, 50, 1, "dressup/grid/grid.png"},
      {"dressup/neckless/%d.png", 1, 5, 100, 96, 50, 1, "dressup/grid/grid.png"},
      {"dressup/stick/%d.png", 1, 10, 1050, 96, 50, 0.35f, "dressup/grid/grid.png"},
      {"dressup/shoes/%d.png", 1, 5, 400, 96, 50, 1, "dressup/grid/grid.png"},
      {"dressup/stick/diamond/%d.png", 1, 10, 1050, 96, 50, 0.35f, "dressup/grid/grid.png"},
  };
  // The same walk along y, with the numbers climbing from the first item at 96. At scale 0.35 an
  // item 200 high takes 70, so with gap 50 the centres are 120 apart; the tenth is at 1176 and its
  // top edge at 1211.
  for (const Tray& t : vertical) {
    const float inner = pic(t.board).height + t.extra;
    float y = t.firstX, top = 0;
    for (int n = t.first; n <= t.last; ++n) {
      const Picture& p = pic(numbered(t.pattern, n));
      top = y + p.height * t.scale / 2;
      y += p.height * t.scale + t.gap;
      // Items stand at x 126.4 of a board-wide inner area and must stay on the board.
      EXPECT_LE(p.width * t.scale, 2 * (pic(t.board).width - 52.46f) + 1) << p.path;
    }
    EXPECT_LE(top, inner) << t.pattern;
  }
}

TEST(Layout, NineCategoryTilesFitTheColumn) {
  const float h = static_cast<float>(pic("makeup n decoration/grid.png").height);
  // The first tile is centred at 96, eight steps of h + 50 lead to the ninth, and half a tile lies
  // beyond its centre. That comes to 496 + 8.5 * h, so 176 is the tallest whole height that stays
  // within 1995.
  EXPECT_LE(96 + 8 * (h + 50) + h / 2, 1995.f);
  for (int n = 1; n <= 9; ++n) {
    // The sum above uses one height for all nine tiles, so it holds for the category pictures just
    // as long as they match grid.png exactly.
    EXPECT_EQ(pic(numbered("makeup n decoration/makeup 5/wood grid/a%d.png", n)).height, h);
  }
}

TEST(Layout, SelectionCardsDoNotOverlap) {
  // Centres of the three cards, in the order of their picture numbers; index 0 belongs to
  // selection/1.png.
  const float cx[] = {216, 448, 220}, cy[] = {618.87f, 420.28f, 217.75f};
  for (int a = 0; a < 3; ++a) {
    for (int b = a + 1; b < 3; ++b) {
      const Picture& pa = pic(numbered("selection/%d.png", a + 1));
      const Picture& pb = pic(numbered("selection/%d.png", b + 1));
      // Two cards are clear of each other when their centres are further apart than half their
      // summed sizes on at least one axis. Cards 1 and 3 differ by 4 in x, so they rely on y:
      // 401.12 must exceed the mean of their heights. Cards that just touch count as overlapping.
      const bool apartX = std::abs(cx[a] - cx[b]) > (pa.width + pb.width) / 2.f;
      const bool apartY = std::abs(cy[a] - cy[b]) > (pa.height + pb.height) / 2.f;
      EXPECT_TRUE(apartX || apartY) << "cards " << a + 1 << " and " << b + 1;
    }
  }
}

std::vector<std::string> plistFiles() {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::recursive_directory_iterator(kDir)) {
    if (e.path().extension() == ".plist") {
      // Relative paths with forward slashes have the same form as the manifest's keys, so folder
      // names cut from them can be looked up directly. The directory walk gives no fixed order.
      out.push_back(std::filesystem::relative(e.path(), kDir).generic_string());
    }
  }
  return out;
}

TEST(Layout, EveryEmitterTheGameLoadsHasADescription) {
  // Same-named descriptions in different folders are separate files: spark3.plist is needed both
  // at the top and under spark/.
  for (const char* p :
       {"spark1.plist", "spark3.plist", "spark/spark2.plist", "spark/spark3.plist",
        "spark/spark6.plist", "showerParticle.plist", "sprayWhite.plist", "flowerShine.plist"}) {
    EXPECT_TRUE(std::filesystem::is_regular_file(kDir + "/" + p)) << p;
  }
}

// A description may resolve its texture beside itself or from the top, so
// the texture must exist both ways.
TEST(Layout, ParticleTexturesAreInTheManifest) {
  // Captures the string that follows the key, across any line break or indentation between the two
  // tags.
  const std::regex texture(R"(<key>textureFileName</key>\s*<string>([^<]*)</string>)");
  const std::vector<std::string> files = plistFiles();
  // Without a minimum, an empty file list would skip the loop and the test would pass having
  // checked nothing.
  ASSERT_GE(files.size(), 8u);
  for (const std::string& f : files) {
    const auto text = readTextFile(kDir + "/" + f);
    ASSERT_TRUE(text) << f;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(*text, m, texture)) << f << " names no texture";
    const std::string name = m[1];
    // Embedded image data is ruled out, which leaves the named picture as the texture to look for.
    EXPECT_EQ(text->find("textureImageData"), std::string::npos) << f;
    // Keeps the trailing slash so the name can simply be appended: "spark/spark2.plist" gives
    // "spark/". A description at the top gives an empty folder, and the two lookups below are then
    // the same.
    const std::string folder =
        f.find('/') == std::string::npos ? "" : f.substr(0, f.rfind('/') + 1);
    EXPECT_TRUE(pictures().count(folder + name)) << f << ": " << folder + name;
    EXPECT_TRUE(pictures().count(name)) << f << ": " << name;
  }
}

TEST(Layout, EverySoundTheGamePlaysIsListed) {
  const auto text = readTextFile(kDir + "/sound-manifest.txt");
  ASSERT_TRUE(text);
  std::vector<ManifestError> errors;
  std::map<std::string, Sound> sounds;
  // Errors are not examined in this test; a line that fails to parse shows up below as a missing
  // sound.
  for (Sound& s : parseSoundManifest(*text, &errors)) sounds.emplace(s.path, s);
  for (const char* p : {"bg.mp3",
                        "sounds/scissor cutting sound.mp3",
                        "sounds/click - button.mp3",
                        "sounds/sparkle.mp3",
                        "Particle_Sound_3.mp3",
                        "Fall And Splat.mp3",
                        "hairbrush.mp3",
                        "shower.mp3",
                        "spray.mp3",
                        "sounds/bubbles.mp3",
                        "sounds/pimple removing.mp3",
                        "callouts/1 welcome.mp3",
                        "callouts/2 stones.mp3",
                        "callouts/3 net cut.mp3",
                        "callouts/4 spa.mp3",
                        "callouts/5 makeup.mp3",
                        "callouts/6 dressup.mp3",
                        "callouts/7 select hairstyle.mp3",
                        "callouts/8 making hairstyle.mp3",
                        "callouts/fairy wings1.mp3"}) {
    EXPECT_TRUE(sounds.count(p)) << p;
  }
  // operator[] adds a default entry for a path that is absent, so these lines must stay after the
  // presence loop. Placed before it, they would make a missing sound look listed.
  EXPECT_EQ(sounds["bg.mp3"].kind, Sound::Kind::kMusic);
  EXPECT_EQ(sounds["sounds/scissor cutting sound.mp3"].kind, Sound::Kind::kLoop);
  EXPECT_EQ(sounds["callouts/4 spa.mp3"].kind, Sound::Kind::kVoice);
}

}  // namespace
}  // namespace placeholders
