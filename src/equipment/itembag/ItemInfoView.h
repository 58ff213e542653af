#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "equipment/itembag/ItemPanel.h"
#include "platform/controls/Button.h"
#include "session/records/Item.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class GoodsItem;
class SellPrompt;
class CompoundPrompt;

// The detail popup of a tapped bag item: icon, name, type, use level (green when the player reaches it),
// description and source, and the sell and compound buttons. It shows what the bag held when it opened and
// closes after every request.
class ItemInfoView : public ItemPanel {
 public:
  static constexpr double PANEL_W = 600, PANEL_H = 400;
  static constexpr double PANEL_X = (960 - PANEL_W) / 2, PANEL_Y = (640 - PANEL_H) / 2 + 20;
  static constexpr uint32_t LEVEL_OK = 0x13E71D, LEVEL_SHORT = 0xFF0000;
  static constexpr const char* NOT_ENOUGH = "数量不足，无法合成";

  explicit ItemInfoView(const GoodsItem& cell);
  ~ItemInfoView() override;

  int32_t itemId() const { return itemId_; }
  const std::shared_ptr<MyLabel>& levelLine() const { return level_; }
  const std::shared_ptr<platform::Button>& sellButton() const { return sell_; }
  const std::shared_ptr<platform::Button>& compoundButton() const { return compound_; }
  const std::shared_ptr<SellPrompt>& sellPrompt() const { return sellPrompt_; }
  const std::shared_ptr<CompoundPrompt>& compoundPrompt() const { return compoundPrompt_; }

  void openSell();
  void openCompound();
  void dispose() override;

 private:
  void sold(int32_t itemId, int32_t count);
  void compounded(int32_t itemId, int32_t count);
  void closePrompts();
  // The prompt stands in for the detail while it is open; closing it shows the detail again.
  void standIn(const std::shared_ptr<ItemPanel>& prompt);
  void showOwnParts();

  int32_t itemId_ = 0;
  std::shared_ptr<Item> item_;
  CsvRowPtr row_;
  std::shared_ptr<MyLabel> level_;
  std::shared_ptr<platform::Button> sell_, compound_;
  std::shared_ptr<SellPrompt> sellPrompt_;
  std::shared_ptr<CompoundPrompt> compoundPrompt_;
  std::vector<std::weak_ptr<platform::DisplayObject>> hidden_;
};

}  // namespace game
