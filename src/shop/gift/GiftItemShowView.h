#pragma once
#include <memory>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/display/Quad.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Sprite.h"
#include "shop/gift/GiftGoodItem.h"
#include "tables/csv/CsvRow.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// The gift contents pop-up: a tips panel titled "礼包内容：" listing one gift row's rewards; it closes at the
// start of the next touch anywhere on it.
class GiftItemShowView : public platform::Sprite {
 public:
  struct Data {
    int type = 1;
    CsvRowPtr shopInfo;
  };
  static constexpr double STEP = 105;

  GiftItemShowView();
  ~GiftItemShowView() override;

  // Type 1 with a gift row lists its rewards; a second call replaces the icons.
  void setData(const Data& data);

  const std::vector<GiftGoodItemPtr>& items() const { return items_; }
  const std::shared_ptr<platform::DisplayObject>& panel() const { return panel_; }
  const MyLabelPtr& title() const { return title_; }
  bool closed() const { return closed_; }

 private:
  void onTouch(platform::Event& e);
  void clearItems();

  std::shared_ptr<platform::Quad> backdrop_;
  std::shared_ptr<platform::DisplayObject> panel_;
  MyLabelPtr title_;
  std::shared_ptr<platform::Sprite> row_;
  std::vector<GiftGoodItemPtr> items_;
  bool closed_ = false;
};

}  // namespace game
