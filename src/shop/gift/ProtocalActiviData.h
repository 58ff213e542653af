#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "session/net/IProtocal.h"

namespace game {

class Order;

// The recharge and spend gifts' messages: the state messages into the four gift models, the two events the
// town redraws its gift entries on, and every claim and request of the family. 621 and 622 (the ranking
// event) go to ShopHooks unread.
class ProtocalActiviData : public IProtocal {
 public:
  static ProtocalActiviData& getInstance();
  ProtocalActiviData();
  ~ProtocalActiviData() override;
  void init(MsgMap& map) override;

  // Message bodies of fixed size, checked whole before anything is written.
  static constexpr size_t LIMIT_ACCEPT_BYTES = 3 + 4;                        // 624
  static constexpr size_t LIMIT_STAT_BYTES = 4;                              // 625
  static constexpr size_t SECOND_STAT_BYTES = 3 * 8;                         // 627
  static constexpr size_t WEEK_STAT_BYTES = 4 * 8;                           // 631
  static constexpr size_t WEEK_INFO_BYTES = 4 * 5 * 4;                       // 634
  static constexpr size_t FIRST_STATE_BYTES = 1;                             // 641
  static constexpr size_t ALL_STATE_BYTES = 1 + 18 + 1 + 4 + 1 + 4 + 4 + 4;  // 643
  static constexpr int64_t SECOND_STAT_DELAY_MS = 500;

  void getGiftLimitAccept(Order& body);        // 624
  void getJoinGiftLimitInfo(Order& body);      // 625
  void getFinitudeGiftLimitInfo(Order& body);  // 627
  void getWeekGiftState(Order& body);          // 631
  void getWeekGift_Info(Order& body);          // 634
  void getFirstState(Order& body);             // 641
  void getSevenState(Order& body);             // 643

  void sendActiveCodeRequst(const std::string& code);             // 421
  void sendActiviRequst();                                        // 622
  void obtainGiftLimit(int position);                             // 624, 1-based
  void obtainJoinGiftLimit(int position);                         // 626, 0-based
  void obtainFinitudeGiftLimit(int position);                     // 628, 0-based
  void sendObtainWeekGiftRequst(int position);                    // 632, 0-based
  void sendObtainFirstGiftRequst();                               // 642
  void sendGetSevenAndAccGiftRequst();                            // 643
  void sendGetAccGiftRequst(int kind, int index, int broadcast);  // 644
  void getPlayPay();                                              // 645

  // The gift screens' redraws; each acts only on an open screen. The screens' controllers fill them.
  std::function<void()> refreshFirstPay;
  std::function<void()> refreshLimitation;
  std::function<void()> refreshWeekGift;
  std::function<void()> refreshColorful;

  bool secondStatPending() const { return secondStatTimer_ != 0; }

 private:
  static void fire(const std::function<void()>& f) {
    if (f) f();
  }
  static void iconState();
  void afterSecondStat();

  uint32_t secondStatTimer_ = 0;
};

}  // namespace game
