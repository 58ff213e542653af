/*
 * Declares the state that the router, the kind controllers and the screens share during a fight.
 * The router puts in a report, playback moves the action pointer through its records, and changes
 * of report, wave, bout, fury and pause are announced by events. The report's parts are reached
 * through report_, so a new report replaces cards, actions and pointer together, while wave, speed
 * and queue live on.
 */
#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/report/BattlePos.h"
#include "battle/report/BattleReportInfo.h"
#include "platform/core/EventDispatcher.h"
#include "session/models/IModenDispose.h"
#include "session/net/Order.h"
#include "tables/csv/CsvRow.h"

namespace game {

// The one state object of battle playback: the report being played and its replay copy, the action pointer,
// waves, bout and fury, the flags and queue of the router, the speed level, and the campaign screen's
// selections kept between its visits. Events are raised on the model.
class BattleSceneModel : public platform::EventDispatcher, public IModenDispose {
 public:
  using ActionPtr = BattleActionPacker::ActionPtr;
  using CardInfoPtr = BattleLayoutInfo::CardInfoPtr;

  // Keys of the router's controller table, so a new kind needs a value here, a registered
  // controller and, if its reports are to be recognised, a stage id in reportType().
  static constexpr int32_t REPORT_TYPE_BARRIER = 0;
  static constexpr int32_t REPORT_TYPE_PVP = 1;
  static constexpr int32_t REPORT_TYPE_TOWER = 2;
  static constexpr int32_t REPORT_TYPE_WORLDBOSS = 3;
  static constexpr int32_t REPORT_TYPE_RESFIGHT = 4;
  static constexpr int32_t REPORT_TYPE_BURNBOSS = 5;
  static constexpr int32_t REPORT_TYPE_LOOKARENA = 6;
  static constexpr int32_t REPORT_TYPE_LOOKWAR = 7;
  static constexpr int32_t REPORT_TYPE_WAR = 8;
  static constexpr int32_t REPORT_TYPE_WORLDBOSSPVP = 9;
  static constexpr int32_t REPORT_TYPE_QUALIFY = 10;
  static constexpr int32_t REPORT_TYPE_BFFIGHT = 11;

  // Results of getDropTypeByActionInfo; -1 also covers a null record and records that drop
  // nothing.
  static constexpr int32_t Drop_Unknow = -1;
  static constexpr int32_t Drop_Card = 0;
  static constexpr int32_t Drop_Brand = 1;
  static constexpr int32_t Drop_Suit = 2;
  static constexpr int32_t Drop_Magic = 3;
  static constexpr int32_t Drop_Fragment = 4;

  static constexpr int32_t CARD_STATE_DEATH = 0;
  static constexpr int32_t CARD_STATE_REVIVE = 1;
  static constexpr int32_t BEGIN_BARRIER = 0;
  // Waves run from 0 to 2, so a full campaign or tower fight has three.
  static constexpr int32_t MAX_BARRIER = 2;
  static constexpr int32_t FUBEN_BOUT = 0;
  static constexpr int32_t TOWER_BOUT = 1;
  static constexpr int32_t PVP_BOUT = 2;

  static constexpr int32_t LEFT_RIGHT_SPLIT = BattlePos::LEFT_RIGHT_SPLIT;
  static constexpr int32_t LEFT_GODDESS_INDEX = BattlePos::LEFT_GODDESS_INDEX;
  static constexpr int32_t RIGHT_GODDESS_INDEX = BattlePos::RIGHT_GODDESS_INDEX;
  // The order of a side's nine positions is the keyboard index of getKeyboardByPos, so reordering
  // either list changes what that index means.
  static constexpr std::array<int32_t, 9> LEFT_POS_ARR = {6, 3, 0, 7, 4, 1, 8, 5, 2};
  static constexpr std::array<int32_t, 9> RIGHT_POS_ARR = {9, 12, 15, 10, 13, 16, 11, 14, 17};

  // The notes give the data sent with each event; a listener must read it as exactly that type.
  static constexpr const char* UPDATE_REPORT_INFO = "update_report_info";  // the report
  static constexpr const char* UPDATE_BARRIER = "update_barrier";          // int32_t wave
  static constexpr const char* UPDATE_BOUT = "update_bout";                // int32_t bout
  static constexpr const char* UPDATE_FURY = "update_fury";                // none
  static constexpr const char* PAUSE_STATE_CHANGE = "pause_state_change";  // bool
  static constexpr const char* CARD_REVIVE = "card_revive";                // CardRevive

  struct CardRevive {
    int32_t pos = 0;
    int32_t hp = 0;
  };
  // The cards whose captain skills the top bars name; each may be null.
  struct SkillDes {
    // Kept apart from the report because the router sets them just before it puts the report in.
    std::shared_ptr<Card> myCC;
    std::shared_ptr<Card> myFC;
    std::shared_ptr<Card> otherCC;
  };
  // The records of one skill step.
  struct AttackTarget {
    // At most one dodge or damage record for each position, ordered by position.
    std::vector<ActionPtr> target;
    // Each record of the step in list order, also those that appear in the other fields.
    std::vector<ActionPtr> action;
    std::vector<ActionPtr> suckHp;
    // Keyed by the position where the words appear; one position may have several records.
    std::map<int32_t, std::vector<ActionPtr>> wordEffect;
    // Sum of the signed hit point changes of the damage records.
    int32_t dpsTotal = 0;
  };
  struct BarrierSelect {
    // The number of open rows, so one past the index of the last open row when the list has no
    // null rows.
    int32_t index = 0;
    // Set when an open stage has not been passed yet.
    bool news = false;
  };
  struct FbIndex {
    int32_t fb1 = 0, fb2 = 0, fb3 = 0;
    int32_t index1 = -3, index2 = -3, index3 = -3;
  };

  // Speed.
  int32_t getCurSpeedMultiple();
  void setCurFrameMultiple(int32_t level);
  double getCurScaleSpeedMultiple();
  // Milliseconds for one frame: 50 fps gives 20. Zero or a negative rate means 30 fps, about 33.3,
  // which also avoids dividing by 0.
  static double getNormalFrameTime(double fps = 0) { return fps > 0 ? 1000.0 / fps : 1000.0 / 30; }

  // Positions.
  static int32_t swapLeftRight(int32_t needSwap, int32_t pos) { return BattlePos::swapLeftRight(needSwap, pos); }
  static int32_t getKeyboardByPos(int32_t pos);
  static const std::array<int32_t, 9>& getPosArrayByIsLeft(bool isLeft) {
    return isLeft ? LEFT_POS_ARR : RIGHT_POS_ARR;
  }

  // Report. The getter makes an empty report when none is held.
  const std::shared_ptr<BattleReportInfo>& battleReport();
  // Ask this before battleReport(), whose getter makes an empty report and so turns the answer to
  // true.
  bool hasReport() const { return report_ != nullptr; }
  void setBattleReport(std::shared_ptr<BattleReportInfo> report);
  const std::shared_ptr<BattleReportInfo>& battleReportBack() const { return reportBack_; }
  // Raises no event, unlike setBattleReport, so storing the replay copy does not start playback.
  void setBattleReportBack(std::shared_ptr<BattleReportInfo> report) { reportBack_ = std::move(report); }
  void recoverBattleReport();
  CsvRowPtr barrierInfo() const { return report_ ? report_->barrierInfo : nullptr; }
  // 0 without a report, which cannot be told from a real 0 in the report head.
  int32_t curFormationType() const { return report_ ? report_->reportHead->type : 0; }
  int32_t reportType() const;
  bool isFailed() const;
  int32_t getResultLevel() const { return report_ ? report_->reportHead->resultLevel : 0; }
  bool canRelayout() const;
  std::string getOtherName() const;
  std::array<CardInfoPtr, BattlePos::COUNT> getCardList() const;
  CardInfoPtr getCardInfoByPos(int32_t pos) const;
  bool isDeath(int32_t pos) const;
  void setBattleSkillDes(std::shared_ptr<Card> myCaptain, std::shared_ptr<Card> myFriend,
                         std::shared_ptr<Card> otherCaptain);
  const SkillDes& getBattleSkillDes() const { return skillDes_; }
  int32_t getCardState() const;

  // Action pointer and steps.
  void setCurPlayAction(int32_t n);
  int32_t getCurPlayAction() const;
  void setPlayActionEnd();
  void nextPlaySkllAction();
  bool isPlayActionEnd() const;
  ActionPtr getActionInfo(int32_t i) const;
  // Null once the pointer has reached the end, and for a negative pointer.
  ActionPtr getCurActionInfo() const { return getActionInfo(getCurPlayAction()); }
  std::optional<AttackTarget> getAttackTarget(int32_t i) const;
  bool getIsCureSkill(int32_t i) const;
  static int32_t getDropTypeByActionInfo(const BattleActionInfo* info);

  // Waves.
  void resetCurBattleBarrier();
  void nextBattleBarrier();
  // -1 until the first report arrives or the waves are reset.
  int32_t getCurBattleBarrier() const { return barrier_; }
  bool isBattleBarrierEnd() const;
  static int32_t getMoveSrcXByBarrier(int32_t wave);
  static int32_t getMoveDesXByBarrier(int32_t wave);

  // Bout and fury.
  void setCurBout(int32_t n);
  int32_t getCurBout() const { return bout_; }
  void resetBout();
  void resetGodFury();
  void setGodFury(int32_t pos, int32_t delta);
  int32_t leftGodFury = 0;
  int32_t rightGodFury = 0;

  // Flags and queue.
  bool isPauseState() const { return pause_; }
  void setIsPauseState(bool on);
  // A plain flag without an event, so whoever waits for it has to check it.
  bool cardBackFinished = true;
  void addRequestReportState() { requested_ = true; }
  void removeRequestReportState() { requested_ = false; }
  bool getRequestReportState() const { return requested_; }
  // First in, first out: the router reads the queued reports in the order they arrived.
  void cacheReportMsg(Order order) { queue_.push_back(std::move(order)); }
  bool hasCacheReport() const { return !queue_.empty(); }
  std::optional<Order> popCacheReportMsg();
  void setCardRevive(int32_t pos, int32_t hp);

  // The campaign screen's selections.
  int32_t FuBenTabIndex = 0;
  int32_t itemIndex = -3;
  FbIndex fbIndex;
  static BarrierSelect getBarrierSelect(const std::vector<CsvRowPtr>& list);

  // Only the wave goes back, so that the next report starts at wave 0. Report, queue, speed and
  // selections are kept.
  void dispose() override { barrier_ = -1; }

 private:
  // Points into the held report, so the pointer must not be kept across a change of report.
  const BattleActionList* actions() const { return report_ ? &report_->pBattleReportContent->actionPacker : nullptr; }

  std::shared_ptr<BattleReportInfo> report_;
  std::shared_ptr<BattleReportInfo> reportBack_;
  SkillDes skillDes_;
  std::deque<Order> queue_;
  int32_t barrier_ = -1;
  int32_t bout_ = 0;
  // Used until a level is saved or set.
  int32_t speed_ = 2;
  bool pause_ = false;
  bool requested_ = false;
};

}  // namespace game
