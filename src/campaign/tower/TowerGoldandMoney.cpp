/*
 * Shows two of the player's currency amounts and keeps them current. The constructor fills the
 * labels once through show and then listens for UPDATE_PLAYERDATA, after which each event runs
 * show again. The listener is removed by dispose or, failing that, by the destructor.
 */
#include "campaign/tower/TowerGoldandMoney.h"

#include "platform/core/Singleton.h"
#include "session/records/PlayerCtrl.h"
#include "shell/events/GameDispatcher.h"
#include "tables/utils/Utils.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

TowerGoldandMoney::TowerGoldandMoney() {
  for (double x : {10.0, 160.0}) {
    auto plate = ComponentsFactory::createCommonInstanceImg("num_bg_skin", x, 0);
    plate->setScale(0.8);
    addChild(plate);
  }
  addChild(ComponentsFactory::createCommonInstanceImg("stone_icon", 10, 5));
  addChild(ComponentsFactory::createCommonInstanceImg("gold_icon", 160, 5));
  money_ = std::make_shared<MyLabel>("", 110, 0xFFFFFF, "left", 30, 18);
  money_->setPosition(55, 10);
  gold_ = std::make_shared<MyLabel>("", 110, 0xFFFFFF, "left", 30, 18);
  gold_->setPosition(205, 10);
  addChild(money_);
  addChild(gold_);
  show();
  GameDispatcher::getInstance().addEventListener(PlayerCtrl::UPDATE_PLAYERDATA,
                                                 platform::Listener::bind(this, &TowerGoldandMoney::refresh));
  listening_ = true;
}

TowerGoldandMoney::~TowerGoldandMoney() {
  // The flag skips the removal if dispose has already done it, and the exists check keeps
  // getInstance from being called on a dispatcher that is gone, as can happen at shutdown.
  if (listening_ && platform::Singleton<GameDispatcher>::exists())
    GameDispatcher::getInstance().removeEventListener(PlayerCtrl::UPDATE_PLAYERDATA,
                                                      platform::Listener::bind(this, &TowerGoldandMoney::refresh));
}

void TowerGoldandMoney::dispose() {
  if (listening_) {
    // Cleared so that a second dispose, or the destructor, does not remove the listener again.
    listening_ = false;
    GameDispatcher::getInstance().removeEventListener(PlayerCtrl::UPDATE_PLAYERDATA,
                                                      platform::Listener::bind(this, &TowerGoldandMoney::refresh));
  }
  platform::Sprite::dispose();
}

void TowerGoldandMoney::refresh(platform::Event&) { show(); }

// Reads the player record afresh each time, so the event itself need not carry any amounts.
void TowerGoldandMoney::show() {
  const auto& p = PlayerCtrl::getInstance().playerData;
  money_->setText(Utils::getValueFormat(static_cast<double>(p.Player_Money)));
  gold_->setText(Utils::getValueFormat(static_cast<double>(p.Player_Gold)));
}

}  // namespace game
