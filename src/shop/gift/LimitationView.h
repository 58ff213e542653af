/*
 * Declares the limited-gift screen and its cell. The view fills a cell's public fields from the
 * model and then calls the cell's refreshData; the cell draws them and sends the claim.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"
#include "shell/modulebase/BaseModuleView.h"

namespace game {

class GiftShopItemPic;

// One limited gift: title, picture, countdown or stock, sold-out stamp and the claim button.
class LimitationItem : public platform::Sprite {
 public:
  int32_t id = 0;
  int type = 1;  // position 1 to 4
  // The recharge amount in yuan as text, without the words refreshData puts around it.
  std::string title;
  int32_t state = 1;
  // Stock left, filled for kind 3 only; 0 there means sold out.
  int32_t residue = 0;
  void init();
  void refreshData();
  void theTimes(const std::string& text);
  void onClaim();
  std::shared_ptr<platform::Button> btn;
  std::shared_ptr<GiftShopItemPic> pic;
  std::shared_ptr<platform::Image> over, numBox;
  std::shared_ptr<platform::TextField> titleText, timesText;
};

class LimitationView : public BaseModuleView {
 public:
  // Picture key, which must be the same for the request and its cancellation.
  static constexpr const char* GIRL = "Limitation.girl";
  static constexpr int CELLS = 4;
  ~LimitationView() override;
  void configUI() override;
  void toggle();
  void setItemLength();
  void refreshData();
  void updateTitleIcon(int kind);
  void dispose() override;
  // One countdown step (kind 1).
  void tick();
  bool counting() const { return timer_ != 0; }
  // Cells exist only after the picture has arrived, so they stand for it here.
  bool girlLoaded() const { return !items_.empty(); }
  const std::vector<std::shared_ptr<LimitationItem>>& items() const { return items_; }
  const std::shared_ptr<platform::TextField>& total() const { return total_; }

 private:
  void onGirl();
  void stopTimer();
  std::vector<std::shared_ptr<LimitationItem>> items_;
  std::shared_ptr<platform::Image> girl_, talk1_, talk2_, titleIcon_;
  std::shared_ptr<platform::TextField> total_;
  // Timer id; 0 while no countdown runs.
  uint32_t timer_ = 0;
  bool built_ = false;
};

}  // namespace game
