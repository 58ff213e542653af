/*
 * Keeps listeners per event name in the order they were added and calls them synchronously. A
 * dispatch walks a copy of the list, whose entries share their alive flags with the stored ones,
 * so a removal made by a listener reaches the dispatch already running. The self_ flag does the
 * same for the destruction of the dispatcher itself.
 */
#include "platform/core/EventDispatcher.h"

#include <algorithm>

namespace platform {

EventDispatcher::EventDispatcher() : self_(std::make_shared<bool>(true)) {}

EventDispatcher::~EventDispatcher() {
  *self_ = false;
  // A dispatch further up the stack may still hold copies of these entries; the cleared flags are
  // all it can see of the removal.
  for (auto& [type, entries] : listeners_)
    for (auto& e : entries) *e.alive = false;
}

void EventDispatcher::addEventListener(const std::string& type, Listener listener) {
  if (!listener) return;
  auto& entries = listeners_[type];
  for (const auto& e : entries)
    if (e.listener.id() == listener.id()) return;
  entries.push_back({std::move(listener), std::make_shared<bool>(true)});
  // A size of one after the push means the list was empty before, so this is the first listener of
  // the type.
  if (entries.size() == 1) listenersChanged(type, true);
}

void EventDispatcher::removeEventListener(const std::string& type, const CallbackId& id) {
  auto it = listeners_.find(type);
  if (it == listeners_.end()) return;
  auto& entries = it->second;
  for (auto e = entries.begin(); e != entries.end(); ++e) {
    if (e->listener.id() == id) {
      *e->alive = false;
      entries.erase(e);
      if (entries.empty()) {
        listenersChanged(type, false);  // before the key goes: `type` may be that key
        listeners_.erase(it);
      }
      return;
    }
  }
}

void EventDispatcher::removeEventListeners(const std::string& type) {
  if (type.empty()) {
    // The names are gathered first because listenersChanged() is called after the map is emptied;
    // an override may then add listeners without disturbing a walk over the map.
    std::vector<std::string> gone;
    for (auto& [t, entries] : listeners_) {
      for (auto& e : entries) *e.alive = false;
      if (!entries.empty()) gone.push_back(t);
    }
    listeners_.clear();
    for (const auto& t : gone) listenersChanged(t, false);
    return;
  }
  auto it = listeners_.find(type);
  if (it == listeners_.end()) return;
  for (auto& e : it->second) *e.alive = false;
  // Emptied before the notice, so hasEventListener() already answers false inside
  // listenersChanged().
  it->second.clear();
  listenersChanged(type, false);
  listeners_.erase(it);
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
  auto it = listeners_.find(type);
  return it != listeners_.end() && !it->second.empty();
}

bool EventDispatcher::hasEventListener(const std::string& type, const CallbackId& id) const {
  auto it = listeners_.find(type);
  if (it == listeners_.end()) return false;
  return std::any_of(it->second.begin(), it->second.end(), [&](const Entry& e) { return e.listener.id() == id; });
}

void EventDispatcher::invokeListeners(Event& event) {
  auto it = listeners_.find(event.type());
  if (it == listeners_.end()) return;
  // A snapshot: listeners may add, remove or even destroy this dispatcher while it runs.
  std::vector<Entry> snapshot = it->second;
  // A counted copy, still readable after a listener has destroyed this object.
  auto self = self_;
  event.setCurrentTarget(this);
  for (auto& e : snapshot) {
    if (!*e.alive) continue;
    e.listener(event);
    if (!*self || event.isImmediatePropagationStopped()) break;
  }
}

bool EventDispatcher::dispatchEvent(Event& event) {
  // A target that is already set stays, so an event passed on from another dispatcher keeps its
  // origin.
  if (!event.target()) event.setTarget(this);
  invokeListeners(event);
  return !event.isPropagationStopped();
}

bool EventDispatcher::dispatchEventWith(const std::string& type, bool bubbles, std::any data) {
  // An event that stays here and meets no listener would do nothing: it is not made.
  if (!bubbles && !hasEventListener(type)) return true;
  Event e(type, bubbles, std::move(data));
  return dispatchEvent(e);
}

}  // namespace platform
