#pragma once
// What a player does in the make-up and dress-up scenes, in terms of where
// things show on the screen: scroll a panel until a tile or item is in view,
// then touch it there.
#include "engine/core/scroll_panel.h"
#include "engine/driver/driver.h"
#include "game_driver.h"
#include "makeup_dressup/dress_up_scene.h"
#include "makeup_dressup/last_scene.h"
#include "makeup_dressup/make_up_scene.h"

namespace mdtest {

using apptest::onScreen;

// The panel's window in the scene's space.
inline engine::Rect windowOf(const engine::ScrollPanel* panel) {
  engine::Vec2 corner = panel->convertToWorldSpace({0, 0});
  engine::Size s = panel->getContentSize();
  return {corner.x, corner.y, s.width, s.height};
}

// Drags the panel (from `grip`, a point of its window that holds no item)
// until `node` lies inside both its window and `area` of the screen, then
// waits for the panel to settle. False when it cannot be brought there.
inline bool bringIntoView(engine::Driver& d, engine::ScrollPanel* panel, engine::Node* node,
                          engine::Vec2 grip, engine::Rect area = {0, 0, 640, 960}) {
  const bool vertical = panel->getDirection() == engine::ScrollPanel::Direction::Vertical;
  for (int tries = 0; tries < 20; ++tries) {
    engine::Rect window = windowOf(panel);
    engine::Vec2 at = onScreen(node);
    float lo =
        vertical ? std::max(window.minY(), area.minY()) : std::max(window.minX(), area.minX());
    float hi =
        vertical ? std::min(window.maxY(), area.maxY()) : std::min(window.maxX(), area.maxX());
    float along = vertical ? at.y : at.x;
    const float margin = 60;
    if (along >= lo + margin && along <= hi - margin) return true;
    float step = std::clamp((lo + hi) / 2 - along, -250.f, 250.f);
    engine::Vec2 to =
        vertical ? engine::Vec2{grip.x, grip.y + step} : engine::Vec2{grip.x + step, grip.y};
    // Slow moves, so that the panel follows without flinging on.
    d.drag(grip, to, 30);
    d.run(1.5);
  }
  return false;
}

// The make-up scene as a player sees it.
class MakeUpPlayer {
 public:
  explicit MakeUpPlayer(engine::Driver& d) : d_(d) {}
  velmora::MakeUpScene* scene() const { return d_.scene<velmora::MakeUpScene>(); }

  // Tile k from the top (1 to 9), scrolled into view and tapped.
  void openTile(int fromTop) {
    auto* s = scene();
    engine::Sprite* frame = s->tileFrames->get(size_t(velmora::MakeUpScene::kTrayCount - fromTop));
    // The column's strip between two tiles holds nothing to touch.
    bringIntoView(d_, s->categoryColumn, frame, gripOnColumn());
    d_.tap(onScreen(frame));
  }
  // Where an item of the shown tray lies once scrolled into view. Tiles answer
  // wherever they lie, also under the board, so the item is kept clear of the
  // column's strip, or, for the last items that cannot leave it, the column is
  // scrolled until no tile lies under the item.
  engine::Vec2 item(velmora::MakeUpScene::Tray tray, int n) {
    auto* s = scene();
    engine::Sprite* it = s->trays[tray].items->get(size_t(n - 1));
    engine::Rect window = windowOf(s->trays[tray].panel);
    engine::Vec2 grip{320, window.maxY() - 20};
    if (!bringIntoView(d_, s->trays[tray].panel, it, grip, {0, 0, 480, 960}))
      bringIntoView(d_, s->trays[tray].panel, it, grip);
    for (int tries = 0; tries < 5 && tileUnder(onScreen(it)); ++tries) {
      engine::Vec2 from = gripOnColumn();
      d_.drag(from, {from.x, from.y + 120}, 30);
      d_.run(1.5);
    }
    return onScreen(it);
  }
  // Opens the tray and taps item n (for a paint item: a stroke without a move).
  void choose(velmora::MakeUpScene::Tray tray, int n) {
    openTile(int(tray) + 1);
    d_.tap(item(tray, n));
  }

 private:
  bool tileUnder(engine::Vec2 p) {
    for (engine::Sprite* frame : scene()->tileFrames.items())
      if (frame->getBoundingBox().containsPoint(frame->getParent()->convertToNodeSpace(p)))
        return true;
    return false;
  }
  engine::Vec2 gripOnColumn() {
    // Half-way between the two tiles nearest the screen's middle height.
    auto* s = scene();
    engine::Vec2 best{};
    float bestDistance = 1e9f;
    for (size_t i = 0; i + 1 < s->tileFrames->count(); ++i) {
      engine::Vec2 a = onScreen(s->tileFrames->get(i)), b = onScreen(s->tileFrames->get(i + 1));
      engine::Vec2 mid{a.x, (a.y + b.y) / 2};
      float dist = std::abs(mid.y - 420);
      if (dist < bestDistance) bestDistance = dist, best = mid;
    }
    return best;
  }
  engine::Driver& d_;
};

// The dress-up scene as a player sees it.
class DressUpPlayer {
 public:
  using Tray = velmora::DressUpScene::Tray;
  explicit DressUpPlayer(engine::Driver& d) : d_(d) {}
  velmora::DressUpScene* scene() const { return d_.scene<velmora::DressUpScene>(); }

  // Taps the tray's icon and lets the tray glide to its bottom.
  void openTray(Tray tray) {
    d_.tap(scene()->trayIcons[tray]->getPosition());
    d_.run(0.6);
  }
  // Where item n of the shown tray lies once scrolled into view.
  engine::Vec2 item(Tray tray, int n) {
    auto* s = scene();
    engine::Sprite* it = s->trays[tray].items->get(size_t(n - 1));
    engine::Rect window = windowOf(s->trays[tray].panel);
    // Right of every item, inside the window.
    bringIntoView(d_, s->trays[tray].panel, it, {window.maxX() - 10, window.midY()});
    return onScreen(it);
  }
  void choose(Tray tray, int n) {
    openTray(tray);
    d_.tap(item(tray, n));
  }

 private:
  engine::Driver& d_;
};

// The showcase as a player sees it.
class ShowcasePlayer {
 public:
  explicit ShowcasePlayer(engine::Driver& d) : d_(d) {}
  velmora::LastScene* scene() const { return d_.scene<velmora::LastScene>(); }
  // Wing k picked up on the grid and carried to its target over two moves.
  void placeWing(int k) {
    engine::Vec2 from = scene()->wings[size_t(k)].home(), to = onScreen(scene()->wingTargets[k]);
    d_.down(from);
    d_.move({(from.x + to.x) / 2, (from.y + to.y) / 2});
    d_.move(to);
    d_.up(to);
  }

 private:
  engine::Driver& d_;
};

}  // namespace mdtest
