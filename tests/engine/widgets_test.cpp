/*
 * Exercises input, menus, scroll panels, particle emitters, object lists, audio, random numbers
 * and logging through a live engine context. Touches are queued on the runner in screen pixels and
 * reach listeners when a frame runs, so the touch() helper shared by the event, menu and panel
 * tests queues one and then steps one frame. The emitter tests write descriptions and pictures as
 * files, create emitters from them, and check the values read, the particles and the log. Those
 * that count log lines clear the log before the step they judge.
 */
#include "engine/core/action.h"
#include "engine/core/application.h"
#include "engine/core/emitter.h"
#include "engine/core/menu.h"
#include "engine/core/object_list.h"
#include "engine/core/random.h"
#include "engine/core/scroll_panel.h"
#include "fixture.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

// Touches go in as screen pixels; on a 640 x 960 screen that is y flipped.
Vec2 px(Vec2 design) { return {design.x, 960 - design.y}; }

class EventTest : public EngineTest {
 protected:
  // Takes a design-space point and returns after the touch was delivered. Tests that need several
  // events in one frame queue them on the runner directly.
  void touch(TouchPhase phase, Vec2 design, int id = 0) {
    ctx->runner.queueTouch(phase, id, px(design));
    frames(1);
  }
};

TEST_F(EventTest, WhatDrawsOnTopIsAskedFirstAndSwallowingStopsTheRest) {
  auto* layer = runLayer();
  auto* top = Node::create();
  layer->addChild(top, 10);
  std::vector<std::string> order;
  // Attaches a listener that notes its name when a touch begins and again when it ends. `claim` is
  // the answer to the beginning, and decides whether the rest of the touch is sent to it.
  auto listen = [&](Node* n, const std::string& name, bool claim, bool swallow) {
    auto* l = TouchListener::create();
    l->setSwallowTouches(swallow);
    l->onTouchBegan = [&order, name, claim](Touch*) {
      order.push_back(name);
      return claim;
    };
    l->onTouchEnded = [&order, name](Touch*) { order.push_back(name + " end"); };
    ctx->events.addTouchListener(l, n);
  };
  // The layer registers first and is still asked last, so it is the drawing order that decides and
  // not the order of registration.
  listen(layer, "layer", true, false);
  listen(top, "top", true, false);
  touch(TouchPhase::Began, {1, 1});
  touch(TouchPhase::Ended, {1, 1});
  EXPECT_EQ(order, (std::vector<std::string>{"top", "layer", "top end", "layer end"}));

  order.clear();
  auto* over = Node::create();
  layer->addChild(over, 20);
  listen(over, "over", true, true);
  // The node at 20 draws above the one at 10 and swallows, so neither "top" nor "layer" hears this
  // touch, though both would claim it.
  touch(TouchPhase::Began, {1, 1});
  EXPECT_EQ(order, (std::vector<std::string>{"over"}));
}

TEST_F(EventTest, EveryMoveIsDeliveredAndFingersInterleave) {
  auto* layer = runLayer();
  std::vector<std::string> seen;
  auto* l = TouchListener::create();
  l->onTouchBegan = [&](Touch* t) {
    seen.push_back("b" + std::to_string(t->getId()));
    return true;
  };
  l->onTouchMoved = [&](Touch* t) {
    seen.push_back("m" + std::to_string(t->getId()) + ":" +
                   std::to_string(int(t->getLocation().x)));
  };
  l->onTouchEnded = [&](Touch* t) { seen.push_back("e" + std::to_string(t->getId())); };
  ctx->events.addTouchListener(l, layer);
  ctx->runner.queueTouch(TouchPhase::Began, 0, px({0, 0}));
  ctx->runner.queueTouch(TouchPhase::Began, 1, px({5, 0}));
  // Finger 1 moves ten times as far as finger 0, so each entry shows by its number which finger
  // and which step it came from: 1, 10, 2, 20, 3, 30.
  for (int x = 1; x <= 3; ++x) {
    ctx->runner.queueTouch(TouchPhase::Moved, 0, px({float(x), 0}));
    ctx->runner.queueTouch(TouchPhase::Moved, 1, px({float(10 * x), 0}));
  }
  ctx->runner.queueTouch(TouchPhase::Ended, 1, px({0, 0}));
  ctx->runner.queueTouch(TouchPhase::Ended, 0, px({0, 0}));
  frames(1);  // all in one frame: nothing merged
  EXPECT_EQ(seen, (std::vector<std::string>{"b0", "b1", "m0:1", "m1:10", "m0:2", "m1:20", "m0:3",
                                            "m1:30", "e1", "e0"}));
}

TEST_F(EventTest, KeysReachLayersWithKeyEventsOnAndTheBackKeyIsSix) {
  struct KeyLayer : Layer {
    std::vector<int> released;
    void onKeyReleased(int k) override { released.push_back(k); }
  };
  auto* scene = Scene::create();
  auto* kl = makeNode<KeyLayer>();
  auto* quiet = makeNode<KeyLayer>();
  scene->addChild(kl);
  scene->addChild(quiet);
  // The two layers differ only in this switch. Both are in the running scene, so the empty list of
  // `quiet` shows that being in the scene is not enough to get keys.
  kl->setKeypadEnabled(true);
  ctx->runner.runWithScene(scene);
  ctx->runner.queueKey(kKeyBack, true);
  ctx->runner.queueKey(kKeyBack, false);
  ctx->runner.queueKey(40, false);
  frames(1);
  EXPECT_EQ(kl->released, (std::vector<int>{6, 40}));
  EXPECT_TRUE(quiet->released.empty());
}

class MenuTest : public EventTest {
 protected:
  // A 100 x 50 button at (200, 200) in a menu on a running layer; counts into `fired`.
  Layer* layerWithButton() {
    picture("b.png", 100, 50);
    auto* layer = runLayer();
    auto* b = PictureButton::create("b.png", "b.png", [this](Ref*) { ++fired; });
    b->setPosition(200, 200);
    auto* menu = Menu::create({b});
    // With the menu at the origin, the button's position inside the menu is also its place in the
    // design space.
    menu->setPosition(0, 0);
    layer->addChild(menu, 10);
    return layer;
  }
  // Counts for the button of layerWithButton() only. Tests that build their own button count into
  // a local of the same name.
  int fired = 0;
};

TEST_F(MenuTest, FiresWhenATouchThatBeganOnAButtonEndsOnIt) {
  layerWithButton();
  touch(TouchPhase::Began, {200, 200});
  // The button is centred on (200, 200) and covers x 150 to 250 and y 175 to 225, so (240, 220) is
  // still on it: the end may be elsewhere than the beginning, as long as it is inside.
  touch(TouchPhase::Ended, {240, 220});
  EXPECT_EQ(fired, 1);
  touch(TouchPhase::Began, {200, 200});
  touch(TouchPhase::Ended, {400, 400});  // slid off
  touch(TouchPhase::Began, {400, 400});
  touch(TouchPhase::Ended, {200, 200});  // began elsewhere
  // Still 1: both the beginning and the end must be on the button, and neither of the last two
  // touches had both.
  EXPECT_EQ(fired, 1);
}

// A press whose end was lost is cancelled by the finger's next touch, so the button answers
// it instead of ignoring every touch that follows.
TEST_F(MenuTest, ATouchThatNeverEndedIsCancelledByTheSameFingersNextTouch) {
  auto* layer = layerWithButton();
  std::vector<std::string> heard;
  auto* l = TouchListener::create();
  l->onTouchBegan = [&](Touch*) {
    heard.push_back("began");
    return true;
  };
  l->onTouchCancelled = [&](Touch*) { heard.push_back("cancelled"); };
  ctx->events.addTouchListener(l, layer);
  touch(TouchPhase::Began, {200, 200});
  touch(TouchPhase::Began, {200, 200});  // no end came for the first
  touch(TouchPhase::Ended, {200, 200});
  // One and not two: the first press was cancelled, and a cancelled press does not fire.
  EXPECT_EQ(fired, 1);
  // The layer under the menu never heard the button's touches; its own stale touch is
  // cancelled before the new one begins.
  touch(TouchPhase::Began, {500, 500}, 1);
  touch(TouchPhase::Began, {500, 500}, 1);
  EXPECT_EQ(heard, (std::vector<std::string>{"began", "cancelled", "began"}));
}

// Leaving the foreground, the system takes every touch away: each claimer of each touch still
// down hears it cancelled once, where the finger last was, before the application's hook runs;
// the rest of those touches reaches no one, and the next touch begins afresh.
TEST_F(EventTest, GoingToTheBackgroundCancelsEveryHeldTouchOnceForEachClaimer) {
  // Writes its own line into the list the listeners use, so the comparison below also fixes that
  // the cancellations come before the hook.
  struct App : Application {
    std::vector<std::string>* heard;
    explicit App(std::vector<std::string>* h) : heard(h) {}
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {
      heard->push_back("background");
      runner().stopAnimation();
    }
    // The background hook stopped the frame loop. Without this restart the later touches would
    // reach no one, and the check that nothing was heard would hold for the wrong reason.
    void applicationWillEnterForeground() override { runner().startAnimation(); }
  };
  auto* layer = runLayer();
  std::vector<std::string> heard;
  auto listen = [&](const std::string& name, std::function<bool(int id)> claims) {
    auto* l = TouchListener::create();
    l->onTouchBegan = [claims](Touch* t) { return claims(t->getId()); };
    // Builds one callback for each kind of event. The name is captured by value because the
    // callback outlives this call; `what` is a string literal, so keeping the pointer is enough.
    auto note = [&heard, name](const char* what) {
      return [&heard, name, what](Touch* t) {
        Vec2 p = t->getLocation();
        heard.push_back(name + " " + what + " " + std::to_string(t->getId()) + " at " +
                        std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
      };
    };
    l->onTouchMoved = note("moved");
    l->onTouchEnded = note("ended");
    l->onTouchCancelled = note("cancelled");
    ctx->events.addTouchListener(l, layer);
  };
  // Finger 0 gets two claimers and finger 1 gets one, while "none" is asked and declines. That
  // makes three cancellations for the two fingers still down.
  listen("every", [](int) { return true; });
  listen("first", [](int id) { return id == 0; });
  listen("none", [](int) { return false; });
  touch(TouchPhase::Began, {10, 10}, 0);
  touch(TouchPhase::Began, {50, 60}, 1);
  // Finger 0 began at 10,10 but must be reported at 30,40, so the cancellation has to carry the
  // last position and not the first.
  touch(TouchPhase::Moved, {30, 40}, 0);
  touch(TouchPhase::Began, {70, 80}, 2);
  touch(TouchPhase::Ended, {70, 80}, 2);  // ended before: not cancelled
  heard.clear();

  App app(&heard);
  enterBackground(app);
  // Adds only the hook's own "background": the first call already let go of both fingers.
  enterBackground(app);  // a second time nothing is held
  EXPECT_EQ(heard,
            (std::vector<std::string>{"every cancelled 0 at 30,40", "first cancelled 0 at 30,40",
                                      "every cancelled 1 at 50,60", "background", "background"}));
  heard.clear();
  enterForeground(app);
  // Leftovers of the touches that were cancelled: a move of finger 0 and the end of finger 1.
  // Their claims are gone, so no listener may hear them.
  touch(TouchPhase::Moved, {90, 90}, 0);
  touch(TouchPhase::Ended, {90, 90}, 1);
  EXPECT_TRUE(heard.empty());
  touch(TouchPhase::Began, {20, 20}, 0);  // no stale touch left to cancel first
  touch(TouchPhase::Ended, {20, 20}, 0);
  EXPECT_EQ(heard, (std::vector<std::string>{"every ended 0 at 20,20", "first ended 0 at 20,20"}));
}

TEST_F(MenuTest, HitTestIsExactForScaledAndTurnedButtons) {
  picture("b.png", 100, 20);
  auto* layer = runLayer();
  int fired = 0;
  auto* b = PictureButton::create("b.png", "", [&](Ref*) { ++fired; });
  b->setPosition(300, 300);
  layer->addChild(Menu::create({b}), 10);
  // The button is 100 x 20 around (300, 300), so it reaches 50 along and 10 across. Turned by 45
  // degrees, (330, 270) lies about 42.4 along its length and hits, while (330, 330) lies 42.4
  // across it and misses. At half size it reaches 25 sideways: 20 hits, 30 does not. At scale 0
  // there is no area left, and even the centre misses.
  struct Case {
    float scale, rotation;
    Vec2 at;
    bool hit;
  } cases[] = {
      {1, 0, {345, 300}, true},     {1, 0, {300, 315}, false},   {1, 90, {300, 345}, true},
      {1, 90, {345, 300}, false},   {1, 45, {330, 330}, false},  {1, 45, {330, 270}, true},
      {0.5f, 0, {330, 300}, false}, {0.5f, 0, {320, 300}, true}, {0, 0, {300, 300}, false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.scale << " " << c.rotation << " " << c.at.x << "," << c.at.y);
    b->setScale(c.scale);
    b->setRotation(c.rotation);
    // The button is reused for all cases, so each one is judged by how much the count grew.
    int before = fired;
    touch(TouchPhase::Began, c.at);
    touch(TouchPhase::Ended, c.at);
    EXPECT_EQ(fired - before, c.hit ? 1 : 0);
  }
}

TEST_F(MenuTest, HiddenMenuLetsTouchesThrough) {
  picture("b.png", 100, 100);
  auto* layer = runLayer();
  int fired = 0, layerTouches = 0;
  auto* b = PictureButton::create("b.png", "", [&](Ref*) { ++fired; });
  b->setPosition(100, 100);
  auto* menu = Menu::create({b});
  layer->addChild(menu, 10);
  auto* l = TouchListener::create();
  l->onTouchBegan = [&](Touch*) { return ++layerTouches, true; };
  ctx->events.addTouchListener(l, layer);
  touch(TouchPhase::Began, {100, 100});
  touch(TouchPhase::Ended, {100, 100});
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(layerTouches, 0);  // the menu swallowed it
  // Only the menu is hidden, not the button in it. The touch must pass both and reach the layer,
  // which takes its count from 0 to 1.
  menu->setVisible(false);
  touch(TouchPhase::Began, {100, 100});
  touch(TouchPhase::Ended, {100, 100});
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(layerTouches, 1);
}

class ScrollPanelTest : public EventTest {
 protected:
  // `window` is the part shown and `inner` the area that scrolls behind it. Each call runs a new
  // layer, so a second panel in one test is not on the first one's layer.
  ScrollPanel* panel(ScrollPanel::Direction d, Size window, Size inner) {
    auto* layer = runLayer();
    auto* p = ScrollPanel::create();
    p->setDirection(d);
    p->setContentSize(window);
    p->setInnerContainerSize(inner);
    p->setPosition(100, 100);
    layer->addChild(p, 5);
    return p;
  }
};

TEST_F(ScrollPanelTest, NewPanelsShowTheTopOrTheLeftEnd) {
  auto* v = panel(ScrollPanel::Direction::Vertical, {100, 200}, {100, 1000});
  // The inner area's offset runs from window minus inner height, 200 - 1000 = -800, where the top
  // shows, up to 0, where the bottom shows. The other vertical tests use the same two ends.
  EXPECT_EQ(v->getInnerContainer()->getPosition(), Vec2(0, -800));
  auto* item = Sprite::createWithRect({0, 0, 10, 10});
  item->setPosition(50, 995);  // near the top of the inner area: on screen
  v->addChild(item, 0, 7);     // children go into the scrolling inner area
  EXPECT_EQ(item->getParent(), v->getInnerContainer());
  EXPECT_EQ(item->getTag(), 7);
  // The point (5, 5) is the centre of the 10 x 10 item. Panel, offset and item add up to 100 - 800
  // + 995 = 295, which is 5 below the window's upper edge at 300.
  EXPECT_NEAR(item->convertToWorldSpace({5, 5}).y, 100 + 200 - 5, 1e-3);
  auto* h = panel(ScrollPanel::Direction::Horizontal, {300, 110}, {900, 40});
  EXPECT_EQ(h->getInnerContainer()->getPosition(), Vec2(0, 0));
  // Never smaller than the window: a short inner area sits on the bottom-left.
  EXPECT_EQ(h->getInnerContainerSize(), Size(900, 110));
  // Sized before the window, as the trays are: the area follows the final window only.
  auto* tray = ScrollPanel::create();
  tray->setInnerContainerSize({1940, 76});
  tray->setContentSize({550, 176});
  tray->setDirection(ScrollPanel::Direction::Horizontal);
  EXPECT_EQ(tray->getInnerContainerSize(), Size(1940, 176));
  // The height asked for was 76, raised to 176 only while the window was that tall. With a window
  // of 50 it must return to 76, so the size asked for has to be remembered apart from the size in
  // force.
  tray->setContentSize({550, 50});
  EXPECT_EQ(tray->getInnerContainerSize(), Size(1940, 76));
  EXPECT_EQ(tray->getInnerContainer()->getPosition(), Vec2(0, 0));
}

TEST_F(ScrollPanelTest, DragScrollsWithinBoundsAndHiddenPanelsClaimNothing) {
  auto* v = panel(ScrollPanel::Direction::Vertical, {100, 200}, {100, 1000});
  touch(TouchPhase::Began, {150, 150});
  touch(TouchPhase::Moved, {150, 250});
  // The area follows the finger one to one: 100 up takes it from -800 to -700.
  EXPECT_EQ(v->getInnerContainer()->getPositionY(), -700);
  // The finger goes up another 1750, which would put the area at 1050. Without bounce it stops at
  // 0.
  touch(TouchPhase::Moved, {150, 2000});  // far past the end: clamped without bounce
  EXPECT_EQ(v->getInnerContainer()->getPositionY(), 0);
  touch(TouchPhase::Ended, {150, 2000});
  // Lifting after so fast a move must not carry the area past its end either.
  frames(60);
  EXPECT_EQ(v->getInnerContainer()->getPositionY(), 0);
  v->setVisible(false);
  touch(TouchPhase::Began, {150, 150});
  // Were this drag claimed, the area would go to -100.
  touch(TouchPhase::Moved, {150, 50});
  EXPECT_EQ(v->getInnerContainer()->getPositionY(), 0);
}

TEST_F(ScrollPanelTest, InertiaCarriesAndBounceReturnsInsideTheEnds) {
  auto* v = panel(ScrollPanel::Direction::Vertical, {100, 200}, {100, 1000});
  v->setBounceEnabled(true);
  touch(TouchPhase::Began, {150, 150});
  touch(TouchPhase::Moved, {150, 170});
  touch(TouchPhase::Ended, {150, 170});
  float released = v->getInnerContainer()->getPositionY();
  frames(10);
  // No finger is down any more, so any way gained in these ten frames comes from the speed at
  // release.
  EXPECT_GT(v->getInnerContainer()->getPositionY(), released);  // kept going
  // Lets the glide run out before the next part starts from the top end.
  frames(120);
  v->jumpToTop();
  touch(TouchPhase::Began, {150, 150});
  touch(TouchPhase::Moved, {150, 100});  // pull past the top end
  // Only the side is checked: with bounce on, the area may go beyond -800 while the finger holds
  // it.
  EXPECT_LT(v->getInnerContainer()->getPositionY(), -800);
  touch(TouchPhase::Ended, {150, 100});
  // Two seconds are enough to come back, so the offset must be within -800 to 0 again.
  frames(120);
  EXPECT_GE(v->getInnerContainer()->getPositionY(), -800);
  EXPECT_LE(v->getInnerContainer()->getPositionY(), 0);
}

// The speed a panel carries on comes from the finger's last tenth of a second:
// a finger that rested before lifting leaves the panel where it is.
TEST_F(ScrollPanelTest, OnlyRecentMovesFlingAndARestingFingerLeavesNoSpeed) {
  auto* tray = panel(ScrollPanel::Direction::Horizontal, {550, 176}, {1940, 176});
  // Ten moves of 15, one a frame, take the finger from 400 to 250 and the area from 0 to -150.
  // That is a speed of about 900 units a second when the last move arrives.
  auto drag150 = [&] {
    touch(TouchPhase::Began, {400, 150});
    for (int i = 1; i <= 10; ++i) touch(TouchPhase::Moved, {400.0f - 15 * i, 150});
  };
  auto offset = [&] { return tray->getInnerContainer()->getPositionX(); };
  drag150();
  frames(120);  // held still for 2 s
  touch(TouchPhase::Ended, {250, 150});
  frames(60);
  // Exactly where the drag left it: the moves are two seconds old by the time the finger lifts, so
  // none of them counts towards the speed.
  EXPECT_EQ(offset(), -150);
  EXPECT_FALSE(tray->isScrolling());

  // A time of 0 puts the area back at once, so the second drag starts from the same offset as the
  // first.
  tray->scrollToLeft(0);
  drag150();
  touch(TouchPhase::Ended, {250, 150});  // lifted while moving
  frames(60);
  // The drag alone accounts for 150, so the glide has to add between 150 and 400. The far end is
  // at 550 - 1940 = -1390, so it was not the end of the tray that stopped it.
  EXPECT_LT(offset(), -300);
  EXPECT_GT(offset(), -550);
}

TEST_F(ScrollPanelTest, ScrollToTopAndBottomOverTimeEvenWhileHidden) {
  auto* v = panel(ScrollPanel::Direction::Vertical, {100, 200}, {100, 1000});
  v->setVisible(false);
  v->scrollToBottom(1.0f);
  // Half of the one-second scroll, so the area must be strictly between its ends.
  frames(30);
  float mid = v->getInnerContainer()->getPositionY();
  EXPECT_GT(mid, -800);
  EXPECT_LT(mid, 0);
  // One frame more than the other half, so that rounding in the summed time cannot leave the
  // scroll just short of its end.
  frames(31);
  EXPECT_EQ(v->getInnerContainer()->getPositionY(), 0);
  // With a time of 0 the new offset holds on return, without a frame.
  v->scrollToTop(0);
  EXPECT_EQ(v->getInnerContainer()->getPositionY(), -800);
}

class EmitterTest : public EngineTest {
 protected:
  // A whole description with a few values to choose. It also holds a comment and an unknown key
  // with a nested dictionary, which the reader must pass over without losing its place. A duration
  // of -1 makes an emitter that does not stop by itself.
  std::string plist(float duration, int maxParticles, float life) {
    return "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>\n"
           "<key>duration</key><real>" +
           std::to_string(duration) +
           "</real>\n"
           "<key>maxParticles</key><integer>" +
           std::to_string(maxParticles) +
           "</integer>\n"
           "<key>particleLifespan</key><real>" +
           std::to_string(life) +
           "</real>\n"
           "<key>speed</key><real>100</real><key>angle</key><real>90</real>\n"
           "<key>startColorAlpha</key><real>1</real><!-- comment -->\n"
           "<key>textureFileName</key><string>dot.png</string>\n"
           "<key>blendFuncSource</key><integer>770</integer>\n"
           "<key>blendFuncDestination</key><integer>1</integer>\n"
           "<key>ignored</key><dict><key>x</key><real>1</real></dict>\n"
           "</dict></plist>\n";
  }
  // `text` with the value of `key` replaced by `value` (an element), or the
  // key added with it.
  static std::string withValue(std::string text, const std::string& key, const std::string& value) {
    std::string keyTag = "<key>" + key + "</key>";
    size_t at = text.find(keyTag);
    // The 6 is the length of the opening dict tag, so the new pair becomes the first entry.
    if (at == std::string::npos) return text.insert(text.find("<dict>") + 6, keyTag + value);
    // The old value is taken to end at the first closing tag after the key, so it must be a single
    // flat element. The new one may be nested, since the text is only cut and joined and not
    // parsed here.
    size_t from = at + keyTag.size(), to = text.find("</", from);
    to = text.find('>', to) + 1;
    return text.replace(from, to - from, value);
  }
};

TEST_F(EmitterTest, FiniteBurstEndsAndEachRestartIsOneMoreBurst) {
  // The picture lies in the same directory as the description, which names it simply as dot.png.
  // The reader has to look beside the description to find it.
  picture("spark/dot.png", 8, 8);
  file("spark/burst.plist", plist(0.3f, 30, 0.5f));
  auto* layer = runLayer();
  auto* e = Emitter::create("spark/burst.plist");
  ASSERT_TRUE(e->isValid());
  EXPECT_EQ(e->description().blendDestination, 1);
  EXPECT_EQ(e->texture()->path, "spark/dot.png");  // next to the description
  layer->addChild(e);
  // Stopped before its first frame, so the 30 frames after it may not produce a single particle.
  e->stopSystem();
  frames(30);
  EXPECT_TRUE(e->particles().empty());
  e->resetSystem();
  // 12 frames are 0.2 s, inside the 0.3 s burst. The 60 frames that follow reach 1.2 s, past the
  // 0.8 s by which the last particle, born at 0.3 s and living 0.5 s, is gone.
  frames(12);
  EXPECT_FALSE(e->particles().empty());
  frames(60);
  EXPECT_TRUE(e->particles().empty());
  EXPECT_FALSE(e->isActive());
  EXPECT_EQ(e->getParent(), layer);  // never removed by itself
}

TEST_F(EmitterTest, SimulatesUnderAHiddenParent) {
  picture("dot.png", 8, 8);
  file("forever.plist", plist(-1, 50, 1));
  auto* layer = runLayer();
  auto* holder = Node::create();
  holder->setVisible(false);
  layer->addChild(holder);
  auto* e = Emitter::create("forever.plist");
  holder->addChild(e);
  frames(30);
  // Fifty particles with a life of one second make about 50 births a second, so half a second
  // gives about 25 and leaves a wide margin over 10.
  EXPECT_GT(e->particles().size(), 10u);
}

TEST_F(EmitterTest, MissingOrMalformedDescriptionsLogAndShowNothing) {
  std::string whole = plist(-1, 50, 1);
  file("half.plist", whole.substr(0, whole.size() / 2));
  file("unclosed.plist", "<plist><dict><key>duration</key>");
  file("prose.plist", "nothing like a plist");
  file("nodict.plist", "<plist><array/></plist>");
  file("empty.plist", "");
  auto* layer = runLayer();
  for (const char* name : {"absent.plist", "half.plist", "unclosed.plist", "prose.plist",
                           "nodict.plist", "empty.plist"}) {
    SCOPED_TRACE(name);
    log.clear();
    auto* e = Emitter::create(name);
    // A description that can't be used still gives an emitter and not null, so a caller can add it
    // to the scene and restart it without asking first.
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->isValid());
    layer->addChild(e);
    e->resetSystem();
    frames(5);
    EXPECT_TRUE(e->particles().empty());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].text.find(name), std::string::npos) << log[0].text;
  }
}

// One value spoiled in an otherwise good description: one line naming the
// file and the key, and the rest of the description still works.
TEST_F(EmitterTest, AValueOfTheWrongTypeOrRangeIsNamedAndKeepsItsDefault) {
  // `said` is the part of the log line that must follow the quoted key.
  struct Case {
    const char* key;
    const char* value;
    const char* said;
  };
  // The fallback is the reader's own default and not what plist() writes: blendFuncDestination is
  // 1 there, yet the spoiled one becomes 771. 1e30 fits a float and fails on the range, while 1e60
  // is past the largest float and so is reported as not a number.
  const Case cases[] = {
      {"maxParticles", "<array><real>50</real></array>", "is a <array>, not a number: using 0"},
      {"maxParticles", "<string>lots</string>", "is a <string>, not a number"},
      {"maxParticles", "<integer>abc</integer>", "is not a number (\"abc\")"},
      {"maxParticles", "<real>1e30</real>", "is 1e+30, outside 0 to 100000: using 0"},
      {"blendFuncSource", "<real>1e30</real>", "is 1e+30, outside 0 to 65535: using 770"},
      {"blendFuncDestination", "<real>-1e30</real>", "is -1e+30, outside 0 to 65535: using 771"},
      {"speed", "<real>1e60</real>", "is not a number (\"1e60\")"},
      {"textureFileName", "<real>7</real>", "is a <real>, not a string: ignored"},
  };
  picture("dot.png", 8, 8);
  auto* layer = runLayer();
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.value);
    // A new name for each case, because a description is read once for each file and a name used
    // again could bring back the values of the case before.
    std::string name = "spoiled" + std::to_string(++n) + ".plist";
    file(name, withValue(plist(-1, 50, 1), c.key, c.value));
    log.clear();
    auto* e = Emitter::create(name);
    ASSERT_TRUE(e->isValid());
    ASSERT_EQ(log.size(), 1u);
    const std::string& line = log[0].text;
    EXPECT_NE(line.find("\"" + name + "\""), std::string::npos) << line;
    EXPECT_NE(line.find(std::string("key \"") + c.key + "\" " + c.said), std::string::npos) << line;
    layer->addChild(e);
    frames(30);
    // A spoiled maxParticles falls back to 0, which leaves nothing to emit. The other keys fall
    // back to values that still show particles.
    bool emits = std::string(c.key) != "maxParticles";
    EXPECT_EQ(!e->particles().empty(), emits);
  }
}

// A value within its plain range but past what one emitter may cost: one
// line naming the file, the key and the value, the value taken at the bound,
// and the description read (and said) once however many emitters it makes.
TEST_F(EmitterTest, AValuePastWhatAnEmitterMayCostIsTakenAtTheBound) {
  using D = EmitterDescription;
  // `taken` picks the field to compare. The lambdas below capture nothing, so they convert to this
  // plain function pointer.
  struct Case {
    const char* key;
    const char* value;
    const char* said;  // null: taken as it is, without a line
    float (*taken)(const D&);
    float expected;
  };
  auto count = [](const D& d) { return float(d.maxParticles); };
  auto start = [](const D& d) { return d.startSize; };
  auto startVariance = [](const D& d) { return d.startSizeVariance; };
  auto finish = [](const D& d) { return d.finishSize; };
  auto finishVariance = [](const D& d) { return d.finishSizeVariance; };
  auto life = [](const D& d) { return d.lifespan; };
  // Pairs such as 1000 and 1001 fix that a value at the bound passes in silence and the next one
  // is reported. A variance keeps its sign when it is cut, so -1e6 becomes -128. Both spellings of
  // the finish size variance fill the same field. A lifespan of 0 is left alone, while a tiny one
  // above 0 is raised to 0.05.
  const Case cases[] = {
      {"maxParticles", "<integer>100000</integer>", "is 100000, past the most live particles",
       count, 1000},
      {"maxParticles", "<real>1001</real>", "is 1001, past the most live particles", count, 1000},
      {"maxParticles", "<integer>1000</integer>", nullptr, count, 1000},
      {"startParticleSize", "<real>2000</real>", "is 2000, past the largest particle size", start,
       128},
      {"startParticleSize", "<real>128</real>", nullptr, start, 128},
      {"startParticleSizeVariance", "<real>-1e6</real>",
       "is -1e+06, past the largest particle size: using -128", startVariance, -128},
      {"finishParticleSize", "<real>3e38</real>", "is 3e+38, past the largest particle size",
       finish, 128},
      {"FinishParticleSizeVariance", "<real>5000</real>", "is 5000, past the largest particle size",
       finishVariance, 128},
      {"finishParticleSizeVariance", "<real>5000</real>", "is 5000, past the largest particle size",
       finishVariance, 128},
      {"particleLifespan", "<real>1e-30</real>",
       "is 1e-30, below the shortest particle lifespan: using 0.05", life, 0.05f},
      {"particleLifespan", "<real>0.05</real>", nullptr, life, 0.05f},
      {"particleLifespan", "<real>0</real>", nullptr, life, 0},  // emits nothing, as ever
  };
  picture("dot.png", 8, 8);
  auto* layer = runLayer();
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.value);
    std::string name = "heavy" + std::to_string(++n) + ".plist";
    file(name, withValue(plist(-1, 50, 1), c.key, c.value));
    log.clear();
    // The second emitter must get the bounded value as well, but without a second line in the log.
    for (int emitter = 0; emitter < 2; ++emitter) {
      auto* e = Emitter::create(name);
      ASSERT_TRUE(e->isValid());
      EXPECT_FLOAT_EQ(c.taken(e->description()), c.expected);
      layer->addChild(e);
    }
    if (!c.said) {
      EXPECT_TRUE(log.empty()) << log[0].text;
      continue;
    }
    ASSERT_EQ(log.size(), 1u);
    const std::string& line = log[0].text;
    EXPECT_NE(line.find("\"" + name + "\""), std::string::npos) << line;
    EXPECT_NE(line.find(std::string("key \"") + c.key + "\" " + c.said), std::string::npos) << line;
  }
}

// Many large particles are fewer particles: the count is lowered so that
// all of them at their largest cover no more than the bound, with one line
// for the count however far past both bounds it was.
TEST_F(EmitterTest, ManyLargeParticlesAreFewer) {
  using D = EmitterDescription;
  struct Case {
    int count;
    const char* start;
    const char* startVariance;
    const char* finish;  // null: keeps the start size
    int expected;
    const char* said;  // null: taken as it is, without a line
  };
  // The largest size a particle can reach, start plus the amount of the variance or the finish
  // size if that is larger, is squared and multiplied by the count. At 128 that is 16384 each, so
  // 244 fit. For 60 with a variance of -4 it is 64, or 4096 each, so 976 fit. At 63 a thousand
  // cover 3,969,000, which is within the bound. A start of -200 must not be squared as if it were
  // 128, or its count would fall to 244 too.
  const Case cases[] = {
      {1000, "128", "0", nullptr, 244, "is 1000, past what particles this large may cover"},
      {100000, "2000", "0", nullptr, 244, "is 100000, past what particles this large may cover"},
      {1000, "60", "-4", nullptr, 976, "is 1000, past what particles this large may cover"},
      {1000, "10", "0", "128", 244, "is 1000, past what particles this large may cover"},
      {1000, "63", "0", "-5", 1000, nullptr},
      {1000, "-200", "0", "0", 1000, nullptr},  // draws nothing, costs nothing
  };
  picture("dot.png", 8, 8);
  int n = 0;
  for (const Case& c : cases) {
    std::string text = withValue(plist(-1, c.count, 1), "startParticleSize",
                                 std::string("<real>") + c.start + "</real>");
    text = withValue(text, "startParticleSizeVariance",
                     std::string("<real>") + c.startVariance + "</real>");
    if (c.finish)
      text = withValue(text, "finishParticleSize", std::string("<real>") + c.finish + "</real>");
    SCOPED_TRACE(text);
    std::string name = "large" + std::to_string(++n) + ".plist";
    file(name, text);
    log.clear();
    auto* e = Emitter::create(name);
    ASSERT_TRUE(e->isValid());
    EXPECT_EQ(e->description().maxParticles, c.expected);
    // A size past its own bound, such as 2000, has its own line in the log, so only lines about
    // the count are gathered here.
    std::vector<std::string> countLines;
    for (const auto& line : log)
      if (line.text.find("\"maxParticles\"") != std::string::npos) countLines.push_back(line.text);
    if (!c.said) {
      EXPECT_TRUE(countLines.empty()) << countLines[0];
      continue;
    }
    ASSERT_EQ(countLines.size(), 1u);
    EXPECT_NE(countLines[0].find(c.said), std::string::npos) << countLines[0];
  }
  // Ties the 244 expected above to the bound itself: 244 * 16384 = 3,997,696.
  EXPECT_LE(244 * 128.0f * 128.0f, D::kMostParticleArea);
}

// Every value at the most the reader has ever taken: what the emitter draws
// and simulates stays within the bounds, and so do births, however short a
// life the description asks for.
TEST_F(EmitterTest, AHeavyDescriptionStaysWithinTheBoundsEveryFrame) {
  using D = EmitterDescription;
  // Starts from a modest description and puts each heavy value over it; a key that plist() does
  // not write is added.
  std::string text = plist(-1, 1, 1);
  for (auto [key, value] : testsupport::kHeavyDescriptionValues)
    text = withValue(text, key, std::string("<real>") + value + "</real>");
  picture("dot.png", 8, 8);
  file("heavy.plist", text);
  auto* layer = runLayer();
  auto* e = Emitter::create("heavy.plist");
  ASSERT_TRUE(e->isValid());
  layer->addChild(e);
  // No more births a frame than the bounds allow: count / shortest lifespan
  // a second (and never more than the count).
  double birthsAFrame =
      D::kMostLiveParticles / D::kShortestLifespan * ctx->runner.getAnimationInterval();
  // With 1000 particles, 0.05 s and 1/60 s a frame this is 333.3, rounded up to 334. The one on
  // top leaves room for a fraction of a birth carried over from the frame before.
  const size_t kMostBirthsAFrame = size_t(std::ceil(birthsAFrame)) + 1;
  // particlesEmitted() is a running total, so the births of one frame are its growth since the
  // last look.
  size_t born = e->particlesEmitted(), most = 0;
  for (int frame = 0; frame < 120; ++frame) {
    frames(1);
    most = std::max(most, e->particlesEmitted() - born);
    born = e->particlesEmitted();
    ASSERT_LE(e->particles().size(), size_t(D::kMostLiveParticles));
    float covered = 0;
    for (const Emitter::Particle& p : e->particles()) {
      ASSERT_LE(p.size, D::kLargestParticleSize);
      // A particle counts as a square of its size, overlaps included, which is how the bound on
      // the count was reckoned too.
      covered += p.size * p.size;
    }
    ASSERT_LE(covered, D::kMostParticleArea);
  }
  EXPECT_LE(most, kMostBirthsAFrame);
  // Without this, an emitter that gave birth to nothing would pass all the limits above.
  EXPECT_GT(most, 0u);
  EXPECT_FALSE(e->particles().empty());  // each lives some frames
}

// A description far larger than any real one is refused before it is read:
// one line naming the file, an emitter that shows nothing, the scene plays
// on. One exactly at the bound is still read.
TEST_F(EmitterTest, AnOversizedDescriptionIsRefusedUnread) {
  const uintmax_t kLargest = EmitterDescriptions::kLargestDescriptionBytes;
  std::string good = plist(-1, 50, 1);
  file("huge.plist", good);
  // The file still begins with a good description, so it is refused for its length alone. Growing
  // it this way takes the size to 1 GiB without writing that much.
  std::filesystem::resize_file(scratchPath("huge.plist"), uintmax_t(1) << 30);  // sparse
  // Spaces after the closing tag change nothing for the reader, so this file and the next differ
  // only in length: one is exactly at the bound, the other a single byte over.
  file("padded.plist", good + std::string(kLargest - good.size(), ' '));
  file("over.plist", good + std::string(kLargest - good.size() + 1, ' '));
  picture("dot.png", 8, 8);
  auto* layer = runLayer();
  struct Case {
    const char* name;
    bool read;
  };
  for (const Case& c : {Case{"huge.plist", false}, {"over.plist", false}, {"padded.plist", true}}) {
    SCOPED_TRACE(c.name);
    log.clear();
    auto* e = Emitter::create(c.name);
    layer->addChild(e);
    frames(10);
    EXPECT_EQ(e->isValid(), c.read);
    EXPECT_EQ(e->particles().empty(), !c.read);
    if (c.read) {
      EXPECT_TRUE(log.empty());
      continue;
    }
    ASSERT_EQ(log.size(), 1u);
    const std::string& line = log[0].text;
    EXPECT_NE(line.find(std::string("\"") + c.name + "\" unusable"), std::string::npos) << line;
    EXPECT_NE(line.find("more than the 262144"), std::string::npos) << line;
  }
  // The layer is still in the running scene, so none of the refusals disturbed it.
  EXPECT_EQ(layer->getParent(), ctx->runner.getRunningScene());
}

class MiscTest : public EngineTest {};

TEST_F(MiscTest, ObjectListsReserveKeepOrderAndHoldTheirEntries) {
  auto* list = ObjectList<Node>::create(2);
  std::vector<Node*> nodes;
  for (int i = 0; i < 5; ++i) {
    nodes.push_back(Node::create());
    list->add(nodes.back());  // past the reserve: it grows
  }
  frames(1);  // the pool drained: only the list holds them
  EXPECT_EQ(list->count(), 5u);
  // The list held the last reference, so the node goes with its entry. After this the pointer
  // serves only as a value to look for, and the second removal finds none.
  EXPECT_TRUE(list->remove(nodes[1]));
  EXPECT_FALSE(list->remove(nodes[1]));
  // The entries after the removed one move down and keep their order. The single reference checked
  // next is the list's own.
  EXPECT_EQ(list->get(1), nodes[2]);
  EXPECT_EQ(nodes[2]->referenceCount(), 1);
  // The list outlived the draining of the pool, so it is the test that owns it and has to let it
  // go.
  list->release();
}

TEST_F(MiscTest, AudioCallsAreRecordedInOrderWithIds) {
  ctx->audio.playBackgroundMusic("bg.mp3", true);
  unsigned a = ctx->audio.playEffect("x.mp3");
  unsigned b = ctx->audio.playEffect("loop.mp3", true);
  ctx->audio.stopEffect(b);
  ctx->audio.stopAllEffects();
  ctx->audio.stopBackgroundMusic();
  EXPECT_NE(a, b);
  using K = AudioEvent::Kind;
  std::vector<K> kinds;
  for (auto& e : ctx->audio.events()) kinds.push_back(e.kind);
  EXPECT_EQ(kinds, (std::vector<K>{K::Music, K::Effect, K::EffectLoop, K::EffectStop,
                                   K::EffectStopAll, K::MusicStop}));
  // The sound file does not exist here. That is logged, but the call was still recorded and still
  // got an id.
  EXPECT_TRUE(logged("missing sound \"x.mp3\""));
}

TEST_F(MiscTest, AudioKeepsTheLatestCallsAndTellsItsObserverOfEvery) {
  auto& audio = ctx->audio;
  size_t observed = 0;
  audio.setObserver([&](const AudioEvent&) { ++observed; });
  constexpr size_t kOver = 5;
  std::vector<unsigned> ids;
  for (size_t i = 0; i < AudioSystem::kKeptEvents + kOver; ++i)
    ids.push_back(audio.playEffect("x.mp3"));
  EXPECT_EQ(observed, AudioSystem::kKeptEvents + kOver);
  EXPECT_EQ(audio.events().size(), AudioSystem::kKeptEvents);
  EXPECT_EQ(audio.events().recorded(), AudioSystem::kKeptEvents + kOver);
  // With 5 calls more than fit, the ids at 0 to 4 are gone and the one at 5 is now the oldest.
  EXPECT_EQ(audio.events().front().id, ids[kOver]);  // the oldest went
  EXPECT_EQ(audio.events().back().id, ids.back());

  // Keeping none: the observer still hears every call.
  audio.keepEvents(0);
  audio.playEffect("x.mp3");
  audio.stopAllEffects();
  EXPECT_TRUE(audio.events().empty());
  // The two calls made while nothing was kept, one play and one stop of all, still reached the
  // observer.
  EXPECT_EQ(observed, AudioSystem::kKeptEvents + kOver + 2);
}

TEST_F(MiscTest, StoppingOneEffectNamesItOnlyWhileItPlays) {
  auto& audio = ctx->audio;
  unsigned loop = audio.playEffect("cut.mp3", true);
  unsigned click = audio.playEffect("click.mp3");
  unsigned other = audio.playEffect("other loop.mp3", true);
  // Clears the record of calls and not the knowledge of what plays: the stops below still find the
  // paths of effects started before it.
  audio.clearEvents();
  audio.stopEffect(loop);
  audio.stopEffect(loop);  // already stopped
  audio.stopEffect(0);     // never returned
  audio.stopEffect(click);
  ASSERT_EQ(audio.events().size(), 4u);
  std::vector<std::string> paths;
  for (auto& e : audio.events()) paths.push_back(e.path);
  // All four stops are recorded. The repeated one and the one for id 0 have no path, because
  // nothing was playing under those ids.
  EXPECT_EQ(paths, (std::vector<std::string>{"cut.mp3", "", "", "click.mp3"}));
  EXPECT_EQ(audio.events()[0].id, loop);
  EXPECT_EQ(audio.effectPath(other), "other loop.mp3");  // the other loop plays on
  audio.stopAllEffects();
  EXPECT_EQ(audio.effectPath(other), "");
}

TEST_F(MiscTest, LoopsAreRememberedPastAnyNumberOfOneShotEffects) {
  auto& audio = ctx->audio;
  unsigned loop = audio.playEffect("cut.mp3", true);
  unsigned first = audio.playEffect("click.mp3");
  unsigned last = 0;
  // A thousand one-shots push the first one out of memory while the latest is still known. The
  // loop is older than all of them and must stay, since it plays until it is stopped.
  for (int i = 0; i < 1000; ++i) last = audio.playEffect("click.mp3");
  EXPECT_EQ(audio.effectPath(loop), "cut.mp3");
  EXPECT_EQ(audio.effectPath(last), "click.mp3");
  EXPECT_EQ(audio.effectPath(first), "");  // long over, and forgotten
}

TEST_F(MiscTest, RandomIntegersAreInclusiveAndSeedable) {
  seedRandom(7);
  std::vector<int> first;
  bool low = false, high = false;
  for (int i = 0; i < 500; ++i) {
    int v = randomInt(1, 6);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 6);
    low |= v == 1;
    high |= v == 6;
    first.push_back(v);
  }
  // The chance that 500 throws miss a given face is (5/6) to the power 500, practically nil, and
  // the fixed seed makes each run throw the same numbers.
  EXPECT_TRUE(low && high);
  // The same seed must start the same sequence again, so each throw is compared with the one at
  // its place in the first round.
  seedRandom(7);
  for (int i = 0; i < 500; ++i) ASSERT_EQ(randomInt(1, 6), first[i]);
}

TEST_F(MiscTest, LogLinesCarryPriorityAndTag) {
  platformLog(LogPriority::Debug, "main", "hello %d", 3);
  debugLog("creating dots: %d", 4);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].tag, "main");
  EXPECT_EQ(log[0].text, "hello 3");
  // debugLog() takes no tag from its caller and uses this fixed one, while platformLog() passes on
  // the tag it is given.
  EXPECT_EQ(log[1].tag, kDebugLogTag);
  EXPECT_EQ(log[1].text, "creating dots: 4");
}

}  // namespace
