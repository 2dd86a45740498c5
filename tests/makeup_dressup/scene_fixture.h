#pragma once
// Boots the game and opens one scene of this folder, as the scene before it would.
#include "scene_test.h"

namespace mdtest {

template <class SceneClass>
using SceneTest = apptest::SceneTest<SceneClass>;
using apptest::kClick;
using apptest::samePoint;

}  // namespace mdtest
