#include "devserver/CampaignFight.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

#include "devserver/CampaignWorld.h"
#include "devserver/FightBuilder.h"
#include "devserver/GameSession.h"
#include "platform/core/ByteArray.h"
#include "session/net/MsgKey.h"
#include "session/records/Attr.h"
#include "tables/csv/CsvManager.h"

namespace devserver {
namespace campaignfight {

using game::Attr;
using game::MsgKey;

namespace {

constexpr int32_t kFirstStaminaPrice = 50;
constexpr int32_t kLaterStaminaBase = 20;  // the pack's coef row Shop_BuyStamina

std::vector<int32_t> idsOf(const std::string& text) {
  std::vector<int32_t> out;
  for (const auto& part : game::csv::splitPipe(text)) {
    const int32_t id = game::csv::toInt32(game::csv::textToNumber(part));
    if (id != 0) out.push_back(id);
  }
  return out;
}

std::vector<Stage> readStages(const std::filesystem::path& root) {
  std::vector<Stage> out;
  std::ifstream in(root / "res/csv/csv_config.zip", std::ios::binary);
  if (!in) return out;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  platform::ByteArray archive(std::move(bytes));
  game::CsvManager tables;
  tables.configData(archive);
  if (!tables.isCsvInit()) return out;
  const auto* rows = tables.barrierCsv().csvList();
  if (!rows) return out;
  for (uint32_t key : rows->keys()) {
    const game::CsvRowPtr row = tables.barrierCsv().getRecord(key);
    if (!row) continue;
    Stage s;
    s.id = row->getInt32("Csv_Id");
    s.index = row->getInt32("Csv_Index");
    s.dungeon = row->getInt32("Csv_InstanceId");
    s.difficulty = row->getInt32("Csv_Difficulty");
    s.stamina = row->getInt32("Csv_Stamina");
    s.exp = row->getInt32("Csv_Exp");
    s.gold = row->getInt32("Csv_GoldNum");
    for (const char* group : {"Csv_MonsterGroup1", "Csv_MonsterGroup2", "Csv_MonsterGroup3"})
      if (auto ids = idsOf(row->getString(group)); !ids.empty()) s.waves.push_back(std::move(ids));
    out.push_back(std::move(s));
  }
  return out;
}

const Stage* stageOf(const std::vector<Stage>& all, int32_t id) {
  for (const auto& s : all)
    if (s.id == id) return &s;
  return nullptr;
}

// The digit at a position of a campaign-info list, the list grown with zeros to reach it.
char& digitAt(std::string& list, int32_t position) {
  if (list.size() <= static_cast<size_t>(position)) list.resize(static_cast<size_t>(position) + 1, '0');
  return list[static_cast<size_t>(position)];
}

int32_t& progressOf(Role& role, int32_t difficulty) {
  if (difficulty == 2) return role.eliteBarrier;
  if (difficulty == 5) return role.hellBarrier;
  return role.barrier;
}

int32_t progressAttr(int32_t difficulty) {
  if (difficulty == 2) return Attr::Player_EliteBarrier;
  if (difficulty == 5) return Attr::Player_HellBarrier;
  return Attr::Player_Barrier;
}

// Today's stamina purchases per account (the dev server forgets them with its run).
std::map<std::string, int32_t>& purchases() {
  static std::map<std::string, int32_t> byUser;
  return byUser;
}

// A stage won perfectly; the box of its dungeon is readied once all the dungeon's stages are.
void markPerfect(Role& role, const Stage& stage, const std::vector<Stage>& all) {
  digitAt(role.perfectWins, stage.id - 10000) = '1';
  bool allPerfect = true;
  for (const auto& s : all)
    if (s.dungeon == stage.dungeon && digitAt(role.perfectWins, s.id - 10000) != '1') allPerfect = false;
  char& box = digitAt(role.boxStates, stage.dungeon - 1000);
  if (allPerfect && box == '0') box = '1';
}

// What a won fight changes on the role: progress, entries, perfect win, box; the 146 lists of the kinds that
// changed go out with it.
std::vector<Message> settle(Role& role, const Stage& stage, const std::vector<Stage>& all) {
  std::vector<Message> out;
  int32_t& progress = progressOf(role, stage.difficulty);
  if (stage.index == progress) {
    ++progress;
    out.push_back(script::playerUpdate(role, {{progressAttr(stage.difficulty), progress, {}}}));
  }
  if (stage.difficulty == 2 || stage.difficulty == 5) {
    std::string& entries = stage.difficulty == 2 ? role.eliteEntries : role.hellEntries;
    char& used = digitAt(entries, stage.index);
    if (used < '9') ++used;
  }
  markPerfect(role, stage, all);
  auto lists = campaignworld::campaignInfo(role);
  out.insert(out.end(), lists.begin(), lists.end());
  return out;
}

// A fight sent and its waves still to come.
struct Fought {
  FightBuilder::Fight fight;
  Stage stage;
  size_t wave = 1;  // the next wave to send
  Accounts* accounts = nullptr;
};

// Each 142 brings the next wave; the last one brings the loot and what the fight changed.
GameSession::FinishAnswer waveAnswer(std::shared_ptr<Fought> state) {
  return [state](GameSession& s) -> std::vector<Message> {
    if (state->wave < state->fight.reports.size()) {
      const size_t at = state->wave++;
      s.answerFinishWith(waveAnswer(state));
      return {Message{MsgKey::MsgId_Battle_BattleReport, state->fight.reports[at]}};
    }
    auto now = s.role();
    if (!now) return {};
    now->gold += state->stage.gold;
    now->exp += state->stage.exp;
    std::vector<Message> out{script::playerUpdate(*now, {{Attr::Player_Stamina, now->stamina, {}},
                                                         {Attr::Player_Gold, now->gold, {}},
                                                         {Attr::Player_Exp, now->exp, {}}})};
    auto changes = settle(*now, state->stage, stages(s.pack().root));
    out.insert(out.end(), changes.begin(), changes.end());
    state->accounts->update(*now);
    out.push_back(Message{MsgKey::MsgId_Battle_UpdateLootInfo, state->fight.loot});
    return out;
  };
}

}  // namespace

const std::vector<Stage>& stages(const std::filesystem::path& packRoot) {
  static std::map<std::filesystem::path, std::vector<Stage>> byRoot;
  auto it = byRoot.find(packRoot);
  if (it == byRoot.end()) it = byRoot.emplace(packRoot, readStages(packRoot)).first;
  return it->second;
}

void clearStages(Role& role, int32_t count, const std::vector<Stage>& all) {
  for (const auto& s : all)
    if (s.difficulty == 1 && s.index < count) markPerfect(role, s, all);
  role.barrier = std::max(role.barrier, count);
}

int32_t staminaPrice(int32_t purchasesToday) {
  if (purchasesToday <= 0) return kFirstStaminaPrice;
  return kLaterStaminaBase << std::min(purchasesToday - 1, 20);
}

std::vector<Message> onBattle(GameSession& session, Accounts& accounts, const Bytes& body) {
  BodyReader r(body);
  int32_t stageId = 0, type = 0;
  if (!r.i32(stageId) || !r.i32(type)) {
    session.note("message 141 is shorter than its two fields; dropped");
    return {};
  }
  auto role = session.role();
  if (!role) return {};
  const auto& all = stages(session.pack().root);
  const Stage* stage = stageOf(all, stageId);
  if (!stage || stage->waves.empty()) {
    session.note("stage " + std::to_string(stageId) + " has no monsters here; no fight");
    return {};
  }
  if (stage->index > progressOf(*role, stage->difficulty)) {
    session.note("stage " + std::to_string(stageId) + " is not open for " + role->name + "; no fight");
    return {};
  }
  if (role->stamina < stage->stamina) {
    session.note(role->name + " lacks the stamina for stage " + std::to_string(stageId) + "; no fight");
    return {};
  }
  FightBuilder::Request request;
  request.kind = 0;
  request.stageId = stageId;
  request.waves = stage->waves;
  request.loot.exp = stage->exp;
  request.loot.gold = stage->gold;
  std::string problem;
  auto fight = FightBuilder::build(*role, session.pack(), request, problem);
  if (!fight) {
    session.note("stage " + std::to_string(stageId) + " not fought: " + problem);
    return {};
  }
  role->stamina -= stage->stamina;
  accounts.update(*role);
  session.note(role->name + " fights stage " + std::to_string(stageId) + " in " +
               std::to_string(fight->reports.size()) + " waves");

  auto state = std::make_shared<Fought>(Fought{std::move(*fight), *stage, 1, &accounts});
  session.answerFinishWith(waveAnswer(state));
  return {script::playerUpdate(*role, {{Attr::Player_Stamina, role->stamina, {}}}),
          Message{MsgKey::MsgId_Battle_BattleReport, state->fight.reports.front()}};
}

std::vector<Message> onBuyStamina(GameSession& session, Accounts& accounts, const Bytes& body) {
  BodyReader r(body);
  int32_t count = 0;
  if (!r.i32(count)) {
    session.note("message 250 without its count; dropped");
    return {};
  }
  auto role = session.role();
  if (!role) return {};
  int32_t& times = purchases()[role->user];
  const int32_t price = staminaPrice(times);
  if (role->money < price) {
    session.note(role->name + " cannot pay " + std::to_string(price) + " diamonds for stamina");
    return {};
  }
  role->money -= price;
  role->stamina = std::max(role->stamina, session.pack().stamina);
  ++times;
  accounts.update(*role);
  return {script::playerUpdate(*role, {{Attr::Player_Stamina, role->stamina, {}},
                                       {Attr::Player_Money, role->money, {}},
                                       {Attr::Player_StaminaTimes, times, {}}})};
}

std::vector<Message> onGetBox(GameSession& session, Accounts& accounts, const Bytes& body) {
  BodyReader r(body);
  int32_t dungeon = 0;
  if (!r.i32(dungeon)) {
    session.note("message 169 without its dungeon; dropped");
    return {};
  }
  auto role = session.role();
  if (!role) return {};
  if (dungeon < 1000 || dungeon > 1000 + 1000) {
    session.note("message 169 for dungeon " + std::to_string(dungeon) + " dropped");
    return {};
  }
  char& box = digitAt(role->boxStates, dungeon - 1000);
  const bool ready = box == '1';
  if (ready) box = '2';
  accounts.update(*role);
  std::vector<Message> out;
  if (ready) out.push_back(campaignworld::barrierInfo(3, role->boxStates));
  out.push_back(Message{MsgKey::MsgId_Barrier_GainPerfectBox, peer::Body().i8(ready ? 1 : 0).bytes()});
  return out;
}

std::vector<Message> onRelive(GameSession& session, Accounts& accounts, const Bytes& body) {
  BodyReader r(body);
  int32_t type = 0, cardId = 0, pos = 0;
  if (!(r.i8(type) && r.i32(cardId) && r.i8(pos))) {
    session.note("message 303 is shorter than its three fields; dropped");
    return {};
  }
  auto role = session.role();
  if (!role) return {};
  if (role->gold < kRelivePrice) {
    session.note(role->name + " cannot pay the revive");
    return {};
  }
  role->gold -= kRelivePrice;
  accounts.update(*role);
  return {script::playerUpdate(*role, {{Attr::Player_Gold, role->gold, {}}}),
          Message{MsgKey::MsgId_Formation_ReliveResponse, peer::Body().i8(pos).bytes()}};
}

}  // namespace campaignfight
}  // namespace devserver
