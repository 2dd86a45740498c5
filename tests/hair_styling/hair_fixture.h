#pragma once
// Plays the hairstyle scenes as a player would: brings tools out, rubs the
// scissors over the hair and draws the comb's tip along the guide arrows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/audio.h"
#include "engine/core/engine.h"
#include "game_driver.h"
#include "hair_styling/hair_selection_scene.h"
#include "hair_styling/hair_style_scene.h"
#include "scene_test.h"

namespace hairtest {

using engine::Vec2;
using velmora::GuideArrow;

inline constexpr Vec2 kNext{570, 760.56f};
// Off the icons' centre: an icon at scale 0 (the comb icon before the cut) has a box of no
// area right at its centre, which a finger in practice never meets exactly.
inline constexpr Vec2 kToolIcon{575, 445};
inline constexpr Vec2 kScissorsHome{267, 38.87f};
inline constexpr Vec2 kHairPinIcon{580, 579.72f};
inline constexpr Vec2 kBunchIcon{573, 414.08f};
inline constexpr Vec2 kFlowerIcon{567, 238.31f};
using apptest::kClick;
using apptest::kCutting;
using apptest::kSparkle;
inline constexpr const char* kStroke = "hairbrush.mp3";

// Picture `n` of a numbered family given by its folder, e.g. ("hairstyle/3/mid/", 71).
inline std::string picture(const char* folder, int n) {
  return std::string(folder) + std::to_string(n) + ".png";
}

// The moves of a hairstyle player on whichever hairstyle scene is running. A mixin
// for the hairstyle tests and a player for longer roads through the game.
class HairPlayer {
 public:
  explicit HairPlayer(engine::Driver& driver) : driver_(driver) {}

  // Reaches a hairstyle as a player does: the hairstyle choice, its cards landed, card `n`.
  void chooseCard(int n) {
    engine::runner().replaceScene(velmora::HairSelectionScene::createScene());
    driver_.frames(1);
    tapLandedCard(n);
  }
  // On the hairstyle choice just opened: waits for the cards to land, then taps card `n`.
  void tapLandedCard(int n) {
    const Vec2 cards[3] = {{216, 618.87f}, {448, 420.28f}, {220, 217.75f}};
    driver_.run(6.1);
    driver_.tap(cards[n - 1]);
  }
  // Scissor icon, then the scissors picked up and rubbed over the new hair `moves` times;
  // the finger stays down.
  void pickUpScissors() {
    driver_.tap(kToolIcon);
    driver_.down(kScissorsHome);
  }
  void rub(int moves) {
    for (int i = 0; i < moves; ++i) driver_.move({i % 2 ? 240.0f : 236.0f, 520});
  }
  // The whole cut, the flight home and the comb icon's pop-in.
  void cutAll() {
    pickUpScissors();
    rub(250);
    driver_.up({240, 520});
    driver_.run(2.5);
  }

  // Where the finger must be for the comb's hit point to lie at `world`.
  Vec2 fingerFor(Vec2 world) {
    auto* s = hair();
    Vec2 tip = s->comb->convertToWorldSpace(s->combHitPoint->getPosition());
    return world - (tip - s->comb->getPosition());
  }
  // Draws the comb's hit point over an arrow's start box, its four dots and its end box,
  // one move each, and stops at the move that makes the stroke (its stroke sound); the
  // finger stays down.
  void strokeAlong(const GuideArrow& arrow) {
    std::vector<Vec2> path{arrow.startBox->getPosition()};
    for (engine::Sprite* dot : arrow.dots.items()) path.push_back(dot->getPosition());
    path.push_back(arrow.endBox->getPosition());
    int strokes = strokeSounds();
    for (Vec2 p : path) {
      driver_.move(fingerFor(arrow.arrow->convertToWorldSpace(p)));
      if (strokeSounds() > strokes) return;
    }
  }
  // Picks the comb up where it rests.
  void holdComb() { driver_.down(hair()->comb->getPosition()); }
  // Strokes whichever arrow is visible, `n` times, with the comb held.
  void strokeVisible(int n) {
    for (int i = 0; i < n; ++i) {
      const GuideArrow* shown = visibleGuide();
      ASSERT_NE(shown, nullptr) << "no guide arrow to follow at stroke " << i;
      strokeAlong(*shown);
    }
  }

  // Tray icon, then item `n` of its tray at the item's middle, as a player picks it.
  void pick(Vec2 trayIcon, const velmora::salon::ItemTray& tray, int n) {
    driver_.tap(trayIcon);
    engine::Sprite* item = tray.items->get(size_t(n - 1));
    engine::Size size = item->getContentSize();
    driver_.tap(item->convertToWorldSpace({size.width / 2, size.height / 2}));
  }
  // The whole hairstyle: the cut, every stroke the arrows ask for (waiting out the
  // automatic stages), one decoration from each tray, then the next button.
  void playThrough() {
    cutAll();
    driver_.tap(kToolIcon);
    holdComb();
    for (int guard = 0; !hair()->hairPinFrame->isVisible() && guard < 20000; ++guard) {
      if (const GuideArrow* shown = visibleGuide())
        strokeAlong(*shown);
      else
        driver_.frames(1);  // a stage plays
    }
    driver_.up({300, 300});
    driver_.run(0.5);
    pick(kHairPinIcon, hair()->hairPinTray, 1);
    pick(kBunchIcon, hair()->bunchTray, 2);
    pick(kFlowerIcon, hair()->flowerTray, 3);
    driver_.tap(kNext);
  }

 private:
  velmora::HairStyleScene* hair() { return driver_.scene<velmora::HairStyleScene>(); }
  // The guide arrow on show (the last one, should there be two), or null.
  const GuideArrow* visibleGuide() {
    const GuideArrow* shown = nullptr;
    for (const GuideArrow& a : hair()->arrows)
      if (a.arrow->isVisible()) shown = &a;
    return shown;
  }
  int strokeSounds() const { return apptest::count(driver_.sounds(), kStroke); }
  engine::Driver& driver_;
};

template <class SceneClass>
class HairTest : public apptest::SceneTest<SceneClass>, public HairPlayer {
 protected:
  using apptest::SceneTest<SceneClass>::d;
  using apptest::SceneTest<SceneClass>::scene;
  using apptest::SceneTest<SceneClass>::sounds;
  HairTest() : HairPlayer(d) {}

  // Opens a new scene of the class at once and runs its first frame; the records
  // start after that frame.
  void open() {
    engine::runner().replaceScene(SceneClass::createScene());
    d.frames(1);
    ASSERT_EQ(d.runningSceneName(), SceneClass::kClassName);
    d.clearRecords();
  }
  // Reaches the scene as a player does: the hairstyle choice, its cards landed, card `n`.
  void chooseFromTheCards(int n) {
    chooseCard(n);
    ASSERT_EQ(d.runningSceneName(), SceneClass::kClassName);
    ASSERT_EQ(velmora::HairSelectionScene::HairSelected, n);
    d.clearRecords();
  }

  // Every slot of a group shown with `picture`.
  static void expectDressed(const std::vector<engine::Sprite*>& slots, const std::string& picture) {
    for (engine::Sprite* slot : slots) {
      EXPECT_TRUE(slot->isVisible());
      EXPECT_EQ(slot->picturePath(), picture);
    }
  }

  GuideArrow& arrow(int i) { return scene()->arrows[size_t(i)]; }
  engine::Sprite* braid(int i) { return scene()->braids[size_t(i)]; }
  // The index of the visible guide arrow, -1 for none.
  int visibleArrow() {
    int shown = -1;
    for (size_t i = 0; i < scene()->arrows.size(); ++i)
      if (scene()->arrows[i].arrow->isVisible()) shown = int(i);
    return shown;
  }
  // Cut, comb icon, comb picked up where it rests.
  void bringOutComb() {
    cutAll();
    d.tap(kToolIcon);
    holdComb();
  }
  // Cutting loops still playing, from the audio record: each loop started, less those
  // stopped by id, none after a stop of all effects.
  int loopsPlaying() {
    int loops = 0;
    for (const engine::AudioEvent& e : d.context().audio.events()) {
      if (e.kind == engine::AudioEvent::Kind::EffectLoop) ++loops;
      if (e.kind == engine::AudioEvent::Kind::EffectStopAll) loops = 0;
      if (e.kind == engine::AudioEvent::Kind::EffectStop) --loops;
    }
    return loops;
  }
};

}  // namespace hairtest
