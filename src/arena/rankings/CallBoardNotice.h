/*
 * Defines the call-board types and the plain records that ProtocalRankInfo::backCallBoard fills
 * and passes on in lists. The reader picks a record by ranges of the type value, so the enum's
 * numbers belong to the message format and must not be shifted.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The call-board types of message 474.
enum CallBoardType : int32_t {
  CallBoardType_RankingLevel = 0,
  CallBoardType_RankingHonour = 1,
  CallBoardType_RankingFightPower = 2,
  CallBoardType_RankingEliteBarrier = 3,
  // Only the ends of 4 to 10 have names, but the values between them are read as ranking notices
  // too.
  CallBoardType_RankingQuanlity1 = 4,
  CallBoardType_RankingQuanlity7 = 10,
  CallBoardType_RankingAttackWins = 11,
  CallBoardType_RankingDefenseWins = 12,
  CallBoardType_ArenaBattleRoom = 13,
  CallBoardType_ArenaBattleMixed = 14,
  CallBoardType_AreanBattleWhite = 15,
  CallBoardType_AreanBattleGreen = 16,
  // The reader skips types 17 to 19 without reading their rows.
  CallBoardType_AreanBattleBlue = 17,
  CallBoardType_AreanBattlePurple = 18,
  CallBoardType_AreanBattleOrange = 19,
  CallBoardType_SecretShop = 20,
  CallBoardType_CardShop = 21,
  CallBoardType_Diamond = 22,
  CallBoardType_GiftShop = 23,
  CallBoardType_TShop = 24,
  CallBoardType_SShop = 25,
  CallBoardType_Tower = 26,
  CallBoardType_RankingTowerPos = 27,
};

// A ranking notice (types 0 to 12 and 27).
struct RankNotice {
  int32_t type = 0;
  std::string mActorName;
  int32_t mActorId = 0;
  std::string mOldActorName;
  int32_t mOldActorId = 0;
  int32_t mLevel = 0;
  int32_t mValue = 0;
};

// An arena notice (types 13 to 16); the arena model holds a list of these.
struct ArenaNotice {
  int32_t type = 0;
  int32_t mRoomId = 0;
  int32_t leftActorId = 0;
  std::string mLeftActorName;
  int32_t rigthActorId = 0;
  std::string mRightActorName;
  int32_t winFlags = 0;
};

// A shop purchase notice (types 20 to 25).
struct ShopNotice {
  int32_t type = 0;
  // Taken from the row's first int, which the reader skips for the other notices.
  int32_t time = 0;
  int32_t mActorId = 0;
  std::string mStrActorName;
  int32_t mStrItemId = 0;
  std::string mStrItemName;
  int32_t mItemNum = 0;
};

using RankNoticeList = std::vector<RankNotice>;
using ArenaNoticeList = std::vector<ArenaNotice>;
using ShopNoticeList = std::vector<ShopNotice>;

}  // namespace game
