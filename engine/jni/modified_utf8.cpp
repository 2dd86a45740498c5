#include "modified_utf8.h"

namespace engine::jni {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

void appendThreeBytes(std::string& out, char32_t unit) {
  out += static_cast<char>(0xE0 | (unit >> 12));
  out += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
  out += static_cast<char>(0x80 | (unit & 0x3F));
}

void appendModified(std::string& out, char32_t cp) {
  if (cp == 0) {
    out += "\xC0\x80";
  } else if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    appendThreeBytes(out, cp);
  } else {
    char32_t v = cp - 0x10000;
    appendThreeBytes(out, 0xD800 + (v >> 10));
    appendThreeBytes(out, 0xDC00 + (v & 0x3FF));
  }
}

// Reads one UTF-8 sequence at text[pos] into cp. Returns how many bytes it took; a malformed
// sequence yields kReplacement for its longest valid-looking start (at least one byte), the way
// Unicode recommends and Java's own decoder does, so the same text reads the same on both sides.
std::size_t decodeOne(std::string_view text, std::size_t pos, char32_t& cp) {
  auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
  const unsigned char lead = at(0);
  if (lead < 0x80) {
    cp = lead;
    return 1;
  }
  std::size_t length = 0;
  // The second byte's range excludes overlong forms, surrogates and values past U+10FFFF.
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    cp = kReplacement;
    return 1;
  }
  cp = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if (pos + i >= text.size() || at(i) < low || at(i) > high) {
      cp = kReplacement;
      return i;
    }
    cp = (cp << 6) | (at(i) & 0x3F);
    low = 0x80, high = 0xBF;
  }
  return length;
}

}  // namespace

std::string toModifiedUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size() + 8);
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    char32_t cp = 0;
    pos += decodeOne(utf8, pos, cp);
    appendModified(out, cp);
  }
  return out;
}

}  // namespace engine::jni
