#include "tables/utils/ObjectUtils.h"

#include <random>

#include "platform/core/Log.h"

namespace game {

namespace {
// Seeded from the device unless a test or a replay sets the seed, so that their draws repeat.
std::mt19937_64& engine() {
  static std::mt19937_64 e{std::random_device{}()};
  return e;
}
}  // namespace

void ObjectUtils::seedRandom(uint64_t seed) { engine().seed(seed); }

double ObjectUtils::random(double min, double max) {
  if (!(min < max)) return min;
  std::uniform_real_distribution<double> dist(min, max);
  double v = dist(engine());
  // Rounding can land on max itself; the range excludes it.
  while (v >= max) v = dist(engine());
  return v;
}

platform::codec::Json& ObjectUtils::mapping(platform::codec::Json& result, const platform::codec::Json& source,
                                            bool strict) {
  if (result.is_null()) result = platform::codec::Json::object();
  if (!source.is_object() || !result.is_object()) return result;
  for (auto it = source.begin(); it != source.end(); ++it) {
    if (strict && !result.contains(it.key())) continue;
    result[it.key()] = it.value();
  }
  return result;
}

void ObjectUtils::addChildTo(platform::DisplayObjectContainer* parent, platform::DisplayObject* child, double x,
                             double y) {
  if (!child) return;
  child->setPosition(x, y);
  if (!parent) return;
  auto held = child->handle();
  if (!held) {
    platform::log::warn("ObjectUtils.addTo: the child is not held by a shared pointer; not added");
    return;
  }
  parent->addChild(std::move(held));
}

void ObjectUtils::disposeDisplayObject(platform::DisplayObject* target) {
  if (!target) return;
  // The parent may be its last owner: keep it alive until it is disposed.
  auto keep = target->handle();
  target->removeFromParent();
  if (!target->isDisposed()) target->dispose();
}

void ObjectUtils::disposeChildrenOf(platform::DisplayObjectContainer* container) {
  if (!container) return;
  while (container->numChildren() > 0) {
    auto first = container->getChildAt(0);
    disposeDisplayObject(first.get());
    // A child that put itself back would keep this going for ever.
    if (container->getChildAt(0) == first) break;
  }
}

void ObjectUtils::removeChildAllChildren(platform::DisplayObjectContainer& container) {
  container.removeChildren(0, -1, false);
}

void ObjectUtils::removeChildrenOf(platform::DisplayObjectContainer* container) {
  if (!container) {
    platform::log::warn("ObjectUtils.removeChildAllChildren: no container; nothing removed");
    return;
  }
  removeChildAllChildren(*container);
}

void ObjectUtils::disposeWhole(platform::DisplayObject* target) {
  if (!target) return;
  auto keep = target->handle();
  disposeChildrenOf(dynamic_cast<platform::DisplayObjectContainer*>(target));
  disposeDisplayObject(target);
}

}  // namespace game
