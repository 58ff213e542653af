#include "devserver/MarketWorld.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <string>

#include "devserver/CardWorld.h"
#include "devserver/GameSession.h"
#include "devserver/GrowthWorld.h"
#include "devserver/MailWorld.h"
#include "peer/PeerFrames.h"
#include "session/net/MsgKey.h"
#include "session/records/Attr.h"
#include "tables/csv/CsvManager.h"

namespace devserver::marketworld {

using game::Attr;
using game::MsgKey;
using peer::Body;

namespace {

constexpr int32_t kShopGuids = 50000000;

struct Shop {
  std::array<int32_t, 9> ids{};
  std::array<int32_t, 9> bought{};
  int32_t kind = 0;
  int32_t renewAt = 0;
  int32_t renewals = 0;
};

// Packs bought per actor and gift id, for the life of the server.
std::map<int32_t, std::map<int32_t, int32_t>>& packsBought() {
  static std::map<int32_t, std::map<int32_t, int32_t>> all;
  return all;
}

// Per actor, for the life of the server.
std::map<int32_t, Shop>& shops() {
  static std::map<int32_t, Shop> all;
  return all;
}

std::vector<int32_t> rowIds(const GameSession& session) {
  std::vector<int32_t> ids;
  auto tables = growthworld::tablesOf(session.pack());
  if (!tables || !tables->isCsvInit()) return ids;
  if (const auto* rows = tables->secretshopCsv().csvList())
    for (uint32_t key : rows->keys()) ids.push_back(static_cast<int32_t>(key));
  return ids;
}

void renew(Shop& shop, const GameSession& session, int32_t kind, int32_t now) {
  const auto ids = rowIds(session);
  for (size_t i = 0; i < shop.ids.size(); ++i) {
    shop.ids[i] = ids.empty() ? 0 : ids[(static_cast<size_t>(shop.renewals) * 9 + i) % ids.size()];
    shop.bought[i] = 0;
  }
  shop.kind = kind;
  shop.renewAt = now + kRenewSeconds;
  ++shop.renewals;
}

Shop& shopOf(const GameSession& session, const Role& role, int32_t now) {
  Shop& shop = shops()[role.actorId];
  if (shop.renewAt == 0 || now >= shop.renewAt) renew(shop, session, 0, now);
  return shop;
}

Message list(const Shop& shop, int32_t now) {
  Body b;
  b.i32(std::max(0, shop.renewAt - now) * 1000).i8(shop.kind);
  for (int32_t id : shop.ids) b.i32(id);
  for (int32_t flag : shop.bought) b.i8(flag);
  return {MsgKey::MsgId_Shop_UpdateSecretShop, b.bytes()};
}

// Shop cards get guids above the account's own range, one past the highest the role holds.
int32_t bought(const Role& role) {
  int32_t top = kShopGuids;
  for (const auto& c : role.cards) top = std::max(top, c.guid);
  return top + 1;
}

int32_t& itemCount(Role& role, int32_t item) {
  for (auto& [id, n] : role.items)
    if (id == item) return n;
  role.items.emplace_back(item, 0);
  return role.items.back().second;
}

std::vector<Message> buy(GameSession& session, Role& role, const Bytes& body, int32_t now) {
  BodyReader r(body);
  int32_t rowId = 0, slot = 0, kind = 0;
  Shop& shop = shopOf(session, role, now);
  if (!r.i32(rowId) || !r.i32(slot) || !r.i8(kind) || slot < 0 || slot > 8 || shop.ids[size_t(slot)] != rowId ||
      shop.bought[size_t(slot)] != 0 || kind != shop.kind) {
    session.note("message 242: no open slot " + std::to_string(slot) + " of row " + std::to_string(rowId) +
                 "; the list is sent again");
    return {list(shop, now)};
  }
  auto tables = growthworld::tablesOf(session.pack());
  auto row = tables ? tables->secretshopCsv().getRecord(rowId) : nullptr;
  if (!row) return {list(shop, now)};
  const bool senior = shop.kind == 1;
  const int32_t price = row->getInt32(senior ? "Csv_SuperSell" : "Csv_SellPrice");
  const int32_t count = row->getInt32(senior ? "Csv_SuperNum" : "Csv_Num");
  const bool diamonds = row->getInt32("Csv_PayType") == 0;
  int32_t& purse = diamonds ? role.money : role.gold;
  if (purse < price) {
    session.note("message 242: " + std::to_string(price) + (diamonds ? " diamonds" : " gold") + " short; refused");
    return {list(shop, now)};
  }
  purse -= price;
  shop.bought[size_t(slot)] = 1;
  std::vector<Message> out;
  const int32_t obj = row->getInt32("Csv_ObjId");
  if (row->getInt32("Csv_Type") == 0) {
    for (int32_t i = 0; i < count; ++i) {
      OwnedCard c;
      c.guid = bought(role);
      c.cardId = obj;
      role.cards.push_back(c);
    }
    out.push_back(script::cardList(role, session.pack()));
    out.push_back(cardworld::ownedCards(role));
  } else {
    itemCount(role, obj) += count;
    out.push_back(growthworld::itemBag(role));
  }
  out.push_back(script::playerUpdate(role, {{diamonds ? Attr::Player_Money : Attr::Player_Gold, purse, {}}}));
  out.push_back(list(shop, now));
  session.storeRole(role);
  session.note("message 242: slot " + std::to_string(slot) + " (row " + std::to_string(rowId) + ") bought for " +
               std::to_string(price));
  return out;
}

std::vector<Message> refresh(GameSession& session, Role& role, const Bytes& body, int32_t now) {
  BodyReader r(body);
  int32_t type = 0, kind = 0;
  Shop& shop = shopOf(session, role, now);
  if (!r.i32(type) || !r.i8(kind) || type != 1 || (kind != 0 && kind != 1)) {
    session.note("message 243: a malformed refresh; the list is sent again");
    return {list(shop, now)};
  }
  if (kind == 1 && role.pay < kSeniorPay) {
    session.note("message 243: a senior refresh below the recharge threshold; refused");
    return {list(shop, now)};
  }
  auto tables = growthworld::tablesOf(session.pack());
  const int32_t cost =
      tables ? tables->configCsv().configValueByName(kind == 1 ? "SecretShop_SuperFreshMoney" : "SecretShop_InitMoney")
             : 1;
  int32_t& stones = itemCount(role, kRefreshStone);
  if (stones < cost) {
    session.note("message 243: " + std::to_string(cost) + " refresh stones needed, " + std::to_string(stones) +
                 " held; refused");
    return {list(shop, now)};
  }
  stones -= cost;
  role.items.erase(std::remove_if(role.items.begin(), role.items.end(), [](const auto& p) { return p.second <= 0; }),
                   role.items.end());
  renew(shop, session, kind, now);
  session.storeRole(role);
  session.note("message 243: the secret shop renewed (kind " + std::to_string(kind) + ") for " + std::to_string(cost) +
               " stones");
  return {growthworld::itemBag(role), list(shop, now)};
}

Message boughtCounts(const Role& role) {
  Body b;
  const auto& mine = packsBought()[role.actorId];
  b.i32(static_cast<int32_t>(mine.size()));
  for (const auto& [gift, n] : mine) b.i32(gift).i8(std::min(n, 127));
  return {MsgKey::MsgId_Gift_Update, b.bytes()};
}

// A pack: its price taken, the bought count told, the goods sent as a mail to be opened.
std::vector<Message> buyPack(GameSession& session, Role& role, const Bytes& body, int32_t now) {
  BodyReader r(body);
  int32_t giftId = 0;
  auto tables = growthworld::tablesOf(session.pack());
  auto row = tables && r.i32(giftId) ? tables->giftCsv().getRecord(giftId) : nullptr;
  if (!row) {
    session.note("message 522: no gift pack " + std::to_string(giftId) + "; the counts are sent again");
    return {boughtCounts(role)};
  }
  int32_t& bought = packsBought()[role.actorId][giftId];
  const int32_t limit = row->getInt32("Csv_Num");
  const int32_t price = row->getInt32("Csv_Buy");
  if ((limit > 0 && bought >= limit) || role.level < row->getInt32("Csv_SaleLv") || role.money < price) {
    session.note("message 522: pack " + std::to_string(giftId) + " refused (limit, level or diamonds)");
    return {boughtCounts(role)};
  }
  role.money -= price;
  ++bought;
  mailworld::fill(role, now);
  DevMail mail;
  mail.title = row->getString("Csv_Name");
  mail.text = "您购买的礼包已送达，请打开领取。";
  mail.needOpen = true;
  mail.money = row->getInt32("Csv_Money");
  mail.gold = row->getInt32("Csv_Gold");
  mail.stamina = row->getInt32("Csv_Stamina");
  mail.exp = row->getInt32("Csv_Exp");
  mail.honour = row->getInt32("Csv_Honour");
  for (int n = 1; n <= 5; ++n) {
    const auto parts = row->getList("Csv_Item" + std::to_string(n));
    if (parts.size() != 3) continue;
    const int32_t kind = std::atoi(std::string(parts[0]).c_str());
    const int32_t id = std::atoi(std::string(parts[1]).c_str());
    const int32_t count = std::atoi(std::string(parts[2]).c_str());
    if (id != 0) mail.triples.push_back({kind == 0 ? 0 : 1, id, count});
  }
  Message told = mailworld::deliver(role, mail);
  session.storeRole(role);
  session.note("message 522: pack " + std::to_string(giftId) + " bought for " + std::to_string(price) +
               " diamonds; its goods wait in a mail to be opened");
  return {script::playerUpdate(role, {{Attr::Player_Money, role.money, {}}}), boughtCounts(role), told};
}

// A badge exchange: the row's badges taken, its cards given.
std::vector<Message> exchange(GameSession& session, Role& role, const Bytes& body) {
  BodyReader r(body);
  int32_t rowId = 0;
  auto tables = growthworld::tablesOf(session.pack());
  auto row = tables && r.i32(rowId) ? tables->shopCsv().getRecord(rowId) : nullptr;
  const int32_t badge = row ? row->getInt32("Csv_BadgeId") : 0;
  const int32_t need = row ? row->getInt32("Csv_BadgeNum") : 0;
  if (!row || role.level < row->getInt32("Csv_LevelLimit") || itemCount(role, badge) < need) {
    session.note("message 245: exchange " + std::to_string(rowId) + " refused (row, level or badges)");
    return {growthworld::itemBag(role)};
  }
  itemCount(role, badge) -= need;
  role.items.erase(std::remove_if(role.items.begin(), role.items.end(), [](const auto& p) { return p.second <= 0; }),
                   role.items.end());
  for (int32_t i = 0; i < std::max(1, row->getInt32("Csv_Num")); ++i) {
    OwnedCard c;
    c.guid = bought(role);
    c.cardId = row->getInt32("Csv_ObjId");
    role.cards.push_back(c);
  }
  session.storeRole(role);
  session.note("message 245: card " + std::to_string(row->getInt32("Csv_ObjId")) + " for " + std::to_string(need) +
               " badges " + std::to_string(badge));
  return {growthworld::itemBag(role), script::cardList(role, session.pack()), cardworld::ownedCards(role)};
}

}  // namespace

bool handles(int32_t id) {
  return id == MsgKey::MsgId_Shop_RequestSecretShop || id == MsgKey::MsgId_Shop_BuyBySecretShop ||
         id == MsgKey::MsgId_Shop_ResetSecretShop || id == MsgKey::MsgId_Gift_Sales || id == MsgKey::MsgId_Gift_Buy ||
         id == MsgKey::MsgId_Shop_BuyByShop;
}

std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body, int32_t now) {
  auto role = session.role();
  if (!role) return {};
  switch (id) {
    case MsgKey::MsgId_Shop_RequestSecretShop:
      return {list(shopOf(session, *role, now), now)};
    case MsgKey::MsgId_Shop_BuyBySecretShop:
      return buy(session, *role, body, now);
    case MsgKey::MsgId_Shop_ResetSecretShop:
      return refresh(session, *role, body, now);
    case MsgKey::MsgId_Shop_BuyByShop:
      return exchange(session, *role, body);
    case MsgKey::MsgId_Gift_Buy:
      return buyPack(session, *role, body, now);
    case MsgKey::MsgId_Gift_Sales: {
      // Every pack of the gift table with a sales figure of its own.
      Body b;
      std::vector<std::pair<int32_t, int32_t>> sales;
      if (auto tables = growthworld::tablesOf(session.pack()); tables && tables->isCsvInit())
        if (const auto* rows = tables->giftCsv().csvList())
          for (uint32_t key : rows->keys()) {
            auto row = tables->giftCsv().getRecord(static_cast<int32_t>(key));
            if (row && row->getInt32("Csv_Type") >= 1 && row->getInt32("Csv_Type") <= 3)
              sales.emplace_back(static_cast<int32_t>(key), 100 + static_cast<int32_t>(key % 100));
          }
      b.i32(static_cast<int32_t>(sales.size()));
      for (const auto& [gift, n] : sales) b.i32(gift).i32(n);
      return {{MsgKey::MsgId_Gift_Sales, b.bytes()}};
    }
    default:
      return {};
  }
}

}  // namespace devserver::marketworld
