#pragma once
// PNG files of placeholder pictures, encoded by libpng.
#include <cstdint>
#include <string>
#include <vector>

namespace placeholders {

// Encodes 8-bit RGBA rows from the top (width * 4 bytes each) into out,
// favouring speed over size: there are a thousand of them to write.
bool encodePng(int width, int height, const uint8_t* rgba, std::vector<uint8_t>& out,
               std::string* error);

// Writes bytes to path through a temporary file and a rename, so a reader
// never sees half a file; creates missing parent directories.
bool writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes,
                         std::string* error);

}  // namespace placeholders
