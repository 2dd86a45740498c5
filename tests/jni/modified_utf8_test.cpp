/*
 * Runs toModifiedUtf8 over two tables, one of well-formed UTF-8 and one of malformed bytes, and
 * compares the exact bytes that come back, because JNI reads NUL and characters above U+FFFF in a
 * different form from standard UTF-8.
 */
#include "engine/jni/modified_utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::jni::toModifiedUtf8;

TEST(ModifiedUtf8, ReencodesWhatJniReadsDifferently) {
  struct Case {
    const char* what;
    std::string utf8;
    std::string modified;
  };
  // The explicit length 3 keeps the bytes after the NUL, where a plain C string would end. A
  // character above U+FFFF becomes two surrogates of three bytes each: U+1F487 less 0x10000 is
  // 0xF487, which splits into D83D and DC87, so ED A0 BD ED B2 87.
  const std::vector<Case> cases = {
      {"empty", "", ""},
      {"ASCII", "https://x.example/?a=1", "https://x.example/?a=1"},
      {"two and three bytes", "é美", "é美"},
      {"U+FFFF", "\xEF\xBF\xBF", "\xEF\xBF\xBF"},
      {"NUL", std::string("a\0b", 3),
       "a\xC0\x80"
       "b"},
      {"U+1F487", "\xF0\x9F\x92\x87", "\xED\xA0\xBD\xED\xB2\x87"},
      {"U+10000", "\xF0\x90\x80\x80", "\xED\xA0\x80\xED\xB0\x80"},
      {"U+10FFFF", "\xF4\x8F\xBF\xBF", "\xED\xAF\xBF\xED\xBF\xBF"},
  };
  for (const Case& c : cases) EXPECT_EQ(toModifiedUtf8(c.utf8), c.modified) << c.what;
}

TEST(ModifiedUtf8, MalformedBytesBecomeReplacementCharacters) {
  const std::string r = "\xEF\xBF\xBD";  // U+FFFD
  struct Case {
    const char* what;
    std::string utf8;
    std::string modified;
  };
  // A sequence that is valid as far as it goes gives one replacement for all its bytes, as F0 9F
  // 92 does. A byte that cannot follow its lead is judged afresh: 80 may not follow E0, so E0 80
  // AF gives three.
  const std::vector<Case> cases = {
      {"stray continuation", "a\x80z", "a" + r + "z"},
      {"byte never in UTF-8", "\xFF\xFE", r + r},
      {"overlong NUL", "\xC0\x80", r + r},
      {"overlong three bytes", "\xE0\x80\xAF", r + r + r},
      {"encoded surrogate", "\xED\xA0\x80", r + r + r},
      {"past U+10FFFF", "\xF4\x90\x80\x80", r + r + r + r},
      {"cut short at the end", "ok\xE2\x82", "ok" + r},
      {"cut short by ASCII", "\xF0\x9F\x92z", r + "z"},
      {"lead then lead", "\xC3\xC3\xA9", r + "é"},
  };
  for (const Case& c : cases) EXPECT_EQ(toModifiedUtf8(c.utf8), c.modified) << c.what;
}

}  // namespace
