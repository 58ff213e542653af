/*
 * Shows one or two recharge options, each as a text line with a buy button, and passes the picked
 * one to PayCtrl. The constructor builds all controls with empty texts, so updateData must run
 * before the dialog makes sense; it may run again to show another option. Both buy buttons and the
 * close button end in close(), which takes the dialog off its parent once.
 */
#include "shop/pay/PayBuyItemDialog.h"

#include "platform/display/Quad.h"
#include "session/models/ItemPartModen.h"
#include "shop/pay/PayCtrl.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/icons/GoodsItem.h"

namespace game {

using platform::Listener;

namespace {
constexpr double kStageW = 960, kStageH = 640;
constexpr double kPanelW = 560, kPanelH = 320;
// Offsets inside the panel, not on the stage.
constexpr double kLineX = 30, kButtonX = 390;

std::string yellow(const std::string& s) { return "<font color='#fff000'>" + s + "</font>"; }
}  // namespace

std::string PayBuyItemDialog::lineText(const PayProduct& p) {
  // Widened to 64 bits before doubling, so the sum can't overflow. For coin 60 and plus 1 the line
  // shows 62 and "(60 + 1 X 2)".
  const std::string gain = std::to_string(int64_t(p.coin) + 2 * int64_t(p.plus));
  return "充值" + yellow(std::to_string(p.money)) + ",你将获得" + yellow(gain) + "钻石<br/>        " +
         yellow("(" + std::to_string(p.coin) + " + " + std::to_string(p.plus) + " X 2)");
}

PayBuyItemDialog::PayBuyItemDialog() {
  auto shade = std::make_shared<platform::Quad>(kStageW, kStageH, 0x000000);
  shade->setAlpha(0.5);
  addChild(shade);
  panel_ = std::make_shared<platform::Sprite>();
  // Centres the panel: (960 - 560) / 2 = 200 and (640 - 320) / 2 = 160.
  panel_->setPosition((kStageW - kPanelW) / 2, (kStageH - kPanelH) / 2);
  addChild(panel_);
  if (auto bg = ComponentsFactory::createCommonInstance9Img("panel_bg4", kPanelW, kPanelH)) panel_->addChild(bg);
  auto icon = std::make_shared<GoodsItem>();
  icon->setData(GoodsItem::IMG_GOODS, ItemPartModen::ItemId_Money, -1, 0, false, false);
  icon->setPosition(30, 24);
  panel_->addChild(icon);
  if (auto title = ComponentsFactory::createCommonInstanceImg("pay.dblstr2", 120, 30)) panel_->addChild(title);
  close_ = ComponentsFactory::createButton("default_close_btn", "down_close_btn", "", "",
                                           Listener::bind(this, &PayBuyItemDialog::onClose));
  close_->setPosition(kPanelW - 50, -10);
  panel_->addChild(close_);
  topLine_ = std::make_shared<MyLabel>("", 350, 0xFFFFFF, "left", 60, 18);
  chosenLine_ = std::make_shared<MyLabel>("", 350, 0xFFFFFF, "left", 60, 18);
  red_ = ComponentsFactory::createButton("pay.btnRed", "pay.btnRedDown", "", "",
                                         Listener::bind(this, &PayBuyItemDialog::onRed));
  blue_ = ComponentsFactory::createButton("pay.btnBlue", "pay.btnBlueDown", "", "",
                                          Listener::bind(this, &PayBuyItemDialog::onBlue));
  for (const auto& c :
       std::initializer_list<std::shared_ptr<platform::DisplayObject>>{topLine_, chosenLine_, red_, blue_})
    panel_->addChild(c);
}

void PayBuyItemDialog::updateData(const PayProduct& data) {
  chosen_ = data;
  top_ = PayCtrl::PAY_OPTIONS.front();
  // The upper row appears just when the top option is a different one with a larger bonus. With
  // 618/927 on top, choosing 6 with bonus 1 gives two rows, while choosing 618 itself gives one.
  const bool single = (data.money == top_.money && data.coin == top_.coin) || data.plus >= top_.plus;
  topLine_->setVisible(!single);
  red_->setVisible(!single);
  if (!single) {
    topLine_->setHtmltext(lineText(top_));
    topLine_->setPosition(kLineX, UPPER_Y);
    red_->setLabel("充" + std::to_string(top_.money));
    red_->setPosition(kButtonX, UPPER_Y);
  }
  // A lone option moves up into the row the top option would have used, so no gap is left.
  const double y = single ? UPPER_Y : LOWER_Y;
  chosenLine_->setHtmltext(lineText(chosen_));
  chosenLine_->setPosition(kLineX, y);
  blue_->setLabel("充" + std::to_string(chosen_.money));
  blue_->setPosition(kButtonX, y);
}

void PayBuyItemDialog::close() {
  if (closed_) return;
  closed_ = true;
  auto self = shared_from_this();  // the parent may hold the last reference
  removeFromParent(true);
}

void PayBuyItemDialog::onRed(platform::Event&) {
  // Copied to the stack first: close() may drop the last reference and destroy this object with
  // its members. After close() no member may be touched, which is why buyItem gets the copy.
  const PayProduct t = top_;
  close();
  PayCtrl::getInstance().buyItem(t);
}

void PayBuyItemDialog::onBlue(platform::Event&) {
  const PayProduct c = chosen_;
  close();
  PayCtrl::getInstance().buyItem(c);
}

void PayBuyItemDialog::onClose(platform::Event&) { close(); }

}  // namespace game
