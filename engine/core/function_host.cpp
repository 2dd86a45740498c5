/*
 * Keeps one map from class path, name and signature to a variant of three function types, and
 * answers host calls from it. The public defines end in define(), which stores under keyOf(); the
 * three calls go through find(), which yields a function only when the key exists, the stored type
 * fits the call and the function is not empty. Otherwise nothing runs and the caller gets false or
 * nullopt.
 */
#include "function_host.h"

#include <utility>

namespace engine {

FunctionHost::Key FunctionHost::keyOf(const HostMethod& method) {
  // HostMethod holds views, so the key copies the characters and does not depend on the caller's
  // strings staying alive.
  return {std::string(method.classPath), std::string(method.name), std::string(method.signature)};
}

void FunctionHost::define(const HostMethod& method, Function function) {
  methods_.insert_or_assign(keyOf(method), std::move(function));
}

void FunctionHost::defineVoid(const HostMethod& method, VoidFunction function) {
  // The parameter's type picks the variant alternative, which later decides the call shape that
  // can find the method.
  define(method, std::move(function));
}

void FunctionHost::defineBoolean(const HostMethod& method, BooleanFunction function) {
  define(method, std::move(function));
}

void FunctionHost::defineVoidWithString(const HostMethod& method, StringFunction function) {
  define(method, std::move(function));
}

void FunctionHost::setBooleanAnswer(const HostMethod& method, bool answer) {
  defineBoolean(method, [answer] { return answer; });
}

bool FunctionHost::remove(const HostMethod& method) { return methods_.erase(keyOf(method)) > 0; }

std::size_t FunctionHost::removeNamed(std::string_view name) {
  return std::erase_if(methods_, [name](const auto& entry) { return entry.first.name == name; });
}

// Looks at the key alone: a method defined as boolean is present here, though callVoid() would
// miss it.
bool FunctionHost::has(const HostMethod& method) const {
  return methods_.find(keyOf(method)) != methods_.end();
}

template <typename F>
std::optional<F> FunctionHost::find(const HostMethod& method) const {
  auto it = methods_.find(keyOf(method));
  if (it == methods_.end()) return std::nullopt;
  // get_if gives null when the method was registered for another call shape.
  const F* function = std::get_if<F>(&it->second);
  // An empty std::function counts as missing rather than throwing bad_function_call.
  if (function == nullptr || !*function) return std::nullopt;
  return *function;
}

bool FunctionHost::callVoid(const HostMethod& method) {
  auto function = find<VoidFunction>(method);
  if (!function) return false;
  (*function)();
  return true;
}

std::optional<bool> FunctionHost::callBoolean(const HostMethod& method) {
  auto function = find<BooleanFunction>(method);
  if (!function) return std::nullopt;
  return (*function)();
}

bool FunctionHost::callVoidWithString(const HostMethod& method, std::string_view utf8Argument) {
  auto function = find<StringFunction>(method);
  if (!function) return false;
  (*function)(utf8Argument);
  return true;
}

}  // namespace engine
