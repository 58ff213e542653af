/*
 * Keeps the state of one fight across its waves: the HP of each card, whether one fell, and
 * whether the fight is lost or over. After begin, calls to wave and finished alternate; wave
 * decides the outcome itself and has FightBuilder make a matching report. Between two waves revive
 * can bring a fallen card back for gold. HP is kept by card guid, while the builder works with
 * formation positions, so wave translates both ways.
 */
#include "devserver/WaveFight.h"

#include "session/net/MsgKey.h"
#include "session/records/Attr.h"

namespace devserver {

using game::MsgKey;

void WaveFight::begin(int32_t target) {
  *this = WaveFight();
  running_ = true;
  target_ = target;
}

// Fallen cards add nothing to the team's power, so losses in earlier waves can turn a later one
// into a defeat. A card without an HP entry counts as standing.
bool WaveFight::outmatched(const Role& role, const PackData& pack, const std::vector<int32_t>& enemies,
                           const std::map<int32_t, int32_t>& hp) {
  int32_t team = 0, them = 0;
  for (const auto& c : role.cards) {
    if (c.formationPos < 0) continue;
    if (auto it = hp.find(c.guid); it != hp.end() && it->second <= 0) continue;
    if (const CardStats* s = pack.card(c.cardId)) team += script::cardFightPower(*s);
  }
  for (int32_t id : enemies)
    if (const CardStats* s = pack.card(id)) them += script::cardFightPower(*s);
  // The product is taken in 64 bits so that a strong team cannot overflow it.
  return static_cast<int64_t>(them) > static_cast<int64_t>(kOutmatched) * team;
}

std::optional<Bytes> WaveFight::wave(const Role& role, const PackData& pack, Wave w, std::string& problem) {
  if (!running_ || playing_ || lost_ || over_) {
    problem = "no wave is due";
    return std::nullopt;
  }
  FightBuilder::Request request;
  request.kind = w.kind;
  request.stageId = w.stageId;
  request.waves = {w.enemies};
  request.won = !outmatched(role, pack, w.enemies, hp_);
  int32_t standing = 0;
  for (const auto& c : role.cards) {
    if (c.formationPos < 0) continue;
    auto it = hp_.find(c.guid);
    if (it != hp_.end()) request.hp[c.formationPos] = it->second;
    if (it == hp_.end() || it->second > 0) ++standing;
  }
  // At least one card is left standing in a won wave: with 3 standing and 5 falls asked for, 2
  // fall.
  request.falls = request.won ? std::min(w.falls, standing - 1) : 0;
  const bool falls = request.falls > 0;
  // Level 2 needs a fight without a fall in any wave so far; fell_ carries an earlier fall
  // forward, even if the card was revived.
  request.resultLevel = !request.won ? 0 : (fell_ || falls) ? 1 : 2;
  // The perfect boxes come from their own table; a lost fight has none.
  if (request.won && w.last) request.loot = w.loot;
  auto fight = FightBuilder::build(role, pack, request, problem);
  // The fight's state changes only below this point, so a failed build leaves it as it was.
  if (!fight) return std::nullopt;
  for (const auto& c : role.cards)
    if (auto it = fight->hp.find(c.formationPos); c.formationPos >= 0 && it != fight->hp.end())
      hp_[c.guid] = it->second;
  fell_ = fell_ || falls;
  lost_ = !request.won;
  over_ = w.last;
  playing_ = true;
  ++sent_;
  loot_ = std::move(fight->loot);
  return std::move(fight->reports.front());
}

bool WaveFight::finished() {
  playing_ = false;
  return lost_ || over_;
}

std::vector<Message> WaveFight::revive(Role& role, const Bytes& body, const std::function<int32_t(int32_t)>& price,
                                       std::string& problem) {
  const Message refused{MsgKey::MsgId_Formation_ReliveResponse, {}};
  BodyReader r(body);
  int32_t type = 0, cardId = 0, pos = 0;
  if (!(r.i8(type) && r.i32(cardId) && r.i8(pos))) {
    problem = "message 303 is shorter than its three fields";
    return {refused};
  }
  if (!resting()) {
    problem = "message 303 outside the rest between two waves";
    return {refused};
  }
  for (const auto& c : role.cards) {
    if (c.formationPos != pos || c.cardId != cardId) continue;
    auto it = hp_.find(c.guid);
    // A card that still has HP leaves the loop for the refusal at the end, before any gold is
    // taken.
    if (it == hp_.end() || it->second > 0) break;
    const int32_t cost = price(c.level);
    if (role.gold < cost) {
      problem = role.name + " cannot pay the revive's " + std::to_string(cost) + " gold";
      return {refused};
    }
    role.gold -= cost;
    // Without an entry, the next wave passes the builder no HP for this card and counts it as
    // standing.
    hp_.erase(it);  // back whole
    return {script::playerUpdate(role, {{game::Attr::Player_Gold, role.gold, {}}}),
            Message{MsgKey::MsgId_Formation_ReliveResponse, peer::Body().i8(pos).bytes()}};
  }
  problem = "message 303 names card " + std::to_string(cardId) + " at position " + std::to_string(pos) +
            ", which has not fallen";
  return {refused};
}

}  // namespace devserver
