/*
 * Shows the gold a sale brings and hands the confirmed id and count to the requester's callback;
 * it sends nothing itself.
 */
#include "equipment/itembag/SellPrompt.h"

#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

SellPrompt::SellPrompt() {
  buildFrame(lan(219), 150, "卖出");
  label(lan(1702), 60, 115, 200);
  label(lan(1704), 60, 205, 240);
  gold_ = label("", 230, 205, 120, 0xFFE38A);
  if (auto g = ComponentsFactory::createCommonInstanceImg("gold_icon", PANEL_X + 350, PANEL_Y + 200)) addChild(g);
}

void SellPrompt::alertData(Request request) {
  request_ = std::move(request);
  icon(request_.itemId, (PANEL_W - 90) / 2, 20);
  setBound(request_.maxNum);
  setQuantity(1);
}

// Multiplied in 64 bits: 5000 gold times 999999 pieces is 4999995000, too large for int32.
void SellPrompt::refreshLines() { gold_->setText(std::to_string(static_cast<int64_t>(request_.goldNum) * quantity())); }

void SellPrompt::onOk() {
  // A local copy keeps the callback alive even if it releases this prompt.
  auto done = request_.downFunction;
  const int32_t id = request_.itemId, n = quantity();
  if (done) done(id, n);
}

}  // namespace game
