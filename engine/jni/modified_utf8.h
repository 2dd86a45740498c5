#pragma once
// JNI's NewStringUTF reads "modified UTF-8", which differs from UTF-8 for U+0000 and for
// characters beyond U+FFFF. Links are ordinary UTF-8, so they are re-encoded before crossing.
#include <string>
#include <string_view>

namespace engine::jni {

// Re-encodes UTF-8 text as modified UTF-8: U+0000 becomes C0 80, a character beyond U+FFFF
// becomes its UTF-16 surrogate pair (three bytes each). A byte that does not belong to
// well-formed UTF-8 becomes U+FFFD, so the JVM never sees malformed input.
std::string toModifiedUtf8(std::string_view utf8);

}  // namespace engine::jni
