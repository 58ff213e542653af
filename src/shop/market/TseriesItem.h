#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Image.h"
#include "platform/tween/Tween.h"
#include "shop/market/ShopCell.h"
#include "tables/info/BadgeShopInfo.h"
#include "uikit/controls/ListItemRenderer.h"
#include "uikit/icons/GoodsItem.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// One badge exchange: the card given with its count, the level line, the badge and number paid, the blinking
// prompt. A tap exchanges after the level and badge checks (a purple card asks first).
class TseriesItem : public ListItemRenderer {
 public:
  static constexpr double CELL_W = 250, CELL_H = 150;

  TseriesItem();
  ~TseriesItem() override;

  // The badge the card's last digit names (9 purple, 4 blue, 2 green, 1 white), 0 for any other digit.
  static int32_t badgeFor(int32_t cardId);
  static std::string levelText(int32_t levelLimit, int32_t playerLevel);
  void exchange();

  std::shared_ptr<BadgeShopInfo> entry() const { return data().object<BadgeShopInfo>(); }
  const std::shared_ptr<MyLabel>& levelLine() const { return level_; }
  const std::shared_ptr<MyLabel>& title() const { return name_; }
  const GoodsItemPtr& icon() const { return icon_; }
  bool pressed() const { return press_.pressed; }

  void dispose() override;

 protected:
  void initialize() override;
  void commitData() override;
  void clickHandler(platform::TouchEvent& event) override;
  void touchHandler(platform::Event& event) override;

 private:
  std::shared_ptr<platform::Sprite> content_;
  GoodsItemPtr icon_, cost_;
  std::shared_ptr<MyLabel> name_, level_, prompt_;
  std::shared_ptr<platform::Tween> blink_;
  ShopCellPress press_;
};

}  // namespace game
