/*
 * Translates between the friend system's calls and the server's messages. The senders write a body
 * field by field and pass it to the connection; init enters the handlers in the message map, and
 * they read a body in wire order and hand the result to the friend model, the player detail or the
 * same-level list. Answers to the assist request don't say which request they belong to, so
 * pending_ holds the kinds in sending order and is emptied when the connection changes. The ids
 * from the last full friend list are kept to mark search results.
 */
#include "social/friend/ProtocalFriendInfo.h"

#include <algorithm>

#include "platform/core/ByteArray.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "session/net/Connection.h"
#include "session/net/ConnectionEvent.h"
#include "session/net/MsgKey.h"
#include "session/net/TextLimits.h"
#include "social/friend/FriendModel.h"
#include "social/friend/LookPlayerCtrl.h"
#include "social/friend/SamePlayerModel.h"
#include "tables/text/KeyWord.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

namespace log = platform::log;
using K = MsgKey;

namespace {

constexpr int32_t kDetailRefusedText = 1455;
constexpr const char* kNobodyFound = "查无此人！";
// These are the least bytes one entry takes, and bounded uses them to reject counts the body
// cannot hold. A card's equipment comes on top of its 28, so passing the check does not prove that
// the body is complete.
constexpr size_t kDetailCardBytes = 28;   // six int32 and the equipment count
constexpr size_t kDetailEquipBytes = 17;  // id, level, type, value, rush
// The same-level list is narrower: its equipment count takes one byte, giving 6 x 4 + 1 = 25.
constexpr size_t kSameCardBytes = 25;
// Here the equipment level takes one byte instead of four: 4 + 1 + 1 + 4 + 4 = 14.
constexpr size_t kSameEquipBytes = 14;

void sendInts(int32_t id, std::initializer_list<int32_t> ints) {
  Order body;
  // The order of the arguments is the order on the wire.
  for (int32_t v : ints) body.writeInt(v);
  Connection::getInstance().sendOrder(id, body);
}

// Records until the body ends; a record cut by the end is logged and dropped with the rest of the body, the
// whole records before it stay.
template <class Read>
FriendList readRecords(int32_t id, Order& body, Read read) {
  FriendList out;
  // The reader must consume bytes on every pass, or this loop would not end.
  while (body.bytesAvailable() > 0) {
    auto f = std::make_shared<FriendInfo>();
    try {
      read(*f);
    } catch (const platform::EofError&) {
      // Records are numbered from one: with two whole records read, the cut one is record 3.
      // Errors other than the end of the body are not caught here and reach the caller.
      log::warn("message {}: record {} is cut by the end of the body; the rest is dropped", id, out.size() + 1);
      break;
    }
    out.push_back(std::move(f));
  }
  return out;
}

// A count read from the wire, as far as the bytes left can hold entries of `width` bytes each.
int32_t bounded(int32_t id, int32_t n, const Order& body, size_t width) {
  if (n <= 0) return 0;
  // With 60 bytes left and entries of 28, two fit: a count of 2 passes and 3 throws. Checking
  // first keeps a wrong count from driving a long loop.
  const auto fits = static_cast<int64_t>(body.bytesAvailable() / width);
  if (n > fits) throw platform::EofError("message " + std::to_string(id) + " counts more entries than it holds");
  return n;
}

// Equipment levels feed the stat growth and recast values the card's stat sums: both are checked as read.
template <class ReadLevel>
std::shared_ptr<Card> readDetailCard(int32_t id, Order& body, bool wideCounts, ReadLevel readEquipLevel) {
  auto c = std::make_shared<Card>();
  c->Card_Id = static_cast<uint32_t>(body.readInt());
  c->Card_Level = body.readInt();
  c->Card_BuffSkill = static_cast<uint32_t>(body.readInt());
  c->Card_CaptainSkill = static_cast<uint32_t>(body.readInt());
  c->Card_SkillLevel = body.readInt();
  c->Card_RushLevel = body.readInt();
  // The player detail sends this count as four bytes, the same-level list as one. The entry width
  // on the next line must follow the same choice.
  const int32_t raw = wideCounts ? body.readInt() : body.readByte();
  const int32_t n = bounded(id, raw, body, wideCounts ? kDetailEquipBytes : kSameEquipBytes);
  Card::EquipmentList equips;
  for (int32_t i = 0; i < n; ++i) {
    const int32_t equipId = body.readInt();
    // The level's width differs between the two messages too, so the caller supplies the read; its
    // place between id and type is fixed.
    const int32_t level = readEquipLevel(body);
    const int32_t attrType = body.readByte();
    const int32_t recastVal = body.readCount("recast value");
    const int32_t rushLevel = body.readInt();
    // Skipped only after all five fields are read; leaving earlier would start the next entry in
    // the middle of this one.
    if (equipId == 0) continue;
    auto e = std::make_shared<EquipmentInfo>(equipId);
    e->level = level;
    e->attrType = attrType;
    e->setRecastVal(recastVal);
    e->rushLevel = rushLevel;
    equips.push_back(std::move(e));
  }
  *c->Card_Equipment_Array = std::move(equips);
  c->pCsv = Card::getRecord(c->Card_Id);
  return c;
}

bool contains(const std::vector<int32_t>& ids, int32_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

ProtocalFriendInfo& ProtocalFriendInfo::getInstance() { return platform::Singleton<ProtocalFriendInfo>::getInstance(); }

ProtocalFriendInfo::~ProtocalFriendInfo() {
  // During shutdown the connection may be destroyed first, so it is asked for only while it
  // exists.
  if (listening_ && platform::Singleton<Connection>::exists()) {
    // Bound anew rather than stored, so removal relies on this matching the listener that
    // listenConnection added.
    auto l = platform::Listener::bind(this, &ProtocalFriendInfo::onConnectionChange);
    Connection::getInstance().removeEventListener(ConnectionEvent::CONN_SUCCESS, l);
    Connection::getInstance().removeEventListener(ConnectionEvent::CONN_FAILD, l);
  }
}

FriendModel& ProtocalFriendInfo::model() { return ModenManager::getInstance().initFriendModel(); }

void ProtocalFriendInfo::init(MsgMap& map) {
  // Wraps a member function as a map entry. The entry captures this, so the map must not call it
  // after this object is gone.
  auto bind = [this](void (ProtocalFriendInfo::*handler)(Order&)) {
    return [this, handler](Order& o) { (this->*handler)(o); };
  };
  map[K::MsgId_Friend_FindFriends] = bind(&ProtocalFriendInfo::backFindFriend);
  map[K::MsgId_Friend_UpdateFriendList] = bind(&ProtocalFriendInfo::updateFriendList);
  map[K::MsgId_Friend_HandleAddFriend] = bind(&ProtocalFriendInfo::handleAddFriend);
  map[K::MsgId_Friend_HandleUpdateFriend] = bind(&ProtocalFriendInfo::handleUpdateFriend);
  map[K::MsgId_Friend_HandleRemoveFriend] = bind(&ProtocalFriendInfo::handleRemoveFriend);
  map[K::MsgId_Friend_UpdateAssistList] = bind(&ProtocalFriendInfo::updateAssistList);
  map[K::MsgId_Friend_RemoveAssist] = bind(&ProtocalFriendInfo::removeAssistItem);
  map[K::MsgId_Formation_SetAssistResponse] = bind(&ProtocalFriendInfo::setAssistResponse);
  map[K::MsgId_Friend_Detail] = bind(&ProtocalFriendInfo::friend_Detail);
  map[K::MsgId_Battle_InviteFightFail] = bind(&ProtocalFriendInfo::backInviteFightFail);
  map[K::MsgId_Battle_InviteFight] = [](Order&) {};  // no invitations are shown in this client
  map[K::MsgId_Friend_LvReigonInfo] = bind(&ProtocalFriendInfo::SameLevel_Friend_Info);
  map[K::MsgId_Friend_RecommendInfo] = bind(&ProtocalFriendInfo::backRecommendInfo);
  listenConnection();
}

void ProtocalFriendInfo::listenConnection() {
  // init may run more than once; without the flag a second run would add the listeners again.
  if (listening_) return;
  listening_ = true;
  auto l = platform::Listener::bind(this, &ProtocalFriendInfo::onConnectionChange);
  Connection::getInstance().addEventListener(ConnectionEvent::CONN_SUCCESS, l);
  Connection::getInstance().addEventListener(ConnectionEvent::CONN_FAILD, l);
}

// A closed or new connection answers none of the requests sent before it.
void ProtocalFriendInfo::onConnectionChange(platform::Event&) { pending_.clear(); }

// --- senders ---------------------------------------------------------------------------------------------

void ProtocalFriendInfo::requestFindFriend(int32_t actorId, const std::string& actorName) {
  Order body;
  body.writeInt(actorId);
  body.writeLength(actorName, actorName.size());
  Connection::getInstance().sendOrder(K::MsgId_Friend_FindFriends, body);
}
void ProtocalFriendInfo::requestAddFriend(int32_t actorId) { sendInts(K::MsgId_Friend_RequestAddFriend, {actorId}); }
void ProtocalFriendInfo::agreeAddFriend(int32_t actorId) { sendInts(K::MsgId_Friend_AgreeAddFriend, {actorId}); }
void ProtocalFriendInfo::refuseAddFriend(int32_t actorId) { sendInts(K::MsgId_Friend_RefuseAddFriend, {actorId}); }
void ProtocalFriendInfo::removeFriend(int32_t actorId) { sendInts(K::MsgId_Friend_RemoveFriend, {actorId}); }
void ProtocalFriendInfo::sendStamina(int32_t actorId) { sendInts(K::MsgId_Friend_SendStamina, {actorId}); }
void ProtocalFriendInfo::acceptStamina(int32_t actorId) { sendInts(K::MsgId_Friend_AcceptStamina, {actorId}); }
void ProtocalFriendInfo::fightFriend(int32_t actorId) { sendInts(K::MsgId_Battle_InviteFight, {actorId}); }

// Assist requests must go through here: one sent past the queue would bring an answer that is
// paired with another request's kind, and every later pairing would shift with it.
void ProtocalFriendInfo::sendAssist(int32_t actorId, int32_t pos, AssistAsk kind) {
  auto& conn = Connection::getInstance();
  // A request the connection drops gets no answer: it is not waited for.
  if (conn.isConnected()) pending_.push_back(kind);
  sendInts(K::MsgId_Formation_SetAssist, {actorId, pos});
}

void ProtocalFriendInfo::requestChangeAssistPos(int32_t actorId, int32_t pos, bool isOpen) {
  // An open request is queued as Silent: its answer is still waited for, so that the order holds,
  // but reaches nobody.
  sendAssist(actorId, pos, isOpen ? AssistAsk::Silent : AssistAsk::Plain);
}

void ProtocalFriendInfo::requestChangeAssistPosAndAttack(int32_t actorId, int32_t pos, bool isAttack) {
  // Choice is what later tells the model that the answer belongs to a friend picked for a fight.
  sendAssist(actorId, pos, isAttack ? AssistAsk::Choice : AssistAsk::Plain);
}

void ProtocalFriendInfo::requestUseAssist(int32_t actorId, int32_t pos) {
  Order body;
  body.writeInt(actorId);
  // The position takes one byte in this message, against four in sendAssist.
  body.writeByte(pos);
  Connection::getInstance().sendOrder(K::MsgId_Friend_UseAssist, body);
}

void ProtocalFriendInfo::send_Friend_Detail(int32_t actorId) { sendInts(K::MsgId_Friend_Detail, {actorId}); }

void ProtocalFriendInfo::send_Same_Friend(int32_t page) {
  Order body;
  body.writeShort(page);
  Connection::getInstance().sendOrder(K::MsgId_Friend_LvReigonInfo, body);
}

void ProtocalFriendInfo::requestRecommendFriend() {
  Order body;
  Connection::getInstance().sendOrder(K::MsgId_Friend_RecommendInfo, body);
}

// --- handlers --------------------------------------------------------------------------------------------

void ProtocalFriendInfo::backFindFriend(Order& body) {
  FriendList found = readRecords(K::MsgId_Friend_FindFriends, body, [&](FriendInfo& f) {
    // The id is read ahead of the rest because the state passed to readForFindInfo depends on it.
    // Game friends are tested first, so someone in both lists counts as FRIEND; someone in neither
    // is a plain find.
    const int32_t id = body.readInt();
    const int32_t state = contains(exiteId_, id)      ? FriendModel::FRIEND
                          : contains(exiteAppId_, id) ? FriendModel::APPFRIEND
                                                      : FriendModel::FINDFRIEND;
    f.readForFindInfo(body, state);
    f.Common_ActorId = id;
  });
  // Taken before the move, after which the list can no longer be asked.
  const bool none = found.empty();
  model().setFindList(std::move(found));
  if (none) MessageCtrl::getInstance().showMessage(kNobodyFound);
}

void ProtocalFriendInfo::updateFriendList(Order& body) {
  // The message carries the full list, so the ids are rebuilt from nothing.
  exiteId_.clear();
  exiteAppId_.clear();
  FriendList records =
      readRecords(K::MsgId_Friend_UpdateFriendList, body, [&](FriendInfo& f) { f.readForFriendInfo(body); });
  FriendList friends, apps;
  for (auto& f : records) {
    if (f->Friend_GroupFlags & FriendModel::PROTOCAL_TYPE_APP) {
      f->Friend_State = FriendModel::APPFRIEND;
      apps.push_back(f);
      exiteAppId_.push_back(f->Common_ActorId);
    }
    // Not an else: a record with both flags enters both lists as one shared object. The friend
    // test comes second, so its state ends as FRIEND in both.
    if (f->Friend_GroupFlags & FriendModel::PROTOCAL_TYPE_FRIEND) {
      f->Friend_State = FriendModel::FRIEND;
      friends.push_back(f);
      exiteId_.push_back(f->Common_ActorId);
    }
  }
  model().setAppList(std::move(apps));
  model().setFriendList(std::move(friends));
}

void ProtocalFriendInfo::handleAddFriend(Order& body) {
  auto f = std::make_shared<FriendInfo>();
  f->readForFriendInfo(body);
  model().addItemByType(f->Friend_GroupFlags, f);
}

void ProtocalFriendInfo::handleUpdateFriend(Order& body) {
  auto f = std::make_shared<FriendInfo>();
  f->readForFriendInfo(body);
  model().updateItem(f);
}

void ProtocalFriendInfo::handleRemoveFriend(Order& body) { model().removeItem(body.readInt()); }

void ProtocalFriendInfo::updateAssistList(Order& body) {
  model().setHelpList(
      readRecords(K::MsgId_Friend_UpdateAssistList, body, [&](FriendInfo& f) { f.readForAssistInfo(body); }));
}

void ProtocalFriendInfo::removeAssistItem(Order& body) { model().removeHelpItem(body.readInt()); }

void ProtocalFriendInfo::setAssistResponse(Order& body) {
  if (pending_.empty()) {
    log::warn("message 310 answers no outstanding 306; dropped");
    return;
  }
  const AssistAsk kind = pending_.front();
  // Taken off before the kind is looked at, so a silent answer uses up its entry too. With Silent
  // and Choice waiting, the first answer is swallowed and the second goes to the model as a
  // choice.
  pending_.pop_front();
  if (kind == AssistAsk::Silent) return;
  const int32_t result = body.readByte();
  model().setAssistResponse(result, kind == AssistAsk::Choice);
}

void ProtocalFriendInfo::friend_Detail(Order& body) {
  const int32_t id = K::MsgId_Friend_Detail;
  // Zero means refused, and nothing more is read. The player viewed last stays in place.
  if (body.readByte() == 0) {
    MessageCtrl::getInstance().showMessage(lan(kDetailRefusedText));
    return;
  }
  auto p = std::make_shared<PlayerInfo>();
  p->level = body.readInt();
  p->fight = body.readInt();
  p->camp = body.readInt();
  p->order = body.readInt();
  p->rank = body.readInt();
  const int32_t n = bounded(id, body.readInt(), body, kDetailCardBytes);
  for (int32_t i = 0; i < n; ++i)
    p->cardList.push_back(readDetailCard(id, body, true, [](Order& o) { return o.readCount("equipment level"); }));
  // Reached only when the whole body was read: a count that is too large or a cut card throws
  // earlier, so no half-filled player is handed on.
  LookPlayerCtrl::getInstance().backViewPlayer(std::move(p));
}

void ProtocalFriendInfo::backInviteFightFail(Order& body) {
  MessageCtrl::getInstance().showMessage(body.readUTF(TextLimits::TEXT));
}

void ProtocalFriendInfo::SameLevel_Friend_Info(Order& body) {
  const int32_t id = K::MsgId_Friend_LvReigonInfo;
  auto& same = SamePlayerModel::getInstance();
  // The total is stored and announced before the players are read, so a page without players still
  // updates it.
  same.totalNum = body.readShort();
  SamePlayerCtrl::getInstance().setTotal();
  const int32_t count = body.readByte();
  if (count <= 0) return;
  // Collected apart from the shared list, so a body that ends early leaves the earlier players as
  // they were.
  std::vector<PlayerInfoPtr> players;
  for (int32_t i = 0; i < count; ++i) {
    auto p = std::make_shared<PlayerInfo>();
    p->actorName = body.readUTF(TextLimits::NAME);
    p->actorId = body.readInt();
    p->level = body.readByte();
    p->fight = body.readInt();
    p->camp = body.readByte();
    p->godId = body.readInt();
    p->godLv = body.readByte();
    const int32_t cards = bounded(id, body.readByte(), body, kSameCardBytes);
    // One-byte counts and levels here, where friend_Detail passes true and reads four bytes.
    for (int32_t c = 0; c < cards; ++c)
      p->cardList.push_back(readDetailCard(id, body, false, [](Order& o) { return int32_t{o.readByte()}; }));
    players.push_back(std::move(p));
  }
  // Locked players are not part of the message and are added to each page that brings players.
  for (const auto& locked : same.lockPlayerList) players.push_back(locked);
  // Strongest first. Being stable, the sort leaves equals in the order they were added, new before
  // locked: A 500 and B 300 from the page with locked C 500 give A, C, B.
  std::stable_sort(players.begin(), players.end(),
                   [](const PlayerInfoPtr& a, const PlayerInfoPtr& b) { return a->fight > b->fight; });
  // setData is given no list, so the new one has to be in place before the call.
  same.playerList = std::move(players);
  SamePlayerCtrl::getInstance().setData();
}

void ProtocalFriendInfo::backRecommendInfo(Order& body) {
  // A count of zero still hands over an empty list and so clears the old recommendations, whereas
  // SameLevel_Friend_Info keeps its players.
  const int32_t count = body.readByte();
  std::vector<RecommendInfo> list;
  for (int32_t i = 0; i < count; ++i) {
    RecommendInfo r;
    r.actorId = body.readInt();
    r.cardId = body.readInt();
    r.power = body.readInt();
    r.skill = body.readInt();
    r.cardLv = body.readShort();
    r.name = body.readUTF(TextLimits::NAME);
    r.lv = body.readShort();
    r.camp = body.readByte();
    list.push_back(std::move(r));
  }
  model().setRecommendFriend(std::move(list));
}

}  // namespace game
