#pragma once
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "session/models/IModenDispose.h"

namespace game {

// The colourful gifts: the open gift, the daily recharge reward and the 18 spend gifts with their deadlines,
// as the server last sent them (643), and a clock of server seconds that runs until the last deadline.
class ColorfulModel : public platform::EventDispatcher, public IModenDispose {
 public:
  static constexpr const char* UPDATE_TIME = "update_time";  // double: server seconds
  static constexpr const char* UPDATE_ITEM = "update_item";
  static constexpr int SPEND_GIFTS = 18;

  struct SpendGift {
    int32_t id = 0;
    int index = 0;
    int32_t state = 1;
    int32_t paynum = 0;  // diamonds to spend
    int32_t time = 0;    // days after createOTime until the deadline
    int firstValue = 0;  // sort group
    bool loaded = false;
  };

  static ColorfulModel& getInstance();
  ColorfulModel();
  ~ColorfulModel() override;

  int32_t openGiftID = 1049;
  int32_t openGiftState = 1;
  int32_t degreeState = 1;
  int32_t nowDegree = 7;
  int64_t playerPay = 0;
  int64_t playerConsum = 0;
  double _serverCurTime = 0;
  double createOTime = NAN;
  double accType = 0;
  std::vector<std::string> tabList;
  std::vector<SpendGift> accumulatedGiftData;

  // Restarts the clock from the server's time now.
  void setCurTime(double now);
  void stopClock();
  bool clockRunning() const;
  // Loads each spend gift's price and deadline and sets its sort group.
  void initData();
  // The price and deadline only, once (the red-dot test needs them before the tab opens).
  void loadLimits();

  void dispose() override { stopClock(); }

 private:
  void tick();
  static double localSeconds();

  double base_ = 0;
  double clockEnd_ = 0;
};

}  // namespace game
