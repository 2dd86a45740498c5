#pragma once
// The shared one-scene fixture with what the rescue and spa tests add: trace
// counts, on-screen places and multi-point drags.
#include <initializer_list>
#include <string>

#include "scene_test.h"

namespace rstest {

using apptest::kClick;
using apptest::kCutting;
using apptest::kSparkle;

template <class SceneClass>
class SceneTest : public apptest::SceneTest<SceneClass> {
 protected:
  using apptest::SceneTest<SceneClass>::d;
  using apptest::SceneTest<SceneClass>::sounds;
  // Trace events of one kind ("sound-loop", "sound-stop-all", ...).
  int events(const std::string& kind) const {
    int n = 0;
    for (const auto& e : d.trace()) n += e.kind == kind;
    return n;
  }
  // Down on `from`, a move to each point, up at the last; a frame after each.
  void dragThrough(engine::Vec2 from, std::initializer_list<engine::Vec2> through) {
    apptest::dragThrough(d, from, through);
  }
};

inline bool near(engine::Vec2 a, engine::Vec2 b, float eps = 0.501f) {
  return apptest::nearPoint(a, b, eps);
}

}  // namespace rstest
