#pragma once
// What tools reach inside a game by name: its scene classes, each through its
// factory, and its shared choice variables with the values they may take.
// The game fills one in; replay scripts and the desktop's options use it.
#include <span>
#include <string>
#include <string_view>

namespace engine {

class Scene;

struct SceneClass {
  std::string_view name;
  Scene* (*createScene)();  // a new engine scene holding a new instance of the class
};

struct ChoiceVariable {
  std::string_view name;  // in full, e.g. "LoadingScene::sceneNum"
  int* value;
  int min, max;  // the values the game can handle, both included
};

struct GameCatalog {
  std::span<const SceneClass> scenes;
  std::span<const ChoiceVariable> variables;

  const SceneClass* findScene(std::string_view name) const;
  const ChoiceVariable* findVariable(std::string_view name) const;
  // Empty when the name is known (and the value in range); else what is wrong,
  // naming what would have been accepted.
  std::string sceneProblem(std::string_view name) const;
  std::string variableProblem(std::string_view name) const;
  std::string valueProblem(std::string_view name, long long value) const;
};

}  // namespace engine
