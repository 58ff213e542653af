#include "shell/screens/CtrlRegistry.h"

#include <map>

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "shell/screens/ScreenManager.h"
#include "shell/screens/StandInCtrl.h"

namespace game {

namespace {

// A type of its own, because the singleton is chosen by type and a bare map type could be shared
// by accident.
struct Registered {
  std::map<std::string, std::shared_ptr<IViewCtrl>> byName;
};

std::map<std::string, std::shared_ptr<IViewCtrl>>& registered() {
  return platform::Singleton<Registered>::getInstance().byName;
}

// Adapts a function to the controller interface. The other calls keep their empty defaults, so
// preScreen() and setSelectCardId() have no effect on it.
class FnCtrl : public IViewCtrl {
 public:
  explicit FnCtrl(CtrlRegistry::OpenFn fn) : fn_(std::move(fn)) {}
  void openView(std::any data) override { fn_(data); }

 private:
  CtrlRegistry::OpenFn fn_;
};

// The screen each known controller opens: where an unregistered name's stand-in goes.
const std::map<std::string, std::string>& screens() {
  using S = ScreenManager;
  // Built on the first call and then kept. Every id used here also has a row in
  // ScreenManager::table(); a new entry needs one too, or no placeholder is registered for its
  // screen.
  static const std::map<std::string, std::string> ids = {
      {"AchieveCtrl", S::ACHIEVE_SCREEN},
      {"ActivityCtrl", S::ACTIVITY_SCREEN},
      {"ArenaCtrl", S::AREAN_SCREEN},
      {"BarrierCtrl", S::BARRIER_SCREEN},
      {"BlackMarketCtrl", S::BLACK_MARKET_SCREEN},
      {"BlessTreesCtrl", S::BLESSTREES_SCREEN},
      {"BurnBossCtrl", S::BURNBOSS_SCREEN},
      {"CardLayoutCtrl", S::CARDLAYOUT_SCREEN},
      {"CardListCtrl", S::CARDLIST_SCREEN},
      {"CardStrengthCtrl", S::CARD_STRENGTH_SCREEN},
      {"CardTeamCtrl", S::TEAMSELECT_SCREEN},
      {"CampWarCtrl", S::CAMP_WAR_SCREEN},
      {"ChatCtrl", S::CHAT_SCREEN},
      {"ColorfulCtrl", S::COLORFUL_SCREEN},
      {"EquipmentCtrl", S::EQUIPMENT_SCREEN},
      {"FirstPayCtrl", S::FIRST_PAY_SCREEN},
      {"FriendCtrl", S::FRIENDLIST_SCREEN},
      {"FullWarCtrl", S::FULL_WAR_SCREEN},
      {"GoddessStarCtrl", S::GODDNESSSTAR_SCREEN},
      {"GoldenEggCtrl", S::GOLDENEGG_SCREEN},
      {"GoldnessSysCtrl", S::GOLDNESSSYS_SCREEN},
      {"HonorCtrl", S::HONOR_SCREEN},
      {"IllustratedCtrl", S::ILLUSTRATED_SCREEN},
      {"ItemBagCtrl", S::GOODS_SCREEN},
      {"LimitationCtrl", S::LIMITATION_SCREEN},
      {"MailCtrl", S::MAIL_SCREEN},
      {"MainUICtrl", S::MAINUI_SCREEN},
      {"QualifyCtrl", S::QUALIFY_SCREEN},
      {"RankCtrl", S::RANKINGS_SCREEN},
      {"SecretShopCtrl", S::SHOP_SCREEN},
      {"SelectCampCtrl", S::SELECT_CAMP_SCREEN},
      {"SevenDayGiftCtrl", S::SEVENDAYGIF_SCREEN},
      {"ShortcutBuyCtrl", S::SHORTCUTBUY_SCREEN},
      {"SkillSystemCtrl", S::CARDSKILL_SCREEN},
      {"SystemCtrl", S::SETTING_SCREEN},
      {"TestToolCtrl", S::TEST_TOOL},
      {"TowerMoveCtrl", S::TOWER_MOVE},
      {"WeekGiftCtrl", S::WEEK_GIFT_SCREEN},
      {"WorldBossCtrl", S::WORLDBOSS},
      {"WorldBossEntranceCtrl", S::WORLDBOSS_ENTRANCE},
      {"HelpBattleFctrl", S::HELPLIST_SCREEN},
      {"ShareCtrl", S::SHARE_SCREEN},
      {"ActiviCtrl", S::GAME_TALENT_SCREEN},
      {"GiveCardCtrl", S::GIVECARD_SCREEN},
      {"TurnEggCtrl", S::TURNEGG_SCREEN},
  };
  return ids;
}

}  // namespace

void CtrlRegistry::add(const std::string& name, std::shared_ptr<IViewCtrl> ctrl) {
  if (!ctrl) {
    remove(name);
    return;
  }
  // Replacing a name releases the registry's hold on the former controller, so a pointer got
  // earlier from find() may dangle.
  registered()[name] = std::move(ctrl);
}

void CtrlRegistry::add(const std::string& name, OpenFn open) {
  // An empty function is caught here because, once wrapped, it would pass the null test of the
  // other overload and throw std::bad_function_call on opening.
  if (!open) {
    remove(name);
    return;
  }
  add(name, std::make_shared<FnCtrl>(std::move(open)));
}

void CtrlRegistry::remove(const std::string& name) { registered().erase(name); }

// The pointer is borrowed: it is good only while the registration stands, so use it at once and do
// not store it.
IViewCtrl* CtrlRegistry::find(const std::string& name) {
  auto& all = registered();
  auto it = all.find(name);
  return it == all.end() ? nullptr : it->second.get();
}

void CtrlRegistry::open(const std::string& name, std::any data) {
  // Held while it runs: an open may replace its own registration.
  auto& all = registered();
  if (auto it = all.find(name); it != all.end()) {
    // This copy of the shared pointer keeps the controller alive even if openView() removes its
    // own name. The iterator is not used after the call for the same reason.
    auto ctrl = it->second;
    ctrl->openView(std::move(data));
    return;
  }
  const std::string id = screenOf(name);
  if (id.empty()) {
    platform::log::warn("no controller '{}' to open, and no screen known for it", name);
    return;
  }
  StandInCtrl::of(id).openView(std::move(data));
}

void CtrlRegistry::preScreen(const std::string& name, const std::string& screenId) {
  if (auto* ctrl = find(name)) ctrl->preScreen(screenId);
}

void CtrlRegistry::setSelectCardId(const std::string& name, int32_t cardId) {
  if (auto* ctrl = find(name)) ctrl->setSelectCardId(cardId);
}

std::string CtrlRegistry::screenOf(const std::string& name) {
  const auto& ids = screens();
  auto it = ids.find(name);
  return it == ids.end() ? std::string() : it->second;
}

}  // namespace game
