#pragma once
// A scene list: an engine object list that a scene creates with an initial
// room (a reserve, not a limit: it grows as entries are added) and frees when
// the scene is destroyed. Its entries are kept alive while they are listed.
#include <cstddef>

#include "engine/core/object_list.h"

namespace velmora::salon {

template <class T>
class SceneList {
 public:
  SceneList() = default;
  ~SceneList() { reset(); }
  SceneList(const SceneList&) = delete;
  SceneList& operator=(const SceneList&) = delete;

  // Creates the list (freeing any earlier one).
  void create(size_t room) {
    reset();
    list_ = engine::ObjectList<T>::create(room);
  }
  void reset() {
    if (list_) list_->release();
    list_ = nullptr;
  }
  engine::ObjectList<T>* get() const { return list_; }
  engine::ObjectList<T>* operator->() const { return list_; }
  explicit operator bool() const { return list_ != nullptr; }
  // Entries in list order; empty before create().
  const std::vector<T*>& items() const {
    static const std::vector<T*> none;
    return list_ ? list_->items() : none;
  }

 private:
  engine::ObjectList<T>* list_ = nullptr;
};

}  // namespace velmora::salon
