/*
 * Declares the statistics view: six numbers, an effect line, an inspiration counter and two
 * buttons, all built in the constructor and rewritten from the shared record by updataInfo. The
 * getters hand out the live controls, not copies.
 */
#pragma once
#include <cstdint>
#include <memory>

#include "platform/controls/Button.h"
#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// The own statistics in the centre of the camp war screen, with the two inspiration buttons.
class WarReportView : public platform::Sprite {
 public:
  // The limit for both kinds together, since inspire compares it with one common count.
  static constexpr int32_t maxurge = 5;
  // The 10% named here has to agree with the step of 10 in updataInfo.
  static constexpr const char* DIAMOND_CONFIRM = "花费钻石鼓舞一次，攻击力提高10%，确定吗？";

  WarReportView();
  ~WarReportView() override;
  void dispose() override;

  void updataInfo();
  // 0 the diamond button, 1 the gold one.
  void inspire(int32_t kind);

  const std::shared_ptr<MyLabel>& maxStreakLabel() const { return numbers_[0]; }
  const std::shared_ptr<MyLabel>& streakLabel() const { return numbers_[1]; }
  const std::shared_ptr<MyLabel>& winsLabel() const { return numbers_[2]; }
  const std::shared_ptr<MyLabel>& losesLabel() const { return numbers_[3]; }
  const std::shared_ptr<MyLabel>& honourLabel() const { return numbers_[4]; }
  const std::shared_ptr<MyLabel>& goldLabel() const { return numbers_[5]; }
  const std::shared_ptr<MyLabel>& effectLabel() const { return effect_; }
  const std::shared_ptr<MyLabel>& countLabel() const { return count_; }
  const std::shared_ptr<platform::Button>& diamondButton() const { return diamond_; }
  const std::shared_ptr<platform::Button>& goldButton() const { return gold_; }

 private:
  void onSelfInfo(platform::Event&);

  // The captions, updataInfo and the getters share this index order, so a change has to be made in
  // all of them.
  std::shared_ptr<MyLabel> numbers_[6];
  std::shared_ptr<MyLabel> effect_, count_;
  std::shared_ptr<platform::Button> diamond_, gold_;
  bool listening_ = false;
};

}  // namespace game
