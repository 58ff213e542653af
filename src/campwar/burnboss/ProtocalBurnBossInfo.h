#pragma once
#include <cstdint>

#include "session/net/IProtocal.h"

namespace game {

class Order;
class BurnBossModel;

// The cross-server boss messages 801 to 811. Each reader takes its whole body before the model changes; a cut
// or short body, or a count its bytes cannot hold, is logged and dropped with the model as it was.
class ProtocalBurnBossInfo : public IProtocal {
 public:
  static constexpr int32_t BUY_SHORT_OF_COINS = 4;

  static ProtocalBurnBossInfo& getInstance();
  void init(MsgMap& map) override;

  // --- senders ----------------------------------------------------------------------------------------------
  void intoBurnBoss(int32_t value);   // 810
  void killBurnBoss(int32_t weapon);  // 808
  void buyBurnBossShop(int32_t key);  // 809
  void buyCD(int32_t type);           // 811

  // --- readers ----------------------------------------------------------------------------------------------
  void backProgress(Order& body);     // 801
  void backPlayerNum(Order& body);    // 802
  void backBossInfo(Order& body);     // 803
  void backMyData(Order& body);       // 804
  void backDamageOrder(Order& body);  // 805
  void backCoinOrder(Order& body);    // 806
  void backGainList(Order& body);     // 807
  void backPkBoss(Order& body);       // 808
  void backBuy(Order& body);          // 809

 private:
  static BurnBossModel& model();
};

}  // namespace game
