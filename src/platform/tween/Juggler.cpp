#include "platform/tween/Juggler.h"

#include <algorithm>
#include <utility>

#include "platform/core/Singleton.h"
#include "platform/tween/DelayedCall.h"
#include "platform/tween/Tween.h"

namespace platform {

struct Juggler::Item {
  std::shared_ptr<Animatable> object;
  bool removed = false;
};

Juggler& Juggler::main() { return Singleton<Juggler>::getInstance(); }

Juggler::Juggler() = default;

Juggler::~Juggler() {
  life_->alive = false;
  for (auto& item : items_) item->removed = true;
  if (advancing_ > 0) {
    life_->orphans = std::move(items_);
    for (auto& item : dropped_) life_->orphans.push_back(std::move(item));
  }
}

void Juggler::add(std::shared_ptr<Animatable> object) {
  if (!object || object.get() == this || contains(object.get())) return;
  auto item = std::make_shared<Item>();
  item->object = std::move(object);
  items_.push_back(std::move(item));
}

void Juggler::remove(const Animatable* object) {
  if (!object) return;
  auto it = std::find_if(items_.begin(), items_.end(), [&](const auto& i) { return i->object.get() == object; });
  if (it == items_.end()) return;
  drop(*it);
  items_.erase(it);
}

void Juggler::drop(std::shared_ptr<Item>& item) {
  item->removed = true;
  if (advancing_ > 0) dropped_.push_back(std::move(item));
}

bool Juggler::contains(const Animatable* object) const {
  if (!object) return false;
  return std::any_of(items_.begin(), items_.end(), [&](const auto& i) { return i->object.get() == object; });
}

void Juggler::purge() {
  for (auto& item : items_) drop(item);
  items_.clear();
}

size_t Juggler::size() const { return items_.size(); }

namespace {
const void* ownerKey(const Animatable* a) {
  if (auto* t = dynamic_cast<const Tween*>(a)) return t->targetKey();
  if (auto* d = dynamic_cast<const DelayedCall*>(a)) return d->owner();
  return nullptr;
}
}  // namespace

void Juggler::removeTweens(const void* target) {
  if (!target) return;
  auto keep = std::stable_partition(items_.begin(), items_.end(),
                                    [&](const auto& i) { return ownerKey(i->object.get()) != target; });
  for (auto it = keep; it != items_.end(); ++it) drop(*it);
  items_.erase(keep, items_.end());
}

bool Juggler::containsTweens(const void* target) const {
  if (!target) return false;
  return std::any_of(items_.begin(), items_.end(), [&](const auto& i) { return ownerKey(i->object.get()) == target; });
}

std::shared_ptr<Tween> Juggler::tween(std::shared_ptr<TweenTarget> target, double seconds,
                                      const std::vector<std::pair<std::string, double>>& properties, Ease ease) {
  auto t = std::make_shared<Tween>(std::move(target), seconds, ease);
  for (const auto& [name, value] : properties) t->animate(name, value);
  add(t);
  return t;
}

std::shared_ptr<DelayedCall> Juggler::delayedCall(std::function<void()> fn, double seconds, const void* owner) {
  auto call = std::make_shared<DelayedCall>(std::move(fn), seconds, owner);
  add(call);
  return call;
}

void Juggler::advanceTime(double seconds) {
  if (!(seconds > 0)) return;
  seconds *= timeScale_;
  if (!(seconds > 0)) return;
  elapsed_ += seconds;
  // Work on a snapshot: objects added now start next frame, objects removed now are skipped. The outermost walk
  // reuses one list; one made from a callback of this juggler has its own.
  std::vector<Item*> nested;
  std::vector<Item*>& snapshot = advancing_ == 0 ? walk_ : nested;
  snapshot.clear();
  for (const auto& item : items_) snapshot.push_back(item.get());
  const auto life = life_;
  ++advancing_;
  for (Item* item : snapshot) {
    if (item->removed) continue;
    // The item, held by items_ or dropped_ until the walk ends (or by the orphans of a juggler that died meanwhile),
    // keeps its object alive through its own callbacks.
    Animatable* object = item->object.get();
    object->advanceTime(seconds);
    if (!life->alive) return;
    if (item->removed || !object->isComplete()) continue;
    // Chained tweens follow at once with the time the finished one left over; a short cap stops a chain of
    // zero-length tweens that leads back to itself from spinning.
    std::shared_ptr<Animatable> done = item->object;
    for (int hops = 0; hops < 64; ++hops) {
      remove(done.get());
      auto* tween = dynamic_cast<Tween*>(done.get());
      if (!tween || !tween->nextTween || tween->targetLost()) break;
      auto next = tween->nextTween;
      double left = tween->leftoverTime();
      add(next);
      if (left > 0) next->advanceTime(left);
      if (!life->alive) return;
      if (!next->isComplete() || !contains(next.get())) break;
      done = next;
    }
  }
  if (--advancing_ == 0) {
    // Let go after the walk: what they hold may call back into this juggler as it goes.
    auto gone = std::move(dropped_);
    dropped_.clear();
  }
}

}  // namespace platform
