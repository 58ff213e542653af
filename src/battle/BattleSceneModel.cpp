/*
 * Keeps the state of battle playback and answers questions about it from the held report. A new
 * report raises an event; playback then moves the action pointer through the report's records, and
 * getAttackTarget gathers what belongs to one skill. The wave counter lives outside the report,
 * because a campaign or tower fight spans several reports. Most queries accept that no report is
 * held and give a neutral answer.
 */
#include "battle/BattleSceneModel.h"

#include <algorithm>

#include "session/net/MsgKey.h"
#include "session/records/PlayerCtrl.h"
#include "shell/settings/CookiesManager.h"

namespace game {

namespace {
constexpr const char* kGameSpeed = "game_speed";
constexpr int32_t kFastestSpeed = 3;
}  // namespace

// Reads the saved level on each call, so a change made elsewhere is seen. A saved 0 gives 3 and a
// saved 2.7 gives 2; without a saved number the last known level stays. The real value is clamped
// before the cast, since casting a double outside the integer's range is undefined.
int32_t BattleSceneModel::getCurSpeedMultiple() {
  auto stored = CookiesManager::getInstance().getObject(kGameSpeed);
  if (stored && stored->isNumber()) {
    // As the top bar does: 0 or below is the fastest level, so no time is divided by 0.
    const int64_t level =
        stored->isInt() ? stored->asInt() : static_cast<int64_t>(std::clamp(stored->asReal(), -1.0, 1e9));
    speed_ = level <= 0 ? kFastestSpeed : static_cast<int32_t>(std::min<int64_t>(level, INT32_MAX));
  }
  return speed_;
}

void BattleSceneModel::setCurFrameMultiple(int32_t level) {
  CookiesManager::getInstance().saveItem(kGameSpeed, platform::Value(level));
  speed_ = level;
}

// The factor does not grow evenly with the level, and a level above 3 falls back to 1.
double BattleSceneModel::getCurScaleSpeedMultiple() {
  switch (getCurSpeedMultiple()) {
    case 1:
      return 1.3;
    case 2:
      return 2.3;
    case 3:
      return 7.3;
    default:
      return 1;
  }
}

// Gives the index within the side's own list: position 0 is at index 2 on the left, position 12 at
// index 1 on the right. A position in neither list gives -1.
int32_t BattleSceneModel::getKeyboardByPos(int32_t pos) {
  const auto& list = pos < LEFT_RIGHT_SPLIT ? LEFT_POS_ARR : RIGHT_POS_ARR;
  auto it = std::find(list.begin(), list.end(), pos);
  return it == list.end() ? -1 : static_cast<int32_t>(it - list.begin());
}

const std::shared_ptr<BattleReportInfo>& BattleSceneModel::battleReport() {
  if (!report_) report_ = std::make_shared<BattleReportInfo>();
  return report_;
}

void BattleSceneModel::setBattleReport(std::shared_ptr<BattleReportInfo> report) {
  // Stored before the event is raised, because the router's listener reads the report back from
  // the model.
  report_ = std::move(report);
  dispatchEventWith(UPDATE_REPORT_INFO, false, report_);
}

void BattleSceneModel::recoverBattleReport() {
  // The report event makes the router advance the wave by one, so one is taken off first and the
  // replay stays on its wave: 1 becomes 0, then 1 again. The floor of -1 lets the next step land
  // on wave 0.
  barrier_ = std::max(-1, barrier_ - 1);
  setBattleReport(reportBack_);
}

// The kind is derived from the stage id in the report head; an id not listed is an ordinary
// campaign stage. REPORT_TYPE_WAR and REPORT_TYPE_WORLDBOSSPVP have no id here, so this never
// returns them.
int32_t BattleSceneModel::reportType() const {
  if (!report_) return REPORT_TYPE_BARRIER;
  switch (report_->reportHead->barrierId) {
    case 9999:
      return REPORT_TYPE_PVP;
    case 9998:
      return REPORT_TYPE_TOWER;
    case 9995:
      return REPORT_TYPE_WORLDBOSS;
    case 9994:
      return REPORT_TYPE_RESFIGHT;
    case 9993:
      return REPORT_TYPE_BURNBOSS;
    case 8888:
      return REPORT_TYPE_LOOKARENA;
    case 8887:
      return REPORT_TYPE_LOOKWAR;
    case 9992:
      return REPORT_TYPE_QUALIFY;
    case 9991:
      return REPORT_TYPE_BFFIGHT;
    default:
      return REPORT_TYPE_BARRIER;
  }
}

bool BattleSceneModel::isFailed() const {
  return !report_ || report_->reportHead->result != BattleHeaderInfo::WINNER_ISLEFT;
}

// True only between waves: the left side won and another wave follows. Kinds without waves always
// give false.
bool BattleSceneModel::canRelayout() const {
  if (isBattleBarrierEnd()) return false;
  return report_ && report_->reportHead->result == BattleHeaderInfo::WINNER_ISLEFT;
}

std::string BattleSceneModel::getOtherName() const {
  if (!report_) return "";
  const auto& head = *report_->reportHead;
  // The player is recognised by name. When the attacker is someone else, or no player exists yet,
  // the attacker's name is returned.
  const bool mine = PlayerCtrl::exists() && head.attacker == PlayerCtrl::getInstance().playerData.Player_Name;
  return mine ? head.defender : head.attacker;
}

std::array<BattleSceneModel::CardInfoPtr, BattlePos::COUNT> BattleSceneModel::getCardList() const {
  if (!report_) return {};
  return report_->battleLayoutInfo->pBattleLayers;
}

BattleSceneModel::CardInfoPtr BattleSceneModel::getCardInfoByPos(int32_t pos) const {
  return report_ ? report_->battleLayoutInfo->at(pos) : nullptr;
}

bool BattleSceneModel::isDeath(int32_t pos) const { return report_ && report_->pBattleReportContent->isDeath(pos); }

void BattleSceneModel::setBattleSkillDes(std::shared_ptr<Card> myCaptain, std::shared_ptr<Card> myFriend,
                                         std::shared_ptr<Card> otherCaptain) {
  skillDes_ = {std::move(myCaptain), std::move(myFriend), std::move(otherCaptain)};
}

// Dead cards can be revived only after the last action of a won wave that is not the final one.
int32_t BattleSceneModel::getCardState() const {
  return isPlayActionEnd() && canRelayout() ? CARD_STATE_REVIVE : CARD_STATE_DEATH;
}

void BattleSceneModel::setCurPlayAction(int32_t n) {
  if (report_) report_->pBattleReportContent->curAction = n;
}

int32_t BattleSceneModel::getCurPlayAction() const { return report_ ? report_->pBattleReportContent->curAction : 0; }

void BattleSceneModel::setPlayActionEnd() {
  if (report_) report_->pBattleReportContent->curAction = static_cast<int32_t>(actions()->size());
}

void BattleSceneModel::nextPlaySkllAction() {
  if (!report_) return;
  auto& content = *report_->pBattleReportContent;
  const auto size = static_cast<int32_t>(content.actionPacker.size());
  // The search starts after the current record, so repeated calls go from skill to skill; a
  // pointer of -1 starts at record 0.
  int32_t p = std::max(content.curAction, -1) + 1;
  while (p < size && content.actionPacker.record(static_cast<size_t>(p)).Common_Type != MsgKey::BattleAction_Skill) ++p;
  // Without another skill the pointer stops at the list size, which isPlayActionEnd reads as
  // finished. This also pulls back a pointer set beyond the end: with 5 records, 9 becomes 5.
  content.curAction = std::min(p, size);
}

bool BattleSceneModel::isPlayActionEnd() const {
  const auto* list = actions();
  // Compared as signed numbers; as unsigned, a pointer of -1 would become huge and count as the
  // end.
  return !list || list->empty() || static_cast<int64_t>(list->size()) <= getCurPlayAction();
}

BattleSceneModel::ActionPtr BattleSceneModel::getActionInfo(int32_t i) const {
  const auto* list = actions();
  if (!list || i < 0 || static_cast<size_t>(i) >= list->size()) return nullptr;
  return (*list)[static_cast<size_t>(i)];
}

// Collects the records after i up to the next skill. With skills at 4 and 8, i = 4 gives records 5
// to 7. An index outside the list gives nullopt, while a skill with nothing after it gives an
// empty step.
std::optional<BattleSceneModel::AttackTarget> BattleSceneModel::getAttackTarget(int32_t i) const {
  const auto* list = actions();
  if (!list || i < 0 || static_cast<size_t>(i) >= list->size()) return std::nullopt;
  AttackTarget step;
  std::map<int32_t, ActionPtr> targets;
  for (size_t k = static_cast<size_t>(i) + 1; k < list->size(); ++k) {
    const ActionPtr a = (*list)[k];
    const int32_t type = a->Common_Type;
    if (type == MsgKey::BattleAction_Skill) break;
    // One record for each position: a later hit on the same position replaces the earlier one.
    // Damage flagged ACTION_DAMAGE_BOUT is no target, yet it still counts in the words and the
    // damage total below.
    if ((type == MsgKey::BattleAction_Dodge || type == MsgKey::BattleAction_Damage) &&
        a->Common_Flags != BattleActionInfo::ACTION_DAMAGE_BOUT)
      targets[a->Common_SrcPos()] = a;
    if (type == MsgKey::BattleAction_Dodge || type == MsgKey::BattleAction_Damage ||
        type == MsgKey::BattleAction_SuckHp || type == MsgKey::BattleAction_Revive)
      step.wordEffect[a->Common_SrcPos()].push_back(a);
    // Rebound is filed under Skill_DesPos, unlike the other effects, which use the source
    // position.
    if (type == MsgKey::BattleAction_Rebound) step.wordEffect[a->Skill_DesPos()].push_back(a);
    if (type == MsgKey::BattleAction_SuckHp) step.suckHp.push_back(a);
    if (type == MsgKey::BattleAction_Damage) step.dpsTotal += a->Common_Hp;
    step.action.push_back(a);
  }
  for (auto& [pos, a] : targets) step.target.push_back(a);  // by position, ascending
  return step;
}

// Judged by the record right after the skill: a hit point change of 120 is a cure, -120 or 0 is
// not. A skill at the end of the list gives false.
bool BattleSceneModel::getIsCureSkill(int32_t i) const {
  auto next = getActionInfo(i + 1);
  return next && next->Common_Hp > 0;
}

int32_t BattleSceneModel::getDropTypeByActionInfo(const BattleActionInfo* info) {
  if (!info) return Drop_Unknow;
  if (info->Common_Type == MsgKey::BattleAction_DropCard) return Drop_Card;
  if (info->Common_Type != MsgKey::BattleAction_DropItem) return Drop_Unknow;
  // The results are one above the record's item types, because 0 is already taken by Drop_Card.
  switch (info->DropItem_Type) {
    case 0:
      return Drop_Brand;
    case 1:
      return Drop_Suit;
    case 2:
      return Drop_Magic;
    case 3:
      return Drop_Fragment;
    default:
      return Drop_Unknow;
  }
}

void BattleSceneModel::resetCurBattleBarrier() {
  // Starts on wave 0 itself, so the next report moves on to wave 1; after dispose() the next
  // report is wave 0.
  barrier_ = BEGIN_BARRIER;
  dispatchEventWith(UPDATE_BARRIER, false, barrier_);
}

void BattleSceneModel::nextBattleBarrier() {
  // Stays at MAX_BARRIER however many reports follow, and the event is raised even when the wave
  // did not change.
  barrier_ = std::min(barrier_ + 1, MAX_BARRIER);
  dispatchEventWith(UPDATE_BARRIER, false, barrier_);
}

bool BattleSceneModel::isBattleBarrierEnd() const {
  const int32_t kind = reportType();
  if (kind != REPORT_TYPE_BARRIER && kind != REPORT_TYPE_TOWER) return true;
  return barrier_ >= MAX_BARRIER;
}

// Wave 2 starts where wave 1 ended: wave 1 moves from 0 to -1182, wave 2 from -1182 to -2363.
// Other waves do not move.
int32_t BattleSceneModel::getMoveSrcXByBarrier(int32_t wave) { return wave == 2 ? -1182 : 0; }
int32_t BattleSceneModel::getMoveDesXByBarrier(int32_t wave) { return wave == 1 ? -1182 : wave == 2 ? -2363 : 0; }

void BattleSceneModel::setCurBout(int32_t n) {
  bout_ = n;
  dispatchEventWith(UPDATE_BOUT, false, n);
}

void BattleSceneModel::resetBout() {
  setCurBout(1);
  resetGodFury();
}

void BattleSceneModel::resetGodFury() {
  // Starting fury comes from the goddess cards of the held report, so the report must be set
  // first. A side without such a card keeps its value.
  if (auto left = getCardInfoByPos(LEFT_GODDESS_INDEX)) leftGodFury = left->fury;
  if (auto right = getCardInfoByPos(RIGHT_GODDESS_INDEX)) rightGodFury = right->fury;
  dispatchEventWith(UPDATE_FURY);
}

// Adds delta to the side's fury and does not limit the result.
void BattleSceneModel::setGodFury(int32_t pos, int32_t delta) {
  if (pos == LEFT_GODDESS_INDEX) leftGodFury += delta;
  if (pos == RIGHT_GODDESS_INDEX) rightGodFury += delta;
  dispatchEventWith(UPDATE_FURY);
}

void BattleSceneModel::setIsPauseState(bool on) {
  pause_ = on;
  dispatchEventWith(PAUSE_STATE_CHANGE, false, on);
}

std::optional<Order> BattleSceneModel::popCacheReportMsg() {
  if (queue_.empty()) return std::nullopt;
  Order o = std::move(queue_.front());
  queue_.pop_front();
  return o;
}

// Changes no state here; the listeners of the event act on it.
void BattleSceneModel::setCardRevive(int32_t pos, int32_t hp) {
  dispatchEventWith(CARD_REVIVE, false, CardRevive{pos, hp});
}

// Counts the leading open stages. Passed rows count whatever their level; the first unpassed row
// above the player's level ends the count. For two passed rows, then unpassed rows of level 10 and
// 20, a level 15 player gets index 3 with news set. Null rows are not counted.
BattleSceneModel::BarrierSelect BattleSceneModel::getBarrierSelect(const std::vector<CsvRowPtr>& list) {
  BarrierSelect out;
  const int64_t level = PlayerCtrl::exists() ? PlayerCtrl::getInstance().playerData.Player_Level : 0;
  for (const auto& row : list) {
    if (!row) continue;
    const bool passed = row->getInt("Fuben_IsPass") != 0;
    if (!passed && row->getInt("Csv_Level") > level) break;
    if (!passed) out.news = true;
    ++out.index;
  }
  return out;
}

}  // namespace game
