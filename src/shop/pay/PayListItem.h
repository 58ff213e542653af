#pragma once
#include <memory>

#include "login/loginsdk/ILoginSDK.h"
#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "uikit/controls/ListItemRenderer.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// One recharge option: price = diamonds, the bonus line when there is one, and the "充值" button.
class PayListItem : public ListItemRenderer {
 public:
  static constexpr double WIDTH = 640, HEIGHT = 80;

  PayListItem();
  // The bonus line of an option, or "" for none.
  static std::string plusText(const PayProduct& p);

  const MyLabelPtr& moneyLabel() const { return money_; }
  const MyLabelPtr& coinLabel() const { return coin_; }
  const MyLabelPtr& plusLabel() const { return plus_; }
  const std::shared_ptr<platform::Button>& buyButton() const { return buy_; }

 protected:
  void initialize() override;
  void commitData() override;

 private:
  void onBuy(platform::Event&);

  std::shared_ptr<platform::DisplayObject> bg_;
  std::shared_ptr<platform::Image> yuan_, diamond_;
  MyLabelPtr money_, coin_, plus_;
  std::shared_ptr<platform::Button> buy_;
};

}  // namespace game
