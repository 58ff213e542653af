/*
 * Supplies the role's invite code and works out what each invitation level gives. A gift is found
 * through two tables: the level selects a coefficient row, and that row's Csv_Param2 is the id of
 * the gift shop row holding the rewards. Nothing is cached, so each call reads the tables again.
 */
#include "social/share/ShareModel.h"

#include "login/createrole/CreateRoleCtrl.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/records/PlayerCtrl.h"
#include "tables/info/GiftShopInfo.h"
#include "tables/managers/CoefManager.h"

namespace game {

ShareModel& ShareModel::getInstance() { return platform::Singleton<ShareModel>::getInstance(); }

std::string ShareModel::getCode() const {
  // One formula with role creation, which reads the code back.
  return CreateRoleCtrl::inviteCode(static_cast<int32_t>(PlayerCtrl::getInstance().playerData.Player_ActorId));
}

std::vector<ShareGift> ShareModel::getGift(int index) const {
  std::vector<ShareGift> out;
  if (index < 0 || index >= static_cast<int>(levelList.size())) return out;
  // Index 1 is level 30 and so looks up "InviteFriendSys_Gift_30".
  const auto coef = CoefManager::getInstance().getCoefInfoById(GIFT_COEF + std::to_string(levelList[index]));
  if (!coef) {
    platform::log::warn("share: no coef row for the level {} gift", levelList[index]);
    return out;
  }
  const auto row = GiftShopInfo::getRecord(coef->getInt32("Csv_Param2"));
  if (!row) return out;
  for (int i = 1; i <= 5; ++i) {
    // Fields are type, id and count: "1", "205", "3" becomes type 1, id 205, num 3. A column
    // without an id is skipped, and a missing count becomes 0.
    const auto fields = row->getList("Csv_Item" + std::to_string(i));
    if (fields.size() < 2 || fields[1].empty()) continue;
    ShareGift g;
    g.type = std::atoi(fields[0].c_str());
    g.id = std::atoi(fields[1].c_str());
    g.num = fields.size() > 2 ? std::atoi(fields[2].c_str()) : 0;
    out.push_back(g);
  }
  const std::pair<int32_t, const char*> currencies[] = {
      {DIAMOND_ID, "Csv_Money"}, {GOLD_ID, "Csv_Gold"}, {STAMINA_ID, "Csv_Stamina"}};
  // Currencies are given type 1 because type 0 would make the view draw them as cards.
  for (const auto& [id, column] : currencies)
    if (const int32_t n = row->getInt32(column); n > 0) out.push_back({id, n, 1});
  return out;
}

}  // namespace game
