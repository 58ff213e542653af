#pragma once
#include <memory>
#include <string>

#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "shop/giftshop/GiftShopItemPic.h"
#include "tables/csv/CsvRow.h"
#include "uikit/controls/ListItemRenderer.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// One pack row of quick-buy: picture, name, contents, sold count, current and former price, the limit line and
// the buy button.
class ShortcutBuyItem : public ListItemRenderer {
 public:
  static constexpr double ROW_W = 760, ROW_H = 110;
  static constexpr int32_t SCROLL_SETS[3] = {10011, 10016, 10034};

  ShortcutBuyItem();

  // The pack's contents as mark-up: amounts, ten-thousands, scroll sets (unless told not to) or item entries,
  // the break before the fourth part.
  static std::string contentsText(const CsvRow& gift, bool scrollSets = true);
  // The limit line, and whether the pack may still be bought.
  static std::string limitText(const CsvRow& gift, bool* buyable = nullptr);
  // Whether the pack is priced in ten-thousands of gold now.
  static bool inGold(const CsvRow& gift);

  void buy();

  CsvRowPtr gift() const { return data().object<CsvRow>(); }
  const std::shared_ptr<MyLabel>& contents() const { return contents_; }
  const std::shared_ptr<MyLabel>& limit() const { return limit_; }
  const std::shared_ptr<MyLabel>& price() const { return price_; }
  const std::shared_ptr<MyLabel>& oldPrice() const { return old_; }
  const std::shared_ptr<MyLabel>& sold() const { return sold_; }
  const std::shared_ptr<platform::Button>& buyButton() const { return buy_; }

 protected:
  void initialize() override;
  void commitData() override;

 private:
  void onBuy(platform::Event&);
  void setIcon(std::shared_ptr<platform::Image>& slot, const std::string& name, double x, double y);

  std::shared_ptr<GiftShopItemPic> pic_;
  std::shared_ptr<MyLabel> name_, contents_, sold_, price_, old_, limit_;
  std::shared_ptr<platform::Image> priceIcon_, oldIcon_;
  std::shared_ptr<platform::Button> buy_;
};

}  // namespace game
