/*
 * Turns a fight request into battle reports, one per wave, and a loot record, by first writing
 * them as lines of text and then handing that text to the writers. texts() checks the request,
 * sets up both sides and plays each wave; build() converts its result and reports a failed
 * conversion. The left side is made once and changed in place, which is how HP carries over, while
 * the right side is made anew for each wave. Who wins is settled beforehand, and the play-out only
 * finds blows that lead there.
 */
#include "devserver/FightBuilder.h"

#include <algorithm>
#include <stdexcept>

#include "battle/report/BattleReportWriter.h"

namespace devserver {

namespace {

// Positions 0 to 8 belong to the left side and 9 to 17 to the right, so one number names a card in
// an action line.
constexpr int32_t kRightSide = 9;
constexpr int32_t kMaxEnemies = 9;
constexpr int32_t kMinVersion = 2;
// Where enemies stand, in the order given: the centre, the front and back of its row, then the rest.
constexpr int32_t kEnemyOrder[] = {4, 3, 5, 1, 7, 0, 2, 6, 8};
constexpr int32_t kPlainSkill = 101;  // a card whose row names no skill swings this one
constexpr int32_t kBuff = 13;         // the winners' captain is heartened in the first bout
// A bound the rule below never reaches (every loser falls to a few blows); it only keeps a bad table from looping.
constexpr int32_t kMaxBouts = 30;

struct Fighter {
  int32_t pos = 0;
  const CardStats* stats = nullptr;
  int32_t level = 1;
  int32_t hp = 1;
  int32_t maxHp = 1;
  int32_t attack = 0;
  bool usedActive = false;
  bool alive() const { return hp > 0; }
};

// A name as one quoted value of the writer's text: nothing in it may end the value or the line.
std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (char ch : s)
    if (ch != '"' && ch != '\n' && ch != '\r') out += ch;
  return out + "\"";
}

std::string n(int64_t v) { return std::to_string(v); }

Fighter fighter(int32_t pos, const CardStats& stats, int32_t level) {
  Fighter f;
  f.pos = pos;
  f.stats = &stats;
  f.level = level;
  // A table row with no HP would enter the field dead, so the least is 1.
  f.maxHp = std::max(1, stats.maxHp);
  f.hp = f.maxHp;
  f.attack = std::max(stats.physicalAttack, stats.spellAttack);
  return f;
}

std::string cardLine(const Fighter& f) {
  return "card pos=" + n(f.pos) + " id=" + n(f.stats->id) + " level=" + n(f.level) + " hp=" + n(f.hp) +
         " maxHp=" + n(f.maxHp) + " attack=" + n(f.attack) + " name=" + quoted(f.stats->name) + "\n";
}

// Both sides are sorted by position before play, so this is the front-most living card, the one
// ordinary blows are aimed at.
Fighter* firstAlive(std::vector<Fighter>& side) {
  for (auto& f : side)
    if (f.alive()) return &f;
  return nullptr;
}

bool allDead(const std::vector<Fighter>& side) {
  return std::none_of(side.begin(), side.end(), [](const Fighter& f) { return f.alive(); });
}

// One wave played out: the actions and the bouts they took. Winners fell a loser in a few blows, so that the
// wave lasts about three bouts; the first blow is a critical. Losers graze, and a blow that would kill a winner
// is dodged.
struct Playout {
  std::string actions;
  int32_t bouts = 0;
  // Position of the last loser to die, -1 before one has; loot drops from there. A fallen winner
  // does not change it.
  int32_t lastDeath = -1;
};

size_t aliveCount(const std::vector<Fighter>& side) {
  return static_cast<size_t>(std::count_if(side.begin(), side.end(), [](const Fighter& f) { return f.alive(); }));
}

// The back-most living card of a side (turns go front to back, so the last in the list).
Fighter* backMost(std::vector<Fighter>& side) {
  for (auto it = side.rbegin(); it != side.rend(); ++it)
    if (it->alive()) return &*it;
  return nullptr;
}

// `falls`: winners that the losers' first blows fell, the back-most first, never the last one standing.
Playout play(std::vector<Fighter>& left, std::vector<Fighter>& right, bool leftWins, int32_t falls) {
  // Needs both sides non-empty and sorted by position: the blow count divides by the number of
  // losers, and turns run by index. The HP in both vectors is changed.
  Playout out;
  std::vector<Fighter>& winners = leftWins ? left : right;
  std::vector<Fighter>& losers = leftWins ? right : left;
  bool critical = true;
  int32_t buffed = -1;
  // Blows needed per loser: three bouts of winners' turns shared among the losers, rounded up and
  // held to 1 to 4. Five against five gives (15 + 4) / 5 = 3; five against one gives 15, cut to 4;
  // one against nine gives (3 + 8) / 9 = 1.
  const int32_t blows =
      std::clamp(static_cast<int32_t>((3 * winners.size() + losers.size() - 1) / losers.size()), 1, 4);
  // One turn of one card. The critical, the buff and the remaining falls are shared by all turns
  // of the wave through the captured variables.
  auto act = [&](Fighter& f, bool winner) {
    Fighter* target = firstAlive(winner ? losers : winners);
    if (!target) return;
    int32_t skill = f.stats->generalSkill ? f.stats->generalSkill : kPlainSkill;
    if (!f.usedActive && f.stats->activeSkill) skill = f.stats->activeSkill;
    f.usedActive = true;
    out.actions += "skill src=" + n(f.pos) + " id=" + n(skill) + "\n";
    if (winner) {
      // Rounded up, so that the planned number of blows is enough: 1000 HP in 3 blows is 334 each.
      // A critical opener makes 334 + 167 = 501, and the last blow is cut to the 165 HP left, so
      // HP ends at exactly 0.
      int32_t blow = (target->maxHp + blows - 1) / blows;
      int32_t flags = 0;
      if (critical) {
        blow += blow / 2;
        flags = 1;
        critical = false;
      }
      blow = std::min(blow, target->hp);
      target->hp -= blow;
      out.actions += "damage src=" + n(target->pos) + " hp=" + n(-blow) + " flags=" + n(flags) + "\n";
      if (!target->alive()) {
        out.actions += "death src=" + n(target->pos) + "\n";
        out.lastDeath = target->pos;
      }
      if (buffed < 0) {
        buffed = f.pos;
        out.actions += "addbuff src=" + n(f.pos) + " id=" + n(kBuff) + "\n";
      }
    } else if (falls > 0 && aliveCount(winners) > 1) {
      // The living winners are counted before each fall, so one remains to finish the losers. The
      // damage line needs the victim's remaining HP, so hp is cleared only after it is written.
      Fighter* victim = backMost(winners);
      --falls;
      out.actions += "damage src=" + n(victim->pos) + " hp=" + n(-victim->hp) + " flags=0\n";
      out.actions += "death src=" + n(victim->pos) + "\n";
      victim->hp = 0;
    } else {
      // At most a sixth of the target's full HP and at least 1: attack 500 against 1000 HP takes
      // 166. When that would use up the HP left, the target dodges and loses nothing.
      const int32_t blow = std::max(1, std::min(f.attack, target->maxHp / 6));
      if (blow >= target->hp) {
        out.actions += "dodge src=" + n(target->pos) + "\n";
      } else {
        target->hp -= blow;
        out.actions += "damage src=" + n(target->pos) + " hp=" + n(-blow) + " flags=0\n";
      }
    }
  };
  while (!allDead(losers) && out.bouts < kMaxBouts) {
    ++out.bouts;
    out.actions += "bout n=" + n(out.bouts) + "\n";
    if (out.bouts == 2 && buffed >= 0) out.actions += "removebuff src=" + n(buffed) + " id=" + n(kBuff) + "\n";
    const size_t turns = std::max(left.size(), right.size());
    // Turns alternate by index, left before right, until the longer side is through. The losers
    // are tested again between the two, so that no card acts after the last loser has fallen.
    for (size_t i = 0; i < turns && !allDead(losers); ++i) {
      if (i < left.size() && left[i].alive()) act(left[i], leftWins);
      if (allDead(losers)) break;
      if (i < right.size() && right[i].alive()) act(right[i], !leftWins);
    }
  }
  // Losers still standing at the bout limit are put down here, so the wave ends as its result says
  // and lastDeath is set.
  for (auto& f : losers)
    if (f.alive()) {
      f.hp = 0;
      out.actions += "death src=" + n(f.pos) + "\n";
      out.lastDeath = f.pos;
    }
  return out;
}

int32_t fightPower(const std::vector<Fighter>& side) {
  int32_t sum = 0;
  for (const auto& f : side) sum += script::cardFightPower(*f.stats);
  return sum;
}

}  // namespace

std::optional<FightBuilder::Texts> FightBuilder::texts(const Role& role, const PackData& pack, const Request& r,
                                                       std::string& problem) {
  const bool atBoss = r.kind == kPlayerAtBossKind;
  // The range is tested first because the kind then indexes kKindIds. A 0 there means no id and
  // refuses kind 8; kinds 0 and 9 hold 0 too but pass, since they take their id from elsewhere.
  if (r.kind < 0 || r.kind >= static_cast<int32_t>(std::size(kKindIds)) ||
      (r.kind != 0 && !atBoss && kKindIds[r.kind] == 0)) {
    problem = "a fight of kind " + n(r.kind) + ", which no report names";
    return std::nullopt;
  }
  // The table holds 0 as well, so a campaign request that left stageId at its default is refused
  // too.
  if (r.kind == 0 && std::find(std::begin(kKindIds), std::end(kKindIds), r.stageId) != std::end(kKindIds)) {
    problem = "a campaign fight of stage " + n(r.stageId) + ", which is no stage id";
    return std::nullopt;
  }
  if (r.version < kMinVersion || r.version > kMaxVersion) {
    problem = "a report of version " + n(r.version) + ", outside 2 to 7";
    return std::nullopt;
  }
  if (r.waves.empty()) {
    problem = "a fight without a wave";
    return std::nullopt;
  }
  std::vector<Fighter> left;
  for (const auto& c : role.cards) {
    if (c.formationPos < 0 || c.formationPos >= kRightSide) continue;
    const CardStats* stats = pack.card(c.cardId);
    if (!stats) {
      problem = "the role's card " + n(c.cardId) + " is not in the card table";
      return std::nullopt;
    }
    Fighter f = fighter(c.formationPos, *stats, c.level);
    if (auto carried = r.hp.find(c.formationPos); carried != r.hp.end()) {
      if (carried->second <= 0) continue;  // fallen earlier: off the field
      f.hp = std::min(carried->second, f.maxHp);
    }
    left.push_back(f);
  }
  if (left.empty()) {
    problem = "the role has no card in formation 0 still standing";
    return std::nullopt;
  }
  // Records go captain first; turns go front to back.
  const int32_t captain = left.front().pos;
  // The captain has to be taken before this sort, while the vector still has the role's own order.
  std::sort(left.begin(), left.end(), [](const Fighter& a, const Fighter& b) { return a.pos < b.pos; });

  Texts out;
  const int32_t barrierId = r.kind == 0 ? r.stageId : kKindIds[atBoss ? 1 : r.kind];
  for (size_t w = 0; w < r.waves.size(); ++w) {
    const auto& ids = r.waves[w];
    if (ids.empty() || ids.size() > static_cast<size_t>(kMaxEnemies)) {
      problem = "wave " + n(static_cast<int64_t>(w) + 1) + " has " + n(static_cast<int64_t>(ids.size())) +
                " enemies, not 1 to 9";
      return std::nullopt;
    }
    std::vector<Fighter> right;
    for (size_t i = 0; i < ids.size(); ++i) {
      const CardStats* stats = pack.card(ids[i]);
      if (!stats) {
        problem = "enemy " + n(ids[i]) + " is not in the card table";
        return std::nullopt;
      }
      // The first enemy stands at 9 + 4 = 13, the next at 12, then 14 and 10. The level comes from
      // the table, as the request gives none.
      right.push_back(fighter(kRightSide + kEnemyOrder[i], *stats, stats->level));
    }
    const std::string enemyName = r.enemyName.empty() ? right.front().stats->name : r.enemyName;
    std::string layout;
    const Fighter* myCaptain = nullptr;
    for (const auto& f : left)
      if (f.pos == captain) myCaptain = &f;
    // Card lines show the HP before the wave, so they are made before play() changes it. The right
    // side is sorted only afterwards, because right.front() must still be the first enemy named.
    // The left captain is found in each wave, since no card is removed from left.
    layout += cardLine(*myCaptain) + cardLine(right.front());
    for (const auto& f : left)
      if (f.pos != captain) layout += cardLine(f);
    for (size_t i = 1; i < right.size(); ++i) layout += cardLine(right[i]);
    // Stand in the order of turns: front to back.
    std::sort(right.begin(), right.end(), [](const Fighter& a, const Fighter& b) { return a.pos < b.pos; });

    for (auto& f : left) f.usedActive = false;
    const bool last = w + 1 == r.waves.size();
    // Waves before the last are won and get no falls, so no card of the role dies in them and all
    // of them enter the next wave.
    const bool won = !last || r.won;
    int32_t level2 = 0;
    for (const auto& f : right) level2 = std::max(level2, f.level);
    const int32_t power1 = fightPower(left), power2 = fightPower(right);
    Playout p = play(left, right, won, last ? r.falls : 0);
    // Drops are written only for a won last wave, where its last loser died. Items, type 1, get no
    // drop action but still appear in the loot text.
    if (last && won && p.lastDeath >= 0)
      for (const auto& line : r.loot.lines) {
        if (line.type == 0) p.actions += "dropcard src=" + n(p.lastDeath) + " id=" + n(line.id) + "\n";
        if (line.type == 2) p.actions += "dropequip src=" + n(p.lastDeath) + " id=" + n(line.id) + "\n";
      }
    std::string head =
        "header ver=" + n(r.version) + " isLeft=0 type=0 bouts=" + n(p.bouts) + " result=" + n(won ? 1 : 0) +
        " resultLevel=" + n(r.resultLevel) + " barrierId=" + n(barrierId) + " fightPower1=" + n(power1) +
        " fightPower2=" + n(power2) + " level1=" + n(role.level) + " level2=" + n(level2) + " camp1=" + n(role.camp) +
        " camp2=0 rank1=0 rank2=0 attacker=" + quoted(role.name) + " defender=" + quoted(enemyName) + "\n";
    out.reports.push_back(head + layout + p.actions);
  }
  // Cards that fell in this fight are listed with 0; cards kept off the field from the start have
  // no entry.
  for (const auto& f : left) out.hp[f.pos] = f.hp;
  const Loot& l = r.loot;
  out.loot = "loot countDown=" + n(l.countDown) + " exp=" + n(l.exp) + " gold=" + n(l.gold) +
             " boxes=" + n(l.boxes[0]) + "," + n(l.boxes[1]) + "," + n(l.boxes[2]) + "," + n(l.boxes[3]) + "\n";
  for (const auto& line : l.lines)
    out.loot += "line type=" + n(line.type) + " num=" + n(line.num) + " id=" + n(line.id) + "\n";
  return out;
}

std::optional<FightBuilder::Fight> FightBuilder::build(const Role& role, const PackData& pack, const Request& r,
                                                       std::string& problem) {
  auto t = texts(role, pack, r, problem);
  if (!t) return std::nullopt;
  Fight fight;
  try {
    for (const auto& report : t->reports) fight.reports.push_back(game::BattleReportWriter::fromText(report));
    fight.hp = t->hp;
    fight.loot = game::BattleLootWriter::fromText(t->loot);
  } catch (const std::invalid_argument& e) {
    problem = std::string("the fight's text did not write: ") + e.what();
    return std::nullopt;
  }
  return fight;
}

}  // namespace devserver
