// The dressed girl: every earlier choice shows, by picture, where it belongs.
#include "hair_styling/hair_selection_scene.h"
#include "makeup_dressup/dress_up_scene.h"
#include "makeup_dressup/last_scene.h"
#include "makeup_dressup/make_up_scene.h"
#include "scene_fixture.h"

using namespace engine;
using velmora::DressUpScene;
using velmora::HairSelectionScene;
using velmora::LastScene;
using velmora::MakeUpScene;

namespace {

struct Choices {
  int hair, eyeShade, lashes, lips, tattoo, earring, flower, feather, gem, animal;
  int dress, necklace, stick, shoes, diamond;
};

void choose(const Choices& c) {
  HairSelectionScene::HairSelected = c.hair;
  MakeUpScene::EyeShadeSelected = c.eyeShade;
  MakeUpScene::EyeLashesSelected = c.lashes;
  MakeUpScene::LipsSelected = c.lips;
  MakeUpScene::TatooSelected = c.tattoo;
  MakeUpScene::EaringSelected = c.earring;
  MakeUpScene::FlowerSelected = c.flower;
  MakeUpScene::FeatherSelected = c.feather;
  MakeUpScene::GemStoneSelected = c.gem;
  MakeUpScene::AnimalSelected = c.animal;
  DressUpScene::DressSelected = c.dress;
  DressUpScene::necklessSelected = c.necklace;
  DressUpScene::bracleteSelected = c.stick;
  DressUpScene::shoesSelected = c.shoes;
  DressUpScene::diamondsSelected = c.diamond;
}

std::string pic(const char* pattern, int n) {
  char buf[160];
  std::snprintf(buf, sizeof buf, pattern, n);
  return buf;
}

// Pictures on the face, with where they sit on it.
struct FacePicture {
  std::string picture;
  Vec2 position;
};
std::vector<FacePicture> faceOf(const Choices& c) {
  const char* hair[] = {"", "makeup n decoration/ch/hair1.png", "makeup n decoration/ch/hair2.png",
                        "makeup n decoration/ch/hair 3.png"};
  const Vec2 hairAt[] = {{}, {204, -4.23f}, {202, 57.47f}, {196, 66.76f}};
  return {
      {hair[c.hair], hairAt[c.hair]},
      {pic("makeup n decoration/makeup 5/lips/%d.png", c.lips), {195, 74.37f}},
      {pic("makeup n decoration/makeup 5/eyeshades/%dr.png", c.eyeShade), {106, 226.48f}},
      {pic("makeup n decoration/makeup 5/eyeshades/%d.png", c.eyeShade), {282, 223.10f}},
      {pic("makeup n decoration/makeup 5/eyelashes/%dr.png", c.lashes), {102, 214.65f}},
      {pic("makeup n decoration/makeup 5/eyelashes/%d.png", c.lashes), {289, 213.80f}},
      {pic("makeup n decoration/makeup 5/earring/%d.png", c.earring), {200, 41.41f}},
      // 10 above where the make-up scene paints it.
      {pic("makeup n decoration/makeup 5/tattos/%d.png", c.tattoo), {194, 135.44f}},
      {pic("makeup n decoration/decoration 6/flower bunches/%d.png", c.flower), {180, 536.62f}},
      {pic("makeup n decoration/decoration 6/feathers/%d.png", c.feather), {349, 463.10f}},
      {pic("makeup n decoration/decoration 6/gemstones/%d.png", c.gem), {70, 365.07f}},
      {pic("makeup n decoration/decoration 6/animals/%d.png", c.animal), {30, -100.08f}},
  };
}

const Choices kStart{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 4, 1, 1, 1, 1};
const Choices kTable[] = {
    kStart,
    {2, 12, 7, 10, 3, 12, 10, 13, 12, 11, 5, 5, 10, 5, 10},
    {3, 5, 12, 4, 10, 6, 2, 1, 7, 3, 3, 2, 6, 3, 4},
    {1, 2, 3, 7, 1, 9, 5, 8, 1, 1, 1, 4, 2, 2, 7},
};

template <class SceneClass>
class OnScene : public mdtest::SceneTest<SceneClass> {
 protected:
  // The face's pictures of these choices, each shown once, fully opaque, at its place.
  void expectFace(const Choices& c) {
    Node* face = this->d.find("spa/ch/face.png");
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->getScale(), 0.4f);
    for (const FacePicture& fp : faceOf(c)) {
      SCOPED_TRACE(fp.picture);
      auto all = this->d.findAll(fp.picture);
      ASSERT_EQ(all.size(), 1u);
      EXPECT_EQ(all[0]->getParent(), face);
      EXPECT_TRUE(all[0]->isVisibleInTree());
      EXPECT_EQ(all[0]->getOpacity(), 255);
      EXPECT_EQ(all[0]->getPosition(), fp.position);
    }
  }
};

using ShowcaseGirl = OnScene<LastScene>;

TEST_F(ShowcaseGirl, WearsEveryChoiceButTheDiamond) {
  const Vec2 dressAt[] = {
      {}, {110, 310.99f}, {110, 310.99f}, {103, 310.99f}, {98, 328.73f}, {110, 310.99f}};
  for (const Choices& c : kTable) {
    SCOPED_TRACE(testing::Message() << "hair " << c.hair << " dress " << c.dress);
    choose(c);
    open();
    expectFace(c);
    auto* girl = &scene()->character;
    struct Worn {
      std::string picture;
      Node* parent;
    } outfit[] = {{pic("dressup/dresses/%d.png", c.dress), girl->body},
                  {pic("dressup/shoes/%d.png", c.shoes), girl->body},
                  {pic("dressup/neckless/%d.png", c.necklace), girl->body},
                  {pic("dressup/stick/%d.png", c.stick), girl->hand}};
    for (const Worn& w : outfit) {
      SCOPED_TRACE(w.picture);
      Node* n = shown(w.picture);
      ASSERT_NE(n, nullptr);
      EXPECT_EQ(n->getParent(), w.parent);
    }
    EXPECT_EQ(girl->dress->getPosition(), dressAt[c.dress]);
    EXPECT_EQ(d.find(pic("dressup/stick/diamond/%d.png", c.diamond)), nullptr);
    EXPECT_EQ(d.find("spa/ch/closeEyes.png"), nullptr);
  }
}

TEST_F(ShowcaseGirl, AHairstyleNumberWithoutHairBuildsNone) {
  choose(kStart);
  HairSelectionScene::HairSelected = 0;
  open();
  EXPECT_EQ(scene()->character.hair, nullptr);
  for (const char* hair : {"makeup n decoration/ch/hair1.png", "makeup n decoration/ch/hair2.png",
                           "makeup n decoration/ch/hair 3.png"})
    EXPECT_EQ(d.find(hair), nullptr);
}

TEST_F(ShowcaseGirl, HandHangsFromItsCornerAndSwingsWithTheStickBehindIt) {
  open();
  auto* girl = &scene()->character;
  EXPECT_EQ(girl->hand->getAnchorPoint(), Vec2(1, 0));
  EXPECT_EQ(girl->hand->getPosition(), Vec2(29, 483.38f));
  // Behind the dress, shoes and necklace: the hand is added first.
  auto order = girl->body->sortedChildren();
  EXPECT_LT(std::find(order.begin(), order.end(), girl->hand),
            std::find(order.begin(), order.end(), girl->dress));
  EXPECT_LT(girl->stick->getLocalZOrder(), 0);
  d.run(2.0);
  EXPECT_NEAR(girl->hand->getRotation(), -5, 0.1);
  d.run(2.0);
  EXPECT_NEAR(girl->hand->getRotation(), 5, 0.1);
  d.run(1.9);
  EXPECT_NEAR(girl->hand->getRotation(), 5, 0.1);  // the pause
  d.run(1.0);
  EXPECT_LT(girl->hand->getRotation(), 5);
}

}  // namespace
