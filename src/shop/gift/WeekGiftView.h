#pragma once
#include <memory>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"
#include "shell/modulebase/BaseModuleView.h"
#include "tables/csv/CsvRow.h"

namespace game {

class GiftShopItemPic;

// Access to the week-gift table.
class WeekGiftInfo {
 public:
  static CsvRowPtr readConfig(int32_t id);
};

// One pack: price, picture, stock, sold-out stamp and the exchange button.
class WeekGiftItem : public platform::Sprite {
 public:
  int index = 0;
  int32_t id = 0;
  std::string title;
  int32_t residue = 0;
  void init();
  void refreshData();
  // Nothing when sold out; the recharge offer when the points are short; else 632.
  void onExchange();
  std::shared_ptr<platform::Button> btn;
  std::shared_ptr<GiftShopItemPic> pic;
  std::shared_ptr<platform::Image> over;
  std::shared_ptr<platform::TextField> price, stock;
};

class WeekGiftView : public BaseModuleView {
 public:
  ~WeekGiftView() override;
  void configUI() override;
  void refreshData();
  void dispose() override;
  const std::vector<std::shared_ptr<WeekGiftItem>>& items() const { return items_; }
  const std::shared_ptr<platform::TextField>& points() const { return points_; }

 private:
  std::vector<std::shared_ptr<WeekGiftItem>> items_;
  std::shared_ptr<platform::TextField> points_;
  std::shared_ptr<platform::Image> girl_;
  bool built_ = false;
};

}  // namespace game
