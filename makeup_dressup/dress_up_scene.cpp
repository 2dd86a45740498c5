/*
 * Builds the dress-up screen from constant tables and turns taps into clothes on the figure. One
 * index t runs through kTrayIcons, kTrays, trayIcons and trays, so the same row of each belongs to
 * one tray. build() fills all the trays while their board is hidden; a tap on an icon then goes to
 * openTray() and a tap on an item to wear(). wear() changes the figure and stores the number in a
 * static, which outlives this scene and is read when DressedCharacter dresses the showcase figure.
 */
#include "makeup_dressup/dress_up_scene.h"

#include "app/sounds.h"
#include "makeup_dressup/last_scene.h"
#include "salon/scenery.h"
#include "salon/tool_feedback.h"

namespace velmora {

// Stands until a dress is tapped, so without a tap the showcase figure is given dress 4.
int DressUpScene::DressSelected = 4;
int DressUpScene::necklessSelected = 1;
int DressUpScene::bracleteSelected = 1;
int DressUpScene::shoesSelected = 1;
int DressUpScene::diamondsSelected = 1;

namespace {

using engine::Sprite;
using engine::Vec2;
using Slot = DressedCharacter::Slot;

constexpr Vec2 kIconFrames[] = {
    {575, 622.82f}, {575, 488.45f}, {575, 352.39f}, {575, 216.34f}, {575, 77.75f}};
// Frames, icons and the board share z 10, so build() must create them in that order for each to
// draw over the one before.
constexpr int kIconZ = 10;
constexpr float kIconFrameScale = 0.8f;

struct TrayIconRow {
  const char* picture;
  Vec2 position;
  float scale;                 // when built
  salon::ScalePair squash[3];  // the stick and diamond icons end theirs at 0.3
};
constexpr TrayIconRow kTrayIcons[DressUpScene::kTrayCount] = {
    {"dressup/grid/1.png", {575, 629.58f}, 0.9f, {{0.9f, 0.8f}, {0.8f, 0.9f}, {0.9f, 0.9f}}},
    {"dressup/neckless/1.png", {575, 491.83f}, 1, {{0.9f, 1}, {1, 0.9f}, {1, 1}}},
    {"dressup/stick/1.png", {575, 358.31f}, 0.35f, {{0.3f, 0.4f}, {0.4f, 0.3f}, {0.3f, 0.3f}}},
    {"dressup/wood grid/shoes.png", {573, 223.10f}, 1, {{0.9f, 1}, {1, 0.9f}, {1, 1}}},
    {"dressup/stick/diamond/1.png",
     {575, 83.66f},
     0.4f,
     {{0.3f, 0.4f}, {0.4f, 0.3f}, {0.3f, 0.3f}}},
};

constexpr Vec2 kBoardPos{55, 380.28f};
constexpr int kBoardZ = 10;
constexpr float kTrayWidth = 200;
constexpr float kTrayHeightOverBoard = -50;
constexpr Vec2 kTrayPos{-73.94f, 30};
constexpr float kItemGap = 50;
constexpr float kScrollSeconds = 0.5f;  // item 1, the lowest, comes into view

// The selected pointer lets wear() record a choice without a switch; the table is constant, the
// int it points to is not.
struct TrayRow {
  const char* family;
  int count;
  float scale;
  float extraHeight;
  Slot slot;  // what an item of the tray puts on
  int* selected;
};
// Rows must follow the Tray enum. The dress tray lists pictures from dressup/grid while the figure
// wears dressup/dresses, so each number needs a picture in both.
constexpr TrayRow kTrays[DressUpScene::kTrayCount] = {
    {"dressup/grid/%d.png", 5, 1, 350, Slot::Dress, &DressUpScene::DressSelected},
    {"dressup/neckless/%d.png", 5, 1, 100, Slot::Necklace, &DressUpScene::necklessSelected},
    {"dressup/stick/%d.png", 10, 0.35f, 1050, Slot::Stick, &DressUpScene::bracleteSelected},
    {"dressup/shoes/%d.png", 5, 1, 400, Slot::Shoes, &DressUpScene::shoesSelected},
    {"dressup/stick/diamond/%d.png", 10, 0.35f, 1050, Slot::Diamond,
     &DressUpScene::diamondsSelected},
};

constexpr int kNextButtonZ = 9;

}  // namespace

// addFigure() has to come before the outfit, the face layers and the closed eyes, which hang on
// the body and face it creates.
void DressUpScene::build() {
  backdrop = salon::addSalonBackdrop(this, visibleSize);
  character.addFigure(this);

  std::array<Sprite*, std::size(kIconFrames)> frames{};
  for (size_t i = 0; i < frames.size(); ++i)
    frames[i] = salon::addIconFrame(this, kIconFrames[i], kIconZ, true);
  for (Sprite* frame : frames) frame->setScale(kIconFrameScale);
  // The count is the destination's size, 4, so the fifth frame stays on screen but no pointer to
  // it is kept.
  std::copy_n(frames.begin(), iconFrames.size(), iconFrames.begin());

  for (int t = 0; t < kTrayCount; ++t) {
    trayIcons[t] = salon::addSprite(this, kTrayIcons[t].picture, kTrayIcons[t].position, kIconZ);
    trayIcons[t]->setScale(kTrayIcons[t].scale);
  }

  character.addOutfit();
  character.addFaceLayers();
  trayBoard = salon::addSprite(this, "dressup/grid/grid.png", kBoardPos, kBoardZ);
  trayBoard->setVisible(false);
  character.addClosedEyes();

  const float w = visibleSize.width, h = visibleSize.height;
  for (int t = 0; t < kTrayCount; ++t) {
    // Each panel is built on trayBoard, so the hidden board hides them all. The first item scales
    // with the view: 640 by 960 would give (126.4, 96).
    salon::buildItemTray(trays[t], trayBoard,
                         {.family = kTrays[t].family,
                          .itemCount = kTrays[t].count,
                          .direction = engine::ScrollPanel::Direction::Vertical,
                          .innerExtra = {0, kTrays[t].extraHeight},
                          .panelWidth = kTrayWidth,
                          .panelHeightOverBoard = kTrayHeightOverBoard,
                          .position = kTrayPos,
                          .firstItem = {0.01f * w + 120, 0.1f * h},
                          .gap = kItemGap,
                          .itemScale = kTrays[t].scale});
  }
  // Hidden still; shown first, it needs no glide.
  trays[Dresses].panel->scrollToBottom(kScrollSeconds);

  nextButton = salon::addNextButton(this, kNextButtonZ, true);
  sparkleEmitter = salon::addSparkleEmitter(this, visibleSize);
}

// The tests run in sequence without an early return: next button, icons, then items.
void DressUpScene::touchBegan(Vec2 location) {
  // No sound is stopped and nothing is recorded.
  salon::tapNextButton(nextButton, location, [] { return LastScene::createScene(); });
  // No frame or visibility gates the icons.
  for (int t = 0; t < kTrayCount; ++t)
    if (trayIcons[t]->getBoundingBox().containsPoint(location)) openTray(t);
  for (int t = 0; t < kTrayCount; ++t)
    salon::hitItems(trays[t], location, [&](int n) { wear(t, n); });
}

// Leaves exactly one panel visible. The others jump back to the top while hidden, so that the next
// opening again glides the whole way down to item 1.
void DressUpScene::openTray(int tray) {
  playClick();
  trayBoard->setVisible(true);
  const auto& squash = kTrayIcons[tray].squash;
  salon::runTapSquash(trayIcons[tray], squash[0], squash[1], squash[2]);
  for (int t = 0; t < kTrayCount; ++t) {
    auto* panel = trays[t].panel;
    panel->setVisible(t == tray);
    if (t == tray)
      panel->scrollToBottom(kScrollSeconds);
    else
      panel->jumpToTop();
  }
}

// n is the item's number, counted from 1. Tapping the third stick shows dressup/stick/3.png in the
// hand and sets bracleteSelected to 3.
void DressUpScene::wear(int tray, int n) {
  character.wear(kTrays[tray].slot, n);
  *kTrays[tray].selected = n;
  salon::sparkleBurst(sparkleEmitter);
}

}  // namespace velmora
