/*
 * Keeps one set of picks as plain numbers, writes it into the scenes' static selections and checks
 * the face of a girl built from them. The tests call choose() before they open a scene, then hand
 * the same Choices to expectFace(), which turns each number into a picture path and a position
 * through faceOf(). The statics are shared by the scenes and outlast them, so a pick stays until
 * something overwrites it.
 */
#pragma once
// A player's choices through make-up and dress-up, and what the dressed girl
// must then show on her face.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/driver/driver.h"
#include "hair_styling/hair_selection_scene.h"
#include "makeup_dressup/dress_up_scene.h"
#include "makeup_dressup/make_up_scene.h"

namespace mdtest {

using engine::Vec2;
using velmora::DressUpScene;
using velmora::HairSelectionScene;
using velmora::MakeUpScene;

// kStart and kTable fill this by position, so a field that moves changes their meaning: ten
// numbers for the head, then five for the outfit. The 4 in kStart is the dress.
struct Choices {
  int hair, eyeShade, lashes, lips, tattoo, earring, flower, feather, gem, animal;
  int dress, necklace, stick, shoes, diamond;
};

// Sets all fifteen statics, so nothing from an earlier table row stays behind.
inline void choose(const Choices& c) {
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

// The pattern must hold exactly one int conversion. A result longer than 159 characters would be
// cut off.
inline std::string pic(const char* pattern, int n) {
  char buf[160];
  std::snprintf(buf, sizeof buf, pattern, n);
  return buf;
}

// Pictures on the face, with where they sit on it.
struct FacePicture {
  std::string picture;
  Vec2 position;
};
// c.hair indexes both arrays unchecked, so it must be 0 to 3.
inline std::vector<FacePicture> faceOf(const Choices& c) {
  // Only the third file name has a space before its number, so one pattern for pic() cannot cover
  // them.
  const char* hair[] = {"", "makeup n decoration/ch/hair1.png", "makeup n decoration/ch/hair2.png",
                        "makeup n decoration/ch/hair 3.png"};
  const Vec2 hairAt[] = {{}, {204, -4.23f}, {202, 57.47f}, {196, 66.76f}};
  // Eye shades and lashes draw two pictures from one number: shade 12 gives 12r.png at x 106 and
  // 12.png at x 282.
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

// ChoicesTest starts its expectations here, so these must equal the scenes' selections before the
// first pick.
inline const Choices kStart{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 4, 1, 1, 1, 1};
// The rows go through all three hairstyles, and their dresses 4, 5, 3 and 1 meet each of the
// positions the showcase uses.
inline const Choices kTable[] = {
    kStart,
    {2, 12, 7, 10, 3, 12, 10, 13, 12, 11, 5, 5, 10, 5, 10},
    {3, 5, 12, 4, 10, 6, 2, 1, 7, 3, 3, 2, 6, 3, 4},
    {1, 2, 3, 7, 1, 9, 5, 8, 1, 1, 1, 4, 2, 2, 7},
};

// The face's pictures of these choices, each shown once, fully opaque, at its place.
inline void expectFace(const engine::Driver& d, const Choices& c) {
  engine::Node* face = d.find("spa/ch/face.png");
  // A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->getScale(), 0.4f);
  for (const FacePicture& fp : faceOf(c)) {
    SCOPED_TRACE(fp.picture);
    auto all = d.findAll(fp.picture);
    ASSERT_EQ(all.size(), 1u);
    // Positions are relative to the parent, so the one below means something only if the picture
    // hangs on the face.
    EXPECT_EQ(all[0]->getParent(), face);
    EXPECT_TRUE(all[0]->isVisibleInTree());
    EXPECT_EQ(all[0]->getOpacity(), 255);
    EXPECT_EQ(all[0]->getPosition(), fp.position);
  }
}

}  // namespace mdtest
