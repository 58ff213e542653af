#pragma once
#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "uikit/controls/ListItemRenderer.h"
#include "uikit/icons/Avatar.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class Card;
class CardPartModen;

// One candidate of the feeding list: name plate, small picture with its delayed tip, stars, the exp it feeds and
// the check mark shown while selected. While the picture's tip marks are set (a press that opened the tip, or a
// finger that moved, took the touch) the cell refuses every change of its selection.
class CardUpSmallHandlerListItemRenderer : public ListItemRenderer {
 public:
  static constexpr const char* SCREEN_NAME = "cardSellListitem";
  static constexpr double WIDTH = 245, HEIGHT = 100;

  CardUpSmallHandlerListItemRenderer();
  ~CardUpSmallHandlerListItemRenderer() override;

  void setIsSelected(bool selected) override;
  bool tipMarksSet() const;
  void clearTipMarks();
  // The list's veto: a cell of this kind with its tip marks set refuses.
  static bool refuses(const platform::ItemRendererPtr& cell);

  const std::shared_ptr<Card>& card() const { return _cardData; }
  const std::shared_ptr<Avatar>& head() const { return _cardHead; }
  const std::shared_ptr<MyLabel>& expLabel() const { return exp_; }
  const std::shared_ptr<platform::Image>& checkMark() const { return _check; }
  const std::shared_ptr<platform::Sprite>& stars() const { return stars_; }

  void dispose() override;

 protected:
  void initialize() override;
  void commitData() override;
  void selectDraw() override;
  void touchHandler(platform::Event& event) override;
  void clickHandler(platform::TouchEvent& event) override;

  std::shared_ptr<Avatar> _cardHead;
  std::shared_ptr<MyLabel> _cardName;
  std::shared_ptr<Card> _cardData;
  std::shared_ptr<platform::Image> _check;
  CardPartModen* _cardPartMgr = nullptr;

 private:
  void onAllChoose(platform::Event&);

  std::shared_ptr<MyLabel> exp_;
  std::shared_ptr<platform::Sprite> stars_;
  bool built_ = false;
};

}  // namespace game
