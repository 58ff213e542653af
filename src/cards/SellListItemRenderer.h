#pragma once
#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "uikit/controls/ListItemRenderer.h"
#include "uikit/icons/Avatar.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class Card;

// A 328 x 130 cell of the sell and resolve views: name plate, small avatar (its tip at the end of a tap),
// stars, the price with the gold icon or the resolve yield, and a check mark for the selection. A touch that
// served the avatar's tip leaves the selection as it was.
class SellListItemRenderer : public ListItemRenderer {
 public:
  static constexpr double WIDTH = 328, HEIGHT = 130;
  enum class Kind { Sell, Resolve };
  // List-wide: the screen sets it before it builds a view's grid.
  static inline Kind kind = Kind::Sell;

  SellListItemRenderer();
  ~SellListItemRenderer() override;

  std::shared_ptr<Card> card() const;
  void setIsSelected(bool selected) override;

  const std::shared_ptr<Avatar>& avatar() const { return avatar_; }
  const std::shared_ptr<MyLabel>& priceLabel() const { return price_; }
  const std::shared_ptr<MyLabel>& yieldLabel() const { return yield_; }
  const std::shared_ptr<platform::Image>& goldIcon() const { return gold_; }
  const std::shared_ptr<platform::Image>& checkMark() const { return check_; }

  void dispose() override;

 protected:
  void initialize() override;
  void commitData() override;
  void selectDraw() override;

 private:
  std::shared_ptr<Avatar> avatar_;
  std::shared_ptr<platform::Image> gold_, check_;
  std::shared_ptr<MyLabel> name_, price_, yield_;
  std::shared_ptr<platform::Sprite> stars_;
  bool built_ = false;
};

}  // namespace game
