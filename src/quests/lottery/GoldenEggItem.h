#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"

namespace game {

class GoodsItem;

// The smash in the middle of the result panel: the egg clip and the prize icons flying to their places.
class GoldenEggItem : public platform::Sprite {
 public:
  static constexpr double START_X = 10, START_Y = 330, SINGLE_Y = 150;

  explicit GoldenEggItem(int32_t kind);
  ~GoldenEggItem() override;

  // Records the count type and sends the smash at once.
  void clickHandell(int32_t type);
  void setDate(int32_t id);
  void setArray(const std::vector<int32_t>& ids, int32_t = 0, int32_t = 0);

  int32_t kind() const { return kind_; }
  int32_t type() const { return type_; }
  const std::shared_ptr<GoodsItem>& single() const { return single_; }
  const std::vector<std::shared_ptr<GoodsItem>>& icons() const { return icons_; }
  const platform::MovieClipPtr& clip() const { return clip_; }
  // Where icon i of a list result ends.
  static std::pair<double, double> placeOf(size_t i);

  void dispose() override;

 private:
  void playEgg();
  void onEggDone();
  void stopClip();
  std::shared_ptr<GoodsItem> icon(int32_t id);
  void fly(const std::shared_ptr<GoodsItem>& icon, double x, double y);

  int32_t kind_;
  int32_t type_ = 0;
  platform::MovieClipPtr clip_;
  std::shared_ptr<GoodsItem> single_;
  std::vector<std::shared_ptr<GoodsItem>> icons_;
  std::vector<std::shared_ptr<platform::Tween>> tweens_;
};

}  // namespace game
