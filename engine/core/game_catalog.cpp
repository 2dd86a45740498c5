/*
 * Looks up scene classes and choice variables by exact name and words the complaint when a name or
 * value is not accepted. The problem methods build on the find methods, and an empty string means
 * no problem.
 */
#include "game_catalog.h"

namespace engine {
namespace {

// Linear search in which the first of two equal names wins. The result points into the array
// behind the span, so it is valid only as long as that array.
template <class Entry>
const Entry* findNamed(std::span<const Entry> entries, std::string_view name) {
  for (const Entry& e : entries)
    if (e.name == name) return &e;
  return nullptr;
}

template <class Entry>
std::string namesOf(std::span<const Entry> entries) {
  std::string out;
  for (const Entry& e : entries) {
    if (!out.empty()) out += ", ";
    out += e.name;
  }
  return out.empty() ? "none" : out;
}

}  // namespace

const SceneClass* GameCatalog::findScene(std::string_view name) const {
  return findNamed(scenes, name);
}

const ChoiceVariable* GameCatalog::findVariable(std::string_view name) const {
  return findNamed(variables, name);
}

std::string GameCatalog::sceneProblem(std::string_view name) const {
  if (findScene(name)) return {};
  return "no scene class \"" + std::string(name) + "\" (known: " + namesOf(scenes) + ")";
}

std::string GameCatalog::variableProblem(std::string_view name) const {
  if (findVariable(name)) return {};
  return "no variable \"" + std::string(name) + "\" (known: " + namesOf(variables) + ")";
}

std::string GameCatalog::valueProblem(std::string_view name, long long value) const {
  const ChoiceVariable* v = findVariable(name);
  if (!v) return variableProblem(name);
  // The int bounds widen to long long here, so a number too big for int is refused instead of
  // wrapping into range. With bounds 0 to 3, 3 passes and 4 gives "NAME takes 0 to 3, not 4".
  if (value >= v->min && value <= v->max) return {};
  return std::string(name) + " takes " + std::to_string(v->min) + " to " + std::to_string(v->max) +
         ", not " + std::to_string(value);
}

}  // namespace engine
