#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/controls/List.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"
#include "shell/modulebase/BaseModuleView.h"
#include "tables/csv/CsvRow.h"
#include "uikit/controls/ListItemRenderer.h"
#include "uikit/widgets/CustomPages.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class GoodsItem;

// One goods cell of the coin shop, from one coinStore row; a finished touch buys it, unless the touch opened
// the goods icon's tip.
class BurnBossShopItem : public ListItemRenderer {
 public:
  static constexpr double WIDTH = 280, HEIGHT = 220;

  BurnBossShopItem();
  ~BurnBossShopItem() override;
  void dispose() override;

  // "{item}id{/item}", "{card}id{/card}" or "{equip}id{/equip}" by goods kind; empty for another kind.
  static std::string nameMarkup(int32_t type, int32_t id);
  // The level check, then the confirmation whose OK sends 809.
  void buy();

  const CsvRowPtr& row() const { return row_; }
  const std::shared_ptr<MyLabel>& nameLabel() const { return name_; }
  const std::shared_ptr<MyLabel>& kindLabel() const { return kind_; }
  const std::shared_ptr<MyLabel>& priceLabel() const { return price_; }
  const std::shared_ptr<MyLabel>& hintLabel() const { return hint_; }
  const std::shared_ptr<GoodsItem>& icon() const { return icon_; }

 protected:
  void initialize() override;
  void commitData() override;
  void clickHandler(platform::TouchEvent& event) override;
  void touchHandler(platform::Event& event) override;

 private:
  CsvRowPtr row_;
  std::shared_ptr<MyLabel> name_, kind_, price_, hint_;
  std::shared_ptr<GoodsItem> icon_;
  std::shared_ptr<platform::Tween> blink_;
};

// The coin shop ("BURNBOSS_SHOP_SCREEN"): the coin balance, the goods in pages of six and the page turner.
// Its back button reopens the boss screen.
class BurnBossShopView : public BaseModuleView {
 public:
  static constexpr int EACH_PAGE_NUM = 6;
  static constexpr double GRID_X = 25, GRID_Y = 100, GRID_W = 910, GRID_H = 468;

  BurnBossShopView();
  ~BurnBossShopView() override;

  void configUI() override;
  void dispose() override;
  void updateList();

  const std::shared_ptr<platform::List>& grid() const { return grid_; }
  const std::shared_ptr<CustomPages>& pages() const { return pages_; }
  const std::shared_ptr<MyLabel>& balanceLabel() const { return balance_; }

 private:
  void onCoin(platform::Event&);
  void onPagesChange(platform::Event&);

  std::shared_ptr<platform::List> grid_;
  std::shared_ptr<CustomPages> pages_;
  std::shared_ptr<MyLabel> balance_;
  bool built_ = false;
  bool listening_ = false;
};

}  // namespace game
