#pragma once
// A list of reference-counted objects that keeps its entries alive.
#include <algorithm>
#include <vector>

#include "ref.h"

namespace engine {

template <class T>
class ObjectList : public Ref {
 public:
  // The capacity is a reserve, not a limit.
  static ObjectList* create(size_t capacity) {
    auto* list = new ObjectList();
    list->items_.reserve(capacity);
    return list;  // owned by the creator, which releases it
  }
  void add(T* object) {
    object->retain();
    items_.push_back(object);
  }
  size_t count() const { return items_.size(); }
  T* get(size_t index) const { return items_.at(index); }
  // Removes the first occurrence, keeping the order of the rest.
  bool remove(T* object) {
    auto it = std::find(items_.begin(), items_.end(), object);
    if (it == items_.end()) return false;
    items_.erase(it);
    object->release();
    return true;
  }
  bool contains(T* object) const {
    return std::find(items_.begin(), items_.end(), object) != items_.end();
  }
  const std::vector<T*>& items() const { return items_; }

 protected:
  ~ObjectList() override {
    for (T* o : items_) o->release();
  }

 private:
  std::vector<T*> items_;
};

}  // namespace engine
