#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "battle/report/BattleCardInfo.h"
#include "battle/report/BattlePos.h"

namespace game {

class Order;

// The layout records of a report by battle position, and the three cards whose captain skills the top
// bars name.
class BattleLayoutInfo {
 public:
  using CardInfoPtr = std::shared_ptr<BattleCardInfo>;

  std::array<CardInfoPtr, BattlePos::COUNT> pBattleLayers{};
  int32_t isLeft = 0;
  int32_t ver = 0;

  // Set while reading: the player's captain, the help-battle friend's card, the other side's captain.
  std::shared_ptr<Card> myCaptain;
  std::shared_ptr<Card> myFriend;
  std::shared_ptr<Card> otherCaptain;

  void setFormationType(int32_t type) { formationType_ = type; }
  int32_t formationType() const { return formationType_; }
  // Reads count records; one off the battle positions is read past and dropped.
  void ReadData(Order& body, int32_t count);
  void clone(const BattleLayoutInfo& other);
  // The record at a position, or null (also for a position off the field).
  CardInfoPtr at(int32_t pos) const {
    return pos >= 0 && pos < BattlePos::COUNT ? pBattleLayers[static_cast<size_t>(pos)] : nullptr;
  }
  bool empty() const;

 private:
  int32_t formationType_ = -1;
};

}  // namespace game
