#pragma once
// The pixel font drawn into an SDL renderer, for the desktop's own overlays,
// so they need no font file. A character the font lacks is drawn as a box.
#include <SDL.h>

#include <string_view>

#include "engine/font/pixel_font.h"

namespace engine::sdl {

using font::glyphRows;
using font::kGlyphAdvance;
using font::kGlyphHeight;
using font::kGlyphWidth;
using font::textWidth;
// Draws `text` with its top-left corner at (x, y) in the current draw colour.
void drawText(SDL_Renderer* renderer, int x, int y, int scale, std::string_view text);
// Draws `text` centred on (cx, cy).
void drawTextCentred(SDL_Renderer* renderer, int cx, int cy, int scale, std::string_view text);

}  // namespace engine::sdl
