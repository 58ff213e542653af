#pragma once
#include <cstdint>
#include <string>

namespace game {

class Order;

// The head of a battle report: version, side of the player, formation type, result and the two sides' names.
class BattleHeaderInfo {
 public:
  static constexpr int32_t VER_2 = 2;
  static constexpr int32_t VER_3 = 3;
  static constexpr int32_t VER_4 = 4;
  static constexpr int32_t VER_5 = 5;
  static constexpr int32_t VER_6 = 6;
  static constexpr int32_t VER_7 = 7;
  static constexpr int32_t HEADER_INFO_ISLEFT = 0;
  static constexpr int32_t HEADER_INFO_ISRIGHT = 1;
  static constexpr int32_t WINNER_ISLEFT = 1;

  int32_t ver = 0;
  int32_t isLeft = 0;
  int32_t type = 0;
  int32_t bouts = 0;
  int32_t crtCount = 0;
  int32_t result = 0;
  int32_t resultLevel = 0;
  int32_t barrierId = 0;
  int32_t fightPower1 = 0;
  int32_t fightPower2 = 0;
  int32_t level1 = 0;
  int32_t level2 = 0;
  int32_t camp1 = 0;
  int32_t camp2 = 0;
  int32_t rank1 = 0;
  int32_t rank2 = 0;
  std::string attacker;
  std::string defender;

  // Reads the head as sent; a defender's report then reads as seen from the left (result and names turned).
  void ReadData(Order& body);
};

}  // namespace game
