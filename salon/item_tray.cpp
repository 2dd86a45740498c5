/*
 * Builds scrolling panels of numbered pictures and turns touches into item numbers.
 * buildItemTray() stores each number as the sprite's tag, and hitItems() later hands that tag to
 * the callback, so the tag links a picture to its choice. Panels start hidden; tapTrayIcons()
 * reveals one through showOnlyTray(), and that visibility is what lets hitItems() react.
 */
#include "salon/item_tray.h"

#include <cstdio>

#include "app/sounds.h"
#include "salon/placement.h"

namespace velmora::salon {

// `family` serves as the format itself, so it must take exactly one int: "a/%d.png" with 3 gives
// "a/3.png".
std::string familyPicture(const char* family, int number) {
  char path[256];
  std::snprintf(path, sizeof path, family, number);
  return path;
}

engine::ScrollPanel* addTrayPanel(engine::Node* parent, engine::Size inner, engine::Size window,
                                  engine::Vec2 position, engine::ScrollPanel::Direction direction,
                                  int z) {
  auto* panel = engine::ScrollPanel::create();
  panel->setInnerContainerSize(inner);
  panel->setContentSize(window);
  panel->setPosition(position);
  panel->setBounceEnabled(true);
  panel->setDirection(direction);
  parent->addChild(panel, z);
  panel->setScrollBarEnabled(true);
  panel->setSwallowTouches(false);
  panel->setTouchEnabled(true);
  panel->setVisible(false);
  return panel;
}

void buildItemTray(ItemTray& tray, engine::Sprite* board, const ItemTraySpec& spec) {
  using engine::ScrollPanel;
  engine::Size boardSize = board->getContentSize();
  auto* panel = addTrayPanel(
      board, {boardSize.width + spec.innerExtra.width, boardSize.height + spec.innerExtra.height},
      {spec.panelWidth, boardSize.height + spec.panelHeightOverBoard}, spec.position,
      spec.direction, kItemTrayZ);
  tray.panel = panel;
  tray.items.create(kItemListRoom);

  bool horizontal = spec.direction == ScrollPanel::Direction::Horizontal;
  engine::Vec2 at = spec.firstItem;
  for (int n = 1; n <= spec.itemCount; ++n) {
    auto* item = engine::Sprite::create(familyPicture(spec.family, n));
    item->setPosition(at);
    item->setScale(spec.itemScale);
    item->setTag(n);
    panel->addChild(item, 0);
    tray.items->add(item);
    // Measured after setScale(), so the step follows the scaled size: a 100-wide picture at scale
    // 0.5 with a gap of 10 moves the next centre by 60.
    engine::Rect box = item->getBoundingBox();
    if (horizontal)
      at.x += box.size.width + spec.gap;
    else
      at.y += box.size.height + spec.gap;
  }
}

// Trays are compared by pointer, so a tray shared by two icons stays visible.
void showOnlyTray(std::span<const TrayIcon> icons, const ItemTray* shown) {
  if (shown) shown->panel->setVisible(true);
  for (const TrayIcon& t : icons)
    if (t.tray != shown) t.tray->panel->setVisible(false);
}

void tapTrayIcons(std::span<const TrayIcon> icons, engine::Node* board, engine::Vec2 touch) {
  // The loop goes on after a hit: where icons overlap, each one clicks and the last one's tray
  // stays shown.
  for (const TrayIcon& t : icons) {
    if (!t.icon->getBoundingBox().containsPoint(touch)) continue;
    if (t.frame && !t.frame->isVisible()) continue;
    playClick();
    board->setVisible(true);
    showOnlyTray(icons, t.tray);
  }
}

void hitItems(const ItemTray& tray, engine::Vec2 touch, const std::function<void(int)>& chosen) {
  if (!tray.panel || !tray.panel->isVisible()) return;
  for (engine::Sprite* item : tray.items.items()) {
    if (!item->getBoundingBox().containsPoint(inParentSpace(item, touch))) continue;
    playClick();
    chosen(item->getTag());
  }
}

}  // namespace velmora::salon
