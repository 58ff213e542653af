#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "shop/giftshop/GiftShopItemPic.h"
#include "tables/csv/CsvRow.h"
#include "uikit/controls/ListItemRenderer.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// One gift pack of the diamond shop: picture with the tip of its card or first item, name, contents, remaining
// purchases, the level it needs, the copies sold, the crossed-out former price with the discount rate, the price
// in diamonds (or ten-thousands of gold) and the buy button.
class GiftShopItem : public ListItemRenderer {
 public:
  static constexpr double ROW_W = 760, ROW_H = 116;

  GiftShopItem();

  // The pack's contents: amounts with ten-thousands, every item entry, the break before the fourth entry.
  static std::string contentsText(const CsvRow& gift);
  // The discount rate of a price against the former one: a whole number when exact, else one decimal; "折".
  static std::string rateText(int64_t price, int64_t oldPrice);
  // The level check, the gold dialog or the spend rule with text 694, then `before` and 522.
  static void buyPack(const CsvRow& gift, std::function<void()> before = {});

  void buy();

  CsvRowPtr gift() const { return data().object<CsvRow>(); }
  const std::shared_ptr<GiftShopItemPic>& picture() const { return pic_; }
  const std::shared_ptr<MyLabel>& contents() const { return contents_; }
  const std::shared_ptr<MyLabel>& limit() const { return limit_; }
  const std::shared_ptr<MyLabel>& levelWarning() const { return level_; }
  const std::shared_ptr<MyLabel>& sold() const { return sold_; }
  const std::shared_ptr<MyLabel>& price() const { return price_; }
  const std::shared_ptr<MyLabel>& oldPrice() const { return old_; }
  const std::shared_ptr<MyLabel>& rate() const { return rate_; }
  const std::shared_ptr<platform::Quad>& strike() const { return strike_; }
  const std::string& currencyName() const { return currencyName_; }
  const std::shared_ptr<platform::Button>& buyButton() const { return buy_; }

 protected:
  void initialize() override;
  void commitData() override;

 private:
  void onBuy(platform::Event&);
  void setTip(const CsvRow& gift);

  std::shared_ptr<GiftShopItemPic> pic_;
  std::shared_ptr<MyLabel> name_, contents_, limit_, level_, sold_, price_, old_, rate_;
  std::shared_ptr<platform::Quad> strike_;
  std::shared_ptr<platform::Image> currency_;
  std::string currencyName_;
  std::shared_ptr<platform::Button> buy_;
  bool tipSet_ = false;
};

}  // namespace game
