#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "campwar/worldboss/WorldBossModel.h"
#include "platform/controls/Button.h"
#include "platform/controls/List.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "uikit/controls/ListItemRenderer.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// One result-board row, 30 high: place, name, damage and prize.
class WorldBossRankList : public ListItemRenderer {
 public:
  static constexpr double HEIGHT = 30;
  // "经验x" and the experience, then " {card}id{/card}x" and the count of each reward card given.
  static std::string prizeText(int32_t exp, const std::array<int32_t, 5>& cards);

  const std::shared_ptr<MyLabel>& rankLabel() const { return rank_; }
  const std::shared_ptr<MyLabel>& nameLabel() const { return name_; }
  const std::shared_ptr<MyLabel>& damageLabel() const { return damage_; }
  const std::shared_ptr<MyLabel>& prizeLabel() const { return prize_; }

 protected:
  void initialize() override;
  void commitData() override;

 private:
  std::shared_ptr<MyLabel> rank_, name_, damage_, prize_;
};

// The result board over the battlefield, filled once from the model when built; its OK button counts down
// ten seconds and removes it at any moment.
class WorldBossRankView : public platform::Sprite {
 public:
  static constexpr int32_t COUNT_DOWN = 10;
  static constexpr int64_t TICK_MS = 1000;
  static constexpr const char* OK_LABEL = "确  定";

  WorldBossRankView();
  ~WorldBossRankView() override;
  void dispose() override;

  int32_t countDown() const { return count_; }
  const std::shared_ptr<platform::Button>& okButton() const { return ok_; }
  const std::shared_ptr<platform::List>& list() const { return list_; }
  const std::shared_ptr<MyLabel>& lastHitLine() const { return lastHit_; }
  const std::shared_ptr<MyLabel>& lastHitRewardLine() const { return lastHitReward_; }
  const std::shared_ptr<MyLabel>& ownRankLine() const { return ownRank_; }
  const std::shared_ptr<MyLabel>& ownRewardLine() const { return ownReward_; }
  // The mark-up last set on each line, in order (the label keeps only its rendered text).
  const std::array<std::string, 4>& lines() const { return lines_; }

 private:
  void updateList();
  void tick();
  void onOk(platform::Event&);
  void setLine(size_t i, const std::string& label, const std::string& value);

  std::shared_ptr<platform::Image> bg_;
  std::shared_ptr<platform::Button> ok_;
  std::shared_ptr<platform::List> list_;
  std::shared_ptr<MyLabel> lastHit_, lastHitReward_, ownRank_, ownReward_;
  std::array<std::string, 4> lines_;
  int32_t count_ = 0;
  bool bgRequested_ = false;
};

}  // namespace game
