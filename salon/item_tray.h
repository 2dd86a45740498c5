#pragma once
// Item trays: the way a player picks a decoration. A tray board (a hidden
// sprite) holds item trays; each tray is a hidden scrolling panel of numbered
// item pictures tagged with their number. A tray icon shows its tray on the
// board and hides the others; a tap on an item of the shown tray hands the
// item's number to the scene.
#include <functional>
#include <span>
#include <string>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/scroll_panel.h"
#include "engine/core/sprite.h"
#include "salon/scene_list.h"

namespace velmora::salon {

inline constexpr size_t kItemListRoom = 47;
inline constexpr int kItemTrayZ = 21;  // on the board

// How one tray is built and its items laid out. Sizes that depend on the board are given
// as what is added to the board's picture size.
struct ItemTraySpec {
  const char* family;  // "%d" picture pattern of the items, numbered from 1
  int itemCount;
  engine::ScrollPanel::Direction direction = engine::ScrollPanel::Direction::Horizontal;
  engine::Size innerExtra;     // inner area = board size + this
  float panelWidth;            // the panel's window width
  float panelHeightOverBoard;  // the window's height = board height + this
  engine::Vec2 position;       // the panel's bottom-left corner in the board's space
  engine::Vec2 firstItem;      // centre of item 1 in the inner area
  float gap;                   // between one item's box and the next centre, along the axis
  float itemScale = 1;
};

struct ItemTray {
  engine::ScrollPanel* panel = nullptr;
  SceneList<engine::Sprite> items;  // in layout order, which is also the hit order
};

// A scrolling panel with the trays' settings, in this order: inner area, window size,
// position (its bottom-left corner, in `parent`'s space), bounce on, `direction`, added to
// `parent` at `z`, scroll bar on, touch swallowing off so the scene hears the touch too,
// touch handling on, hidden. Every item tray is one; a scene may build other tray-like
// panels (a column of category tiles) the same way.
engine::ScrollPanel* addTrayPanel(engine::Node* parent, engine::Size inner, engine::Size window,
                                  engine::Vec2 position, engine::ScrollPanel::Direction direction,
                                  int z);

// Builds `tray` on `board` (panel created, inner area, window size, position, bounce on,
// direction, added at z21, scroll bar on, touch swallowing off so the scene hears the
// touch too, touch handling on, hidden, item list created), then lays out its items: each
// item at the running place with its scale and tag n, added to the panel and listed; the
// next place is one box width (height, for vertical trays) plus the gap further on.
void buildItemTray(ItemTray& tray, engine::Sprite* board, const ItemTraySpec& spec);

// A tray icon and what it opens. A null frame means the icon is not gated.
struct TrayIcon {
  engine::Node* icon;
  const engine::Node* frame;  // the icon reacts only while this frame is visible
  ItemTray* tray;
};

// The tray-icon rule, for each icon in order: when its box contains the touch and its
// frame is visible: click sound, the board shown, its tray shown and every other listed
// tray hidden. The icon's own scale and visibility are not tested.
void tapTrayIcons(std::span<const TrayIcon> icons, engine::Node* board, engine::Vec2 touch);

// Shows `shown` and hides every other tray of `icons`.
void showOnlyTray(std::span<const TrayIcon> icons, const ItemTray* shown);

// The item hit rule: only when the tray's panel is visible, every listed item, first to
// last, whose box contains the touch converted into the items' space (this follows the
// scrolling; an item outside the window still answers at its place) gets the click sound
// and then `chosen(tag)`. A hit does not end the walk.
void hitItems(const ItemTray& tray, engine::Vec2 touch, const std::function<void(int)>& chosen);

// The picture of item `number` of a "%d" family.
std::string familyPicture(const char* family, int number);

}  // namespace velmora::salon
