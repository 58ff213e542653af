/*
 * Declares a battlefield screen as one module view that shares ownership of its widgets and keeps
 * a few plain counters beside them. Platform events enter through the private handlers, while the
 * tick methods take no argument, so whatever they count has to live outside the call. The model is
 * reached through a static function and is not held as a member. The public getters expose the
 * private parts for inspection without handing out a way to replace them.
 */
#pragma once
#include <cstdint>
#include <memory>

#include "platform/controls/Button.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "shell/modulebase/BaseModuleView.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// Forward declarations are enough here because these types appear only inside shared_ptr. Code
// that calls a method through one of the getters has to include that class's own header.
class CardHp;
class WorldBossCampBar;
class WorldBossHpBar;
class WorldBossModel;
class WorldBossPkNoticeView;
class WorldBossPlayerSelectView;
class WorldBossPlayerView;
class WorldBossRankView;
class WorldBossRecordView;
class WorldBossSkillItem;

// The battlefield ("WORLDBOSS"): the boss of the player's scene, the camps' race, the countdowns, relives,
// inspires, the enemy heads, notices and ranking, and after the rewards the result board. Built anew after
// every fight: 581 when built, 582 when left.
class WorldBossView : public BaseModuleView {
 public:
  // The tick is 64 bits wide and the constants below are 32, so a product of both is computed in
  // 64 bits: EVENT_SECONDS * TICK_MS = 1,800,000.
  static constexpr int64_t TICK_MS = 1000;
  static constexpr int32_t EVENT_SECONDS = 1800;
  static constexpr int32_t START_WINDOW = 60;
  static constexpr int32_t DIAMOND_INSPIRE = 30;

  WorldBossView();
  ~WorldBossView() override;

  void configUI() override;
  void dispose() override;

  // Clears the model's mark and shows the board when hidden, hides it when shown.
  void toggleWorldBossRankView();
  void updateReliveTime(platform::Event& event);
  // The clip of a boss id, "" for an id without one.
  static const char* clipOf(int32_t bossId);

  // --- what tests look at ---------------------------------------------------------------------------------
  int32_t shownScene() const { return scene_; }
  // These getters return a reference to the member itself, not a copy: it shows a later
  // replacement and dangles once the view is destroyed. Copy the shared_ptr to keep a part longer.
  const std::shared_ptr<platform::Sprite>& sceneLayer() const { return layer_; }
  const platform::MovieClipPtr& figure() const { return figure_; }
  const std::shared_ptr<CardHp>& bossHp() const { return hpGauge_; }
  const std::shared_ptr<MyLabel>& bossHpText() const { return hpText_; }
  const std::shared_ptr<WorldBossCampBar>& campBar() const { return campBar_; }
  const std::shared_ptr<WorldBossHpBar>& hpBar() const { return hpBar_; }
  const std::shared_ptr<WorldBossPlayerView>& heads() const { return heads_; }
  const std::shared_ptr<WorldBossPkNoticeView>& notices() const { return notices_; }
  const std::shared_ptr<WorldBossRecordView>& record() const { return record_; }
  const std::shared_ptr<WorldBossPlayerSelectView>& options() const { return options_; }
  const std::shared_ptr<platform::Button>& reliveButton() const { return relive_; }
  const std::shared_ptr<MyLabel>& reliveLabel() const { return reliveLabel_; }
  const std::shared_ptr<MyLabel>& timeLeftLabel() const { return leftLabel_; }
  const std::shared_ptr<MyLabel>& startLabel() const { return startLabel_; }
  const std::shared_ptr<MyLabel>& leftCampLabel() const { return campLeft_; }
  const std::shared_ptr<MyLabel>& rightCampLabel() const { return campRight_; }
  const std::shared_ptr<MyLabel>& inspireText() const { return inspireText_; }
  const std::shared_ptr<WorldBossSkillItem>& goldInspire() const { return gold_; }
  const std::shared_ptr<WorldBossSkillItem>& diamondInspire() const { return diamond_; }
  const std::shared_ptr<WorldBossRankView>& board() const { return board_; }
  bool boardShown() const;
  bool greyed() const;
  bool startCounting() const;
  bool leftCounting() const;
  bool reliveCounting() const;

 private:
  static WorldBossModel& model();
  void onScene(platform::Event&);
  void onSelfBoss(platform::Event&);
  void onBossHp(platform::Event&);
  void onCampCount(platform::Event&);
  void onTimes(platform::Event&);
  void onInspires(platform::Event&);
  void onFigureTouch(platform::Event&);
  void startTick();
  void leftTick();
  void reliveTick();
  void stopRelive();
  void setGrey(bool on);
  void replaceFigure(int32_t bossId);
  void buyWithDiamonds();
  void listen(bool on);

  std::shared_ptr<platform::Sprite> layer_, top_;
  platform::MovieClipPtr figure_;
  std::shared_ptr<CardHp> hpGauge_;
  std::shared_ptr<MyLabel> hpText_, reliveLabel_, leftLabel_, startLabel_, campLeft_, campRight_, inspireText_;
  std::shared_ptr<WorldBossCampBar> campBar_;
  std::shared_ptr<WorldBossHpBar> hpBar_;
  std::shared_ptr<WorldBossPlayerView> heads_;
  std::shared_ptr<WorldBossPkNoticeView> notices_;
  std::shared_ptr<WorldBossRecordView> record_;
  std::shared_ptr<WorldBossPlayerSelectView> options_;
  std::shared_ptr<platform::Button> relive_;
  std::shared_ptr<WorldBossSkillItem> gold_, diamond_;
  std::shared_ptr<WorldBossRankView> board_;
  // Unsigned and starting at 1, unlike the signed fields below, which start at 0. Comparing it
  // directly with an int32_t converts the signed side, so -1 would count as 4294967295.
  uint32_t camp_ = 1;
  int32_t scene_ = 0;
  int32_t firstBoss_ = 0;
  int32_t reliveLeft_ = 0;
  int32_t startCounter_ = 0;
  int32_t secondsLeft_ = 0;
  bool built_ = false;
  bool listening_ = false;
  // Each view makes its own flag. A callback that holds it weakly can find out whether the view
  // still exists without touching the view's memory.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
