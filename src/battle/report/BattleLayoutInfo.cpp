/*
 * Fills a table of records indexed by battle position and picks out the captain and friend cards
 * on the way. ver, isLeft and the formation type must be set before ReadData, since they are
 * passed to each record.
 */
#include "battle/report/BattleLayoutInfo.h"

#include "cards/CardLayoutModel.h"
#include "platform/core/Log.h"
#include "session/models/ModenManager.h"
#include "session/net/Order.h"

namespace game {

void BattleLayoutInfo::ReadData(Order& body, int32_t count) {
  pBattleLayers = {};
  myCaptain.reset();
  myFriend.reset();
  otherCaptain.reset();
  const double friendGuid = ModenManager::getInstance().initCardLayoutModel().getFriendGuidByType(formationType_);
  for (int32_t i = 0; i < count; ++i) {
    auto info = std::make_shared<BattleCardInfo>(formationType_);
    info->ver = ver;
    info->isLeft = isLeft;
    info->readCardInfo(body);
    // Tested only after the whole record was read, so the next one starts at the right byte. If
    // two records share a position, the later one stays.
    if (!BattlePos::valid(info->pos)) {
      platform::log::warn("battle report: layout record {} at position {} dropped", i, info->pos);
      continue;
    }
    // The first two records are the captains of the first and the second side as sent.
    if (i == 0) (isLeft == 1 ? otherCaptain : myCaptain) = info->card;
    // The test is on the index in the body, so the order of the records matters, not their
    // positions.
    if (i == 1) (isLeft == 1 ? myCaptain : otherCaptain) = info->card;
    if (!myFriend && friendGuid != 0 && info->card && info->card->Card_Guid == friendGuid) myFriend = info->card;
    pBattleLayers[static_cast<size_t>(info->pos)] = std::move(info);
  }
}

void BattleLayoutInfo::clone(const BattleLayoutInfo& other) {
  if (&other == this) return;
  pBattleLayers = {};
  // The captain and friend cards are shared with the other layout, while the records below get
  // cards of their own.
  myCaptain = other.myCaptain;
  myFriend = other.myFriend;
  otherCaptain = other.otherCaptain;
  if (other.empty()) return;
  isLeft = other.isLeft;
  ver = other.ver;
  for (size_t p = 0; p < pBattleLayers.size(); ++p) {
    if (!other.pBattleLayers[p]) continue;
    auto copy = std::make_shared<BattleCardInfo>();
    copy->clone(*other.pBattleLayers[p]);
    pBattleLayers[p] = std::move(copy);
  }
}

bool BattleLayoutInfo::empty() const {
  for (const auto& r : pBattleLayers)
    if (r) return false;
  return true;
}

}  // namespace game
