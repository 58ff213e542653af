#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "shell/modulebase/BaseModuleView.h"
#include "shop/gift/GiftGoodItem.h"

namespace game {

class Avatar;

// The first-recharge gift screen: gift 1048's rewards, card 30039, a goddess picture, the button to the
// recharge list and the claim button, drawn from the state the server last sent.
class FirstPayView : public BaseModuleView {
 public:
  static constexpr int32_t CARD_ID = 30039;
  static constexpr int32_t GODDESS_CARD = 90011;

  FirstPayView();
  ~FirstPayView() override;

  // "god_" + the goddess card's resource id + "_di".
  static std::string goddessPicture();

  void configUI() override;
  void changeButState();
  void dispose() override;

  const std::shared_ptr<platform::Button>& payButton() const { return pay_; }
  const std::shared_ptr<platform::Button>& claimButton() const { return claim_; }
  const std::vector<GiftGoodItemPtr>& rewards() const { return rewards_; }
  const std::shared_ptr<platform::Image>& goddess() const { return goddess_; }
  const std::string& goddessRequest() const { return goddessName_; }
  const std::shared_ptr<Avatar>& card() const { return card_; }

 private:
  void onPay(platform::Event&);
  void onClaim(platform::Event&);

  std::shared_ptr<platform::Button> pay_, claim_;
  std::vector<GiftGoodItemPtr> rewards_;
  std::shared_ptr<platform::Image> goddess_;
  std::string goddessName_;
  std::shared_ptr<Avatar> card_;
  bool built_ = false;
};

}  // namespace game
