/*
 * Opens the item bag and runs the scroll re-roll. Opening refreshes the suit list before the view
 * is shown. A re-roll passes through ownership, price and confirmation checks in sendRefreshItem,
 * and ends in a request sent either at once or from the confirm dialog. The controller also keeps
 * the list offset, so that it outlives a rebuild of the screen's list.
 */
#include "equipment/itembag/ItemBagCtrl.h"

#include <string>

#include "equipment/itembag/BankModel.h"
#include "equipment/itembag/ItemBagScreen.h"
#include "equipment/itembag/ProtocalItemInfo.h"
#include "platform/core/Singleton.h"
#include "session/SessionHooks.h"
#include "session/models/ItemPartModen.h"
#include "session/models/ModenManager.h"
#include "session/records/PlayerCtrl.h"
#include "shell/config/GameConfig.h"
#include "shell/screens/ScreenManager.h"
#include "tables/info/CoefInfo.h"
#include "tables/text/KeyWord.h"
#include "uikit/alert/Alert.h"
#include "uikit/notify/MessageCtrl.h"
#include "uikit/settings/SystemCtrl.h"

namespace game {

namespace {
constexpr const char* NO_SCROLL = "当前没有卷轴";
constexpr const char* NO_GOLD = "当前金币不足";
constexpr const char* GOLDEN_TEXT = "可将数量最多的橙色卷轴随机变为其他号码的橙色卷轴。每次刷新消耗";
constexpr const char* PURPLE_TEXT = "可将数量最多的紫色卷轴随机变为其他号码的紫色卷轴。每次刷新消耗";
}  // namespace

ItemBagCtrl& ItemBagCtrl::getInstance() { return platform::Singleton<ItemBagCtrl>::getInstance(); }

ItemBagCtrl::ItemBagCtrl() { m_moduleName = ScreenManager::GOODS_SCREEN; }

void ItemBagCtrl::openView(std::any data) {
  // The screen builds its rows from this list, so the list must be current before the view opens.
  ModenManager::getInstance().initBankModel().updataData();
  AModuleCtrl::openView(std::move(data));
}

// A view of another type leaves screen_ empty, and saveLogV then does nothing.
void ItemBagCtrl::moduleViewInitSucceed() { screen_ = std::dynamic_pointer_cast<ItemBagScreen>(m_moduleview); }

void ItemBagCtrl::dispose() {
  AModuleCtrl::dispose();
  screen_.reset();
}

void ItemBagCtrl::saveLogV() {
  if (auto s = screen()) s->saveLogV();
}

void ItemBagCtrl::sendRefreshItem(int32_t kind) {
  // Kept in a member because the confirm dialog answers after this method has returned.
  refreshKind_ = kind;
  auto& bag = ModenManager::getInstance().initItemPartModen();
  const auto& ids = kind == 1 ? ItemPartModen::Golden_Reel : ItemPartModen::Purple_Reel;
  bool owned = false;
  // One owned scroll of the colour is enough, so the search stops at the first.
  for (int32_t id : ids)
    if (bag.getItemNumById(id) != 0) {
      owned = true;
      break;
    }
  if (!owned) {
    MessageCtrl::getInstance().showMessage(NO_SCROLL);
    return;
  }
  auto row = CoefInfo::getRecord("BookChangeConsume");
  const int64_t cost = row ? row->getInt(kind == 1 ? "Csv_Param1" : "Csv_Param2") : 0;
  const Player& player = PlayerCtrl::getInstance().playerData;
  const bool gold = GameConfig::ISNEEDCHANGE;
  // The table's price is scaled by 10000 in gold mode only: a cost of 5 means 50000 gold, or 5 of
  // Player_Money otherwise. A missing row makes the cost 0.
  if (gold && player.Player_Gold < cost * 10000) {
    MessageCtrl::getInstance().showMessage(NO_GOLD);
    return;
  }
  if (!gold && player.Player_Money < cost) {
    Alert::show(
        lan(1318), lan(364), 0,
        [] {
          if (auto& pay = SessionHooks::instance().payforweb) pay();
        },
        {}, lan(436), lan(437));
    return;
  }
  // False means no confirmation is wanted and the request goes out directly; true leads to the
  // dialog below.
  if (!SystemCtrl::getInstance().detectionConsumerTips(static_cast<int32_t>(cost))) {
    ProtocalItemInfo::getInstance().questRefreshItem(refreshKind_);
    return;
  }
  const std::string price = gold ? std::to_string(cost * 10000) + "金币" : std::to_string(cost) + "钻石";
  Alert::show(
      std::string(kind == 1 ? GOLDEN_TEXT : PURPLE_TEXT) + price, "", 0, [this] { confirmRefresh(); }, {}, lan(440),
      lan(437));
}

void ItemBagCtrl::confirmRefresh() { ProtocalItemInfo::getInstance().questRefreshItem(refreshKind_); }

}  // namespace game
