/*
 * Takes the player into and out of the result screen of a fight. setRewardPacker stores the loot
 * and refreshes or opens the screen; closeBattleWnd leaves it for the next automatic fight, the
 * campaign map or the previous screen. addFriend is a separate step that works from the help
 * friend the cards hooks report. Campaign and friend features are reached through BattleHooks, and
 * each of those hooks is tested before use.
 */
#include "battle/BattleRewardCtrl.h"

#include <algorithm>
#include <string>

#include "battle/BattleHooks.h"
#include "battle/BattleSceneModel.h"
#include "cards/CardLayoutCtrl.h"
#include "cards/CardLayoutModel.h"
#include "cards/CardsHooks.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "shell/modulebase/AModuleView.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"
#include "tables/text/KeyWord.h"
#include "tables/utils/WordMatchUtil.h"
#include "uikit/alert/Alert.h"

namespace game {

namespace {
constexpr const char* BARRIER_CTRL = "BarrierCtrl";

}  // namespace

BattleRewardCtrl& BattleRewardCtrl::getInstance() { return platform::Singleton<BattleRewardCtrl>::getInstance(); }

BattleRewardCtrl::BattleRewardCtrl() { m_moduleName = SCREEN_BATTLE_REPORT; }

void BattleRewardCtrl::setRewardPacker(std::shared_ptr<BattleRewardPacker> packer) {
  packer_ = std::move(packer);
  // A refresh needs both the flag and a built view. closeBattleWnd clears the flag in an automatic
  // series, which sends the next record to openView instead.
  if (isSetUpcom() && m_moduleview) {
    m_moduleview->setupData();
    return;
  }
  openView();
}

void BattleRewardCtrl::openRewardWnd(bool, int32_t countDown) {
  auto packer = std::make_shared<BattleRewardPacker>();
  packer->countDown = countDown;
  setRewardPacker(std::move(packer));
  openView();
}

void BattleRewardCtrl::closeBattleWnd(bool isAuto) {
  // The automatic case is tested first and so takes precedence over the report type.
  if (isAuto) {
    setIsSetUpcom(false);  // the next record opens a new screen rather than refreshing the one being left
    sendAutoOrder();
    return;
  }
  if (ModenManager::getInstance().initBattleSceneModel().reportType() == BattleSceneModel::REPORT_TYPE_BARRIER) {
    CtrlRegistry::open(BARRIER_CTRL, std::string(OPEN_FROM_BATTLE));
    needAddFriend = true;
    auto& cards = CardsHooks::instance();
    CardsHooks::fire(cards.requestChangeAssistPos, 0, 0, true);
    CardsHooks::fire(cards.setSelectHelpInfo, std::nullopt);
    return;
  }
  ScreenManager::getInstance().gotoPreScreen();
}

void BattleRewardCtrl::sendAutoOrder() {
  auto& hooks = BattleHooks::instance();
  const CsvRowPtr stage = hooks.selectBarrier ? hooks.selectBarrier() : nullptr;
  // Without a chosen stage row the check uses DEFAULT_STAMINA, which is 6.
  const auto cost = stage ? static_cast<int32_t>(stage->getInt("Csv_Stamina")) : DEFAULT_STAMINA;
  // The checks stop at the first one that answers true, so the player is told one reason at most.
  // A hook that isn't set counts as passed.
  const bool failed = (hooks.checkStamina && hooks.checkStamina(cost)) || (hooks.checkBag && hooks.checkBag()) ||
                      (hooks.checkLead && hooks.checkLead(0)) || (hooks.checkEnterNum && hooks.checkEnterNum());
  if (failed) BattleHooks::fire(hooks.setCurFubenIsAuto, false);
  // Read again after the possible switch-off: a failed check thus opens the campaign with false
  // and posts no formation.
  const bool on = hooks.curFubenIsAuto && hooks.curFubenIsAuto();
  CtrlRegistry::open(BARRIER_CTRL, on);
  if (on) CardLayoutCtrl::getInstance().postData();
}

void BattleRewardCtrl::addFriend() {
  const auto& helpFriend = CardsHooks::instance().helpFriend;
  // No help friend in the last fight means there is nobody to offer.
  const auto candidate = helpFriend ? helpFriend() : std::nullopt;
  if (!candidate) return;
  const int32_t actorId = candidate->Common_ActorId;
  auto& hooks = BattleHooks::instance();
  // Someone already on the friend list is not offered and not added to the cache either.
  if (hooks.getFriendCardByByActorId && hooks.getFriendCardByByActorId(actorId)) return;
  if (std::find(_friendAddCache.begin(), _friendAddCache.end(), actorId) != _friendAddCache.end()) return;
  // Noted before the prompt opens, so a refusal counts too: once actor 7 was offered, the next
  // call for 7 returns at the search above.
  _friendAddCache.push_back(actorId);
  needAddFriend = false;
  Alert::show(
      lan(1588, WordMatchUtil::asText(candidate->Common_ActorName)), lan(364), 0,
      [actorId] {
        // The prompt is answered after addFriend has returned, so the id is captured by value and
        // the hooks are fetched anew. Room in the friend list is tested now because it may have
        // changed while the prompt was open.
        auto& h = BattleHooks::instance();
        if (h.isLimit && h.isLimit()) BattleHooks::fire(h.requestAddFriend, actorId);
      },
      [] { ModenManager::getInstance().initCardLayoutModel().removeFriend(); }, lan(639), lan(437));
}

}  // namespace game
