#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>

#include "battle/BattleSceneCtrl.h"
#include "shell/modulebase/AModuleCtrl.h"

namespace game {

class ActionMananger;
class BattleSceneModel;
class IActiveObject;
class IBattleSceneView;
class ProtocalBattleReport;
class SkillManager;

// The playback of one report for a battle kind: opens or reuses the kind's battle screen, runs the opening
// (formations, entrance, banner), walks the action stream step by step with a gap by speed level, waits at
// the end for the enemy's deaths, shakes the screen on critical hits and completes the fight once. The kind
// controllers override the hooks they change.
class BattleSceneCtrlBase : public AModuleCtrl, public IBattleKindCtrl {
 public:
  // Ms between two steps at speed level 1; the gap is NEXT_ACTION_DELAY / level.
  static constexpr double NEXT_ACTION_DELAY = 200;
  static constexpr const char* SHUT_SHAKE = "shut_shake";

  BattleSceneCtrlBase();
  ~BattleSceneCtrlBase() override;

  void init();
  void handlerReport() override;
  void moduleViewInitSucceed() override;
  virtual void handlerReportCallback();
  virtual void startPrepare();
  void requestReport(const std::any& param) override;
  // Completion, once per report: the flag cleared, requestComplete, every effect stopped without callbacks,
  // buff icons removed, final deaths shown, figures locked after a loss; then the kind's part.
  void handlerComplete();
  virtual void requestComplete();
  virtual void startBattle();
  virtual void requestNextReport();
  void replayReport();
  void jumpReport();
  void dispose() override;
  void shakeScene();
  // Read from the settings store at each call; a stored value replaces the in-memory flag.
  bool shutShakeScreen();
  void setShutShakeScreen(bool value) { shutShakeScreen_ = value; }
  void playNextSkillAction(bool needDelay = true);
  void addDrop(int32_t type);
  IActiveObject* getCardObjByPos(int32_t pos) const;
  IActiveObject* getCenterObj(int32_t pos, bool isSelf) const;

  // The bound screen when it is a battle screen, else null.
  IBattleSceneView* battleView() const;
  // This report has completed (nothing steps until the next one starts).
  bool completed() const { return completed_; }
  bool isShaking() const { return shaking_; }
  // Between two waves with the next-wave control shown (until the next report starts).
  bool resting() const { return resting_; }

 protected:
  // What the kind does after the base completion; nothing in the base.
  virtual void handlerCompleteKind() {}
  // fn, made safe to call after this controller has gone; unless forAnyReport, it also does nothing once
  // another report has started (an entrance or banner of a report replaced meanwhile).
  std::function<void()> guarded(std::function<void()> fn, bool forAnyReport = false);
  // The kinds' openings: the wave banner (wave index + 1, at most 3) or the ready banner, then startBattle.
  void playPVEWord();
  void playPVPWord();
  // The bosses' opening: formations built, controls hidden, figures locked, the ready banner, no entrance.
  void openWithoutEntrance();
  // The campaign's and the tower's end of a won wave: the enemy leaves, then the next wave is asked for at
  // once or after a rest (the rest option; with auto-fight the campaign does not rest).
  void waveDecision(bool autoFight);
  // The result screen without loot, closing after 2 s.
  void openRewardWnd();

  BattleSceneModel& _sceneModel;
  ProtocalBattleReport& _protocalBattle;
  ActionMananger& _parseInfo;
  SkillManager& _skillMgr;
  BattleSceneCtrl& battleCtrl;

 private:
  // Stops playing without completing: no more steps, callbacks of the report dropped.
  void halt();
  void subscribeCheck();
  void unsubscribeCheck();
  void onFrame(platform::Event& e);
  void runCurrent();

  double startTime_ = 0;
  bool shaking_ = false;
  bool shutShakeScreen_ = false;
  bool completed_ = false;
  uint64_t report_ = 0;  // raised by every report that starts
  bool resting_ = false;
  // Where the frame check listens: the display tree's stage, or the runtime's frame when there is none.
  std::weak_ptr<platform::DisplayObject> checkStage_;
  bool onRuntime_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
