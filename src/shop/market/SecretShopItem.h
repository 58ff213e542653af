#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Image.h"
#include "platform/tween/Tween.h"
#include "shop/market/ShopCell.h"
#include "tables/info/SecretShopInfo.h"
#include "uikit/controls/ListItemRenderer.h"
#include "uikit/icons/GoodsItem.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// One slot of the secret shop: the card or item with its count, name and kind, the price in diamonds or
// gold by the list kind, and the blinking prompt; a bought slot is grey and takes no touches. A tap buys.
class SecretShopItem : public ListItemRenderer {
 public:
  static constexpr double CELL_W = 250, CELL_H = 150;

  SecretShopItem();
  ~SecretShopItem() override;

  // The count and price the list kind (0 ordinary, 1 senior) gives the row.
  static int32_t countOf(const SecretShopInfo& slot, int kind);
  static int32_t priceOf(const SecretShopInfo& slot, int kind);
  static bool isCard(const SecretShopInfo& slot);
  static bool paysDiamonds(const SecretShopInfo& slot);
  // The confirmation of a purchase (984 for a card, 1067 for an item).
  static std::string confirmText(const SecretShopInfo& slot, int kind);

  // The slot's purchase: at once for a diamond price that needs no confirmation, else after the dialog.
  void buy();

  std::shared_ptr<SecretShopInfo> slot() const { return data().object<SecretShopInfo>(); }
  const std::shared_ptr<MyLabel>& nameLabel() const { return name_; }
  const std::shared_ptr<MyLabel>& typeLabel() const { return type_; }
  const std::shared_ptr<MyLabel>& priceLabel() const { return price_; }
  const std::shared_ptr<MyLabel>& prompt() const { return prompt_; }
  const GoodsItemPtr& icon() const { return icon_; }
  const std::shared_ptr<platform::Image>& currency() const { return currency_; }
  bool blinking() const { return blink_ != nullptr; }
  bool pressed() const { return press_.pressed; }

  void dispose() override;

 protected:
  void initialize() override;
  void commitData() override;
  void clickHandler(platform::TouchEvent& event) override;
  void touchHandler(platform::Event& event) override;

 private:
  void startBlink();
  void stopBlink();

  std::shared_ptr<platform::Sprite> content_;
  GoodsItemPtr icon_;
  std::shared_ptr<MyLabel> name_, type_, price_, prompt_;
  std::shared_ptr<platform::Image> currency_;
  std::string currencyName_;
  std::shared_ptr<platform::Tween> blink_;
  ShopCellPress press_;
};

}  // namespace game
