/*
 * Runs one auction for all roles of the server, kept with the accounts and guarded by its mutex.
 * Each request takes the lock, fills the offers if there are none, settles those whose time is up
 * and only then lists or bids, so a bid meets an up-to-date list. Diamonds leave a bidder when the
 * bid is made and are held in the offer; winning by time costs nothing more, and being outbid
 * returns them. Changes to a role other than the requester go through the accounts and its push
 * queue.
 */
#include "devserver/AuctionWorld.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <string>

#include "devserver/GameSession.h"
#include "devserver/GrowthWorld.h"
#include "devserver/MailWorld.h"
#include "devserver/PushQueue.h"
#include "peer/PeerFrames.h"
#include "session/net/MsgKey.h"
#include "session/records/Attr.h"
#include "tables/csv/CsvManager.h"

namespace devserver::auctionworld {

using game::Attr;
using game::MsgKey;
using peer::Body;

namespace {

constexpr int32_t kServerId = 1;

// An offer keeps its place in the list for good, because clients name it by position; restart
// therefore resets it in place.
struct Offer {
  int32_t rowId = 0;
  int32_t bids = 0;
  int32_t price = 0;
  int32_t actorId = 0;  // 0: no bidder
  std::string actorName;
  int32_t worldId = 0;
  int32_t endTime = 0;
  int32_t held = 0;  // the bidder's diamonds held for the bid
};

struct Row {
  int32_t type = 0, goods = 0, count = 1, base = 0, max = 0, level = 0;
};

// The auction of one dev world, kept with its accounts.
struct Auction {
  std::mutex mutex;
  std::vector<Offer> offers;
};

// Looks the row up afresh on each call. It is empty when the tables are not available or the id is
// unknown, and a count below 1 is raised to 1.
std::optional<Row> rowOf(const GameSession& session, int32_t id) {
  auto tables = growthworld::tablesOf(session.pack());
  auto row = tables ? tables->blackmarketCsv().getRecord(id) : nullptr;
  if (!row) return std::nullopt;
  return Row{row->getInt32("Csv_Type"),      row->getInt32("Csv_ItemIndex"), std::max(1, row->getInt32("Csv_Num")),
             row->getInt32("Csv_BasePrice"), row->getInt32("Csv_MaxPrice"),  row->getInt32("Csv_LevelLimit")};
}

// Assigning a blank Offer drops the bidder, the bid count and the held diamonds at once, so a
// refund or delivery has to be done before. The row id is saved first because the assignment
// clears it too.
void restart(Offer& o, const Row& row, int32_t endTime) {
  const int32_t id = o.rowId;
  o = Offer{};
  o.rowId = id;
  o.price = row.base;
  o.endTime = endTime;
}

// Fills the list once. If the tables are not ready it stays empty and the next request tries
// again.
std::vector<Offer>& offersOf(GameSession& session, Auction& auction, int32_t now) {
  auto& all = auction.offers;
  if (!all.empty()) return all;
  auto tables = growthworld::tablesOf(session.pack());
  if (!tables || !tables->isCsvInit()) return all;
  if (const auto* rows = tables->blackmarketCsv().csvList())
    for (uint32_t key : rows->keys()) {
      auto row = rowOf(session, static_cast<int32_t>(key));
      if (!row) continue;
      Offer o;
      o.rowId = static_cast<int32_t>(key);
      // The size before the push is the stagger: the first offer ends after 7200 seconds, the
      // second after 7620, the third after 8040. A row that was skipped leaves no gap.
      restart(o, *row, now + kFirstEnd + kStagger * static_cast<int32_t>(all.size()));
      all.push_back(o);
    }
  return all;
}

// The won goods as a mail to be claimed: 404 for the winner's live connection.
Message deliverGoods(Role& winner, const Row& row, int32_t now) {
  mailworld::fill(winner, now);
  DevMail mail;
  mail.title = "黑市拍卖";
  mail.text = "恭喜您在黑市拍得商品，请查收附件。";
  // Mail attachment kinds: 0 card, 1 item, 2 equipment.
  const int32_t kind = row.type == 1 ? 0 : row.type == 2 ? 2 : 1;
  mail.triples.push_back({kind, row.goods, row.count});
  return mailworld::deliver(winner, mail);
}

// Another role's change, stored, and told to its live connection.
void changeOther(GameSession& session, Role other, int32_t giveBack, const Row* won, int32_t now,
                 const std::string& what) {
  std::vector<Message> told;
  if (giveBack > 0) {
    other.money += giveBack;
    told.push_back(script::playerUpdate(other, {{Attr::Player_Money, other.money, {}}}));
  }
  if (won) told.push_back(deliverGoods(other, *won, now));
  session.accounts().update(other);
  if (auto* queue = session.pushQueue(); queue && !told.empty()) queue->push(other.user, what, std::move(told));
}

// Offers whose time is up go to their bidders and start again.
void settle(GameSession& session, std::vector<Offer>& offers, int32_t now) {
  for (auto& o : offers) {
    // An offer that ends exactly now is settled as well.
    if (o.endTime > now) continue;
    auto row = rowOf(session, o.rowId);
    if (!row) continue;
    if (o.actorId != 0) {
      // The refund is 0 because the winning bid was paid when it was placed. The winner may be the
      // very role making this request, whose record then changes here.
      if (auto winner = session.accounts().roleOfActor(o.actorId))
        changeOther(session, *winner, 0, &*row, now, "the auction of row " + std::to_string(o.rowId) + " won");
      session.note("auction: row " + std::to_string(o.rowId) + " ends; " + o.actorName + " wins it for " +
                   std::to_string(o.price));
    }
    // The new run counts from now, not from the old end, so after a long quiet time an offer
    // restarts once instead of catching up on missed runs.
    restart(o, *row, now + kRunSeconds);
  }
}

Message list(const std::vector<Offer>& offers) {
  Body b;
  b.u32(static_cast<uint32_t>(offers.size()));
  for (const auto& o : offers) {
    b.u32(o.rowId).u32(o.bids).u32(o.price).u32(0).u32(o.actorId).str(o.actorName).u32(o.endTime);
    b.u32(o.actorId != 0 ? o.worldId : 0).u32(o.actorId != 0 ? kServerId : 0);
  }
  return {MsgKey::MsgId_Blackmarket_AutionInfo, b.bytes()};
}

// Makes every check before the first change, so a refusal alters nothing and sends the list again.
// The order afterwards matters: refund the old bidder, charge the role, deliver or record the bid,
// store, then send the list.
std::vector<Message> bid(GameSession& session, Role& role, std::vector<Offer>& offers, const Bytes& body, int32_t now) {
  BodyReader r(body);
  int32_t index = 0, price = 0, kind = 0;
  const auto again = [&](const std::string& why) {
    session.note("message 722: " + why + "; the offers are sent again");
    return std::vector<Message>{list(offers)};
  };
  if (!r.i8(index) || !r.i32(price) || !r.i8(kind) || (kind != 0 && kind != 1)) return again("a malformed request");
  if (index < 0 || static_cast<size_t>(index) >= offers.size())
    return again("no offer at position " + std::to_string(index));
  Offer& o = offers[static_cast<size_t>(index)];
  const auto row = rowOf(session, o.rowId);
  if (!row) return again("offer " + std::to_string(index) + " has no row");
  if (role.level < row->level) return again("level " + std::to_string(row->level) + " needed");
  const bool mine = o.actorId == role.actorId;
  // An ordinary bid at or above the buyout price wins too and is charged the buyout price: 600
  // offered at a buyout of 500 costs 500.
  const bool wins = kind == 1 || price >= row->max;
  if (kind == 1 && price != row->max) return again("a buyout at " + std::to_string(price) + ", not the buyout price");
  if (kind == 0 && mine) return again("the role is the highest bidder already");
  // The least raise is a tenth of the base price, at least 1. With base 200 and price 200 the
  // first bid must be 220; with base 5 the raise is 1.
  if (kind == 0 && price < o.price + std::max(1, row->base / 10)) return again("a bid below the least raise");
  const int32_t cost = wins ? row->max : price;
  // The highest bidder can get this far only by buying out, and then pays the difference: with 300
  // held and a buyout of 500, 200 more are needed.
  const int32_t own = mine ? o.held : 0;
  if (role.money + own < cost) return again(std::to_string(cost) + " diamonds short");

  // The bidder topped gets the diamonds held back.
  if (o.actorId != 0 && !mine)
    if (auto other = session.accounts().roleOfActor(o.actorId))
      changeOther(session, *other, o.held, nullptr, now, "outbid at the auction");
  role.money += own - cost;
  std::vector<Message> out{script::playerUpdate(role, {{Attr::Player_Money, role.money, {}}})};
  if (wins) {
    out.push_back(deliverGoods(role, *row, now));
    session.note("message 722: " + role.name + " wins row " + std::to_string(o.rowId) + " for " + std::to_string(cost));
    restart(o, *row, now + kRunSeconds);
  } else {
    ++o.bids;
    o.price = cost;
    o.actorId = role.actorId;
    o.actorName = role.name;
    o.worldId = session.pack().worldId;
    o.held = cost;
    session.note("message 722: " + role.name + " bids " + std::to_string(cost) + " on row " + std::to_string(o.rowId));
  }
  // After deliverGoods, so that the payment and the mail are saved together.
  session.storeRole(role);
  out.push_back(list(offers));
  return out;
}

}  // namespace

bool handles(int32_t id) { return id == MsgKey::MsgId_Blackmarket_Open || id == MsgKey::MsgId_Blackmarket_Aution; }

std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body, int32_t now) {
  auto role = session.role();
  if (!role) return {};
  auto& auction = session.accounts().world<Auction>();
  // Held until the answer is built: offers and settlements are shared by all sessions, and bid
  // keeps a reference into the list.
  std::lock_guard<std::mutex> lock(auction.mutex);
  auto& offers = offersOf(session, auction, now);
  settle(session, offers, now);
  switch (id) {
    case MsgKey::MsgId_Blackmarket_Open:
      return {list(offers)};
    case MsgKey::MsgId_Blackmarket_Aution: {
      // A role that won an offer by its time meets the change in its own record.
      role = session.role();
      return bid(session, *role, offers, body, now);
    }
    default:
      return {};
  }
}

}  // namespace devserver::auctionworld
