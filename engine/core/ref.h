#pragma once
// Intrusive reference counting. A new object starts with one reference;
// autorelease() hands that reference to the frame's release pool, so an object
// that nobody retains during the frame is freed when the frame ends.
#include <cassert>
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;

  void retain() { ++refCount_; }
  void release();
  Ref* autorelease();
  int referenceCount() const { return refCount_; }

 protected:
  Ref() = default;
  virtual ~Ref() = default;

 private:
  int refCount_ = 1;
};

// Objects handed to autorelease() are released when the pool drains (each frame end).
class ReleasePool {
 public:
  static ReleasePool& instance();
  void add(Ref* object) { objects_.push_back(object); }
  void drain();
  size_t size() const { return objects_.size(); }

 private:
  std::vector<Ref*> objects_;
};

// Owning smart pointer over Ref (retains on copy, releases on destruction).
template <class T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(T* p) : p_(p) {  // NOLINT: implicit by design
    if (p_) p_->retain();
  }
  RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
  RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  ~RefPtr() { reset(); }
  RefPtr& operator=(RefPtr o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }
  void reset() {
    if (p_) std::exchange(p_, nullptr)->release();
  }
  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  bool operator==(const RefPtr& o) const { return p_ == o.p_; }

 private:
  T* p_ = nullptr;
};

}  // namespace engine
