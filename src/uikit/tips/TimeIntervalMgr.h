#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/display/DisplayObject.h"

namespace game {

// Per-object millisecond tickers on the object's frame event: at each frame the callback runs once for every
// whole interval elapsed since the last firing, the remainder carried to the next frame. At most one ticker
// per object.
class TimeIntervalMgr {
 public:
  using Callback = std::function<void()>;

  class Ticker {
   public:
    Ticker(platform::DisplayObject* target, Callback callback, int64_t interval);
    ~Ticker();
    void dispose();
    bool expired() const;

   private:
    void onFrame(platform::Event&);
    platform::DisplayObject* target_;
    std::weak_ptr<platform::DisplayObject> weak_;
    bool shared_ = false;
    Callback callback_;
    int64_t interval_;
    int64_t last_;
    int64_t remainder_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  };

  TimeIntervalMgr() = delete;
  // Starts a ticker unless the target has one already (then the first callback stays).
  static void attachTimer(platform::DisplayObject* target, Callback callback, int64_t timeInterval = 1);
  // Stops and removes the target's ticker, whatever callback is given.
  static void detachTimer(platform::DisplayObject* target, const Callback& callback = {});
  static bool hasTimer(const platform::DisplayObject* target);
};

}  // namespace game
