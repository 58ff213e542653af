#include "devserver/CampaignFight.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

#include "devserver/CampaignWorld.h"
#include "devserver/FightBuilder.h"
#include "devserver/GameSession.h"
#include "devserver/WaveFight.h"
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
constexpr int32_t kPerfectLevel = 2;

std::vector<int32_t> idsOf(const std::string& text) {
  std::vector<int32_t> out;
  for (const auto& part : game::csv::splitPipe(text)) {
    const int32_t id = game::csv::toInt32(game::csv::textToNumber(part));
    if (id != 0) out.push_back(id);
  }
  return out;
}

// The tables the fights read: the stages, the revive price's coefficients and the experience of each player level.
struct Tables {
  std::vector<Stage> stages;
  int32_t revive[3] = {0, 0, 0};        // "CardReliveGold": P1 x level x level + P2 x level + P3
  std::map<int32_t, int32_t> levelExp;  // level -> the experience that fills it ("PlayerExp")
};

Tables readTables(const std::filesystem::path& root) {
  Tables out;
  std::ifstream in(root / "res/csv/csv_config.zip", std::ios::binary);
  if (!in) return out;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  platform::ByteArray archive(std::move(bytes));
  game::CsvManager tables;
  tables.configData(archive);
  if (!tables.isCsvInit()) return out;
  if (auto row = tables.coefCsv().getRecord("CardReliveGold"))
    for (int i = 0; i < 3; ++i) out.revive[i] = row->getInt32("Csv_Param" + std::to_string(i + 1));
  if (const auto* levels = tables.expCsv().csvList())
    for (uint32_t level : levels->keys())
      if (auto row = tables.expCsv().getRecord(level); row && row->has("Csv_PlayerExp"))
        out.levelExp[static_cast<int32_t>(level)] = row->getInt32("Csv_PlayerExp");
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
    out.stages.push_back(std::move(s));
  }
  return out;
}

const Tables& tablesOf(const std::filesystem::path& root) {
  static std::map<std::filesystem::path, Tables> byRoot;
  auto it = byRoot.find(root);
  if (it == byRoot.end()) it = byRoot.emplace(root, readTables(root)).first;
  return it->second;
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

// What a won fight changes on the role: progress, entries, a perfect win and its box; the 146 lists go out
// with it.
std::vector<Message> settle(Role& role, const Stage& stage, const std::vector<Stage>& all, bool perfect) {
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
  if (perfect) markPerfect(role, stage, all);
  auto lists = campaignworld::campaignInfo(role);
  out.insert(out.end(), lists.begin(), lists.end());
  return out;
}

// Experience within the level: each filled level raises the role one level, up to the table's last row.
void gainExp(Role& role, int32_t gained, const std::map<int32_t, int32_t>& levelExp) {
  role.exp += std::max(0, gained);
  for (auto it = levelExp.find(role.level); it != levelExp.end() && it->second > 0 && role.exp >= it->second;
       it = levelExp.find(role.level)) {
    if (!levelExp.count(role.level + 1)) break;
    role.exp -= it->second;
    ++role.level;
  }
}

// The boxes of a won stage: four rows of the box table (the perfect-box table for a perfect win, which the
// client reads by the result level); box 0 holds the reward received.
void fillBoxes(FightBuilder::Loot& loot, const Stage& stage) {
  const int32_t first = 1 + stage.index % 7;  // the dev tables have rows 1 to 10
  for (int32_t i = 0; i < 4; ++i) loot.boxes[i] = first + i;
}

// The end of a stage's fight: a won one changes the role (gold, experience, progress, entries, a perfect
// win only for a perfect result) and its loot follows; a lost one brings an empty loot.
std::vector<Message> settleFight(GameSession& s, Accounts& accounts, const Stage& stage) {
  WaveFight& fight = s.waves();
  fight.end();
  auto now = s.role();
  if (!now) return {};
  std::vector<Message> out;
  if (!fight.lost()) {
    now->gold += stage.gold;
    const int32_t level = now->level;
    gainExp(*now, stage.exp, tablesOf(s.pack().root).levelExp);
    std::vector<script::PlayerValue> values = {{Attr::Player_Gold, now->gold, {}}, {Attr::Player_Exp, now->exp, {}}};
    if (now->level != level) {
      values.push_back({Attr::Player_Level, now->level, {}});
      s.note(now->name + " reaches level " + std::to_string(now->level));
    }
    out.push_back(script::playerUpdate(*now, values));
    auto changes = settle(*now, stage, stages(s.pack().root), fight.resultLevel() == kPerfectLevel);
    out.insert(out.end(), changes.begin(), changes.end());
    accounts.update(*now);
  }
  s.note(now->name + (fight.lost() ? " lost" : " won") + " stage " + std::to_string(stage.id) + " at result level " +
         std::to_string(fight.resultLevel()));
  out.push_back(Message{MsgKey::MsgId_Battle_UpdateLootInfo, fight.loot()});
  return out;
}

// The next wave of the stage fought; its 142 settles the fight after the last wave or a lost one, and is
// otherwise left unanswered: the client asks for the next wave with 141.
std::vector<Message> sendWave(GameSession& session, Accounts& accounts, const Role& role, const Stage& stage) {
  WaveFight& fight = session.waves();
  WaveFight::Wave w;
  w.kind = 0;
  w.stageId = stage.id;
  w.enemies = stage.waves[fight.sent()];
  w.last = fight.sent() + 1 == stage.waves.size();
  w.falls = stage.index % 2 == 1 && fight.sent() == 1 ? 1 : 0;
  w.loot.exp = stage.exp;
  w.loot.gold = stage.gold;
  fillBoxes(w.loot, stage);
  std::string problem;
  auto report = fight.wave(role, session.pack(), w, problem);
  if (!report) {
    fight.end();
    return {session.refuseFight("stage " + std::to_string(stage.id) + " not fought: " + problem)};
  }
  // Where the team stands for this wave: a move between waves shows in the next wave's line.
  std::vector<int32_t> places;
  for (const auto& c : role.cards)
    if (c.formationPos >= 0) places.push_back(c.formationPos);
  std::sort(places.begin(), places.end());
  std::string at;
  for (int32_t p : places) at += (at.empty() ? "" : " ") + std::to_string(p);
  session.note("wave " + std::to_string(fight.sent()) + " of stage " + std::to_string(stage.id) +
               " fought from positions " + at);
  session.answerFinishWith([&accounts, stage](GameSession& s) -> std::vector<Message> {
    if (!s.waves().finished()) return {};
    return settleFight(s, accounts, stage);
  });
  return {Message{MsgKey::MsgId_Battle_BattleReport, std::move(*report)}};
}

}  // namespace

const std::vector<Stage>& stages(const std::filesystem::path& packRoot) { return tablesOf(packRoot).stages; }

int32_t reviveGold(const std::filesystem::path& packRoot, int32_t level) {
  const auto& p = tablesOf(packRoot).revive;
  return p[0] * level * level + p[1] * level + p[2];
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
  if (!r.i32(stageId) || !r.i32(type)) return {session.refuseFight("message 141 is shorter than its two fields")};
  auto role = session.role();
  if (!role) return {};
  const auto& all = stages(session.pack().root);
  const Stage* stage = stageOf(all, stageId);
  WaveFight& fight = session.waves();
  // Within a running fight of the stage a 141 asks for its next wave, uncharged.
  if (stage && fight.runs(stageId)) {
    if (!fight.resting())
      return {session.refuseFight("message 141 while a wave of stage " + std::to_string(stageId) + " plays")};
    return sendWave(session, accounts, *role, *stage);
  }
  if (fight.running()) session.note("the fight of an earlier stage is given up");
  fight.end();
  if (!stage || stage->waves.empty())
    return {session.refuseFight("stage " + std::to_string(stageId) + " has no monsters here")};
  if (stage->index > progressOf(*role, stage->difficulty))
    return {session.refuseFight("stage " + std::to_string(stageId) + " is not open for " + role->name)};
  if (role->stamina < stage->stamina)
    return {session.refuseFight(role->name + " lacks the stamina for stage " + std::to_string(stageId))};
  fight.begin(stageId);
  auto out = sendWave(session, accounts, *role, *stage);
  if (!fight.running()) return out;  // refused
  role->stamina -= stage->stamina;
  accounts.update(*role);
  session.note(role->name + " fights stage " + std::to_string(stageId) + " in " + std::to_string(stage->waves.size()) +
               " waves, " + std::to_string(role->stamina) + " stamina left");
  out.insert(out.begin(), script::playerUpdate(*role, {{Attr::Player_Stamina, role->stamina, {}}}));
  return out;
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
    return {script::playerUpdate(*role, {{Attr::Player_Money, role->money, {}}})};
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
  auto role = session.role();
  if (!role) return {};
  std::string problem;
  const auto root = session.pack().root;
  const int32_t before = role->gold;
  auto out = session.waves().revive(
      *role, body, [&](int32_t level) { return reviveGold(root, level); }, problem);
  if (!problem.empty()) session.note(problem);
  if (out.size() > 1) {
    accounts.update(*role);
    session.note(role->name + " revives a card for " + std::to_string(before - role->gold) + " gold, " +
                 std::to_string(role->gold) + " left");
  }
  return out;
}

}  // namespace campaignfight
}  // namespace devserver
