#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "arena/HeroesInfo.h"
#include "platform/controls/List.h"
#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// The ladder's targets beside the player's own entry (worst rank first), the challenges left, the ladder
// cooldown countdown and the challenge flow of a chosen target.
class ChallengeListView : public platform::Sprite {
 public:
  static constexpr int32_t TATAL_TIME = 300;
  static constexpr int32_t CD_PRICE = 10;
  static constexpr int32_t TICK_MS = 1000;
  static constexpr int VISIBLE_CELLS = 5;

  ChallengeListView();
  ~ChallengeListView() override;
  void dispose() override;

  // The list's entries in their shown order.
  const std::vector<HeroesInfoPtr>& entries() const { return entries_; }
  const std::shared_ptr<platform::List>& list() const { return list_; }
  const std::shared_ptr<MyLabel>& countLabel() const { return count_; }
  const std::shared_ptr<MyLabel>& coolLabel() const { return cool_; }
  int32_t remaining() const { return remaining_; }
  bool counting() const;

  // The target index that the rule gives to the entry at position p, own rank `own`.
  static int32_t targetIndex(const std::vector<HeroesInfoPtr>& entries, int p, int32_t own);

  void rebuildList();
  void refreshCount();
  // One beat of the countdown.
  void tick();

 private:
  void onSelfInfo(platform::Event&);
  void onListChange(platform::Event&);
  void onSelection(platform::Event&);
  void onBuyCd(platform::Event&);
  void onReport(platform::Event&);
  void onFormation(platform::Event&);
  void startCountdown(int32_t seconds);
  void stopTimer();
  void listen(bool on);

  std::shared_ptr<platform::List> list_;
  std::shared_ptr<MyLabel> count_, cool_;
  std::vector<HeroesInfoPtr> entries_;
  int32_t remaining_ = TATAL_TIME;
  bool listening_ = false;
};

}  // namespace game
