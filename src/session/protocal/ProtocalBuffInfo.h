#pragma once
#include <cstdint>
#include <optional>

#include "session/net/IProtocal.h"

namespace game {

// The prosperity buff (601) and the stamina regeneration timer, which asks the server to restore stamina
// (191) once per period: 30000000 / gain ms, 300000 ms at the base gain of 100.
class ProtocalBuffInfo : public IProtocal {
 public:
  static constexpr double PERIOD_BASE = 30000000.0;
  static constexpr int32_t BASE_GAIN = 100;
  // A period below this would have the tick flood the server; gains that high are taken as this period.
  static constexpr double MIN_PERIOD_MS = 1000;

  static ProtocalBuffInfo& getInstance();
  ~ProtocalBuffInfo() override;
  void init(MsgMap& map) override;

  // (Re)arms the regeneration timer; with change, the new period counts from the last tick.
  void openTimer(bool change = false);
  // The regeneration tick.
  void addHpValue();
  // The period of the current gain; a gain of 0 or less counts as the base gain.
  static double periodOf(int32_t gain);

  std::optional<int64_t> lastTick() const { return lastTick_; }

  void backUpdateState(Order& body);

 private:
  std::optional<int64_t> lastTick_;
};

}  // namespace game
