/*
 * Holds the reported progress of both towers and derives layers, floors and floor ids from it.
 * Each progress array has the total at index 0, layers 1 to 8 at their own index, resets at 9 and
 * revives at 10. towerType selects the array and the chosen layer, while number supplies the
 * floors per layer, so the two must be changed together. Setters store first and then dispatch, so
 * a listener reads the new state.
 */
#include "campaign/TowerModel.h"

#include "battle/BattleRewardPacker.h"
#include "battle/BattleSceneModel.h"
#include "session/models/ModenManager.h"
#include "tables/info/RewardInfo.h"
#include "tables/managers/TowerManager.h"
#include "tables/text/KeyWord.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

int32_t TowerModel::at(const std::vector<int32_t>& list, int64_t index) {
  if (index < 0 || index >= static_cast<int64_t>(list.size())) return 0;
  return list[static_cast<size_t>(index)];
}

// A previous value of -1 means there was no earlier report, so the first one never counts as a
// reset. After that, a different non-zero count does: 1 to 2 gives true, 2 to 0 gives false.
bool TowerModel::raised(int32_t previous, const std::vector<int32_t>& list) {
  const int32_t now = at(list, 9);
  return previous != -1 && previous != now && now != 0;
}

void TowerModel::setMessageTower(std::vector<int32_t> list) {
  // The old count has to be taken before the array is replaced on the next line.
  prevReset_ = messageTower_.empty() ? -1 : at(messageTower_, 9);
  messageTower_ = std::move(list);
}

void TowerModel::setMessageTower_1(std::vector<int32_t> list) {
  prevReset1_ = messageTower1_.empty() ? -1 : at(messageTower1_, 9);
  messageTower1_ = std::move(list);
  dispatchEventWith(UPDATE_TOWER_MESSAGE, false, messageTower_);
}

void TowerModel::setSelectLevel(int32_t layer) {
  selectLevel_ = layer;
  dispatchEventWith(Tower_Layer_change);
}

void TowerModel::setSelectLevel_1(int32_t layer) {
  selectLevel1_ = layer;
  dispatchEventWith(Tower_Layer_change);
}

void TowerModel::setTotalReward(std::vector<TowerTotalReward> totals) {
  totalReward_ = std::move(totals);
  dispatchEventWith(TotalReward_change);
}

void TowerModel::setFaillReason(int32_t code) {
  faillReason_ = code;
  if (code == -4) MessageCtrl::getInstance().showMessage(STAMINA_TOAST);
  if (code != 1 && code != 3) dispatchEventWith(Back_faillReason);
}

void TowerModel::setNoticeData(std::vector<TowerNotice> list) {
  noticeData_ = std::move(list);
  dispatchEventWith(UPDATA_NOTICE, false, noticeData_);
}

int32_t TowerModel::getLevel() const {
  const int32_t perLayer = towerType == Tower_Dif ? NUMBER_1 : NUMBER;
  // Whole layers cleared plus one: a total of 120 at 50 floors a layer gives 120 / 50 + 1 = 3. A
  // full tower of 400 would give 9 and is held at 8.
  const int32_t reached = at(progress(), 0) / perLayer + 1;
  return reached >= TotalLayer + 1 ? TotalLayer : reached;
}

int32_t TowerModel::getNowLevel() const {
  // A chosen layer of 0 means none was picked, and the layer reached is used instead.
  const int32_t chosen = towerType == Tower_Dif ? selectLevel1_ : selectLevel_;
  return chosen != 0 ? chosen : getLevel();
}

int32_t TowerModel::getCurrenBarrier() const {
  const int32_t cleared = at(progress(), getNowLevel());
  // With 50 floors the divisor is 51, so a fully cleared layer stays 50 and does not wrap to 0.
  // The test keeps the divisor above zero.
  return number + 1 > 0 ? cleared % (number + 1) : 0;
}

int32_t TowerModel::getnextLevel() const {
  const int32_t layer = getNowLevel();
  // Floor ids run on across layers: in the second tower, layer 3 with 4 of 10 cleared gives 2 * 10
  // + 4 + 1 = 25, then 1025.
  const int32_t id = (layer - 1) * number + at(progress(), layer) + 1;
  return towerType == Tower_Dif ? 1000 + id : id;
}

int32_t TowerModel::getcurrenOpenBarrier() const {
  const int32_t layer = getNowLevel();
  const int32_t total = at(progress(), 0);
  // A total of 120 opens 120 - 100 = 20 floors in layer 3 and all 50 in layer 2.
  return total > layer * number ? number : total - (layer - 1) * number;
}

bool TowerModel::getPerfectList(int32_t index) const {
  const bool purgatory = towerType == Tower_Dif;
  const int32_t id = index + (getNowLevel() - 1) * number + (purgatory ? 1000 : 0);
  bool perfect = false;
  // The flag's place comes from the row's Csv_Id, not from the id used for the lookup; in the
  // first tower Csv_Id 108 reads flag 107. Without a row, without a flag list, or with a place
  // outside it, the floor is not perfect.
  if (const auto row = TowerManager::getInstance().getTowerInfoById(id)) {
    const int64_t flag = row->getInt("Csv_Id") - 1 - (purgatory ? 1030 : 0);
    const auto& flags = purgatory ? perfectList1_ : perfectList_;
    perfect =
        flags && flag >= 0 && flag < static_cast<int64_t>(flags->size()) && (*flags)[static_cast<size_t>(flag)] == "1";
  }
  // Written on every call, false included, so the shared value reflects the last floor asked
  // about.
  RewardInfo::isPerfect = perfect;
  return perfect;
}

TowerInfoDes TowerModel::getTowerInfoDes() const {
  const bool failed = ModenManager::getInstance().initBattleSceneModel().isFailed();
  int32_t layer = getNowLevel();
  int32_t floor = getCurrenBarrier();
  // After a loss with 7 cleared the floor is 8; after a win the count already includes the floor
  // fought, so it stands.
  if (failed) floor += 1;  // the floor fought is the one after those cleared
  // With layer 4 current and 0 cleared after a win, the texts name floor 50 of layer 3.
  if (floor == 0) {        // the fight cleared the last floor of the layer below
    floor = number;
    layer -= 1;
  }
  TowerInfoDes des;
  des.layer = (number == NUMBER ? lan(1631) : std::string("炼狱之塔")) + lan(1633, layer);
  des.level = lan(1474, floor);
  return des;
}

}  // namespace game
