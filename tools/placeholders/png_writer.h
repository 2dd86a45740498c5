#pragma once
// Minimal PNG encoder: 8-bit RGBA, one IDAT chunk, zlib for deflate and CRC.
#include <cstdint>
#include <string>
#include <vector>

namespace placeholders {

// Encodes rows from the top (width * 4 bytes each) into out. level is zlib's
// 0..9; placeholders use a low level because speed matters more than size.
// scratch is reused between calls to avoid reallocating for every picture.
bool encodePng(int width, int height, const uint8_t* rgba, int level, std::vector<uint8_t>& out,
               std::vector<uint8_t>& scratch, std::string* error);

// Writes bytes to path through a temporary file and a rename, so a reader
// never sees half a file; creates missing parent directories.
bool writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes,
                         std::string* error);

}  // namespace placeholders
