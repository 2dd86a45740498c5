#pragma once
// Plays the spa as a player does: each treatment with its tools, then the rinses.
// A mixin for the spa's own tests and a player for longer roads through the game.
#include <initializer_list>
#include <vector>

#include "engine/driver/driver.h"
#include "game_driver.h"
#include "rescue_spa/spa_scene.h"

namespace rstest {

using engine::Node;
using engine::Sprite;
using engine::Vec2;

// Where things lie and what they sound like in the spa.
namespace spa_places {
constexpr Vec2 kCoverButton{572, 226.62f};
constexpr Vec2 kNextButton{570, 760.56f};
constexpr Vec2 kFaceDrop{312, 507.04f};
constexpr Vec2 kFaceDropLanded{298, 389.58f};
constexpr Vec2 kShampooDrop{339, 686.20f};
constexpr Vec2 kShampooDropLanded{238, 599.16f};
constexpr Vec2 kLeftEye{161, 467.32f};
constexpr Vec2 kRightEye{306, 467.32f};
constexpr Vec2 kFacialLayer{232, 425.07f};
constexpr Vec2 kMaskLayer{236, 476.62f};
constexpr const char* kBubbles = "sounds/bubbles.mp3";
constexpr const char* kPluck = "sounds/pimple removing.mp3";
constexpr const char* kSpray = "spray.mp3";
constexpr const char* kShower = "shower.mp3";
}  // namespace spa_places
using namespace spa_places;

class SpaPlayer {
 public:
  using SpaScene = velmora::SpaScene;
  using Tool = SpaScene::Tool;
  using Icon = SpaScene::Icon;
  explicit SpaPlayer(engine::Driver& driver) : driver_(driver) {}

  Sprite* icon(Icon i) { return spa()->icons[i]; }
  Sprite* tool(Tool t) { return spa()->tool(t); }
  Vec2 home(Tool t) { return spa()->tools[t].home(); }
  // A point on the icon a little off its centre: an icon at scale 0 is never hit there.
  Vec2 onIcon(Icon i) { return icon(i)->getPosition() + Vec2{10, 10}; }
  void tapIcon(Icon i) { driver_.tap(onIcon(i)); }
  static std::vector<Vec2> positions(const SpaScene::List& list) {
    std::vector<Vec2> at;
    for (Sprite* s : list.items()) at.push_back(s->getPosition());
    return at;
  }
  // Where the finger must be for a point that `tip` carries to land on `spot`.
  Vec2 fingerFor(Node* tool, Node* tip, Vec2 spot, Vec2 fingerOffset = {0, 0}) {
    Vec2 tipAt = apptest::onScreen(tip);
    return spot - (tipAt - tool->getPosition()) - fingerOffset;
  }

  // --- the treatments, as a player does them ---
  void openCover() {
    driver_.tap(kCoverButton);
    driver_.run(1.6);  // the first icons have popped in
  }
  void pour(Tool bottle, Vec2 drop, double settle) {
    through(home(bottle), {{home(bottle).x, 300}, drop});
    driver_.run(settle);
  }
  // The sponge onto its fallen drop, then over every blob of its list.
  void raiseAll(Tool sponge, Vec2 landedDrop, const SpaScene::List& foam) {
    std::vector<Vec2> blobs = positions(foam);
    driver_.down(home(sponge));
    driver_.move(landedDrop);
    for (Vec2 blob : blobs) driver_.move(blob);
    driver_.up(blobs.back());
    driver_.run(1.1);  // flies home, then the shower may start
  }
  void paintOver(Tool brush, Vec2 centre, int moves) {
    driver_.down(home(brush));
    for (int i = 0; i < moves; ++i) driver_.move(centre + Vec2{float(i % 2), 0});
    driver_.up(centre);
  }
  void rinse(double wait) {
    tapIcon(SpaScene::ShowerIcon);
    driver_.run(wait);
  }
  void faceWash() {
    tapIcon(SpaScene::FaceWashIcon);
    pour(SpaScene::FaceWashBottle, kFaceDrop, 3.1);
    faceWashRest();
  }
  // The face wash after the bottle has poured: sponge, foam, rinse 1.
  void faceWashRest() {
    tapIcon(SpaScene::FaceSpongeIcon);
    raiseAll(SpaScene::FaceSponge, kFaceDropLanded, spa()->soapFoam);
    rinse(3 + 1.6);
  }
  void darkCircles() {
    tapIcon(SpaScene::CucumberIcon);
    through(home(SpaScene::LeftCucumber), {{200, 300}, kLeftEye});
    through(home(SpaScene::RightCucumber), {{330, 300}, kRightEye});
    tapIcon(SpaScene::FacialPasteIcon);
    paintOver(SpaScene::FacialBrush, kFacialLayer, 25);
    driver_.run(0.4);
    rinse(4 + 1.6);
  }
  void mask() {
    tapIcon(SpaScene::MaskIcon);
    paintOver(SpaScene::MaskBrush, kMaskLayer, 25);
    driver_.run(0.4);
    rinse(4 + 1.6);
  }
  void pimples() {
    tapIcon(SpaScene::LotionIcon);
    pour(SpaScene::LotionBottle, kFaceDrop, 3.1);
    tapIcon(SpaScene::PimpleSpongeIcon);
    raiseAll(SpaScene::PimpleSponge, kFaceDropLanded, spa()->pimpleBubbles);
    rinse(3 + 1.6);
  }
  void eyebrows() {
    tapIcon(SpaScene::TweezerIcon);
    Sprite* tweezer = tool(SpaScene::Tweezer);
    std::vector<Vec2> hairs = positions(spa()->leftBrowHairs);
    for (Vec2 h : positions(spa()->rightBrowHairs)) hairs.push_back(h);
    driver_.down(home(SpaScene::Tweezer));
    driver_.move({300, 200});
    for (Vec2 h : hairs) driver_.move(fingerFor(tweezer, spa()->tweezerTip, h, {-40, 0}));
    driver_.up({300, 200});
    driver_.run(1.6);  // flies home; the spray icon pops in at once
  }
  void insects() {
    tapIcon(SpaScene::SprayIcon);
    Sprite* spray = tool(SpaScene::Spray);
    driver_.down(home(SpaScene::Spray));
    driver_.move({300, 300});
    for (Sprite* insect : spa()->insects)
      driver_.move(fingerFor(spray, spa()->sprayCap, apptest::onScreen(insect)));
    driver_.up({300, 300});
    driver_.run(1.6);
  }
  void leaves() {
    tapIcon(SpaScene::PickerIcon);
    Sprite* picker = tool(SpaScene::LeafPicker);
    driver_.down(home(SpaScene::LeafPicker));
    driver_.move({300, 300});
    for (Vec2 leaf : positions(spa()->hairLeaves))
      driver_.move(fingerFor(picker, spa()->pickerTip, leaf));
    driver_.up({300, 300});
    driver_.run(1 + 1.6);
  }
  void shampoo() {
    tapIcon(SpaScene::ShampooIcon);
    pour(SpaScene::ShampooBottle, kShampooDrop, 4.1);
    tapIcon(SpaScene::HairSpongeIcon);
    raiseAll(SpaScene::HairSponge, kShampooDropLanded, spa()->hairFoam);
  }

  // The cover opened and the face treatments done, the eyebrows last.
  void faceTreatments() {
    openCover();
    faceWash();
    darkCircles();
    mask();
    pimples();
    eyebrows();
  }
  // Every treatment and rinse in turn, until the next button shows.
  void playThrough() {
    faceTreatments();
    insects();
    leaves();
    shampoo();
    rinse(3.1);
  }

 private:
  SpaScene* spa() { return driver_.scene<SpaScene>(); }
  void through(Vec2 from, std::initializer_list<Vec2> points) {
    apptest::dragThrough(driver_, from, points);
  }
  engine::Driver& driver_;
};

}  // namespace rstest
