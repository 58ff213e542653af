#pragma once
#include <cstdint>
#include <memory>

#include "platform/controls/Button.h"
#include "platform/display/Sprite.h"
#include "tables/csv/CsvRow.h"
#include "uikit/icons/EffectObject.h"
#include "uikit/icons/GoodsItem.h"

namespace game {

// One of the result screen's four reward boxes: a normal or a gold perfect face, opened once by a touch, then
// turned over to the reward it held. Opening raises "click_box" (bubbling, with the box index).
class BattleRewardBox : public platform::Sprite {
 public:
  static constexpr const char* CLICK_BOX = "click_box";
  static constexpr double ICON_SCALE = 0.8;
  static constexpr double FADE_SECONDS = 0.3;
  static constexpr double EFFECT_OFFSET = -5;

  explicit BattleRewardBox(int32_t index);
  ~BattleRewardBox() override;

  int32_t index() const { return index_; }
  bool isPerfect() const { return perfect_; }
  // Opens the box when it is closed and enabled; else nothing.
  void clickBox();
  // Closed again with the face of the flag: enabled, the icon hidden, the effects stopped.
  void resetBox(bool isPerfect);
  void setEnable(bool on);
  // Shows the reward row of the entry (from the perfect table for a perfect box) and turns the box over. An
  // entry that names no row turns it over to an empty face.
  void setData(int32_t rewardIndex);

  const std::shared_ptr<platform::Button>& normalFace() const { return normal_; }
  const std::shared_ptr<platform::Button>& perfectFace() const { return perfectFace_; }
  const GoodsItemPtr& rewardIcon() const { return icon_; }
  const std::shared_ptr<EffectObject>& glow() const { return glow_; }
  const std::shared_ptr<EffectObject>& frameEffect() const { return frame_; }
  const CsvRowPtr& rewardRow() const { return row_; }

  void dispose() override;

 private:
  void onFace(platform::Event& event);
  void onRemoved(platform::Event& event);
  void onFaded();
  void stopTweens();

  int32_t index_;
  bool perfect_ = false;
  std::shared_ptr<platform::Button> normal_;
  std::shared_ptr<platform::Button> perfectFace_;
  GoodsItemPtr icon_;
  std::shared_ptr<EffectObject> glow_;
  std::shared_ptr<EffectObject> frame_;
  CsvRowPtr row_;
};

using BattleRewardBoxPtr = std::shared_ptr<BattleRewardBox>;

}  // namespace game
