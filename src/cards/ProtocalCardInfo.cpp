/*
 * Translates between card messages and the client's card and layout models. Senders write an Order
 * in a fixed field order and pass it to the connection; init() registers the handlers that read
 * the answers, update the models and fire interface hooks. Most state lives in the two models, but
 * the skill-feeding test keeps its guids here because its answer does not name them. That test
 * links three methods: the sender stores the guids, the answer uses them up, and a new connection
 * discards them.
 */
#include "cards/ProtocalCardInfo.h"

#include <string>

#include "cards/CardCtrl.h"
#include "cards/CardLayoutModel.h"
#include "cards/CardPartModen.h"
#include "cards/CardsHooks.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/SessionHooks.h"
#include "session/models/ModenManager.h"
#include "session/net/Connection.h"
#include "session/net/ConnectionEvent.h"
#include "session/net/MsgKey.h"
#include "session/records/PlayerCtrl.h"
#include "tables/text/KeyWord.h"
#include "tables/utils/Utils.h"

namespace game {

namespace log = platform::log;

namespace {

// The sizes below are used to test how many bytes are left before reading, so they must change
// together with the record layouts.
constexpr size_t kGuidBytes = 8;
constexpr size_t kMinCardRecord = 8;  // a mask length of 0 and the int32 after it
constexpr size_t kFormationHead = 7;  // type, assist flag, int32, entry count
// A guid and a position byte, 9 bytes in all.
constexpr size_t kFormationEntry = kGuidBytes + 1;
constexpr int32_t kSlots = 5;
constexpr int32_t kRushQuality = 16;

void toast(const std::string& text) {
  SessionHooks::fire(SessionHooks::instance().showMessage, text, 1, std::string("ffff00"));
}

void send(int32_t id, const Order& body) { Connection::getInstance().sendOrder(id, body); }

// A count read from a body, as far as the bytes left can hold records of at least `width` bytes.
size_t boundedCount(int32_t id, int32_t n, const Order& body, size_t width) {
  // A negative count must be caught before the cast to size_t below, which would turn it into a
  // huge number.
  if (n < 0) {
    log::warn("message {}: count {} is negative; nothing read", id, n);
    return 0;
  }
  const size_t fits = body.bytesAvailable() / width;
  if (static_cast<size_t>(n) > fits)
    log::warn("message {}: count {} but {} bytes hold at most {}; reading what is whole", id, n, body.bytesAvailable(),
              fits);
  // The count is returned as sent, even when it is too large: 10 records of width 8 announced with
  // 24 bytes left log a limit of 3 and still return 10. Callers must therefore stop at the body's
  // end themselves.
  return static_cast<size_t>(n);
}

void noteLeftOver(int32_t id, const Order& body) {
  if (body.bytesAvailable() > 0)
    log::warn("message {}: {} bytes after the last record ignored", id, body.bytesAvailable());
}

}  // namespace

ProtocalCardInfo& ProtocalCardInfo::getInstance() { return platform::Singleton<ProtocalCardInfo>::getInstance(); }

// Both model references are bound once and kept for this object's whole life, so the models must
// outlive it.
ProtocalCardInfo::ProtocalCardInfo()
    : cards_(ModenManager::getInstance().initCardPartModel()),
      layout_(ModenManager::getInstance().initCardLayoutModel()) {
  Connection::getInstance().addEventListener(ConnectionEvent::CONN_SUCCESS,
                                             platform::Listener::bind(this, &ProtocalCardInfo::onConnected));
}

ProtocalCardInfo::~ProtocalCardInfo() {
  Connection::getInstance().removeEventListener(ConnectionEvent::CONN_SUCCESS,
                                                platform::Listener::bind(this, &ProtocalCardInfo::onConnected));
}

void ProtocalCardInfo::onConnected(platform::Event&) {
  if (skillTestPending_) log::info("feeding test dropped: the connection was made anew");
  // With the flag down, a 786 that arrives on the new connection is logged and dropped instead of
  // removing cards.
  skillTestPending_ = false;
  skillTest_.clear();
}

void ProtocalCardInfo::init(MsgMap& map) {
  // The lambda keeps this and the member pointer by value, so it stays usable after init()
  // returns, but the map must not call it once this object is destroyed.
  auto bind = [this](void (ProtocalCardInfo::*handler)(Order&)) {
    return [this, handler](Order& o) { (this->*handler)(o); };
  };
  map[MsgKey::MsgId_Card_Evolve] = bind(&ProtocalCardInfo::backevolveSucceed);
  map[MsgKey::MsgId_Card_CreateCards] = bind(&ProtocalCardInfo::backCardList);
  map[MsgKey::MsgId_Card_UpdateCards] = bind(&ProtocalCardInfo::updateCardList);
  map[MsgKey::MsgId_Card_DestroyCards] = bind(&ProtocalCardInfo::backDestroyCard);
  map[MsgKey::MsgId_Card_DevourTestResponse] = bind(&ProtocalCardInfo::backCardDevourTest);
  map[MsgKey::MsgId_Card_RefreshResponse] = bind(&ProtocalCardInfo::backCapSkillId);
  map[MsgKey::MsgId_Card_UpdateOwnCards] = bind(&ProtocalCardInfo::updateowncards);
  map[MsgKey::MsgId_Card_Change] = bind(&ProtocalCardInfo::cardChangeBackInfo);
  map[MsgKey::MsgId_Formation_Update] = bind(&ProtocalCardInfo::formationUpdate);
  map[MsgKey::MsgId_Skill_LevelUp] = bind(&ProtocalCardInfo::backSkillLevelUp);
  map[MsgKey::MsgId_Skill_MakeBook] = bind(&ProtocalCardInfo::backSkillMakeBook);
  map[MsgKey::MsgId_Skill_DevourResponse] = bind(&ProtocalCardInfo::backDevourResponse);
  map[MsgKey::MsgId_Skill_DevourResponseTest] = bind(&ProtocalCardInfo::backDevourResponseTest);
  map[MsgKey::MsgId_Rush_Interactive] = bind(&ProtocalCardInfo::backRushInteractive);
  map[MsgKey::MsgId_Rush_Get] = bind(&ProtocalCardInfo::backRushGet);
}

// --- senders --------------------------------------------------------------------------------------------------

void ProtocalCardInfo::changeLockState(double guid, int32_t card_lock) {
  Order body;
  Utils::writeGuid(body, guid);
  body.writeInt(card_lock);
  send(MsgKey::MsgId_Card_Lock, body);
}

void ProtocalCardInfo::sendGuidList(int32_t id, const std::vector<double>& guids) {
  // An empty list sends no message at all. Otherwise the body is an int32 count and the guids:
  // three cards give 4 + 3 * 8 = 28 bytes.
  if (guids.empty()) return;
  Order body;
  body.writeInt(static_cast<int32_t>(guids.size()));
  for (double g : guids) Utils::writeGuid(body, g);
  send(id, body);
}

void ProtocalCardInfo::sendTargetAndList(int32_t id, double target, const std::vector<double>& guids) {
  // The same rule for a target with a list: without any guids nothing is sent, so no answer will
  // come. The target stands before the count.
  if (guids.empty()) return;
  Order body;
  Utils::writeGuid(body, target);
  body.writeInt(static_cast<int32_t>(guids.size()));
  for (double g : guids) Utils::writeGuid(body, g);
  send(id, body);
}

void ProtocalCardInfo::sellCardList(const std::vector<double>& guidList) {
  if (guidList.empty()) return;
  auto& hooks = CardsHooks::instance();
  // One card that still wears equipment stops the whole sale: the alert is shown once and nothing
  // is sent, not even for the other cards. Without the hook the test is passed over.
  for (double g : guidList)
    if (hooks.checkCardHasEquip && hooks.checkCardHasEquip(g)) {
      AlertRequest alert;
      alert.text = lan(686);
      SessionHooks::fire(SessionHooks::instance().alertShow, alert);
      return;
    }
  sendGuidList(MsgKey::MsgId_Card_Sell, guidList);
}

void ProtocalCardInfo::eatCardList(double targetGuid, const std::vector<double>& eatGuids) {
  sendTargetAndList(MsgKey::MsgId_Card_Devour, targetGuid, eatGuids);
}

void ProtocalCardInfo::evolveCard(double targetGuid, int32_t type, int32_t count) {
  Order body;
  Utils::writeGuid(body, targetGuid);
  body.writeInt(type);
  body.writeInt(count);
  send(MsgKey::MsgId_Card_Evolve, body);
}

void ProtocalCardInfo::refresCapSkill(int32_t type, double guid) {
  Order body;
  // The type comes before the guid here and in learnCapSkill(), while evolveCard() writes the guid
  // first.
  body.writeInt(type);
  Utils::writeGuid(body, guid);
  send(MsgKey::MsgId_Card_RefreshSkill, body);
}

void ProtocalCardInfo::learnCapSkill(int32_t type, double guid) {
  Order body;
  body.writeInt(type);
  Utils::writeGuid(body, guid);
  send(MsgKey::MsgId_Card_Study, body);
}

void ProtocalCardInfo::resolveCardList(const std::vector<double>& guidList) {
  sendGuidList(MsgKey::MsgId_Card_Detach, guidList);
}

void ProtocalCardInfo::changeCard() {
  Order body;
  // The card is not a parameter: selCardGuid in the model must hold the wanted card before this is
  // called.
  Utils::writeGuid(body, cards_.selCardGuid);
  send(MsgKey::MsgId_Card_Change, body);
}

void ProtocalCardInfo::SetLayout(int32_t pos, double guid, int32_t type, int32_t isAssist) {
  Order body;
  // The body's order is type, position, guid, assist flag, which differs from the parameter order.
  body.writeByte(type);
  body.writeByte(pos);
  Utils::writeGuid(body, guid);
  body.writeByte(isAssist);
  send(MsgKey::MsgId_Formation_SetLayout, body);
}

void ProtocalCardInfo::sendCardTeamMember(const std::vector<std::shared_ptr<Card>>& cardArr, int32_t type) {
  // The whole list is checked before anything is written, so a refused team sends nothing.
  for (const auto& c : cardArr)
    if (!c) {
      toast(kNoCaptain);
      return;
    }
  Order body;
  body.writeByte(type);
  // The body has a fixed length, so short lists are padded: two cards give two guids and three
  // zero slots. Entries past the fifth are not sent.
  for (int32_t i = 0; i < kSlots; ++i) {
    if (static_cast<size_t>(i) < cardArr.size())
      Utils::writeGuid(body, cardArr[static_cast<size_t>(i)]->Card_Guid);
    else
      body.writeDouble(0.0);
  }
  send(MsgKey::MsgId_Formation_SetMemberList, body);
}

void ProtocalCardInfo::skillLevelUp(double guid) {
  Order body;
  Utils::writeGuid(body, guid);
  send(MsgKey::MsgId_Skill_LevelUp, body);
}

void ProtocalCardInfo::eatSkillCardList(double targetGuid, const std::vector<double>& eatGuids) {
  sendTargetAndList(MsgKey::MsgId_Skill_Devour, targetGuid, eatGuids);
}

void ProtocalCardInfo::eatSkillCardListTest(double targetGuid, const std::vector<double>& eatGuids) {
  // The answer holds only a result byte, so the guids are kept here for backDevourResponseTest()
  // to remove on success.
  skillTest_ = eatGuids;
  skillTestPending_ = true;
  sendTargetAndList(MsgKey::MsgId_Skill_DevourTest, targetGuid, eatGuids);
}

void ProtocalCardInfo::breakThroughCard(double targetGuid, bool isPertectStone) {
  Order body;
  Utils::writeGuid(body, targetGuid);
  body.writeByte(isPertectStone ? 1 : 0);
  send(MsgKey::MsgId_Rush_Interactive, body);
}

void ProtocalCardInfo::getRushLevel(int32_t worldId, int32_t actorId) {
  Order body;
  body.writeInt(worldId);
  body.writeInt(actorId);
  send(MsgKey::MsgId_Rush_Get, body);
}

// --- handlers -------------------------------------------------------------------------------------------------

std::vector<std::shared_ptr<Card>> ProtocalCardInfo::readCards(Order& body) {
  const int32_t id = body.MsgId;
  const size_t n = boundedCount(id, body.readInt(), body, kMinCardRecord);
  std::vector<std::shared_ptr<Card>> out;
  // The reservation is capped by the bytes left: a count of 1000000 with 80 bytes remaining
  // reserves room for 10 records, not a million.
  out.reserve(std::min(n, body.bytesAvailable() / kMinCardRecord));
  for (size_t i = 0; i < n; ++i) {
    auto c = std::make_shared<Card>();
    // Records vary in length, so a cut one shows itself only when a read runs past the end.
    // Reading stops there, since the start of another record could not be found.
    try {
      c->RefreshCard(body, Card::AttrList);
    } catch (const platform::EofError& e) {
      log::warn("message {}: card record {} of {} dropped ({}); the {} before it kept", id, i + 1, n, e.what(), i);
      return out;
    }
    out.push_back(std::move(c));
  }
  noteLeftOver(id, body);
  return out;
}

void ProtocalCardInfo::updateCardList(Order& body) {
  auto records = readCards(body);
  // Replaces the collection. The dictionary and the list share the same Card objects, and the
  // dictionary is filled first because the records are then moved into the list. If a guid comes
  // twice, the dictionary keeps the last one.
  auto dic = std::make_shared<CardPartModen::CardDic>();
  for (const auto& c : records) (*dic)[c->Card_Guid] = c;
  cards_.setCardDic(std::move(dic));
  cards_.setCardList(std::make_shared<CardPartModen::CardList>(std::move(records)));
}

void ProtocalCardInfo::backCardList(Order& body) {
  auto records = readCards(body);
  // Adds to the present collection, unlike updateCardList(); a container is created only where the
  // model has none yet. The records are appended to the existing objects, so other holders of
  // those pointers see them at once.
  auto list = cards_.cardList() ? cards_.cardList() : std::make_shared<CardPartModen::CardList>();
  auto dic = cards_.cardDic() ? cards_.cardDic() : std::make_shared<CardPartModen::CardDic>();
  auto owned = cards_.gethascardlist() ? cards_.gethascardlist() : std::make_shared<std::vector<int32_t>>();
  for (const auto& c : records) {
    list->push_back(c);
    (*dic)[c->Card_Guid] = c;
    owned->push_back(c->Card_Id);
  }
  cards_.setCardDic(std::move(dic));
  cards_.setCardList(std::move(list));
  cards_.hascardlist(std::move(owned));
}

// The body has no count, so whole guids are read until fewer than 8 bytes remain: 20 bytes remove
// two cards and leave 4 to be logged. Listeners are told once, after the last removal.
void ProtocalCardInfo::backDestroyCard(Order& body) {
  while (body.bytesAvailable() >= kGuidBytes) cards_.destroyCardByGuid(Utils::readerGuid(body));
  noteLeftOver(body.MsgId, body);
  cards_.dispatchUpdateList();
}

void ProtocalCardInfo::updateowncards(Order& body) {
  const size_t n = boundedCount(body.MsgId, body.readInt(), body, 2);
  auto ids = std::make_shared<std::vector<int32_t>>();
  // The second condition ends the loop at the last whole id: a count of 5 with 6 bytes left yields
  // 3 ids.
  for (size_t i = 0; i < n && body.bytesAvailable() >= 2; ++i) ids->push_back(body.readShort());
  noteLeftOver(body.MsgId, body);
  cards_.hascardlist(std::move(ids));
}

void ProtocalCardInfo::formationUpdate(Order& body) {
  // One body may carry several formations, each 7 bytes plus 9 per entry, so five entries take 52
  // bytes.
  while (body.bytesAvailable() > 0) {
    if (body.bytesAvailable() < kFormationHead) {
      log::warn("message 304: {} bytes of a partial formation record dropped", body.bytesAvailable());
      return;
    }
    const int32_t type = body.readByte();
    const int32_t assist = body.readByte();
    body.readInt();  // not used by the client
    const int32_t n = body.readByte();
    // The length is checked before any entry is read, so a formation is not stored from a cut
    // record. The rest of the body goes too, but formations stored earlier in the loop stay.
    if (n < 0 || static_cast<size_t>(n) * kFormationEntry > body.bytesAvailable()) {
      log::warn("message 304: formation {} of {} entries in {} bytes dropped", type, n, body.bytesAvailable());
      return;
    }
    const auto helper = CardsHooks::instance().helpFriend ? CardsHooks::instance().helpFriend() : std::nullopt;
    CardLayoutModel::TeamList list;
    for (int32_t i = 0; i < n; ++i) {
      const double guid = Utils::readerGuid(body);
      const int32_t pos = body.readByte();
      // The guid and the position have both been read by now, so skipping the entry leaves the
      // reader at the start of the next one.
      if (pos < 0 || pos >= CardLayoutModel::maxTeamGrid) {
        log::warn("message 304: formation {} entry at position {} dropped", type, pos);
        continue;
      }
      std::shared_ptr<Card> c;
      // A helper's card counts only as the last entry of a record with the assist flag set, and
      // only if the guid matches. It is taken from the helper's data; other entries are looked up
      // in the player's own collection.
      if (assist != 0 && helper && helper->Common_Card && helper->Common_Card->Card_Guid == guid && i == n - 1) {
        c = helper->Common_Card;
        c->isFriend = true;
      } else {
        c = cards_.getCardByGuid(guid);
      }
      // A guid that yields no card is left out, so the stored list can be shorter than the count
      // sent.
      if (!c) continue;
      auto entry = std::make_shared<CardTeam>();
      entry->type = type;
      entry->pos = pos;
      entry->card = std::move(c);
      list.push_back(std::move(entry));
    }
    // The captain of formation 0 as stored before this record may break through: ask for the player's rush level.
    auto lead = layout_.getLeadCardTeamByType(0);
    if (lead && lead->card && lead->card->pCsv && lead->card->pCsv->getInt32("Csv_Quality") == kRushQuality)
      getRushLevel(0, PlayerCtrl::getInstance().playerData.Player_ActorId);
    // Must be read before the move on the next line, which gives the list's contents away. An
    // empty list is still stored, but then the captain is not refreshed.
    const bool any = !list.empty();
    layout_.setCardTeamList(type, std::move(list));
    if (any) PlayerCtrl::getInstance().updateCaptainCard();
  }
}

void ProtocalCardInfo::backevolveSucceed(Order& body) {
  auto& hooks = CardsHooks::instance();
  // Only 1 means success; other values show the message and play the failure effect.
  if (body.readInt() == 1) {
    CardsHooks::fire(hooks.showEvolutionSucceed);
    CardsHooks::fire(hooks.playEvolveEff, true);
  } else {
    toast(lan(683));
    CardsHooks::fire(hooks.playEvolveEff, false);
  }
}

void ProtocalCardInfo::backCardDevourTest(Order& body) {
  if (body.readInt() == 0) {
    toast(lan(209));
    return;
  }
  // The answer does not name the eaten cards, so they come from the model's eat list, which must
  // still hold the cards of the request. They are removed before the list update and the animation
  // start.
  for (double g : cards_.getEatList()) cards_.destroyCardByGuid(g);
  cards_.dispatchUpdateList();
  CardCtrl::getInstance().beginUpAnimation();
}

void ProtocalCardInfo::backCapSkillId(Order& body) {
  // An empty body is accepted and changes nothing, which spares the reads below from running past
  // the end.
  if (body.bytesAvailable() == 0) return;
  const int32_t type = body.readInt();
  const double guid = Utils::readerGuid(body);
  const int32_t skillId = body.readInt();
  cards_.setSkillData(type, guid, skillId);
}

void ProtocalCardInfo::cardChangeBackInfo(Order& body) {
  const int32_t result = body.readInt();
  const int32_t id = body.readInt();
  // The id is stored whatever the result, and before the effect starts, so the hook can already
  // read it from the model.
  cards_.setSuccessChangeId(id);
  CardsHooks::fire(CardsHooks::instance().playChangeEff, result == 1);
}

// The value is read and dropped here and in the next two handlers; none of them changes a model.
void ProtocalCardInfo::backSkillLevelUp(Order& body) { Utils::readerGuid(body); }
void ProtocalCardInfo::backSkillMakeBook(Order& body) { body.readInt(); }
void ProtocalCardInfo::backDevourResponse(Order& body) { body.readByte(); }

// Only the cards that the 784 in flight named leave the collection; an answer nobody asked for does nothing.
void ProtocalCardInfo::backDevourResponseTest(Order& body) {
  const uint8_t result = body.readByte();
  if (!skillTestPending_) {
    log::warn("message 786: no feeding test in flight; dropped");
    return;
  }
  // Lowered before the result is looked at, so each test takes one answer, success or failure, and
  // a repeated 786 is dropped above.
  skillTestPending_ = false;
  if (result == 0) {
    skillTest_.clear();
    toast(lan(209));
    return;
  }
  for (double g : skillTest_) cards_.destroyCardByGuid(g);
  // Fired before the guids are cleared, so the hook can still read them through skillTestGuids().
  CardsHooks::fire(CardsHooks::instance().skillBeginUpAnimation);
  skillTest_.clear();
}

void ProtocalCardInfo::backRushInteractive(Order& body) {
  // A zero byte is failure and any other value success; CardCtrl hears of both, but only failure
  // shows a message.
  if (body.readByte() == 0) {
    toast(lan(687));
    CardCtrl::getInstance().rushSuccess(false);
  } else {
    CardCtrl::getInstance().rushSuccess(true);
  }
}

void ProtocalCardInfo::backRushGet(Order& body) {
  // The level is filed under the actor named in the answer, so it does not matter which request it
  // belongs to. formationUpdate() is one source of such requests.
  const int32_t actor = body.readInt();
  body.readInt();  // not used by the client
  const int32_t level = body.readInt();
  cards_.setActorRushLevel(actor, level);
}

}  // namespace game
