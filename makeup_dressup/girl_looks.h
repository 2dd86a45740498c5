#pragma once
// What the make-up scene puts on the girl's face and what the later scenes
// show of it: picture families and places in the face picture's space. The
// make-up scene and the dressed character read the same rows.
#include "engine/core/math.h"
#include "engine/core/sprite.h"

namespace velmora::looks {

struct FaceLayer {
  const char* pattern;  // "%d" takes the chosen number
  engine::Vec2 position;
};

// The r picture of an eye pair sits on the screen-left eye.
inline constexpr FaceLayer kEyeShadeLeft{"makeup n decoration/makeup 5/eyeshades/%dr.png",
                                         {106, 226.48f}};
inline constexpr FaceLayer kEyeShadeRight{"makeup n decoration/makeup 5/eyeshades/%d.png",
                                          {282, 223.10f}};
inline constexpr FaceLayer kEyeLashLeft{"makeup n decoration/makeup 5/eyelashes/%dr.png",
                                        {102, 214.65f}};
inline constexpr FaceLayer kEyeLashRight{"makeup n decoration/makeup 5/eyelashes/%d.png",
                                         {289, 213.80f}};
inline constexpr FaceLayer kLips{"makeup n decoration/makeup 5/lips/%d.png", {195, 74.37f}};
inline constexpr FaceLayer kEarring{"makeup n decoration/makeup 5/earring/%d.png", {200, 41.41f}};
// The make-up scene paints the tattoo 10 lower than the dressed girl wears it.
inline constexpr FaceLayer kTattooWhileMadeUp{"makeup n decoration/makeup 5/tattos/%d.png",
                                              {194, 125.44f}};
inline constexpr FaceLayer kTattooWorn{"makeup n decoration/makeup 5/tattos/%d.png",
                                       {194, 135.44f}};
inline constexpr FaceLayer kFlowerBunch{"makeup n decoration/decoration 6/flower bunches/%d.png",
                                        {180, 536.62f}};
inline constexpr FaceLayer kFeather{"makeup n decoration/decoration 6/feathers/%d.png",
                                    {349, 463.10f}};
inline constexpr FaceLayer kGemstone{"makeup n decoration/decoration 6/gemstones/%d.png",
                                     {70, 365.07f}};
inline constexpr FaceLayer kAnimal{"makeup n decoration/decoration 6/animals/%d.png",
                                   {30, -100.08f}};

// The hair of each hairstyle, on the face; "hair 3" has its space.
struct Hair {
  int hairstyle;
  const char* picture;
  engine::Vec2 position;
};
inline constexpr Hair kHairs[] = {
    {1, "makeup n decoration/ch/hair1.png", {204, -4.23f}},
    {2, "makeup n decoration/ch/hair2.png", {202, 57.47f}},
    {3, "makeup n decoration/ch/hair 3.png", {196, 66.76f}},
};
// The row of a hairstyle, or null for a value no hairstyle has.
const Hair* hairFor(int hairstyle);
// The chosen hairstyle's hair added to the face at `z`; null (no hair) for a
// value no hairstyle has.
engine::Sprite* addChosenHair(engine::Node* face, int z);

// Picture `n` of a face layer's family added to the face at its place and `z`.
engine::Sprite* addFaceLayer(engine::Node* face, const FaceLayer& layer, int n, int z);

}  // namespace velmora::looks
