#pragma once
#include <memory>

#include "platform/controls/List.h"
#include "platform/controls/TabBar.h"
#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// The diamond shop, hosted by the shop frame: the fixed diamond purchases and the normal, daily and weekly gift
// packs on four tabs, with the gold and diamond counters under the list. The list is rebuilt on every tab change
// and player update; a rebuild right after a purchase comes back at the saved place.
class DiamondShopView : public platform::Sprite {
 public:
  static constexpr int TABS = 4;
  static constexpr const char* EMPTY_TEXT = "即将推出，敬请期待";
  static constexpr double LIST_X = 100, LIST_Y = 150, LIST_W = 760, LIST_H = 380;

  DiamondShopView();
  ~DiamondShopView() override;

  void clickBadgeTab(platform::Event&);
  // The list shown now: the gift-pack list if there is one, else the purchase list, else null.
  std::shared_ptr<platform::List> shopList() const;

  const std::shared_ptr<platform::TabBar>& tabBar() const { return tabs_; }
  const std::shared_ptr<platform::List>& purchaseList() const { return purchases_; }
  const std::shared_ptr<platform::List>& giftList() const { return gifts_; }
  const std::shared_ptr<MyLabel>& emptyText() const { return empty_; }
  const std::shared_ptr<MyLabel>& goldCounter() const { return gold_; }
  const std::shared_ptr<MyLabel>& moneyCounter() const { return money_; }

  void dispose() override;

 private:
  void rebuild();
  void drawCounters();
  void onPlayer(platform::Event&);
  void dropLists();
  void unlisten();

  std::shared_ptr<platform::TabBar> tabs_;
  std::shared_ptr<platform::List> purchases_, gifts_;
  std::shared_ptr<MyLabel> empty_, gold_, money_;
  bool listening_ = false;
};

}  // namespace game
