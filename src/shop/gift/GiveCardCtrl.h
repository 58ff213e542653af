#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "shell/modulebase/AModuleCtrl.h"

namespace game {

class GiveCardView;

// The present-card offer ("GIVECARD_SCREEN"): four cards for diamonds, each unlocked by the level or the
// largest single recharge, bought flags in Player_PresentCardGetNum. It keeps the offer's time left for the
// town's countdown whether or not the screen is open; it lives for the whole run.
class GiveCardCtrl : public AModuleCtrl {
 public:
  static constexpr const char* NAME = "GiveCardCtrl";
  static constexpr int CARDS = 4;
  static constexpr std::array<int32_t, CARDS> CARD_IDS{30035, 30036, 30037, 30038};
  static constexpr int32_t LEVEL_NEEDED = 20;
  static constexpr int64_t TICK_MS = 1000;

  struct BtnInfo {
    bool enabled = false;
    std::string label;
  };

  static GiveCardCtrl& getInstance();
  GiveCardCtrl();
  ~GiveCardCtrl() override;

  // Card i's state from the offer flags and the level: bought first, then locked, else for sale.
  static BtnInfo btnInfo(int index, uint32_t flags, int32_t level);
  BtnInfo getBtnInfo(int index) const;
  // The first index whose card is for sale, else 0.
  int initialSelection() const;
  // The diamond price of card i, read at every press.
  static int32_t price(int index);
  // The purchase condition text of card i.
  static std::string conditionText(int index);
  // The confirm text of card i at price p.
  static std::string confirmText(int index, int32_t price);

  double endTime() const { return endTime_; }
  // Seconds left: restarts the countdown, which counts only whole seconds of wall clock.
  void setEndTime(int32_t seconds);
  bool counting() const { return timer_ != 0; }
  int32_t highDiamond() const { return highDiamond_; }
  void setHighDiamond(int32_t v) { highDiamond_ = v; }
  // Sends 741 for indexes 0 to 3.
  void getCard(int index);

  void dispose() override;
  std::shared_ptr<GiveCardView> view() const;

 private:
  void tick();
  void stop();

  double endTime_ = 0;
  double last_ = 0;
  uint32_t timer_ = 0;
  int32_t highDiamond_ = 0;
};

}  // namespace game
