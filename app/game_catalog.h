#pragma once
// The game's scene classes by name and its shared choice variables with their
// ranges, for replay scripts and the desktop's start options.
#include "engine/core/game_catalog.h"

namespace velmora {

const engine::GameCatalog& gameCatalog();

}  // namespace velmora
