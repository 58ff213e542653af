/*
 * Plays the tower messages of a role: fighting a floor wave by wave, sweeping, resetting a layer
 * and buying revives. A fight request is turned into a floor by locate, checked by isNext and then
 * run on the session's WaveFight, one wave a request. The finish handler set by sendWave books the
 * win through countFloor, which sweeps use too. Progress lives in the role's tower arrays, so
 * handlers change the role, store it and answer with the new tower info. Monster groups and prices
 * come from tables read at the first message in the game.
 */
#include "devserver/TowerFight.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <iterator>

#include "devserver/CampaignWorld.h"
#include "devserver/FightBuilder.h"
#include "devserver/GameSession.h"
#include "platform/core/ByteArray.h"
#include "session/net/MsgKey.h"
#include "session/records/Attr.h"
#include "tables/csv/CsvManager.h"
#include "tables/csv/CsvValue.h"

namespace devserver {

using game::Attr;
using game::MsgKey;
using peer::Body;

namespace {

// Slot 0 of the array holds the highest floor reached, counted through all layers; slots 1 to 8
// hold the last floor won in each layer.
std::array<int32_t, 9>& towerOf(Role& role, int32_t tower) {
  return tower == 0 ? role.trialTower : role.purgatoryTower;
}
const std::array<int32_t, 9>& towerOf(const Role& role, int32_t tower) {
  return tower == 0 ? role.trialTower : role.purgatoryTower;
}

// The flags string with floor index `at` (from 0) set to "1".
void markPerfect(std::string& flags, int32_t at) {
  if (at < 0) return;
  // Missing places before the floor are filled with '0', so index 3 on an empty string gives
  // "0001".
  if (static_cast<int32_t>(flags.size()) <= at) flags.resize(static_cast<size_t>(at) + 1, '0');
  flags[static_cast<size_t>(at)] = '1';
}

// The loot of a floor: experience and gold by layer and floor, four reward boxes (box 0 the one received),
// one item.
FightBuilder::Loot lootOf(const TowerFight::Floor& f) {
  FightBuilder::Loot l;
  l.exp = 20 * f.layer;
  l.gold = 100 + 10 * f.floor;
  // The start row stays within 1 to 7, so the fourth box is at most row 10: floor 7 gives rows 7
  // to 10, and floor 8 starts again at 1.
  const int32_t first = 1 + (f.floor - 1) % 7;  // the dev box tables have rows 1 to 10
  for (int32_t i = 0; i < 4; ++i) l.boxes[i] = first + i;
  l.lines.push_back({1, 1, 22001});
  return l;
}

// A swept floor's record (166): the loot without a countdown.
Bytes sweepRecord(const FightBuilder::Loot& l) {
  Body b;
  b.i32(l.exp).i32(l.gold);
  for (int32_t box : l.boxes) b.i32(box);
  for (const auto& line : l.lines) b.i16(line.type).i16(line.num).i32(line.id);
  return b.bytes();
}

// Counts a won floor of the role; perfect floors are marked.
void countFloor(Role& role, const TowerFight::Floor& f, bool perfect) {
  auto& t = towerOf(role, f.tower);
  t[static_cast<size_t>(f.layer)] = f.floor;
  const int32_t perLayer = f.tower == 0 ? TowerFight::kFloors : TowerFight::kFloors1;
  // The floor counted through the layers: trial layer 2, floor 5 is 50 + 5 = 55. The maximum below
  // keeps slot 0 from falling when a reset layer is played again.
  const int32_t reached = (f.layer - 1) * perLayer + f.floor;
  t[0] = std::max(t[0], reached);
  if (perfect) {
    // The purgatory's first playable floor is layer 4, floor 1, which counts as 31. Taking off 30
    // more puts it at index 0 of its own flags.
    if (f.tower == 0)
      markPerfect(role.trialFlags, (f.layer - 1) * perLayer + f.floor - 1);
    else
      markPerfect(role.purgatoryFlags, (f.layer - 1) * perLayer + f.floor - 1 - 30);
  }
}

}  // namespace

// Ids above 1000 belong to the purgatory with 10 floors a layer, the others to the trial tower
// with 50. Id 120 is trial layer 3, floor 20; id 1035 is purgatory layer 4, floor 5. Id 1000
// itself is still read as a trial floor and falls outside its 400.
std::optional<TowerFight::Floor> TowerFight::locate(int32_t floorId) {
  Floor f;
  int32_t index = floorId;
  int32_t perLayer = kFloors;
  if (floorId > kPurgatoryFirst) {
    f.tower = 1;
    index = floorId - kPurgatoryFirst;
    perLayer = kFloors1;
  }
  if (index < 1 || index > 8 * perLayer) return std::nullopt;
  f.layer = (index - 1) / perLayer + 1;
  f.floor = (index - 1) % perLayer + 1;
  if (f.tower == 1 && f.layer < 4) return std::nullopt;  // the purgatory starts at its fourth layer
  return f;
}

// Trial layer 2 opens once slot 0 holds at least 50. A layer won to its end has no next floor,
// since locate never yields floor 51, until a reset sets its slot back to 0.
bool TowerFight::isNext(const Role& role, const Floor& f) {
  const auto& t = towerOf(role, f.tower);
  const int32_t perLayer = f.tower == 0 ? kFloors : kFloors1;
  return t[0] >= (f.layer - 1) * perLayer && t[static_cast<size_t>(f.layer)] + 1 == f.floor;
}

void TowerFight::loadTables(GameSession& session) {
  if (loaded_) return;
  // Set before the archive is read, so a missing archive is noted once and not tried again at each
  // message.
  loaded_ = true;
  std::ifstream in(session.pack().root / "res/csv/csv_config.zip", std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.empty()) {
    session.note("tower: no table archive; floors fight the fodder cards");
    return;
  }
  platform::ByteArray archive(std::move(bytes));
  game::CsvManager tables;
  tables.configData(archive);
  if (const auto* rows = tables.towerCsv().csvList())
    for (uint32_t id : rows->keys()) {
      auto row = tables.towerCsv().getRecord(id);
      if (!row) continue;
      // One wave a monster group, in order; a floor without groups fights the fodder cards.
      std::vector<std::vector<int32_t>> waves;
      for (const char* column : {"Csv_MonsterGroup1", "Csv_MonsterGroup2", "Csv_MonsterGroup3"}) {
        std::vector<int32_t> ids;
        for (const auto& part : game::csv::splitPipe(row->getString(column))) {
          // Zero entries are skipped and a group is cut at nine cards, the number of ids one wave
          // takes.
          const int32_t card = game::csv::toInt32(game::csv::textToNumber(part));
          if (card != 0 && ids.size() < 9) ids.push_back(card);
        }
        // An empty group leaves no gap: with groups 1 and 3 filled, the floor has two waves.
        if (!ids.empty()) waves.push_back(std::move(ids));
      }
      monsters_[static_cast<int32_t>(id)] = std::move(waves);
    }
  if (const auto* rows = tables.coefCsv().csvList())
    for (const auto& name : rows->textKeys())
      if (auto row = tables.coefCsv().getRecord(name)) prices_[name] = row->getInt32("Csv_Param1");
}

std::vector<Message> TowerFight::onMessage(GameSession& session, int32_t id, const Bytes& body, int32_t now) {
  if (!session.inGame()) {
    session.note("tower message " + std::to_string(id) + " outside the game; dropped");
    return {};
  }
  loadTables(session);
  switch (id) {
    case MsgKey::MsgId_Battle_BattleTower:
      return fight(session, body);
    case MsgKey::MsgId_Battle_SweepTower:
      return sweep(session, body, now);
    case MsgKey::MsgId_Battle_ResetTower:
      return reset(session, body);
    case MsgKey::MsgId_Battle_BuyReviveTimes:
      return buyRevive(session);
    default:
      return {};
  }
}

std::vector<Message> TowerFight::fight(GameSession& session, const Bytes& body) {
  BodyReader r(body);
  int32_t floorId = 0, four = 0;
  auto role = session.role();
  if (!role) return {};
  if (!r.i32(floorId) || !r.i32(four)) return {session.refuseFight("message 161 without its floor")};
  WaveFight& waves = session.waves();
  // Within a running fight of the floor a 161 asks for its next wave.
  if (waves.runs(floorId)) {
    if (!waves.resting())
      return {session.refuseFight("message 161 for floor " + std::to_string(floorId) + " while a wave plays")};
    return sendWave(session, *role, *locate(floorId));
  }
  // The running fight is given up before the new floor is checked, so a request that is then
  // refused ends it as well.
  if (waves.running()) session.note("an earlier fight is given up");
  waves.end();
  const auto floor = locate(floorId);
  if (!floor || !isNext(*role, *floor))
    return {session.refuseFight("message 161 for floor " + std::to_string(floorId) +
                                ", not the next one of a reached layer")};
  waves.begin(floorId);
  return sendWave(session, *role, *floor);
}

std::vector<Message> TowerFight::sendWave(GameSession& session, const Role& role, const Floor& f) {
  WaveFight& waves = session.waves();
  const int32_t perLayer = f.tower == 0 ? kFloors : kFloors1;
  // The reverse of locate: purgatory layer 4, floor 5 gives 1000 + 30 + 5 = 1035, the key of its
  // monster row.
  const int32_t floorId = (f.tower == 0 ? 0 : kPurgatoryFirst) + (f.layer - 1) * perLayer + f.floor;
  const auto it = monsters_.find(floorId);
  const std::vector<std::vector<int32_t>> fodder(
      3, std::vector<int32_t>(std::begin(PackData::kFodderCards), std::end(PackData::kFodderCards)));
  const auto& groups = it != monsters_.end() && !it->second.empty() ? it->second : fodder;
  WaveFight::Wave w;
  w.kind = 2;
  // The waves sent so far are the index of the next group. With three groups the indices are 0, 1
  // and 2, and the wave at 2 is marked last; the minimum keeps the index inside the list.
  w.enemies = groups[std::min(waves.sent(), groups.size() - 1)];
  w.last = waves.sent() + 1 >= groups.size();
  w.loot = lootOf(f);
  std::string problem;
  auto report = waves.wave(role, session.pack(), w, problem);
  // Ending the fight here lets the next request for this floor begin again at the first wave.
  if (!report) {
    waves.end();
    return {session.refuseFight("tower floor " + std::to_string(floorId) + " not fought: " + problem)};
  }
  // Each 162 ends a wave; the one after the last wave (or a lost one) brings the progress and the loot.
  session.answerFinishWith([f](GameSession& s) -> std::vector<Message> {
    WaveFight& fight = s.waves();
    // finished() also marks the wave as played, so it must run after every wave, even when the
    // answer is empty because more waves follow.
    if (!fight.finished()) return {};
    // The result, the loss and the loot are read after end(), so end() has to leave them in place.
    fight.end();
    // The role is fetched anew, because the one sendWave was given may be out of date by the time
    // the last wave finishes.
    auto now = s.role();
    if (!now) return {};
    if (!fight.lost()) {
      countFloor(*now, f, fight.resultLevel() == kPerfectLevel);
      s.storeRole(*now);
    }
    return {campaignworld::towerInfo(*now), Message{MsgKey::MsgId_Battle_UpdateLootInfo, fight.loot()}};
  });
  return {Message{MsgKey::MsgId_Battle_BattleReport, std::move(*report)}};
}

std::vector<Message> TowerFight::sweep(GameSession& session, const Bytes& body, int32_t now) {
  BodyReader r(body);
  int32_t floorId = 0, four = 0, autoSell = 0, useMoney = 0;
  auto role = session.role();
  if (!r.i32(floorId) || !r.i32(four) || !r.i32(autoSell) || !r.i32(useMoney) || !role) {
    session.note("message 164 cut short; dropped");
    return {};
  }
  // The remaining time goes out in milliseconds: 10 seconds left are sent as 10000.
  if (now < sweepCooldownEnd_)
    return {Message{MsgKey::MsgId_Battle_SweepTowerFailed,
                    Body().i32(kCooling).i32((sweepCooldownEnd_ - now) * 1000).bytes()}};
  if (role->stamina <= 0) return {Message{MsgKey::MsgId_Battle_SweepTowerFailed, Body().i32(kNoStamina).bytes()}};
  const auto floor = locate(floorId);
  const int32_t perLayer = floor && floor->tower == 1 ? kFloors1 : kFloors;
  // A sweep needs a floor that is next in its layer and no higher than slot 0, which is the case
  // after a reset. With slot 0 at 55 and layer 1 reset, floor 1 can be swept; with layer 2 at 5,
  // floor 6 counts as 56 and is refused.
  if (!floor || !isNext(*role, *floor) ||
      towerOf(*role, floor->tower)[0] < (floor->layer - 1) * perLayer + floor->floor) {
    session.note("message 164 for floor " + std::to_string(floorId) + ", not a cleared floor next in line; refused");
    return {Message{MsgKey::MsgId_Battle_SweepTowerFailed, Body().i32(-1).bytes()}};
  }
  // The cooldown starts after the checks, so a refused sweep does not cost the wait.
  sweepCooldownEnd_ = now + kSweepCooldownS;
  const bool perfect = true;
  countFloor(*role, *floor, perfect);
  session.storeRole(*role);
  return {Message{MsgKey::MsgId_Battle_UpdateSweepTowerInfo, sweepRecord(lootOf(*floor))},
          campaignworld::towerInfo(*role)};
}

std::vector<Message> TowerFight::reset(GameSession& session, const Bytes& body) {
  BodyReader r(body);
  int32_t layer = 0, type = 0;
  auto role = session.role();
  if (!r.i32(layer) || !r.i8(type) || !role) {
    session.note("message 167 cut short; dropped");
    return {};
  }
  if (layer < 0 || layer > 7 || (type != 0 && type != 1)) {
    session.note("message 167 for layer " + std::to_string(layer) + " of tower " + std::to_string(type) + "; dropped");
    return {};
  }
  std::vector<Message> out;
  if (role->towerResets >= kResetsPerDay) {
    session.note("tower reset refused: the day's resets are used");
    return {campaignworld::towerInfo(*role)};
  }
  // The first two resets are free, the third and fourth are paid and a fifth is refused above. The
  // layer comes counted from 0 but the price names count from 1, so layer 2 looks up
  // "Tower_ResetMoney3"; a price that is not in the table counts as 0.
  if (role->towerResets >= kFreeResets) {
    const auto it = prices_.find("Tower_ResetMoney" + std::to_string(layer + 1));
    const int32_t price = it == prices_.end() ? 0 : it->second;
    if (role->money < price) {
      session.note("tower reset refused: " + std::to_string(price) + " diamonds needed");
      return {campaignworld::towerInfo(*role)};
    }
    role->money -= price;
    out.push_back(script::playerUpdate(*role, {{Attr::Player_Money, role->money, {}}}));
  }
  // Slot 0 stays as it is, so the layers above remain reached and the cleared floors can be swept.
  towerOf(*role, type)[static_cast<size_t>(layer) + 1] = 0;
  ++role->towerResets;
  session.storeRole(*role);
  out.push_back(campaignworld::towerInfo(*role));
  return out;
}

std::vector<Message> TowerFight::buyRevive(GameSession& session) {
  auto role = session.role();
  if (!role) return {};
  const auto it = prices_.find("Tower_BuyReviveTimes");
  const int32_t price = it == prices_.end() ? 0 : it->second;
  // A refused purchase still sends the tower info, with the role unchanged.
  if (role->money < price) {
    session.note("revive purchase refused: " + std::to_string(price) + " diamonds needed");
    return {campaignworld::towerInfo(*role)};
  }
  role->money -= price;
  role->towerRevives = std::max(0, role->towerRevives - 1);
  session.storeRole(*role);
  return {script::playerUpdate(*role, {{Attr::Player_Money, role->money, {}}}), campaignworld::towerInfo(*role)};
}

}  // namespace devserver
