#pragma once
#include <any>
#include <string>

#include "platform/core/EventDispatcher.h"

namespace game {

// An event of the non-display event system that carries one payload. The payload lives in the event's data
// slot, so a listener that only sees a platform::Event reads it with data() or dataAs<T>().
class ParamEvent : public platform::Event {
 public:
  explicit ParamEvent(std::string type, std::any param = {}, bool bubbles = false, bool cancelable = false)
      : platform::Event(std::move(type), bubbles, std::move(param)), cancelable_(cancelable) {}

  const std::any& param() const { return data(); }
  std::any& param() { return data(); }
  template <class T>
  const T* paramAs() const {
    return dataAs<T>();
  }
  bool cancelable() const { return cancelable_; }

 private:
  bool cancelable_;
};

// The same record for events raised on display objects.
class ParamEventMobile : public ParamEvent {
 public:
  using ParamEvent::ParamEvent;
};

// A display event whose payload is filled in after construction.
class SimpleEvent : public platform::Event {
 public:
  explicit SimpleEvent(std::string type, bool bubbles = false, bool cancelable = false)
      : platform::Event(std::move(type), bubbles), cancelable_(cancelable) {}

  std::any _data;
  bool cancelable() const { return cancelable_; }

 private:
  bool cancelable_;
};

}  // namespace game
