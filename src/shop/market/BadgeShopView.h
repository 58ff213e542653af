#pragma once
#include <memory>

#include "platform/controls/List.h"
#include "platform/controls/TabBar.h"
#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// The badge exchange, hosted by the shop frame: four tabs of cards by badge colour, the grid of exchanges and
// the four badge counters.
class BadgeShopView : public platform::Sprite {
 public:
  static constexpr int TABS = 4;

  BadgeShopView();
  ~BadgeShopView() override;

  void clickBadgeTab(platform::Event&);
  void updateBadgeShop();
  // Scrolls to the first exchange and returns its cell, or null.
  platform::DisplayObjectPtr getBadgeFirstBuyBtn();

  std::shared_ptr<platform::List> shopListBadge;
  const std::shared_ptr<platform::TabBar>& tabBar() const { return tabs_; }
  const std::shared_ptr<MyLabel>& counter(int i) const { return counters_[static_cast<size_t>(i)]; }

  void dispose() override;

 private:
  void onItems(platform::Event&);
  void unlisten();

  std::shared_ptr<platform::TabBar> tabs_;
  std::shared_ptr<MyLabel> counters_[TABS];
  bool listening_ = false;
};

}  // namespace game
