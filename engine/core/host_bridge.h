#pragma once
// The game's only channel to the platform's Java side: static methods on a
// class path. Implementations: real JNI (engine/jni) and in-process C++ hosts.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// One static method on the host side, named exactly as the host declares it.
struct HostMethod {
  std::string_view classPath;  // e.g. "com/velmora/salon/AppActivity"
  std::string_view name;       // e.g. "showAddBanner"
  std::string_view signature;  // e.g. "()V"
};

class HostBridge {
 public:
  virtual ~HostBridge() = default;
  // Every call looks the method up afresh. A failed lookup (or a host-side
  // exception) skips the call and returns false / nullopt; nothing is cached.
  virtual bool callVoid(const HostMethod& method) = 0;
  virtual std::optional<bool> callBoolean(const HostMethod& method) = 0;
  virtual bool callVoidWithString(const HostMethod& method, std::string_view utf8Argument) = 0;
};

// Sees every host call after it ran: found == false means the method was missing.
struct HostCallRecord {
  std::string method;
  std::string argument;  // the string argument, if any
  bool found = false;
};
using HostCallObserver = std::function<void(const HostCallRecord&)>;

// Decorator that reports each call to an observer (trace, tests).
class ObservedHostBridge final : public HostBridge {
 public:
  ObservedHostBridge(HostBridge& inner, HostCallObserver observer)
      : inner_(inner), observer_(std::move(observer)) {}
  bool callVoid(const HostMethod& m) override {
    bool found = inner_.callVoid(m);
    report(m, {}, found);
    return found;
  }
  std::optional<bool> callBoolean(const HostMethod& m) override {
    auto answer = inner_.callBoolean(m);
    report(m, {}, answer.has_value());
    return answer;
  }
  bool callVoidWithString(const HostMethod& m, std::string_view arg) override {
    bool found = inner_.callVoidWithString(m, arg);
    report(m, arg, found);
    return found;
  }

 private:
  void report(const HostMethod& m, std::string_view arg, bool found) {
    if (observer_) observer_({std::string(m.name), std::string(arg), found});
  }
  HostBridge& inner_;
  HostCallObserver observer_;
};

}  // namespace engine
