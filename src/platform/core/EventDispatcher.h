#pragma once
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Callback.h"

namespace platform {

class EventDispatcher;

// An event dispatched synchronously by name. `data` carries the event's parameter.
class Event {
 public:
  explicit Event(std::string type, bool bubbles = false, std::any data = {})
      : type_(std::move(type)), bubbles_(bubbles), data_(std::move(data)) {}
  virtual ~Event() = default;

  const std::string& type() const { return type_; }
  bool bubbles() const { return bubbles_; }
  const std::any& data() const { return data_; }
  std::any& data() { return data_; }
  // Typed access; nullptr when the parameter is absent or of another type.
  template <class T>
  const T* dataAs() const {
    return std::any_cast<T>(&data_);
  }

  EventDispatcher* target() const { return target_; }
  EventDispatcher* currentTarget() const { return currentTarget_; }
  void stopPropagation() { stopped_ = true; }
  void stopImmediatePropagation() { stopped_ = stoppedNow_ = true; }
  bool isPropagationStopped() const { return stopped_; }
  bool isImmediatePropagationStopped() const { return stoppedNow_; }

  // Used by dispatchers that walk a chain (the display tree's bubbling).
  void setTarget(EventDispatcher* t) { target_ = t; }
  void setCurrentTarget(EventDispatcher* t) { currentTarget_ = t; }

 private:
  std::string type_;
  bool bubbles_;
  std::any data_;
  EventDispatcher* target_ = nullptr;
  EventDispatcher* currentTarget_ = nullptr;
  bool stopped_ = false;
  bool stoppedNow_ = false;
};

using Listener = Callback<void(Event&)>;

// Listeners by event name. Adding a listener whose identity is already registered for that name does nothing.
// Listeners added during a dispatch are not called by it; listeners removed during a dispatch are not called
// after their removal.
class EventDispatcher {
 public:
  EventDispatcher();
  virtual ~EventDispatcher();
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  void addEventListener(const std::string& type, Listener listener);
  void removeEventListener(const std::string& type, const CallbackId& id);
  void removeEventListener(const std::string& type, const Listener& listener) {
    removeEventListener(type, listener.id());
  }
  // Every listener of the type, or of every type when type is empty.
  void removeEventListeners(const std::string& type = {});
  bool hasEventListener(const std::string& type) const;
  bool hasEventListener(const std::string& type, const CallbackId& id) const;

  // Dispatches to this object's listeners (subclasses may walk a chain). Returns false when a listener stopped it.
  virtual bool dispatchEvent(Event& event);
  bool dispatchEventWith(const std::string& type, bool bubbles = false, std::any data = {});

 protected:
  // Calls this object's own listeners for the event, with currentTarget set to this.
  void invokeListeners(Event& event);
  // Told when the object gains its first listener of a type (present) or loses its last one; never from the
  // destructor.
  virtual void listenersChanged(const std::string& type, bool present) {
    (void)type;
    (void)present;
  }

 private:
  struct Entry {
    Listener listener;
    std::shared_ptr<bool> alive;
  };
  std::map<std::string, std::vector<Entry>, std::less<>> listeners_;
  std::shared_ptr<bool> self_;
};

}  // namespace platform
