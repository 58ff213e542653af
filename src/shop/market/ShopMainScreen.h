#pragma once
#include <memory>

#include "platform/tween/Tween.h"
#include "shell/modulebase/BaseModuleView.h"
#include "shell/modulebase/GuideScreenHooks.h"

namespace game {

class SecretShopView;

// The shop frame ("SHOP_SCREEN"): no top bar and no close button; its back button returns to the caller. It
// hosts one SecretShopView, which shows the secret shop or the tab the open data names.
class ShopMainScreen : public BaseModuleView, public IShopMainScreenHooks {
 public:
  ShopMainScreen();
  ~ShopMainScreen() override;

  void configUI() override;
  void dispose() override;

  const std::shared_ptr<SecretShopView>& shopView() const { return view_; }
  void onBack();

  bool getBadgeShopShown() override;
  GuideTarget getBadgeTabBtn() override;
  GuideTarget getBadgeFirstBuyBtn() override;

 private:
  bool viewOnStage() const;

  std::shared_ptr<SecretShopView> view_;
  std::shared_ptr<platform::Tween> fade_;
  bool built_ = false;
};

}  // namespace game
