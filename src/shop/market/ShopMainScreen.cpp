/*
 * Runs the life of the shop frame: configUI() builds one SecretShopView, fades it in and registers
 * it with ShopClass, and dispose() takes these apart again. The guide hooks look through that view
 * for the badge tab and the first buy button, and report nothing unless it is on the stage.
 */
#include "shop/market/ShopMainScreen.h"

#include "platform/tween/Juggler.h"
#include "shop/market/BadgeShopView.h"
#include "shop/market/PendingMailPrompt.h"
#include "shop/market/SecretShopCtrl.h"
#include "shop/market/SecretShopView.h"
#include "shop/market/ShopClass.h"

namespace game {

ShopMainScreen::ShopMainScreen() = default;
ShopMainScreen::~ShopMainScreen() = default;

void ShopMainScreen::configUI() {
  if (built_) return;
  built_ = true;
  initPanel4([this] { onBack(); });
  setTopView(false);
  setCloseBtn(false);
  setReturnBtn(true);
  view_ = std::make_shared<SecretShopView>();
  view_->build();
  view_->setAlpha(0.5);
  addChild(view_);
  fade_ = std::make_shared<platform::Tween>(view_, 0.5);
  fade_->fadeTo(1);
  platform::Juggler::main().add(fade_);
  ShopClass::getInstance().setThen(view_);
  // The view starts on tab 0, so only another tab named by the open data needs a switch.
  if (const int tab = SecretShopCtrl::tabOf(ctrlTransData()); tab != 0) view_->updataTabChange(tab);
  BaseModuleView::configUI();
}

void ShopMainScreen::onBack() {
  if (SecretShopCtrl::exists()) SecretShopCtrl::getInstance().closeFrame();
}

bool ShopMainScreen::viewOnStage() const { return view_ && view_->stage() != nullptr; }

bool ShopMainScreen::getBadgeShopShown() {
  return viewOnStage() && view_->shownTab() == 2 && view_->hosted() && view_->hosted()->stage() &&
         view_->hosted()->visible();
}

GuideTarget ShopMainScreen::getBadgeTabBtn() {
  if (!viewOnStage()) return std::nullopt;
  auto tabs = view_->tabBar();
  // With fewer than three tabs the button is null but the pair is still returned; nullopt is kept
  // for a view that is not on the stage.
  platform::DisplayObjectPtr btn = tabs && tabs->numTabs() > 2 ? tabs->tabAt(2) : nullptr;
  return std::make_pair(btn, shared_from_this());
}

GuideTarget ShopMainScreen::getBadgeFirstBuyBtn() {
  if (!viewOnStage()) return std::nullopt;
  auto badges = std::dynamic_pointer_cast<BadgeShopView>(view_->hosted());
  return std::make_pair(badges ? badges->getBadgeFirstBuyBtn() : nullptr, shared_from_this());
}

void ShopMainScreen::dispose() {
  // A fade still running would go on changing the alpha of a view that is being taken down.
  if (fade_) platform::Juggler::main().remove(fade_.get());
  fade_.reset();
  // ShopClass holds a second reference to the view; dropping only view_ would keep it alive after
  // the frame.
  ShopClass::getInstance().dispose();
  view_.reset();
  BaseModuleView::dispose();
  PendingMailPrompt::offer();
}

}  // namespace game
