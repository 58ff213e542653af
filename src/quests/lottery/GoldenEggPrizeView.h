#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/display/Sprite.h"

namespace game {

class GoldenEggItem;
class MyLabel;

// The smash result over the whole stage: the smash item, "确定", hit again and the hammer box.
class GoldenEggPrizeView : public platform::Sprite {
 public:
  static constexpr const char* AGAIN_LABELS[] = {"再砸1次", "再砸5次", "再砸10次"};

  GoldenEggPrizeView(int32_t index, int32_t type);
  ~GoldenEggPrizeView() override;

  // Builds a smash item and smashes with the count type.
  void clickHandel(int32_t index);
  void eggItemData(int32_t id);
  void eggItemArrData(const std::vector<int32_t>& ids, int32_t = 0, int32_t = 0);
  // Hit again: clears the prizes, then smashes when the stock allows, else asks to buy.
  void hitAgain();
  void close();

  int32_t index() const { return index_; }
  int32_t kind() const { return type_; }
  const std::shared_ptr<GoldenEggItem>& item() const { return item_; }
  const std::shared_ptr<platform::Button>& okBtn() const { return ok_; }
  const std::shared_ptr<platform::Button>& againBtn() const { return again_; }
  const std::shared_ptr<MyLabel>& hammerText() const { return hammers_; }

  void dispose() override;

 private:
  void onItems(platform::Event&);
  void dropItem();

  int32_t index_, type_;
  bool listening_ = false;
  std::shared_ptr<GoldenEggItem> item_;
  std::shared_ptr<platform::Button> ok_, again_;
  std::shared_ptr<MyLabel> hammers_;
};

}  // namespace game
