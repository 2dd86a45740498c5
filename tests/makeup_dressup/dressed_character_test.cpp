// The dressed girl: every earlier choice shows, by picture, where it belongs.
#include "choices.h"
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

using mdtest::Choices;
using mdtest::choose;
using mdtest::kStart;
using mdtest::kTable;
using mdtest::pic;

// Gives both scenes' tests the same face check. The base depends on SceneClass, so d has to be
// reached through this-> or the compiler would not look for it there.
template <class SceneClass>
class OnScene : public mdtest::SceneTest<SceneClass> {
 protected:
  void expectFace(const Choices& c) { mdtest::expectFace(this->d, c); }
};

using ShowcaseGirl = OnScene<LastScene>;

TEST_F(ShowcaseGirl, WearsEveryChoiceButTheDiamond) {
  // Indexed by dress number; entry 0 only fills the place of a dress that does not exist.
  const Vec2 dressAt[] = {
      {}, {110, 310.99f}, {110, 310.99f}, {103, 310.99f}, {98, 328.73f}, {110, 310.99f}};
  for (const Choices& c : kTable) {
    SCOPED_TRACE(testing::Message() << "hair " << c.hair << " dress " << c.dress);
    // The selections must be written before open(), because the girl is built from them. Each row
    // opens a new scene.
    choose(c);
    open();
    expectFace(c);
    auto* girl = &scene()->character;
    // The parent is checked as well as the picture: the stick hangs on the hand so that it swings
    // along, while the rest hangs on the body.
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
    // The showcase girl has no closed eyes at all, unlike the dress-up girl, who blinks.
    EXPECT_EQ(d.find("spa/ch/closeEyes.png"), nullptr);
  }
}

using DressUpGirl = OnScene<DressUpScene>;

// The second row records dress 5, necklace 5 and shoes 5, yet she must open in dress 2 and shoes 1
// with no necklace. The face still follows the row.
TEST_F(DressUpGirl, WearsTheMakeUpButStartsTheOutfitAfreshWhateverWasRecorded) {
  for (const Choices& c : kTable) {
    SCOPED_TRACE(testing::Message() << "hair " << c.hair << " dress " << c.dress);
    choose(c);
    open();
    expectFace(c);
    auto* girl = &scene()->character;
    EXPECT_EQ(girl->dress->picturePath(), "dressup/dresses/2.png");
    EXPECT_EQ(girl->dress->getPosition(), Vec2(110, 310.99f));
    EXPECT_EQ(girl->shoes->picturePath(), "dressup/shoes/1.png");
    for (Sprite* hidden : {girl->necklace, girl->stick, girl->diamond})
      EXPECT_FALSE(hidden->isVisible());
    ASSERT_NE(shown("spa/ch/closeEyes.png"), nullptr);
  }
}

TEST_F(ShowcaseGirl, AHairstyleNumberWithoutHairBuildsNone) {
  choose(kStart);
  // Set after choose(), so that only the hair is out of the ordinary. Code that uses
  // character.hair has to allow for null in this case.
  HairSelectionScene::HairSelected = 0;
  open();
  EXPECT_EQ(scene()->character.hair, nullptr);
  // A null slot alone would not rule out a hair picture added elsewhere in the scene, so the tree
  // is searched too.
  for (const char* hair : {"makeup n decoration/ch/hair1.png", "makeup n decoration/ch/hair2.png",
                           "makeup n decoration/ch/hair 3.png"})
    EXPECT_EQ(d.find(hair), nullptr);
}

TEST_F(ShowcaseGirl, HandHangsFromItsCornerAndSwingsWithTheStickBehindIt) {
  open();
  auto* girl = &scene()->character;
  // The hand turns about its anchor, so (1, 0) makes it swing from a corner and not around its
  // middle.
  EXPECT_EQ(girl->hand->getAnchorPoint(), Vec2(1, 0));
  EXPECT_EQ(girl->hand->getPosition(), Vec2(29, 483.38f));
  // Behind the dress, shoes and necklace: the hand is added first.
  auto order = girl->body->sortedChildren();
  EXPECT_LT(std::find(order.begin(), order.end(), girl->hand),
            std::find(order.begin(), order.end(), girl->dress));
  EXPECT_LT(girl->stick->getLocalZOrder(), 0);
  // The runs add up: -5 degrees at 2 s, 5 at 4 s, still 5 at 5.9 s, and on the way back by 6.9 s.
  // A change to the swing or pause times moves all of these checks.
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
