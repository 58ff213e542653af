/*
 * Keeps a mailbox inside each Role and answers the requests that list, open, delete and claim its
 * mails. onMessage fills the mailbox on first use, runs one case and saves the role once at the
 * end. deliver is the single place where a mail gets its id and joins the mailbox; fill uses it
 * directly, and deliverTo runs it inside the receiving user's session through the push queue. fill
 * must come before a role's first deliver, because both go by nextMailId.
 */
#include "devserver/MailWorld.h"

#include <algorithm>
#include <atomic>
#include <ctime>
#include <string>

#include "devserver/EquipmentWorld.h"
#include "devserver/GameSession.h"
#include "devserver/GrowthWorld.h"
#include "devserver/PushQueue.h"
#include "session/net/MsgKey.h"
#include "session/records/Attr.h"

namespace devserver {

namespace mailworld {

using game::Attr;
using game::MsgKey;
using peer::Body;

namespace {

// One switch for the whole process, shared by all roles; atomic so that it can be set while
// another thread handles a claim.
std::atomic<bool> bagFull{false};

// The pointer leads into role.mailbox, so adding or erasing a mail makes it invalid. Null means
// the role holds no such mail.
DevMail* find(Role& role, int32_t id) {
  auto it = std::find_if(role.mailbox.begin(), role.mailbox.end(), [id](const DevMail& m) { return m.id == id; });
  return it == role.mailbox.end() ? nullptr : &*it;
}

// Writes the count and then one record per mail in mailbox order. The text is left out; it travels
// only when a mail is opened.
Message list(const Role& role) {
  Body b;
  b.i32(static_cast<int32_t>(role.mailbox.size()));
  for (const DevMail& m : role.mailbox)
    b.i8(m.sender.empty() ? 0 : 1)
        .i32(m.id)
        .i8(m.state)
        .str(m.sender)
        .str(m.title)
        .i32(m.time)
        .i8(m.hasPrize() ? 1 : 0);
  return {MsgKey::MsgId_Mail_Update, b.bytes()};
}

Message opened(const DevMail& m) {
  // A sender's name is what marks a player's mail, here as in list and deliver. This form has no
  // attachment fields.
  if (!m.sender.empty())
    return {MsgKey::MsgId_Mail_OpenPlayer,
            Body().i32(m.id).i32(m.senderId).str(m.sender).str(m.title).str(m.text).i32(m.time).bytes()};
  Body b;
  b.i32(m.id).str(m.title).str(m.text).i32(m.time);
  // A claimed mail keeps its layout but shows zeros and an empty triple list, so it can still be
  // read without offering its goods again.
  const bool left = !m.claimed;
  for (int32_t v : {m.money, m.gold, m.exp, m.stamina, m.honour, 0}) b.i32(left ? v : 0);
  b.i32(left ? static_cast<int32_t>(m.triples.size()) : 0);
  if (left)
    for (const auto& [kind, id, count] : m.triples) b.i32(kind).i32(id).i32(count);
  return {MsgKey::MsgId_Mail_OpenSys, b.bytes()};
}

// Finds the lowest gap: with cells 0, 1 and 3 taken it returns 2. Only equipment with pos 2
// occupies the box, and -1 means that no cell is free.
int32_t freeBoxCell(const Role& role) {
  for (int32_t cell = 0; cell < role.equipGrids; ++cell)
    if (std::none_of(role.equipment.begin(), role.equipment.end(),
                     [cell](const OwnedEquip& e) { return e.pos == 2 && e.index == cell; }))
      return cell;
  return -1;
}

// Grants the mail's attachments: the player's currencies in one update, then the bag, the cards and the box.
std::vector<Message> grant(Role& role, DevMail& m, const PackData& pack) {
  std::vector<Message> out;
  role.money += m.money;
  role.gold += m.gold;
  role.exp += m.exp;
  role.stamina += m.stamina;
  role.honour += m.honour;
  // The update carries the role's new totals, not the amounts gained.
  out.push_back(script::playerUpdate(role, {{Attr::Player_Money, role.money, {}},
                                            {Attr::Player_Gold, role.gold, {}},
                                            {Attr::Player_Exp, role.exp, {}},
                                            {Attr::Player_Stamina, role.stamina, {}},
                                            {Attr::Player_Honour, role.honour, {}}}));
  bool items = false, cards = false;
  std::vector<OwnedEquip> equips;
  // The kind selects the store: 0 adds cards, 1 adds to an item stack and 2 adds equipment. The
  // flags put off the replies until the loop ends, so several triples of one kind cause one bag,
  // card or equipment message.
  for (const auto& [kind, id, count] : m.triples) {
    if (kind == 0) {
      // Guids only need to differ within the role: the next above its highest.
      int32_t guid = Accounts::kFirstCardGuid;
      for (const auto& c : role.cards) guid = std::max(guid, c.guid + 1);
      for (int32_t i = 0; i < count; ++i) {
        OwnedCard c;
        c.guid = guid++;
        c.cardId = id;
        role.cards.push_back(c);
      }
      cards = true;
    } else if (kind == 1) {
      auto it = std::find_if(role.items.begin(), role.items.end(), [id](const auto& p) { return p.first == id; });
      if (it == role.items.end())
        role.items.emplace_back(id, count);
      else
        it->second += count;
      items = true;
    } else if (kind == 2) {
      for (int32_t i = 0; i < count; ++i) {
        OwnedEquip e;
        e.equipId = id;
        e.guid = role.nextEquipGuid++;
        e.pos = 2;
        e.index = std::max(freeBoxCell(role), 0);
        // Stored before the next turn, so that freeBoxCell sees this cell as taken.
        role.equipment.push_back(e);
        equips.push_back(e);
      }
    }
  }
  if (items) out.push_back(growthworld::itemBag(role));
  if (cards) out.push_back(script::cardList(role, pack));
  if (!equips.empty()) out.push_back(equipmentworld::sync(equips));
  m.claimed = true;
  return out;
}

}  // namespace

void setBagFull(bool full) { bagFull = full; }

void fill(Role& role, int32_t now) {
  // A nextMailId of 0 means never filled. It stays above 0 afterwards, so deleting all the mails
  // does not bring the starting ones back.
  if (role.nextMailId != 0) return;
  role.nextMailId = 1;
  DevMail gift;
  gift.title = "开服礼包";
  gift.text = "欢迎来到本地开发服，附件是给你的礼物。";
  gift.time = now - 60;
  gift.money = 100;
  gift.gold = 5000;
  // Each triple is kind, id, count: two of item 10016, one of item 10017, one card 1101 and one
  // piece of equipment 30001.
  gift.triples = {{1, 10016, 2}, {1, 10017, 1}, {0, 1101, 1}, {2, 30001, 1}};
  deliver(role, gift);
  DevMail shop;
  shop.title = "商城购买";
  shop.text = "你在商城购买的物品。";
  shop.time = now - 120;
  shop.needOpen = true;
  shop.triples = {{1, 10018, 1}};
  deliver(role, shop);
  DevMail notice;
  notice.title = "维护公告";
  notice.text = "服务器已完成维护。";
  notice.time = now - 3600;
  // The same state that opening a mail sets, so this one starts as read.
  notice.state = 2;
  deliver(role, notice);
  DevMail letter;
  letter.sender = kSender;
  letter.senderId = kSenderId;
  letter.title = "你好";
  letter.text = "一起组队吧！";
  letter.time = now - 1800;
  // Delivery order fixes the ids: gift 1, shop 2, notice 3 and letter 4, matching the constants in
  // the header. Keep the order when adding a starting mail.
  deliver(role, letter);
}

// Takes its own copy, so the id and time set here do not reach the caller's mail. A time of 0 is
// replaced by the current time.
Message deliver(Role& role, DevMail mail) {
  if (role.nextMailId == 0) role.nextMailId = 1;
  mail.id = role.nextMailId++;
  if (mail.time == 0) mail.time = static_cast<int32_t>(std::time(nullptr));
  role.mailbox.push_back(mail);
  if (!mail.sender.empty())
    return {MsgKey::MsgId_Mail_RecvPlayer,
            Body().i32(mail.id).i32(mail.senderId).str(mail.sender).str(mail.title).i32(mail.time).i8(0).bytes()};
  return {
      MsgKey::MsgId_Mail_RecvSys,
      Body().i32(mail.id).str(mail.title).i32(mail.time).i8(mail.hasPrize() ? 1 : 0).i8(mail.needOpen ? 1 : 0).bytes()};
}

void deliverTo(PushQueue& queue, const std::string& user, DevMail mail) {
  // The mail is captured by value because the closure runs later, when the caller's copy may be
  // gone. It fills the mailbox first: deliver raises nextMailId, after which fill would do
  // nothing.
  queue.push(user, "mail", [mail](GameSession& session) -> std::vector<Message> {
    auto role = session.role();
    if (!role) return {};
    fill(*role, static_cast<int32_t>(std::time(nullptr)));
    Message told = deliver(*role, mail);
    session.storeRole(*role);
    return {told};
  });
}

std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body) {
  auto role = session.role();
  if (!role) return {};
  fill(*role, static_cast<int32_t>(std::time(nullptr)));
  BodyReader r(body);
  std::vector<Message> out;
  int32_t mailId = 0;
  switch (id) {
    case MsgKey::MsgId_Mail_Update:
      out.push_back(list(*role));
      break;
    case MsgKey::MsgId_Mail_Send:
      // No player receives mail here: the send is refused.
      out.push_back({MsgKey::MsgId_Mail_Send, Body().i8(0).bytes()});
      break;
    case MsgKey::MsgId_Mail_Open: {
      int32_t state = 0;
      // The state must be present in the body, but its value plays no part in the answer.
      if (!r.i32(mailId) || !r.i8(state)) {
        session.note("405 without its mail id and state; answered with the list");
        out.push_back(list(*role));
        break;
      }
      DevMail* m = find(*role, mailId);
      if (!m) {
        session.note("405 of mail " + std::to_string(mailId) + ", which the role does not hold");
        // An unknown id is answered with a blank mail under that id, in the system form because it
        // has no sender.
        DevMail gone;
        gone.id = mailId;
        out.push_back(opened(gone));
        break;
      }
      m->state = 2;
      out.push_back(opened(*m));
      break;
    }
    case MsgKey::MsgId_Mail_Delete:
      if (!r.i32(mailId)) {
        session.note("408 without its mail id; answered with the list");
        out.push_back(list(*role));
        break;
      }
      // Erasing an id that is not held changes nothing, and the answer repeats the id either way.
      std::erase_if(role->mailbox, [mailId](const DevMail& m) { return m.id == mailId; });
      out.push_back({MsgKey::MsgId_Mail_Delete, Body().i32(mailId).bytes()});
      break;
    case MsgKey::MsgId_Mail_GetPrize: {
      if (!r.i32(mailId)) {
        session.note("409 without its mail id; answered with the list");
        out.push_back(list(*role));
        break;
      }
      DevMail* m = find(*role, mailId);
      if (!m || !m->hasPrize() || bagFull) {
        if (bagFull) session.note("409 of mail " + std::to_string(mailId) + " refused: the bag is full");
        out.push_back({MsgKey::MsgId_Mail_GetPrize, Body().i32(mailId).i8(0).bytes()});
        break;
      }
      // The updates go out ahead of the final 1. The pointer m stays valid throughout, since grant
      // does not add or remove mails.
      out = grant(*role, *m, session.pack());
      out.push_back({MsgKey::MsgId_Mail_GetPrize, Body().i32(mailId).i8(1).bytes()});
      break;
    }
    default:
      return {};
  }
  session.storeRole(*role);
  return out;
}

}  // namespace mailworld

}  // namespace devserver
