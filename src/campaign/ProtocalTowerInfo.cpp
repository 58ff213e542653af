/*
 * Translates between the tower messages and the models. Senders write their fields in a fixed
 * order and pass the body to the connection; the readers registered by init() take a body apart in
 * the same strict way. The two readers that parse fields here finish reading before they touch a
 * model, so a short body leaves no half-applied state. Progress goes to TowerModel as two arrays
 * of equal layout, and a change in the free resets is also passed to the daily counters through
 * CampaignHooks.
 */
#include "campaign/ProtocalTowerInfo.h"

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleRewardPacker.h"
#include "campaign/BarrierModel.h"
#include "campaign/CampaignHooks.h"
#include "campaign/TowerModel.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "session/net/Connection.h"
#include "session/net/MsgKey.h"
#include "session/net/TextLimits.h"

namespace game {

namespace {

TowerModel& tower() { return ModenManager::getInstance().initTowerModel(); }

// Makes one string per byte, so "101" becomes "1", "0", "1". The position in the text becomes the
// index at which TowerModel::getPerfectList looks up a floor.
std::vector<std::string> characters(const std::string& text) {
  std::vector<std::string> out;
  out.reserve(text.size());
  for (char c : text) out.emplace_back(1, c);
  return out;
}

// Total (int16) and the eight layers (int8 each) of one tower.
std::vector<int32_t> readTower(Order& body) {
  // Fills indexes 0 to 8: the total, then layer n at index n. Room is reserved for 11 because the
  // caller appends the resets at 9 and the revives at 10.
  std::vector<int32_t> list;
  list.reserve(11);
  list.push_back(body.readShort());
  for (int layer = 1; layer <= TowerModel::TotalLayer; ++layer) list.push_back(body.readByte());
  return list;
}

}  // namespace

ProtocalTowerInfo& ProtocalTowerInfo::getInstance() { return platform::Singleton<ProtocalTowerInfo>::getInstance(); }

// The lambdas capture this, so the handler must outlive the map; the shared instance is the one
// installed.
void ProtocalTowerInfo::init(MsgMap& map) {
  map[MsgKey::MsgId_Battle_TowerInfo] = [this](Order& o) { BackBattleTowerInfo(o); };
  map[MsgKey::MsgId_Battle_SweepTowerFailed] = [this](Order& o) { BackSweepTowerFailed(o); };
  map[MsgKey::MsgId_Battle_UpdateSweepTowerInfo] = [this](Order& o) { BackUpdateSweepTowerInfo(o); };
}

// --- senders ----------------------------------------------------------------------------------------------

void ProtocalTowerInfo::BattleTower(int32_t barrierId) {
  Order body;
  body.writeInt(barrierId);
  body.writeInt(4);
  Connection::getInstance().sendOrder(MsgKey::MsgId_Battle_BattleTower, body);
}

void ProtocalTowerInfo::SweepTower(int32_t barrierId, int32_t autoSell, int32_t useMoney) {
  Order body;
  body.writeInt(barrierId);
  body.writeInt(4);
  body.writeInt(autoSell);
  body.writeInt(useMoney);
  Connection::getInstance().sendOrder(MsgKey::MsgId_Battle_SweepTower, body);
}

// The layer is written as an int but the type as a single byte, so the type must fit in one.
void ProtocalTowerInfo::resetLayer(int32_t layer, int32_t type) {
  Order body;
  body.writeInt(layer);
  body.writeByte(type);
  Connection::getInstance().sendOrder(MsgKey::MsgId_Battle_ResetTower, body);
}

void ProtocalTowerInfo::buyReviveTimes() {
  Connection::getInstance().sendOrder(MsgKey::MsgId_Battle_BuyReviveTimes, Order());
}

// --- handlers ---------------------------------------------------------------------------------------------

void ProtocalTowerInfo::BackBattleTowerInfo(Order& body) {
  // Everything is read into locals first: the second tower's fields come last, and an early end
  // there must not leave the first tower updated alone.
  std::vector<int32_t> trial, purgatory;
  std::string trialFlags, purgatoryFlags;
  int32_t resets = 0, revives = 0;
  try {
    trial = readTower(body);
    resets = body.readByte();
    revives = body.readByte();
    trialFlags = body.readUTF(TextLimits::ADDRESS);
    purgatory = readTower(body);
    purgatoryFlags = body.readUTF(TextLimits::ADDRESS);
  } catch (const platform::EofError&) {
    platform::log::warn("message 163: body of {} bytes ends inside a field; dropped, tower progress kept",
                        body.length());
    return;
  }
  auto& model = tower();
  // These land at indexes 9 and 10. TowerModel reads index 9 as the reset count, so the order of
  // the two appends matters.
  trial.push_back(resets);
  trial.push_back(revives);
  model.setMessageTower(trial);
  model.setPerfectList(characters(trialFlags));
  // The daily counters hear of the free resets only (two a day).
  if (resets <= 2 && resets != dailyResets_) {
    // The field starts at 0, so a first report of 0 is not passed on. Reports of 0, 2, 2, 3, 1
    // fire the hook twice, at the first 2 and at 1.
    dailyResets_ = resets;
    CampaignHooks::fire(CampaignHooks::instance().updateDailyCount);
  }
  // The message carries one pair of counts for both towers, so the same values complete the second
  // array.
  purgatory.push_back(resets);
  purgatory.push_back(revives);
  // Has to follow the storing of the first tower: this setter raises the update event, and the
  // event carries the first tower's array.
  model.setMessageTower_1(std::move(purgatory));
  model.setPerfectList_1(characters(purgatoryFlags));
}

void ProtocalTowerInfo::BackSweepTowerFailed(Order& body) {
  int32_t code = 0;
  int32_t cooldownMs = 0;
  try {
    code = body.readInt();
    // Only code -3 is followed by a second int; reading one for another code could run past the
    // end of the body.
    if (code == -3) cooldownMs = body.readInt();
  } catch (const platform::EofError&) {
    platform::log::warn("message 165: body of {} bytes ends inside a field; dropped", body.length());
    return;
  }
  // Set before the failure code, because storing the code announces it and listeners may then ask
  // for the cooldown.
  if (code == -3) ModenManager::getInstance().initBarrierModel().setCooldown(cooldownMs);
  tower().setFaillReason(code);
}

void ProtocalTowerInfo::BackUpdateSweepTowerInfo(Order& body) {
  auto record = std::make_shared<BattleRewardPacker>();
  if (!record->ReadData(body, false)) return;  // logged by the reader
  auto& model = tower();
  // Computed from the tower and layer selected when the message arrives: with 7 floors cleared
  // there, the record gets 8.
  record->recordId = model.getCurrenBarrier() + 1;  // the floor just swept: its progress report comes after
  model.sweepInfoList.push_back(std::move(record));
}

}  // namespace game
