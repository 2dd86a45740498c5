#pragma once
// Placeholder drawings, chosen by a picture's style and tuned by its params.
#include <string>
#include <vector>

#include "canvas.h"
#include "manifest.h"

namespace placeholders {

// Resets the canvas to the picture's size and draws it. False (with a reason)
// for an unknown style.
bool drawPicture(const Picture& picture, Canvas& canvas, std::string* error);

bool isKnownStyle(const std::string& style);
std::vector<std::string> pictureStyles();

}  // namespace placeholders
