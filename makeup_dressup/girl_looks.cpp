#include "makeup_dressup/girl_looks.h"

#include <cstdio>

namespace velmora::looks {

const Hair* hairFor(int hairstyle) {
  for (const Hair& hair : kHairs)
    if (hair.hairstyle == hairstyle) return &hair;
  return nullptr;
}

std::string numbered(const char* pattern, int n) {
  char path[160];
  std::snprintf(path, sizeof path, pattern, n);
  return path;
}

}  // namespace velmora::looks
