/*
 * Asks how many compounds to make and passes the confirmed count to the request's callback.
 * alertData stores the request, draws both items and limits the quantity; refreshLines multiplies
 * the per-compound figures, and onOk checks the gold before calling back.
 */
#include "equipment/itembag/CompoundPrompt.h"

#include "session/records/PlayerCtrl.h"
#include "tables/text/KeyWord.h"
#include "tables/utils/Utils.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

CompoundPrompt::CompoundPrompt() {
  buildFrame(lan(280), 200, lan(280));
  cost_ = label("", 60, 125, 170);
  gain_ = label("", 280, 125, 170);
  gold_ = label("", 60, 160, 340, 0xFFE38A);
}

void CompoundPrompt::alertData(Request request) {
  request_ = std::move(request);
  icon(request_.itemId, 80, 25);
  if (auto arrow = ComponentsFactory::createCommonInstanceImg("goods_synthetic", PANEL_X + 195, PANEL_Y + 50))
    addChild(arrow);
  icon(request_._itemId, 290, 25);
  // A count of 0 or less becomes 1, which avoids a division by zero. Owning 23 at 5 per compound
  // gives a bound of 4.
  const int32_t per = request_.compoundNum > 0 ? request_.compoundNum : 1;
  setBound(request_.maxNum / per);
  setQuantity(1);
}

void CompoundPrompt::refreshLines() {
  const int64_t n = quantity();
  cost_->setText(lan(1697) + " " + std::to_string(request_.compoundNum * n));
  gain_->setText(lan(1698) + " " + std::to_string(request_.getNum * n));
  gold_->setText(lan(1699) + " " + std::to_string(request_.goldNum * n));
}

void CompoundPrompt::onOk() {
  const int64_t need = static_cast<int64_t>(request_.goldNum) * quantity();
  if (PlayerCtrl::getInstance().playerData.Player_Gold < need) {
    MessageCtrl::getInstance().showMessage(lan(1700) + Utils::getValueFormat(static_cast<double>(need)) + lan(1701));
    return;
  }
  // Copied first because the callback may close this prompt while it is still running.
  auto done = request_.downFunction;
  const int32_t id = request_.itemId, n = quantity();
  if (done) done(id, n);
}

}  // namespace game
