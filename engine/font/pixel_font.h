#pragma once
// The one 5 x 7 pixel font: labels on placeholder pictures and the desktop's
// own overlays. Capitals, digits and common punctuation; lower case reads as
// upper case.
#include <string_view>

namespace engine::font {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;
inline constexpr int kGlyphAdvance = 6;  // glyph plus one column of spacing

// Rows of a glyph from the top, bit 4 = leftmost column; nullptr for a
// character the font lacks.
const unsigned char* glyphRows(char c);
// What to draw for c: its glyph, or a box when the font lacks it.
const unsigned char* glyphOrBox(char c);

// Width in pixels of text at a scale, without the trailing spacing column.
int textWidth(std::string_view text, int scale);

}  // namespace engine::font
