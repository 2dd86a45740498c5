#pragma once
// Labels on placeholder pictures, in the engine's pixel font.
#include <string>
#include <vector>

#include "canvas.h"
#include "engine/font/pixel_font.h"

namespace placeholders {

using engine::font::kGlyphAdvance;
using engine::font::kGlyphHeight;
using engine::font::kGlyphWidth;
using engine::font::textWidth;
constexpr int kLineGap = 2;  // rows between wrapped lines

// Draws text centred on c with a one-pixel dark outline when outline.a > 0.
void drawText(Canvas& canvas, const std::string& text, Vec c, int scale, Color fill, Color outline);

// Splits a label into at most maxLines lines at spaces, balancing lengths.
std::vector<std::string> wrapLabel(const std::string& text, int maxLines);

// The largest scale at which the label (wrapped to fit) lies within w x h;
// 0 when even scale 1 does not fit.
int fitLabel(const std::string& text, float w, float h, std::vector<std::string>& lines);

}  // namespace placeholders
