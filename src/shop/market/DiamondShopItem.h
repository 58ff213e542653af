#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/controls/Button.h"
#include "session/records/Player.h"
#include "shop/data/ShopPartManager.h"
#include "uikit/controls/ListItemRenderer.h"
#include "uikit/icons/GoodsBox.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// One fixed diamond purchase: icon, name, description, the price the player record and the coefficient rows
// give it now, and the buy button; the stamina-pool row also shows the pool and has no button while it is empty.
class DiamondShopItem : public ListItemRenderer {
 public:
  using Row = ShopPartManager::DiamondRow;
  static constexpr double ROW_W = 760, ROW_H = 110;
  static constexpr const char* POOL_EMPTY_TOAST = "当前体力池体力为0,无法购买";

  DiamondShopItem();
  ~DiamondShopItem() override;

  // The row's price in diamonds for that player record.
  static int32_t priceOf(const Row& row, const Player& p);
  // The gold one purchase of a gold tier gives.
  static int64_t goldPerBuy(const Row& row, const Player& p);
  // The stamina a pool purchase asks for: the pool below 100, else 100.
  static int32_t poolAmount(const Player& p);
  // The confirmation of the row's purchase at that price.
  static std::string confirmText(const Row& row, const Player& p);

  // The int32 the row's request carries: the pool amount, 0 for stamina, else buyNum1.
  static int32_t sentValue(const Row& row, const Player& p);
  // Saves the shown list's place, then the row's request.
  static void send(const Row& row, int32_t value);

  // The spend rule, then the dialog or the request at once.
  void buy();

  std::shared_ptr<Row> row() const { return data().object<Row>(); }
  const std::shared_ptr<MyLabel>& nameLabel() const { return name_; }
  const std::shared_ptr<MyLabel>& contentLabel() const { return content_; }
  const std::shared_ptr<MyLabel>& priceLabel() const { return price_; }
  const std::shared_ptr<MyLabel>& poolLabel() const { return pool_; }
  const std::shared_ptr<platform::Button>& buyButton() const { return buy_; }

  void dispose() override;

 protected:
  void initialize() override;
  void commitData() override;

 private:
  void redraw();
  void onBuy(platform::Event&);
  void onPlayer(platform::Event&);
  void unlisten();

  GoodsBoxPtr icon_;
  std::shared_ptr<MyLabel> name_, content_, price_, pool_;
  std::shared_ptr<platform::Button> buy_;
  bool listening_ = false;
};

}  // namespace game
