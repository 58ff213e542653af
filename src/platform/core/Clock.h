#pragma once
#include <cstdint>

namespace platform {

// Two time bases behind one interface: app time (ms since start, monotonic) and wall time (ms since the epoch).
class Clock {
 public:
  virtual ~Clock() = default;
  virtual int64_t appMs() const = 0;
  virtual int64_t wallMs() const = 0;
};

class RealClock : public Clock {
 public:
  RealClock();
  int64_t appMs() const override;
  int64_t wallMs() const override;

 private:
  int64_t startNs_;
};

// Time moves only when a test (or a fixed-step run) says so.
class ManualClock : public Clock {
 public:
  explicit ManualClock(int64_t wallStartMs = 1767225600000);  // 2026-01-01T00:00:00Z
  int64_t appMs() const override { return app_; }
  int64_t wallMs() const override { return wallStart_ + app_ + wallSkew_; }
  void advance(int64_t ms) {
    if (ms > 0) app_ += ms;
  }
  // Moves the wall clock alone (a user changing the device time); app time never goes back.
  void setWallMs(int64_t ms) { wallSkew_ = ms - wallStart_ - app_; }

 private:
  int64_t app_ = 0;
  int64_t wallStart_;
  int64_t wallSkew_ = 0;
};

}  // namespace platform
