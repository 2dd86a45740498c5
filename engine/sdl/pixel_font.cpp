/*
 * Gathers one square for each lit cell of the whole text, then fills them all in a single SDL
 * call.
 */
#include "pixel_font.h"

#include <vector>

namespace engine::sdl {

void drawText(SDL_Renderer* renderer, int x, int y, int scale, std::string_view text) {
  std::vector<SDL_Rect> cells;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char* rows = font::glyphOrBox(text[i]);
    int gx = x + int(i) * kGlyphAdvance * scale;
    // Bit 0x10 is the leftmost column and lower bits run rightwards: a row of 0x18 lights columns
    // 0 and 1.
    for (int r = 0; r < kGlyphHeight; ++r)
      for (int col = 0; col < kGlyphWidth; ++col)
        if (rows[r] & (0x10 >> col))
          cells.push_back({gx + col * scale, y + r * scale, scale, scale});
  }
  if (!cells.empty()) SDL_RenderFillRects(renderer, cells.data(), int(cells.size()));
}

void drawTextCentred(SDL_Renderer* renderer, int cx, int cy, int scale, std::string_view text) {
  drawText(renderer, cx - textWidth(text, scale) / 2, cy - kGlyphHeight * scale / 2, scale, text);
}

}  // namespace engine::sdl
