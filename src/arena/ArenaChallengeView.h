#pragma once
#include <memory>

#include "platform/controls/Button.h"
#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class ChallengeListView;

// The ladder tab: the player's own panel with the rank reward, the buttons of the top list and the fight
// records, and the target list.
class ArenaChallengeView : public platform::Sprite {
 public:
  ArenaChallengeView();
  ~ArenaChallengeView() override;
  void dispose() override;

  // Fills the own panel from the ladder state.
  void refreshSelfInfo();
  void openRankList();
  void openRecords();

  const std::shared_ptr<MyLabel>& levelLabel() const { return level_; }
  const std::shared_ptr<MyLabel>& orderLabel() const { return order_; }
  const std::shared_ptr<MyLabel>& streakLabel() const { return streak_; }
  const std::shared_ptr<MyLabel>& goldLabel() const { return gold_; }
  const std::shared_ptr<MyLabel>& honourLabel() const { return honour_; }
  const std::shared_ptr<platform::Button>& rankButton() const { return rankBtn_; }
  const std::shared_ptr<platform::Button>& recordButton() const { return recordBtn_; }
  const std::shared_ptr<ChallengeListView>& listView() const { return list_; }
  // The overlay open now (top list or records), null when none.
  std::shared_ptr<platform::DisplayObject> overlay() const { return overlay_.lock(); }

 private:
  void onSelfInfo(platform::Event&);
  void showOverlay(const std::shared_ptr<platform::DisplayObject>& view);

  std::shared_ptr<MyLabel> level_, order_, streak_, gold_, honour_;
  std::shared_ptr<platform::Button> rankBtn_, recordBtn_;
  std::shared_ptr<ChallengeListView> list_;
  std::weak_ptr<platform::DisplayObject> overlay_;
  bool listening_ = false;
};

}  // namespace game
