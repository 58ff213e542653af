#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/controls/Button.h"
#include "platform/display/Sprite.h"
#include "quests/achieve/AchieveInfo.h"
#include "uikit/controls/ListItemRenderer.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class AchieveStarBar;
class Gauge;
class GoodsItem;

// One quest row: the reward icon, the title, the description with its reward phrases, the difficulty stars and
// the progress bar, or the claim button of a finished quest. The seven-day row draws the same parts.
class AchieveItem : public ListItemRenderer {
 public:
  static constexpr double WIDTH = 700, HEIGHT = 120;
  static constexpr const char* CLAIM_TEXT = "领取奖励";

  // The reward phrases a quest row appends to its description, in the reward table's order.
  static std::string rewardText(const CsvRowPtr& row);
  // The reward the icon shows (the last present): kind (1 item, 2 card) and id; kind 0 for none.
  static std::pair<int32_t, int32_t> rewardIcon(const CsvRowPtr& row);
  // The card reward of a row: its card id, or 0 for none.
  static int32_t cardReward(const CsvRowPtr& row);
  // Progress shown against the target: the first value cut down to the target, and the target.
  static std::pair<int32_t, int32_t> progress(const AchieveInfo& quest);

  AchieveItem();
  ~AchieveItem() override;

  AchieveInfoPtr quest() const { return quest_; }
  const std::shared_ptr<MyLabel>& title() const { return title_; }
  const std::shared_ptr<MyLabel>& desc() const { return desc_; }
  const std::shared_ptr<GoodsItem>& icon() const { return icon_; }
  const std::shared_ptr<AchieveStarBar>& starBar() const { return stars_; }
  const std::shared_ptr<Gauge>& bar() const { return bar_; }
  const std::shared_ptr<MyLabel>& progressText() const { return progress_; }
  const std::shared_ptr<platform::Button>& claimButton() const { return claim_; }

  void dispose() override;

 protected:
  void initialize() override;
  void commitData() override;
  // Title, description, icon, stars and progress of the record; false for a record without a table row.
  bool drawCommon(const AchieveInfo& quest);
  virtual void onClaim();
  void onItemChange(platform::Event& event);
  virtual void listen(bool on);

  // What the greyable layer of the seven-day row holds; a plain sprite here.
  std::shared_ptr<platform::Sprite> layer_;
  AchieveInfoPtr quest_;
  std::shared_ptr<MyLabel> title_, desc_, progress_;
  std::shared_ptr<GoodsItem> icon_;
  std::shared_ptr<AchieveStarBar> stars_;
  std::shared_ptr<platform::Sprite> barBox_;
  std::shared_ptr<Gauge> bar_;
  std::shared_ptr<platform::Button> claim_;
  bool listening_ = false;

 private:
  void onClaimTriggered(platform::Event&);
};

}  // namespace game
