#pragma once
#include <cstdint>

#include "session/records/Entity.h"

namespace game {

// The buff layout of a goddess card: its buff skill and the buff at each of nine positions (0 = empty).
class Goddess : public Entity {
 public:
  double God_Guid = 0;
  int32_t God_BuffSkill = 0;
  int32_t God_BuffId1 = 0;
  int32_t God_BuffId2 = 0;
  int32_t God_BuffId3 = 0;
  int32_t God_BuffId4 = 0;
  int32_t God_BuffId5 = 0;
  int32_t God_BuffId6 = 0;
  int32_t God_BuffId7 = 0;
  int32_t God_BuffId8 = 0;
  int32_t God_BuffId9 = 0;

  void reSet(double guid, int32_t buffSkill, int32_t b1, int32_t b2, int32_t b3, int32_t b4, int32_t b5, int32_t b6,
             int32_t b7, int32_t b8, int32_t b9) {
    God_Guid = guid;
    God_BuffSkill = buffSkill;
    God_BuffId1 = b1;
    God_BuffId2 = b2;
    God_BuffId3 = b3;
    God_BuffId4 = b4;
    God_BuffId5 = b5;
    God_BuffId6 = b6;
    God_BuffId7 = b7;
    God_BuffId8 = b8;
    God_BuffId9 = b9;
  }
};

}  // namespace game
