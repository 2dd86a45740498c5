#include "makeup_dressup/make_up_scene.h"

#include "app/loading_scene.h"
#include "app/shared_effects.h"
#include "app/sounds.h"
#include "makeup_dressup/girl_looks.h"
#include "salon/character.h"
#include "salon/painting.h"
#include "salon/placement.h"
#include "salon/scenery.h"
#include "salon/tool_feedback.h"

namespace velmora {

int MakeUpScene::EyeShadeSelected = 1;
int MakeUpScene::EyeLashesSelected = 1;
int MakeUpScene::LipsSelected = 1;
int MakeUpScene::TatooSelected = 1;
int MakeUpScene::EaringSelected = 1;
int MakeUpScene::FlowerSelected = 1;
int MakeUpScene::FeatherSelected = 1;
int MakeUpScene::GemStoneSelected = 1;
int MakeUpScene::AnimalSelected = 1;

namespace {

using engine::ScrollPanel;
using engine::Sprite;
using engine::Vec2;
using SpriteMember = Sprite* MakeUpScene::*;

constexpr int kDressUpSceneNum = 3;

// Scenery: the leaves hang in front of the girl here.
constexpr int kLeavesZ = 20;
constexpr int kNextButtonZ = 20;

// The category column: mostly beyond the right edge; the tiles stand in its
// visible strip.
constexpr Vec2 kColumnPos{439.94f, 161.41f};
constexpr int kColumnZ = 10;
constexpr float kColumnInnerHeightFactor = 2.1f;
constexpr int kTileCount = 9;
constexpr float kTileGap = 50;
constexpr const char* kTileFrame = "makeup n decoration/grid.png";
constexpr const char* kTileIcon = "makeup n decoration/makeup 5/wood grid/a%d.png";

// The girl, in the scene, on the body and on the face.
constexpr Vec2 kBodyPos{248, 127.89f};
constexpr Vec2 kFacePos{231, 430.14f};
constexpr Vec2 kEyesPos{195, 208.73f};
constexpr Vec2 kEyelashesPos{195, 213.80f};
constexpr Vec2 kClosedEyesPos{197, 207.27f};
constexpr Vec2 kEyebrowsPos{193, 262.68f};
constexpr int kEyesZ = -1;  // behind the face picture
constexpr int kOverFaceZ = 1;
constexpr int kOverEyesZ = 5;  // closed eyes, eyebrows, hair and decorations

// The tray board at the bottom.
constexpr Vec2 kBoardPos{320, 55.77f};
constexpr int kBoardZ = 10;
constexpr float kTrayWidth = 550;
constexpr float kTrayExtraHeight = 100;

struct TrayRow {
  const char* pattern;
  int count;
  float scale;
  float extraWidth;
  Vec2 position;       // on the board
  float firstXFactor;  // of the visible width
  float itemYOver;     // above one hundredth of the visible height
  float gap;
};
// clang-format off
constexpr TrayRow kTrays[MakeUpScene::kTrayCount] = {
    // family, items, scale, extra width, on the board, first x of W, y over H/100, gap
    {"makeup n decoration/makeup 5/grid/eyeshades/%d.png",     12, 1,    1520, {40.06f, -60.28f}, 0.1f, 100,  50},
    {"makeup n decoration/makeup 5/grid/eyelashes/%d.png",     12, 1,    2080, {40.06f, -85.28f}, 0.2f, 120,  50},
    {"makeup n decoration/makeup 5/grid/lipstics/%d.png",      10, 0.7f,  770, {40.06f, -50.28f}, 0.1f, 100, 100},
    {"makeup n decoration/makeup 5/grid/earring/%d.png",       12, 1,    1770, {40.06f, -70.28f}, 0.1f, 120,  70},
    {"makeup n decoration/makeup 5/tatoogrid/%d.png",          10, 1,    1370, {40.06f, -80.28f}, 0.1f, 120,  70},
    {"makeup n decoration/decoration 6/grid/animals/%d.png",   11, 1,    1000, {40.06f, -80.28f}, 0.1f, 120,  40},
    {"makeup n decoration/decoration 6/grid/bunch/%d.png",     10, 1,    1900, {40.06f, -80.28f}, 0.2f, 120,  70},
    {"makeup n decoration/decoration 6/grid/feathers/%d.png",  13, 1,    1780, {40.06f, -80.28f}, 0.1f, 120,  60},
    {"makeup n decoration/decoration 6/grid/gemstones/%d.png", 12, 1,    1700, {40.06f, -80.28f}, 0.1f, 120,  60},
};
// clang-format on

// Items are tested in this order, which is not the order of building.
constexpr MakeUpScene::Tray kHitOrder[] = {
    MakeUpScene::EyeShade, MakeUpScene::EyeLashes, MakeUpScene::Lipstick,
    MakeUpScene::Tattoo,   MakeUpScene::Earring,   MakeUpScene::FlowerBunch,
    MakeUpScene::Feather,  MakeUpScene::Gemstone,  MakeUpScene::Animal,
};

// Paint layers and decorations as built, before any choice: pictures 1, but
// the tattoo starts with 10 and the gemstone with 12 (neither is seen).
constexpr int kFirstPicture = 1;
constexpr int kFirstTattoo = 10;
constexpr int kFirstGemstone = 12;

struct Decoration {
  MakeUpScene::Tray tray;
  SpriteMember layer;
  const looks::FaceLayer* look;
  int* selected;
};
constexpr Decoration kDecorations[] = {
    {MakeUpScene::Earring, &MakeUpScene::earringLayer, &looks::kEarring,
     &MakeUpScene::EaringSelected},
    {MakeUpScene::FlowerBunch, &MakeUpScene::flowerBunchLayer, &looks::kFlowerBunch,
     &MakeUpScene::FlowerSelected},
    {MakeUpScene::Feather, &MakeUpScene::featherLayer, &looks::kFeather,
     &MakeUpScene::FeatherSelected},
    {MakeUpScene::Gemstone, &MakeUpScene::gemstoneLayer, &looks::kGemstone,
     &MakeUpScene::GemStoneSelected},
    {MakeUpScene::Animal, &MakeUpScene::animalLayer, &looks::kAnimal, &MakeUpScene::AnimalSelected},
};

// Each move under the brush adds this much opacity.
constexpr uint8_t kPaintStep = 5;
constexpr int kBrushZ = 12;

}  // namespace

struct MakeUpScene::PaintCategory {
  Tray tray;
  void (MakeUpScene::*setUp)(Vec2 location, int n);  // the stroke set-up of an item hit
  int* selected;
  SpriteMember brush;
  const char* brushPattern;  // "%d" takes the item number where the brush has one
  Vec2 brushOffset;          // from the finger
  SpriteMember layers[2];    // painted in this order; the second may be absent
  const looks::FaceLayer* looks[2];
};

namespace {

using Paint = MakeUpScene::PaintCategory;
// Strokes run through these in this order on every move and at every end.
const Paint kPaints[] = {
    {MakeUpScene::EyeShade,
     &MakeUpScene::setMaskingParamsForEyeShade,
     &MakeUpScene::EyeShadeSelected,
     &MakeUpScene::eyeShadeBrush,
     "makeup n decoration/makeup 5/grid/eyeshades/brush/%d.png",
     {30, 0},
     {&MakeUpScene::eyeShadeLeft, &MakeUpScene::eyeShadeRight},
     {&looks::kEyeShadeLeft, &looks::kEyeShadeRight}},
    {MakeUpScene::EyeLashes,
     &MakeUpScene::setMaskingParamsForEyeLashes,
     &MakeUpScene::EyeLashesSelected,
     &MakeUpScene::eyeLashBrush,
     "makeup n decoration/makeup 5/grid/eyelashes/brush.png",  // one brush for all
     {30, 0},
     {&MakeUpScene::eyeLashLeft, &MakeUpScene::eyeLashRight},
     {&looks::kEyeLashLeft, &looks::kEyeLashRight}},
    {MakeUpScene::Lipstick,
     &MakeUpScene::setMaskingParamsForLips,
     &MakeUpScene::LipsSelected,
     &MakeUpScene::lipstickBrush,
     "makeup n decoration/makeup 5/grid/lipstics/%d.png",  // the tray's picture at scale 1
     {0, 30},
     {&MakeUpScene::lipstickLayer, nullptr},
     {&looks::kLips, nullptr}},
    {MakeUpScene::Tattoo,
     &MakeUpScene::setMaskingParamsForTatoo,
     &MakeUpScene::TatooSelected,
     &MakeUpScene::tattooBrush,
     "makeup n decoration/makeup 5/grid/tattos/%d.png",
     {40, 0},
     {&MakeUpScene::tattooLayer, nullptr},
     {&looks::kTattooWhileMadeUp, nullptr}},
};
// The paint row of a tray; null for the decorations.
const Paint* paintOf(MakeUpScene::Tray tray) {
  for (const Paint& p : kPaints)
    if (p.tray == tray) return &p;
  return nullptr;
}

Sprite* addPaintLayer(engine::Node* face, const looks::FaceLayer& look, int z) {
  Sprite* layer = looks::addFaceLayer(face, look, kFirstPicture, z);
  layer->setOpacity(0);
  return layer;
}

Sprite* addDecorationLayer(engine::Node* face, const looks::FaceLayer& look, int n) {
  Sprite* layer = looks::addFaceLayer(face, look, n, kOverEyesZ);
  layer->setVisible(false);
  return layer;
}

}  // namespace

void MakeUpScene::build() {
  backdrop = addScreenBackdrop(this, "makeup n decoration/bg.png", visibleSize);
  salon::addSprite(this, "spa/leaves.png", {504, 778.31f}, kLeavesZ);
  salon::addSprite(this, "spa/grid tree.png", {504, 474.93f}, 0);
  buildColumn();
  buildGirl();
  lipstickLayer = addPaintLayer(face, looks::kLips, kOverFaceZ);
  trayBoard = salon::addSprite(this, "makeup n decoration/grid2.png", kBoardPos, kBoardZ);
  trayBoard->setVisible(false);
  buildTrays();
  buildLayers();
  nextButton = salon::addNextButton(this, kNextButtonZ, true);
  sparkleEmitter = salon::addSparkleEmitter(this, visibleSize);
}

void MakeUpScene::buildColumn() {
  const float w = visibleSize.width, h = visibleSize.height;
  categoryColumn = salon::addTrayPanel(this, {w - 30, (h - 10) * kColumnInnerHeightFactor},
                                       {w / 2 + 500, h / 2 + 40}, kColumnPos,
                                       ScrollPanel::Direction::Vertical, kColumnZ);
  categoryColumn->setVisible(true);  // it stays for the life of the scene

  // Frames bottom up as tiles 1 to 9; icons bottom up with numbers 9 down to 1,
  // so icon 1 lies on the top tile. Each column steps by its own pictures.
  const float x = 0.01f * w + 120;
  tileFrames.create(salon::kItemListRoom);
  float y = 0.1f * h;
  for (int i = 1; i <= kTileCount; ++i) {
    Sprite* frame = salon::addSprite(categoryColumn, kTileFrame, {x, y}, 0);
    frame->setTag(i);
    tileFrames->add(frame);
    y += frame->getBoundingBox().size.height + kTileGap;
  }
  tileIcons.create(salon::kItemListRoom);
  y = 0.1f * h;
  for (int n = kTileCount; n >= 1; --n) {
    Sprite* icon = salon::addSprite(categoryColumn, salon::familyPicture(kTileIcon, n), {x, y}, 0);
    icon->setTag(n);
    tileIcons->add(icon);
    y += icon->getBoundingBox().size.height + kTileGap;
  }
}

void MakeUpScene::buildGirl() {
  // Base lips, eyeball, lense, eyelashes, closed eyes, eyebrows (not kept).
  static const salon::CharacterLayout kGirl{
      {"makeup n decoration/ch/body.png", kBodyPos},
      {"makeup n decoration/ch/face.png", kFacePos},
      {{"makeup n decoration/makeup 5/lips/1.png", looks::kLips.position, kOverFaceZ},
       {"makeup n decoration/ch/eyeball.png", kEyesPos, kEyesZ},
       {"makeup n decoration/ch/lense.png", kEyesPos, kEyesZ},
       {"makeup n decoration/ch/eyelashes.png", kEyelashesPos, kOverFaceZ},
       {.picture = "spa/ch/closeEyes.png",
        .position = kClosedEyesPos,
        .z = kOverEyesZ,
        .blinks = true},
       {"makeup n decoration/ch/eyebrows.png", kEyebrowsPos, kOverEyesZ}}};
  salon::CharacterStack girl = salon::addCharacter(this, kGirl);
  body = girl.body;
  face = girl.face;
  baseLips = girl.faceParts[0];
  eyeball = girl.faceParts[1];
  lense = girl.faceParts[2];
  eyelashes = girl.faceParts[3];
  closedEyes = girl.faceParts[4];
  hair = looks::addChosenHair(face, kOverEyesZ);
}

void MakeUpScene::buildTrays() {
  for (int t = 0; t < kTrayCount; ++t) {
    const TrayRow& row = kTrays[t];
    salon::buildItemTray(trays[t], trayBoard,
                         {.family = row.pattern,
                          .itemCount = row.count,
                          .innerExtra = {row.extraWidth, 0},
                          .panelWidth = kTrayWidth,
                          .panelHeightOverBoard = kTrayExtraHeight,
                          .position = row.position,
                          .firstItem = {row.firstXFactor * visibleSize.width,
                                        0.01f * visibleSize.height + row.itemYOver},
                          .gap = row.gap,
                          .itemScale = row.scale});
  }
}

void MakeUpScene::buildLayers() {
  eyeShadeLeft = addPaintLayer(face, looks::kEyeShadeLeft, 0);
  eyeShadeRight = addPaintLayer(face, looks::kEyeShadeRight, 0);
  eyeLashLeft = addPaintLayer(face, looks::kEyeLashLeft, kOverFaceZ);
  eyeLashRight = addPaintLayer(face, looks::kEyeLashRight, kOverFaceZ);
  earringLayer = addDecorationLayer(face, looks::kEarring, kFirstPicture);
  tattooLayer = looks::addFaceLayer(face, looks::kTattooWhileMadeUp, kFirstTattoo, kOverFaceZ);
  tattooLayer->setOpacity(0);
  flowerBunchLayer = addDecorationLayer(face, looks::kFlowerBunch, kFirstPicture);
  featherLayer = addDecorationLayer(face, looks::kFeather, kFirstPicture);
  gemstoneLayer = addDecorationLayer(face, looks::kGemstone, kFirstGemstone);
  animalLayer = addDecorationLayer(face, looks::kAnimal, kFirstPicture);
}

void MakeUpScene::touchBegan(Vec2 location) {
  // The loading hop; no sound is stopped.
  salon::tapNextButton(nextButton, location, [] { return loadingSceneTo(kDressUpSceneNum); });
  // Tiles answer wherever they lie in the column, in its window or not.
  if (categoryColumn->isVisible()) {
    for (size_t i = 0; i < tileFrames->count(); ++i) {
      Sprite* frame = tileFrames->get(i);
      if (frame->getBoundingBox().containsPoint(salon::inParentSpace(frame, location)))
        openTray(kTileCount - 1 - int(i));  // the top tile opens the first tray
    }
  }
  hitItems(location);
}

void MakeUpScene::openTray(int tray) {
  playClick();
  trayBoard->setVisible(true);
  for (int t = 0; t < kTrayCount; ++t) trays[t].panel->setVisible(t == tray);
}

void MakeUpScene::hitItems(Vec2 location) {
  for (Tray tray : kHitOrder) {
    salon::hitItems(trays[tray], location, [&](int n) {
      const Paint* paint = paintOf(tray);
      if (!paint) {
        putOnDecoration(tray, n);
        return;
      }
      // The lipstick picked leaves the tray while it paints; it is back at the end.
      if (tray == Lipstick) trays[Lipstick].items->get(size_t(n - 1))->setVisible(false);
      (this->*paint->setUp)(location, n);
      *paint->selected = n;
    });
  }
}

void MakeUpScene::putOnDecoration(int tray, int n) {
  for (const Decoration& d : kDecorations) {
    if (d.tray != tray) continue;
    Sprite* layer = this->*d.layer;
    layer->setVisible(true);
    layer->setTexture(salon::familyPicture(d.look->pattern, n));
    *d.selected = n;
    salon::sparkleBurst(sparkleEmitter);
  }
}

void MakeUpScene::setMaskingParamsForEyeShade(Vec2 location, int n) {
  startStroke(*paintOf(EyeShade), location, n);
}
void MakeUpScene::setMaskingParamsForEyeLashes(Vec2 location, int n) {
  startStroke(*paintOf(EyeLashes), location, n);
}
void MakeUpScene::setMaskingParamsForLips(Vec2 location, int n) {
  startStroke(*paintOf(Lipstick), location, n);
}
void MakeUpScene::setMaskingParamsForTatoo(Vec2 location, int n) {
  startStroke(*paintOf(Tattoo), location, n);
}

void MakeUpScene::startStroke(const PaintCategory& paint, Vec2 location, int n) {
  // A new pick wipes what was painted in this category.
  for (int i = 0; i < 2 && paint.layers[i]; ++i) {
    Sprite* layer = this->*paint.layers[i];
    layer->setTexture(salon::familyPicture(paint.looks[i]->pattern, n));
    layer->setOpacity(0);
  }
  // A brush of an earlier pick whose stroke has not ended stays where it is.
  Sprite* brush =
      salon::addSprite(this, salon::familyPicture(paint.brushPattern, n), location, kBrushZ);
  brush->setTag(n);
  this->*paint.brush = brush;
}

void MakeUpScene::touchMoved(Vec2 location) {
  for (const Paint& paint : kPaints) {
    Sprite* brush = this->*paint.brush;
    if (!brush || !brush->isVisible()) continue;
    brush->setPosition(location + paint.brushOffset);
    // Each layer of a pair is painted on its own, through its place on the face.
    for (int i = 0; i < 2 && paint.layers[i]; ++i)
      salon::paintLayer(brush, this->*paint.layers[i], kPaintStep);
  }
}

void MakeUpScene::touchEnded(Vec2) {
  for (const Paint& paint : kPaints) {
    Sprite* brush = this->*paint.brush;
    if (brush && brush->isVisible()) endStroke(paint);
  }
}

void MakeUpScene::endStroke(const PaintCategory& paint) {
  // The brush leaves the scene rather than lingering hidden, one per pick.
  (this->*paint.brush)->removeFromParent();
  this->*paint.brush = nullptr;
  salon::sparkleBurst(sparkleEmitter);
  if (paint.tray == Lipstick) {
    baseLips->setTexture(salon::familyPicture(looks::kLips.pattern, LipsSelected));
    for (Sprite* item : trays[Lipstick].items.items()) item->setVisible(true);
  }
}

}  // namespace velmora
