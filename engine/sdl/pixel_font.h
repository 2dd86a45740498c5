#pragma once
// A tiny built-in 5x7 bitmap font for the desktop's own overlays, so they
// need no font file. Upper-case letters, digits and common punctuation;
// lower case is drawn as upper case, anything else as a box.
#include <SDL.h>

#include <string_view>

namespace engine::sdl {

inline constexpr int kGlyphWidth = 5, kGlyphHeight = 7, kGlyphAdvance = 6;

// Rows of a glyph, top first; bit 4 is the left column. nullptr if unknown.
const unsigned char* glyphRows(char c);

// Width in pixels of `text` at `scale` pixels per font pixel.
int textWidth(std::string_view text, int scale);
// Draws `text` with its top-left corner at (x, y) in the current draw colour.
void drawText(SDL_Renderer* renderer, int x, int y, int scale, std::string_view text);
// Draws `text` centred on (cx, cy).
void drawTextCentred(SDL_Renderer* renderer, int cx, int cy, int scale, std::string_view text);

}  // namespace engine::sdl
