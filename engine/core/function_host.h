#pragma once
// An in-process host made of C++ functions: what the desktop program and the headless driver
// play against unless told to use a JVM.
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "host_bridge.h"

namespace engine {

// Methods are registered per (class path, name, signature), like static methods on a Java
// class; a call finds its method by all three or is skipped, as a failed lookup would be.
// A method registered for one call shape (void, boolean, void with string) is missing for the
// others. Not thread-safe: the engine thread alone calls and edits it.
class FunctionHost final : public HostBridge {
 public:
  using VoidFunction = std::function<void()>;
  using BooleanFunction = std::function<bool()>;
  using StringFunction = std::function<void(std::string_view utf8Argument)>;

  // Each define replaces what was registered for that method before.
  void defineVoid(const HostMethod& method, VoidFunction function);
  void defineBoolean(const HostMethod& method, BooleanFunction function);
  void defineVoidWithString(const HostMethod& method, StringFunction function);
  // A boolean method with a fixed answer ("isInterstialClosed" answering true).
  void setBooleanAnswer(const HostMethod& method, bool answer);

  // Makes one method missing. Returns whether it was there.
  bool remove(const HostMethod& method);
  // Makes every method of that name missing, whatever its class path or signature (the
  // scripts' "host remove METHOD"). Returns how many there were.
  std::size_t removeNamed(std::string_view name);
  bool has(const HostMethod& method) const;

  bool callVoid(const HostMethod& method) override;
  std::optional<bool> callBoolean(const HostMethod& method) override;
  bool callVoidWithString(const HostMethod& method, std::string_view utf8Argument) override;

 private:
  struct Key {
    std::string classPath, name, signature;
    auto operator<=>(const Key&) const = default;
  };
  using Function = std::variant<VoidFunction, BooleanFunction, StringFunction>;

  static Key keyOf(const HostMethod& method);
  void define(const HostMethod& method, Function function);
  // A copy, so a function may remove or redefine itself while it runs.
  template <typename F>
  std::optional<F> find(const HostMethod& method) const;

  std::map<Key, Function> methods_;
};

}  // namespace engine
