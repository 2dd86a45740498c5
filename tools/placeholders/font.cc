/*
 * Lays out and draws labels in the pixel font. fitLabel tries wrapLabel with one to three lines
 * and returns the best whole-number scale together with its lines; drawText then paints a single
 * line through Canvas::blendRect, without wrapping.
 */
#include "font.h"

#include <algorithm>
#include <cmath>

namespace placeholders {

void drawText(Canvas& canvas, const std::string& text, Vec c, int scale, Color fill,
              Color outline) {
  const int w = textWidth(text, scale);
  const int h = kGlyphHeight * scale;
  const int left = static_cast<int>(std::lround(c.x - w / 2.f));
  const int bottom = static_cast<int>(std::lround(c.y - h / 2.f));
  const int o = std::max(1, scale / 2);
  // The outline pass covers the whole text before the fill pass starts, otherwise a glyph's
  // outline would paint over its neighbour's fill.
  for (int pass = outline.a > 0 ? 0 : 1; pass < 2; ++pass) {
    const Color col = pass == 0 ? outline : fill;
    const int grow = pass == 0 ? o : 0;
    for (size_t k = 0; k < text.size(); ++k) {
      const unsigned char* rows = engine::font::glyphOrBox(text[k]);
      const int gx = left + static_cast<int>(k) * kGlyphAdvance * scale;
      for (int ry = 0; ry < kGlyphHeight; ++ry) {
        for (int rx = 0; rx < kGlyphWidth; ++rx) {
          // Bit 4 is the leftmost column, and row 0 is the glyph's top, hence the flip in py.
          if (!(rows[ry] & (1 << (4 - rx)))) continue;
          const int px = gx + rx * scale;
          const int py = bottom + (kGlyphHeight - 1 - ry) * scale;
          canvas.blendRect(px - grow, py - grow, scale + 2 * grow, scale + 2 * grow, col);
        }
      }
    }
  }
}

std::vector<std::string> wrapLabel(const std::string& text, int maxLines) {
  std::vector<std::string> words;
  std::string cur;
  for (char ch : text) {
    if (ch == ' ') {
      if (!cur.empty()) words.push_back(cur);
      cur.clear();
    } else {
      cur += ch;
    }
  }
  if (!cur.empty()) words.push_back(cur);
  if (words.empty()) return {};
  if (maxLines <= 1 || words.size() == 1) {
    std::string all = words[0];
    for (size_t i = 1; i < words.size(); ++i) all += " " + words[i];
    return {all};
  }
  // Greedy fill against a target width: the total length spread over the lines.
  size_t total = text.size();
  const size_t lines = std::min<size_t>(maxLines, words.size());
  // Rounded up. "Big red button" has 14 characters, so two lines aim at 7: "Big red" fits exactly
  // and "button" starts the second line. The last permitted line takes whatever is left, even
  // beyond the target.
  const size_t target = (total + lines - 1) / lines;
  std::vector<std::string> out;
  std::string line;
  for (const std::string& w : words) {
    if (!line.empty() && line.size() + 1 + w.size() > target &&
        out.size() + 1 < static_cast<size_t>(maxLines)) {
      out.push_back(line);
      line.clear();
    }
    line += line.empty() ? w : " " + w;
  }
  if (!line.empty()) out.push_back(line);
  return out;
}

int fitLabel(const std::string& text, float w, float h, std::vector<std::string>& lines) {
  int best = 0;
  for (int n = 1; n <= 3; ++n) {
    std::vector<std::string> cand = wrapLabel(text, n);
    if (cand.empty()) return 0;
    size_t longest = 0;
    for (const std::string& l : cand) longest = std::max(longest, l.size());
    // Lines sit kLineGap rows apart; the last one needs no gap below it.
    const float rows = static_cast<float>(cand.size()) * (kGlyphHeight + kLineGap) - kLineGap;
    int s = static_cast<int>(std::min(w / (longest * kGlyphAdvance - 1), h / rows));
    s = std::min(s, 6);
    // A strict comparison, so on a tie the version with fewer lines stays. If no scale reaches 1,
    // lines is left untouched.
    if (s > best) {
      best = s;
      lines = cand;
    }
  }
  return best;
}

}  // namespace placeholders
