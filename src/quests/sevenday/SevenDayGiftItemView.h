#pragma once
#include <memory>

#include "quests/achieve/AchieveItem.h"

namespace game {

// One seven-day task: the quest row's parts, and a status text; everything but the title and the description
// lies on one layer that greys as a whole on a page that is not today's.
class SevenDayGiftItemView : public AchieveItem {
 public:
  static constexpr const char* EXPIRED_TEXT = "已过期";
  static constexpr const char* NOT_YET_TEXT = "未激活";
  static constexpr const char* CLAIMED_TEXT = "已领取";

  SevenDayGiftItemView();
  ~SevenDayGiftItemView() override;

  const std::shared_ptr<MyLabel>& status() const { return status_; }
  const std::shared_ptr<platform::Sprite>& layer() const { return layer_; }
  bool greyed() const;

 protected:
  void initialize() override;
  void commitData() override;
  void onClaim() override;
  void listen(bool on) override;

 private:
  std::shared_ptr<MyLabel> status_;
  bool dayListening_ = false;
};

}  // namespace game
