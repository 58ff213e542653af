/*
 * Turns goddess requests into outgoing orders and incoming goddess messages into changes of the
 * shared GoddessModel. "init" ties each message id to a reader; a sender writes its fields in wire
 * order and leaves the model alone, so state changes only when the server's message arrives. The
 * larger readers decode into locals first, then write the model, then send an event where views
 * have to redraw. The readers depend on each other through the model: "updateActSkillId" parks
 * skills of goddesses not yet listed, and "updateAll" picks them up when the card comes.
 */
#include "goddess/ProtocalGoddessSystem.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "goddess/GoddessModel.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/SessionHooks.h"
#include "session/models/ModenManager.h"
#include "session/net/Connection.h"
#include "session/net/MsgKey.h"
#include "session/net/Order.h"
#include "tables/text/KeyWord.h"
#include "tables/utils/Utils.h"

namespace game {

namespace log = platform::log;

namespace {

constexpr size_t kGuidBytes = 8;
// 8 + 40 = 48 bytes, the layout that "readHalo" reads and "sendSaveGodBuff" writes.
constexpr size_t kHaloBytes = kGuidBytes + 10 * 4;
constexpr size_t kMinCardRecord = 8;  // a mask length of 0 and the int32 after it
// 24 bytes, of which "updateGoddessEnergy" keeps the guid and the first two int32 values.
constexpr size_t kEnergyRecord = kGuidBytes + 4 * 4;
constexpr size_t kSkillRecord = kGuidBytes + 4;

void toast(const std::string& text) {
  SessionHooks::fire(SessionHooks::instance().showMessage, text, 1, std::string("ffff00"));
}

void send(int32_t id, const Order& body) { Connection::getInstance().sendOrder(id, body); }

void sendGuid(int32_t id, double guid) {
  Order body;
  Utils::writeGuid(body, guid);
  send(id, body);
}

// A record count that the bytes left can hold; nothing when it is negative or too large (the body is dropped).
std::optional<size_t> countOf(int32_t id, int32_t n, const Order& body, size_t width) {
  // Callers have already read the count, so the bytes left are records only. Dividing them avoids
  // the overflow that n * width could give: with 100 bytes left and a width of 56, a count of 1
  // passes and 2 is refused. The sign is tested first because the cast would turn -1 into a huge
  // number.
  if (n < 0 || static_cast<size_t>(n) > body.bytesAvailable() / width) {
    log::warn("message {}: count {} does not fit the {} bytes left; dropped", id, n, body.bytesAvailable());
    return std::nullopt;
  }
  return static_cast<size_t>(n);
}

// One halo block held apart from its card, so that "updateAll" can read all blocks before any card
// is touched.
struct Halo {
  double guid = 0;
  std::array<int32_t, 10> values{};
};

Halo readHalo(Order& body) {
  Halo h;
  h.guid = Utils::readerGuid(body);
  for (auto& v : h.values) v = body.readInt();
  return h;
}

void applyHalo(GoddessModel& m, const Halo& h) {
  auto card = m.getGodCardByGuid(h.guid);
  // A halo for a goddess who is not listed is skipped without a message.
  if (!card) return;
  const auto& v = h.values;
  card->setCardGoddess_Buff(h.guid, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]);
}

std::shared_ptr<Card> readCard(Order& body) {
  auto card = std::make_shared<Card>();
  card->RefreshCard(body);
  return card;
}

// A plain result: 0 (or, with `successOne`, anything but 1) shows the failure text.
bool plainResult(Order& body, bool successOne, const std::string& failure) {
  const int32_t result = body.readByte();
  // A result of 2 is a success for most ids but a failure for those that pass successOne.
  const bool ok = successOne ? result == 1 : result != 0;
  if (!ok) toast(failure);
  return ok;
}

}  // namespace

ProtocalGoddessSystem& ProtocalGoddessSystem::getInstance() {
  return platform::Singleton<ProtocalGoddessSystem>::getInstance();
}

GoddessModel& ProtocalGoddessSystem::model() { return ModenManager::getInstance().initGoddessModel(); }

// The table keeps lambdas that hold this object's address, so it has to outlive the map; the
// singleton does. The lambdas without a capture can still reach the model because "model" is
// static.
void ProtocalGoddessSystem::init(MsgMap& map) {
  model();  // the handler class makes the model when the table is built
  map[MsgKey::MsgId_Goddess_UpdateAll] = [this](Order& o) { updateAll(o); };
  map[MsgKey::MsgId_Goddess_UpdateAttr] = [this](Order& o) { updateOne(o); };
  map[MsgKey::MsgId_Goddess_ChangeGoddess] = [this](Order& o) { changeGod(o); };
  map[MsgKey::MsgId_Goddess_Active] = [](Order& o) { plainResult(o, false, lan(766)); };
  map[MsgKey::MsgId_Goddess_Open] = [](Order& o) { plainResult(o, false, lan(767)); };
  map[MsgKey::MsgId_Goddess_CloseBattle] = [](Order& o) { plainResult(o, false, lan(768)); };
  map[MsgKey::MsgId_Goddess_Bless] = [](Order& o) { plainResult(o, false, lan(769)); };
  map[MsgKey::MsgId_Goddess_Promote] = [](Order& o) { plainResult(o, false, lan(770)); };
  map[MsgKey::MsgId_Goddess_Inherit] = [](Order& o) { plainResult(o, false, lan(771)); };
  map[MsgKey::MsgId_Goddess_GetScore] = [this](Order& o) { activeGodNeed(o); };
  map[MsgKey::MsgId_Goddess_GetLock] = [this](Order& o) { activeGodLock(o); };
  map[MsgKey::MsgId_Goddess_CritOrUpgrade] = [this](Order& o) { godCritOrUpgrade(o); };
  map[MsgKey::MsgId_Goddess_SaveBuff] = [](Order& o) { plainResult(o, false, lan(763)); };
  map[MsgKey::MsgId_Goddess_UpdateGoddessBuff] = [this](Order& o) { godUpdateBuff(o); };
  // Views are told to redraw only on a result of exactly 1; on a failure the toast is the only
  // effect.
  map[MsgKey::MsgId_Goddess_Upgrade] = [](Order& o) {
    if (plainResult(o, true, "升级失败！")) model().dispatchEventWith(GoddessModel::UPDATE_GOD);
  };
  map[MsgKey::MsgId_Goddess_ActiveStar] = [](Order& o) {
    if (plainResult(o, true, "星星点亮失败！")) model().dispatchEventWith(GoddessModel::UPDATE_STAR);
  };
  map[MsgKey::MsgId_Goddess_RefineSpar] = [](Order& o) { plainResult(o, true, "提炼失败！"); };
  map[MsgKey::MsgId_Goddess_FittleSkill] = [](Order& o) { plainResult(o, true, "装载技能失败！"); };
  map[MsgKey::MsgId_Goddess_UpdateGoddessEnergy] = [this](Order& o) { updateGoddessEnergy(o); };
  map[MsgKey::MsgId_Goddess_UpdateActSkillId] = [this](Order& o) { updateActSkillId(o); };
}

// --- senders ----------------------------------------------------------------------------------------------

void ProtocalGoddessSystem::sendActiveGod(double cardguid) { sendGuid(MsgKey::MsgId_Goddess_Active, cardguid); }
void ProtocalGoddessSystem::sendOpenGod(double cardguid) { sendGuid(MsgKey::MsgId_Goddess_Open, cardguid); }
void ProtocalGoddessSystem::sendCloseGod(double cardguid) { sendGuid(MsgKey::MsgId_Goddess_CloseBattle, cardguid); }
void ProtocalGoddessSystem::sendPromoteGod(double cardguid) { sendGuid(MsgKey::MsgId_Goddess_Promote, cardguid); }
void ProtocalGoddessSystem::sendActiveGodLock(double cardguid) { sendGuid(MsgKey::MsgId_Goddess_GetLock, cardguid); }

// The type selects what the answer under the same id holds: 1 to 6 ask for one score, 7 for all
// six, as "activeGodNeed" reads them.
void ProtocalGoddessSystem::sendActiveGodNeed(int32_t type) {
  Order body;
  body.writeByte(type);
  send(MsgKey::MsgId_Goddess_GetScore, body);
}

// The array is of doubles because its first element is a guid, which does not fit an int32. The
// other ten are cut to int32, giving a body in the same field order as "readHalo".
void ProtocalGoddessSystem::sendSaveGodBuff(const std::array<double, 11>& arr) {
  Order body;
  Utils::writeGuid(body, arr[0]);
  for (size_t i = 1; i < arr.size(); ++i) body.writeInt(static_cast<int32_t>(arr[i]));
  send(MsgKey::MsgId_Goddess_SaveBuff, body);
}

void ProtocalGoddessSystem::sendUpgrade(double guid, int32_t num) {
  Order body;
  Utils::writeGuid(body, guid);
  body.writeInt(num);
  send(MsgKey::MsgId_Goddess_Upgrade, body);
}

// No guid is sent: the id alone is the request.
void ProtocalGoddessSystem::sendActiveStar() { send(MsgKey::MsgId_Goddess_ActiveStar, Order()); }

void ProtocalGoddessSystem::sendRefineSpar(double guid, int32_t num, int32_t type) {
  Order body;
  Utils::writeGuid(body, guid);
  body.writeInt(num);
  body.writeByte(type);
  send(MsgKey::MsgId_Goddess_RefineSpar, body);
}

void ProtocalGoddessSystem::sendFittleSkill(double guid, int32_t skillId) {
  Order body;
  Utils::writeGuid(body, guid);
  body.writeInt(skillId);
  send(MsgKey::MsgId_Goddess_FittleSkill, body);
}

// --- handlers ---------------------------------------------------------------------------------------------

void ProtocalGoddessSystem::updateAll(Order& body) {
  // A card record varies in length, so 8 + 48 = 56 bytes is the least a goddess can take. Passing
  // this check bounds the loops but does not prove that the body is complete.
  const auto n = countOf(MsgKey::MsgId_Goddess_UpdateAll, body.readInt(), body, kMinCardRecord + kHaloBytes);
  if (!n) return;
  // Every record and block is read, also those past the kept eight, so nothing after them is misread.
  std::vector<std::shared_ptr<Card>> cards;
  for (size_t i = 0; i < *n; ++i) cards.push_back(readCard(body));
  std::vector<Halo> halos;
  // The halo blocks follow after all the cards, not each behind its own card, so the two loops
  // cannot be merged.
  for (size_t i = 0; i < *n; ++i) halos.push_back(readHalo(body));

  auto& m = model();
  // A copy is needed because the loop below overwrites the list. If A, B arrives as B, A, slot 0
  // already holds the new B when A is looked up, and A's old card, with her skill, would no longer
  // be found.
  const std::vector<std::shared_ptr<Card>> before = m.godCardList;
  auto heldBefore = [&before](double guid) -> std::shared_ptr<Card> {
    for (const auto& c : before)
      if (c && c->Card_Guid == guid) return c;
    return nullptr;
  };
  // The inner max turns a negative limit into 0 before the cast, which would otherwise make it
  // huge. With 10 cards and a limit of 8, 8 are kept.
  const size_t kept = std::min(cards.size(), static_cast<size_t>(std::max(m.godDisparkNum, 0)));
  for (size_t i = 0; i < kept; ++i) {
    auto& card = cards[i];
    // A goddess already listed keeps the skill the client holds for her; a pending one serves a new goddess.
    if (auto held = heldBefore(card->Card_Guid))
      card->CardGoddess_Skill = held->CardGoddess_Skill;
    else if (const auto* pending = m.getGodSkillByGuid(card->Card_Guid))
      card->CardGoddess_Skill = pending->actSkillId;
    // Slots are replaced by position and the list grows only at its end, so the server's order
    // becomes the list's order.
    if (i < m.godCardList.size())
      m.godCardList[i] = card;
    else
      m.godCardList.push_back(card);
  }
  if (cards.size() > kept) log::info("goddess list of {} kept {}", cards.size(), kept);
  // Halos come last because "applyHalo" finds its card through the model, which must already list
  // the new ones.
  for (const auto& h : halos) applyHalo(m, h);
}

void ProtocalGoddessSystem::updateOne(Order& body) {
  auto record = readCard(body);
  auto& m = model();
  auto card = m.getGodCardByGuid(record->Card_Guid);
  if (!card) return;
  // The listed card object stays and takes over the record, so code that holds a pointer to it
  // still holds the listed card.
  card->clone(record.get());
  m.dispatchEventWith(GoddessModel::UPDATE_GODPROPERTY);
}

void ProtocalGoddessSystem::changeGod(Order& body) {
  const double oldGuid = Utils::readerGuid(body);
  auto card = readCard(body);
  auto& m = model();
  auto old = m.getGodCardByGuid(oldGuid);
  // The skill is carried over from the replaced goddess rather than taken from the record; it is 0
  // when the old guid is not listed.
  card->CardGoddess_Skill = old ? old->CardGoddess_Skill : 0;
  const int32_t at = m.removeGodCardByGuid(oldGuid);
  // The new card goes in at the index the removal returns, so the other goddesses keep their
  // places.
  m.godCardList.insert(m.godCardList.begin() + at, card);
  // Both events follow the insertion, so their listeners find the new card in the list.
  m.dispatchEventWith(GoddessModel::GOD_UPLEVEL);
  m.dispatchEventWith(GoddessModel::LOAD_SCREEN);
}

void ProtocalGoddessSystem::activeGodNeed(Order& body) {
  const int32_t kind = body.readByte();
  std::vector<std::optional<uint32_t>> scores;
  // Kind 3 gives six entries with only index 2 filled, so an empty entry means "not sent" and
  // differs from a score of 0. A kind outside 1 to 7 leaves the list empty, and that still
  // replaces the old scores.
  if (kind >= 1 && kind <= 6) {
    scores.resize(6);
    scores[static_cast<size_t>(kind - 1)] = body.readUnsignedInt();
  } else if (kind == 7) {
    for (int i = 0; i < 6; ++i) scores.emplace_back(body.readUnsignedInt());
  }
  auto& m = model();
  m.activeNeed = std::move(scores);
  m.dispatchEventWith(GoddessModel::UPDATE_GODPROPERTY);
}

void ProtocalGoddessSystem::activeGodLock(Order& body) {
  const int32_t state = body.readShort();
  std::vector<uint32_t> ids;
  // Ids follow only for state 1; for other states the stored list is cleared. A count that does
  // not fit returns before either the state or the list changes.
  if (state == 1) {
    const auto n = countOf(MsgKey::MsgId_Goddess_GetLock, body.readByte(), body, 4);
    if (!n) return;
    for (size_t i = 0; i < *n; ++i) ids.push_back(body.readUnsignedInt());
  }
  auto& m = model();
  m.godLock = state;
  m.godLockArr = std::move(ids);
  m.dispatchEventWith(GoddessModel::UPDATE_ACTIVEINFO);
}

void ProtocalGoddessSystem::godCritOrUpgrade(Order& body) {
  const int32_t kind = body.readByte();
  // Kind 0 carries one byte that is read and dropped. Kind 1 replaces all four counts at once; no
  // event is sent for either.
  if (kind == 0) {
    body.readByte();
  } else if (kind == 1) {
    std::vector<int32_t> counts;
    for (int i = 0; i < 4; ++i) counts.push_back(body.readByte());
    model().critTimesArr = std::move(counts);
  }
}

void ProtocalGoddessSystem::godUpdateBuff(Order& body) { applyHalo(model(), readHalo(body)); }

void ProtocalGoddessSystem::updateGoddessEnergy(Order& body) {
  // The leading byte is not used but must be consumed, or the count would be read one byte too
  // early.
  body.readByte();
  const auto n = countOf(MsgKey::MsgId_Goddess_UpdateGoddessEnergy, body.readInt(), body, kEnergyRecord);
  if (!n) return;
  std::vector<GodEnergy> records;
  for (size_t i = 0; i < *n; ++i) {
    GodEnergy e;
    e.guid = Utils::readerGuid(body);
    e.energyCount = body.readInt();
    e.remainTime = body.readInt();
    // The last two values are read only to reach the next record, 24 bytes further on.
    body.readInt();
    body.readInt();
    records.push_back(e);
  }
  auto& m = model();
  for (const auto& e : records) {
    // A known goddess is updated in place with one event per record; a new one is added without an
    // event. A guid that comes twice in one message is added first and updated second.
    if (auto* held = m.getGodEnergyByGuid(e.guid)) {
      held->energyCount = e.energyCount;
      held->remainTime = e.remainTime;
      m.dispatchEventWith(GoddessModel::UPDATE_ENERGY);
    } else {
      m.energyArr.push_back(e);
    }
  }
}

void ProtocalGoddessSystem::updateActSkillId(Order& body) {
  const int32_t flag = body.readByte();
  const auto n = countOf(MsgKey::MsgId_Goddess_UpdateActSkillId, body.readInt(), body, kSkillRecord);
  if (!n) return;
  std::vector<GodPendingSkill> records;
  for (size_t i = 0; i < *n; ++i) {
    GodPendingSkill s;
    s.guid = Utils::readerGuid(body);
    s.actSkillId = body.readInt();
    records.push_back(s);
  }
  auto& m = model();
  for (const auto& s : records) {
    // A listed goddess gets the skill at once, and views hear of it only when the flag is 0.
    if (auto card = m.getGodCardByGuid(s.guid)) {
      card->CardGoddess_Skill = s.actSkillId;
      if (flag == 0) m.dispatchEventWith(GoddessModel::UPDATE_SKILL);
    } else if (!m.getGodSkillByGuid(s.guid)) {
      // An unlisted goddess's skill waits here for "updateAll". The first pending entry for a guid
      // stays; later ones do not replace it.
      m.skillArr.push_back(s);
    }
  }
}

}  // namespace game
