#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/codec/Json.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"

namespace game {

// Helpers over plain data records, and the clean-up of display objects and of the lists and maps that hold
// them. To dispose an object is the display tree's dispose: it drops the object's listeners and filter and
// disposes its children; the textures it shows are never freed by it (atlas regions and registry pictures are
// shared, and a widget gives back the pictures it made itself in its own dispose).
//
// The clean-up takes anything: display objects, shared or plain pointers to them (or to classes that may be
// one), std::any holding a display object's shared pointer; everything else is passed over.
class ObjectUtils {
 public:
  // A deep copy that shares nothing with the source.
  static platform::codec::Json cloneSimpleObject(const platform::codec::Json& value) { return value; }
  // A real drawn uniformly from min (included) to max (excluded); min itself when the range is empty.
  static double random(double min = 0, double max = 1);
  // Restarts the draws of random from a seed (tests and replays; the device seeds it otherwise).
  static void seedRandom(uint64_t seed);
  // Copies the source's fields into result (with strict, only the fields result already has) and returns
  // result; a null result becomes an empty record first, and a null source leaves it as it is.
  static platform::codec::Json& mapping(platform::codec::Json& result, const platform::codec::Json& source,
                                        bool strict = false);

  // Puts the child at (x, y) and, with a parent, on top of the parent's children. Nothing without a child.
  template <class P, class C>
  static void addTo(const P& parent, const C& child, double x = 0, double y = 0) {
    addChildTo(asContainer(parent), asDisplayObject(child), x, y);
  }
  // Removes a display object from its parent and disposes it; anything else is left alone.
  template <class T>
  static void disposeObject(const T& target) {
    disposeDisplayObject(asDisplayObject(target));
  }
  // disposeObject on the first child until none is left. Nothing without a container.
  template <class T>
  static void disposeAllChildren(const T& container) {
    disposeChildrenOf(asContainer(container));
  }
  // Takes every child off without disposing it. The container must exist: a missing one is a caller's fault,
  // logged and passed over.
  static void removeChildAllChildren(platform::DisplayObjectContainer& container);
  template <class T>
  static void removeChildAllChildren(const T& container) {
    removeChildrenOf(asContainer(container));
  }
  // Empties the list from its end, disposing each display object taken out. Nothing without a list.
  template <class T>
  static void removeArray(std::vector<T>* list) {
    if (!list) return;
    while (!list->empty()) {
      T last = std::move(list->back());
      list->pop_back();
      disposeObject(last);
    }
  }
  template <class T>
  static void removeArray(std::vector<T>& list) {
    removeArray(&list);
  }
  // Disposes every display-object value and deletes every key. Nothing without a map.
  template <class M>
  static void removeDictionary(M* map) {
    if (!map) return;
    while (!map->empty()) {
      auto node = map->extract(map->begin());
      disposeObject(node.mapped());
    }
  }
  template <class M>
  static void removeDictionary(M& map) {
    removeDictionary(&map);
  }
  // Removes and disposes the target's children, then removes the target from its parent and disposes it;
  // a target that is no display object is passed over.
  template <class T>
  static void disposeTarget(const T& target) {
    disposeWhole(asDisplayObject(target));
  }
  // disposeTarget on every element in order; the list keeps its elements.
  template <class T>
  static void disposeTargetList(const std::vector<T>& list) {
    for (const auto& e : list) disposeTarget(e);
  }

  // The display object behind a value, or nullptr.
  template <class T>
  static platform::DisplayObject* asDisplayObject(const T& value) {
    if constexpr (std::is_same_v<T, std::nullptr_t>) {
      return nullptr;
    } else if constexpr (std::is_pointer_v<T>) {
      using U = std::remove_cv_t<std::remove_pointer_t<T>>;
      U* p = const_cast<U*>(value);
      if constexpr (std::is_base_of_v<platform::DisplayObject, U>)
        return p;
      else if constexpr (std::is_polymorphic_v<U>)
        return dynamic_cast<platform::DisplayObject*>(p);
      else
        return nullptr;
    } else if constexpr (std::is_base_of_v<platform::DisplayObject, T>) {
      return const_cast<T*>(&value);
    } else if constexpr (IsShared<T>::value) {
      return asDisplayObject(value.get());
    } else if constexpr (std::is_same_v<T, std::any>) {
      if (const auto* p = std::any_cast<platform::DisplayObjectPtr>(&value)) return p->get();
      return nullptr;
    } else {
      return nullptr;
    }
  }
  template <class T>
  static platform::DisplayObjectContainer* asContainer(const T& value) {
    return dynamic_cast<platform::DisplayObjectContainer*>(asDisplayObject(value));
  }

 private:
  template <class T>
  struct IsShared : std::false_type {};
  template <class T>
  struct IsShared<std::shared_ptr<T>> : std::true_type {};

  static void addChildTo(platform::DisplayObjectContainer* parent, platform::DisplayObject* child, double x, double y);
  static void disposeDisplayObject(platform::DisplayObject* target);
  static void disposeChildrenOf(platform::DisplayObjectContainer* container);
  static void removeChildrenOf(platform::DisplayObjectContainer* container);
  static void disposeWhole(platform::DisplayObject* target);
};

}  // namespace game
