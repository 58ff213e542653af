#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Sprite.h"
#include "uikit/icons/GoodsItem.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// What one evolution step consumes: the needed items (up to five), else the first needed card, else "unknown".
// The content of the step tip (tip kind 6), built anew for each opening.
class IllustratedItemTips : public platform::Sprite {
 public:
  static constexpr int MAX_ITEMS = 5;

  IllustratedItemTips();
  void setEvolveNeedTips(int32_t id);
  void dispose() override;

  const std::shared_ptr<MyLabel>& heading() const { return heading_; }
  const std::vector<std::shared_ptr<GoodsItem>>& cells() const { return cells_; }

 private:
  std::shared_ptr<MyLabel> heading_;
  std::vector<std::shared_ptr<GoodsItem>> cells_;
};

}  // namespace game
