#pragma once
#include <cstdint>
#include <memory>

#include "platform/display/Sprite.h"
#include "uikit/widgets/Gauge.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class Buff;

// The camp win bar: a red tribe bar over a full blue alliance bar, the red filled to the tribe's share of
// the wins, one half while neither camp has one.
class CampWinBar : public platform::Sprite {
 public:
  CampWinBar();
  void updata(int32_t tribeWins, int32_t allianceWins);
  double redRatio() const { return red_ ? red_->ratio() : 0; }

 private:
  std::shared_ptr<Gauge> red_, blue_;
};

// The centre's top: both camps' fury bars, the win bar, the blessing icons and the countdown.
class WardView : public platform::Sprite {
 public:
  static constexpr int64_t TICK_MS = 1000;
  static constexpr int32_t TRIBE_BLESS = 11602;
  static constexpr int32_t ALLIANCE_BLESS = 11601;

  WardView();
  ~WardView() override;
  void dispose() override;

  // Fury labels and bars, the win bar.
  void updata();
  // Two digits at least, minutes uncapped: 1800 seconds read "30:00".
  static std::string clock(int32_t seconds);

  int32_t secondsLeft() const { return secondsLeft_; }
  bool counting() const;
  const std::shared_ptr<MyLabel>& countdown() const { return countdown_; }
  const std::shared_ptr<MyLabel>& tribeFuryLabel() const { return tribeFuryText_; }
  const std::shared_ptr<MyLabel>& allianceFuryLabel() const { return allianceFuryText_; }
  const std::shared_ptr<Gauge>& tribeFury() const { return tribeFury_; }
  const std::shared_ptr<Gauge>& allianceFury() const { return allianceFury_; }
  const std::shared_ptr<CampWinBar>& winBar() const { return winBar_; }
  const std::shared_ptr<Buff>& tribeBless() const { return tribeBless_; }
  const std::shared_ptr<Buff>& allianceBless() const { return allianceBless_; }

 private:
  void onBlessing(platform::Event& e);
  void onTime(platform::Event& e);
  void tick();
  void listen(bool on);

  std::shared_ptr<Gauge> tribeFury_, allianceFury_;
  std::shared_ptr<MyLabel> tribeFuryText_, allianceFuryText_, countdown_;
  std::shared_ptr<CampWinBar> winBar_;
  std::shared_ptr<Buff> tribeBless_, allianceBless_;
  int32_t secondsLeft_ = 0;
  bool listening_ = false;
};

}  // namespace game
