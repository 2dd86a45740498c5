#pragma once
// A 5 x 7 bitmap font (capitals, digits and a little punctuation; lower case
// is drawn as capitals) for the labels on placeholder pictures.
#include <string>
#include <vector>

#include "canvas.h"

namespace placeholders {

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;
constexpr int kGlyphAdvance = 6;  // glyph plus one column of spacing
constexpr int kLineGap = 2;       // rows between wrapped lines

// Rows of a glyph from the top, bit 4 = leftmost column; unknown characters
// give a small box.
const unsigned char* glyphRows(char c);

// Width in pixels of text at a scale, without the trailing spacing column.
int textWidth(const std::string& text, int scale);

// Draws text centred on c with a one-pixel dark outline when outline.a > 0.
void drawText(Canvas& canvas, const std::string& text, Vec c, int scale, Color fill, Color outline);

// Splits a label into at most maxLines lines at spaces, balancing lengths.
std::vector<std::string> wrapLabel(const std::string& text, int maxLines);

// The largest scale at which the label (wrapped to fit) lies within w x h;
// 0 when even scale 1 does not fit.
int fitLabel(const std::string& text, float w, float h, std::vector<std::string>& lines);

}  // namespace placeholders
