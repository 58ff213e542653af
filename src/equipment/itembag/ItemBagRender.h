#pragma once
#include <array>
#include <memory>

#include "equipment/itembag/ItemBagRenderGoods.h"
#include "platform/controls/Button.h"
#include "uikit/controls/ListItemRenderer.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// One suit row: its title, up to five item cells with the owned counts (grey for none), and the exchange or
// re-roll button on the suits that have one. Rows are recycled: every new suit sets the whole state again.
class ItemBagRender : public ListItemRenderer {
 public:
  static constexpr double WIDTH = 820, HEIGHT = 115;
  static constexpr double CELLS_X = 150, CELL_GAP = 110;

  ItemBagRender();
  ~ItemBagRender() override;

  const std::shared_ptr<MyLabel>& title() const { return title_; }
  const std::array<ItemBagRenderGoodsPtr, 5>& cells() const { return cells_; }
  const std::shared_ptr<platform::Button>& exchangeButton() const { return exchange_; }
  const std::shared_ptr<platform::Button>& refreshButton() const { return refresh_; }
  // Every shown cell's count is above 0.
  bool isComplete() const { return complete_; }

  void dispose() override;

 protected:
  void initialize() override;
  void commitData() override;

 private:
  void converClick(platform::Event&);
  void refreshCallback(platform::Event&);

  std::shared_ptr<platform::DisplayObject> bg_;
  std::shared_ptr<MyLabel> title_;
  std::array<ItemBagRenderGoodsPtr, 5> cells_;
  std::shared_ptr<platform::Button> exchange_, refresh_;
  bool complete_ = false;
  int refreshKind_ = 0;
};

}  // namespace game
