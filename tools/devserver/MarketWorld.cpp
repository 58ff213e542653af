/*
 * Sells things to a role: secret-shop slots, gift packs, badge exchanges and upgrades paid in
 * diamonds. onMessage sends a request to one handler, which tests the price and limits, takes the
 * payment, hands over the goods, saves the role and answers with the new totals. A refused request
 * is answered with the current list, counts, bag or purse, which puts the client back in step. The
 * shop's slots and the purchase counters live in the Role, and prices come from the pack's tables.
 * Gift packs do not credit their goods here but send them through mailworld as a mail.
 */
#include "devserver/MarketWorld.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "devserver/CardWorld.h"
#include "devserver/GameSession.h"
#include "devserver/GoddessWorld.h"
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

// The floor for guids of cards bought here; the first one is 50000001 if the role holds none
// higher.
constexpr int32_t kShopGuids = 50000000;

// Returns an empty list when the tables are missing or not yet loaded, which renew turns into
// slots of id 0.
std::vector<int32_t> rowIds(const GameSession& session) {
  std::vector<int32_t> ids;
  auto tables = growthworld::tablesOf(session.pack());
  if (!tables || !tables->isCsvInit()) return ids;
  if (const auto* rows = tables->secretshopCsv().csvList())
    for (uint32_t key : rows->keys()) ids.push_back(static_cast<int32_t>(key));
  return ids;
}

void renew(SecretShop& shop, const GameSession& session, int32_t kind, int32_t now) {
  const auto ids = rowIds(session);
  for (size_t i = 0; i < shop.ids.size(); ++i) {
    // Each renewal moves on by nine rows and wraps. With 20 rows and renewals at 2, the slots
    // start at index 18 and run 18, 19, 0, 1 and so on.
    shop.ids[i] = ids.empty() ? 0 : ids[(static_cast<size_t>(shop.renewals) * 9 + i) % ids.size()];
    shop.bought[i] = 0;
  }
  shop.kind = kind;
  shop.renewAt = now + kRenewSeconds;
  // Raised after the slots are chosen, so the first stock starts at row 0.
  ++shop.renewals;
}

// Call this before looking at the slots: it replaces stock that has run out, and a renewAt of 0
// marks a shop never stocked. An expired shop comes back as kind 0 even if it was senior before.
// The reference leads into the role, so changes to it are changes to the role.
SecretShop& shopOf(const GameSession& session, Role& role, int32_t now) {
  SecretShop& shop = role.secretShop;
  if (shop.renewAt == 0 || now >= shop.renewAt) renew(shop, session, 0, now);
  return shop;
}

Message list(const SecretShop& shop, int32_t now) {
  Body b;
  // The remaining time is sent in milliseconds: 90 seconds left goes out as 90000, and a time
  // already past as 0.
  b.i32(std::max(0, shop.renewAt - now) * 1000).i8(shop.kind);
  for (int32_t id : shop.ids) b.i32(id);
  for (int32_t flag : shop.bought) b.i8(flag);
  return {MsgKey::MsgId_Shop_UpdateSecretShop, b.bytes()};
}

// Shop cards get guids above the account's own range, one past the highest the role holds.
int32_t bought(const Role& role) {
  int32_t top = kShopGuids;
  // The cards are scanned on each call, so a new card must be added to the role before the next
  // guid is asked for, or both would get the same one.
  for (const auto& c : role.cards) top = std::max(top, c.guid);
  return top + 1;
}

// Adds an entry of 0 for an item not held. The reference leads into role.items and is lost when
// entries are added or erased.
int32_t& itemCount(Role& role, int32_t item) {
  for (auto& [id, n] : role.items)
    if (id == item) return n;
  role.items.emplace_back(item, 0);
  return role.items.back().second;
}

std::vector<Message> buy(GameSession& session, Role& role, const Bytes& body, int32_t now) {
  BodyReader r(body);
  int32_t rowId = 0, slot = 0, kind = 0;
  // Expired stock is replaced before the request is checked, so an order is judged against the
  // slots on sale now.
  SecretShop& shop = shopOf(session, role, now);
  // The slot's range is tested before it indexes ids and bought. The row must match too, which
  // catches an order made from an older list, and so must the kind, because it decides the price
  // and the count.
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
  // A reference to the chosen purse lets the test, the payment and the update below share one path
  // for both currencies.
  int32_t& purse = diamonds ? role.money : role.gold;
  if (purse < price) {
    session.note("message 242: " + std::to_string(price) + (diamonds ? " diamonds" : " gold") + " short; refused");
    return {list(shop, now)};
  }
  purse -= price;
  // Marks the slot as sold until the next renewal, so it sells once per stock.
  shop.bought[size_t(slot)] = 1;
  std::vector<Message> out;
  const int32_t obj = row->getInt32("Csv_ObjId");
  // Type 0 gives cards, each with a guid of its own; other types add the count to one item stack.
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
  // Only the currency that was spent is told.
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
  SecretShop& shop = shopOf(session, role, now);
  // A refresh must carry type 1 and kind 0 or 1. The kind chooses both the stone cost here and the
  // price columns that buy uses later.
  if (!r.i32(type) || !r.i8(kind) || type != 1 || (kind != 0 && kind != 1)) {
    session.note("message 243: a malformed refresh; the list is sent again");
    return {list(shop, now)};
  }
  // The senior shop is tied to role.pay, which is compared with a threshold and not spent.
  if (kind == 1 && role.pay < kSeniorPay) {
    session.note("message 243: a senior refresh below the recharge threshold; refused");
    return {list(shop, now)};
  }
  auto tables = growthworld::tablesOf(session.pack());
  // Without tables a refresh costs one stone.
  const int32_t cost =
      tables ? tables->configCsv().configValueByName(kind == 1 ? "SecretShop_SuperFreshMoney" : "SecretShop_InitMoney")
             : 1;
  int32_t& stones = itemCount(role, kRefreshStone);
  if (stones < cost) {
    session.note("message 243: " + std::to_string(cost) + " refresh stones needed, " + std::to_string(stones) +
                 " held; refused");
    return {list(shop, now)};
  }
  // This is the last use of the stones reference; the erase below shifts the entries it points
  // into. Stacks that reached 0 are removed so the bag does not list them.
  stones -= cost;
  role.items.erase(std::remove_if(role.items.begin(), role.items.end(), [](const auto& p) { return p.second <= 0; }),
                   role.items.end());
  // A paid refresh also restarts the timer, giving the new stock its full time.
  renew(shop, session, kind, now);
  session.storeRole(role);
  session.note("message 243: the secret shop renewed (kind " + std::to_string(kind) + ") for " + std::to_string(cost) +
               " stones");
  return {growthworld::itemBag(role), list(shop, now)};
}

Message boughtCounts(const Role& role) {
  Body b;
  const auto& mine = role.purchases.packs;
  b.i32(static_cast<int32_t>(mine.size()));
  // The count travels in one byte, so it is capped at 127: 200 packs bought are told as 127.
  for (const auto& [gift, n] : mine) b.i32(gift).i8(std::min(n, 127));
  return {MsgKey::MsgId_Gift_Update, b.bytes()};
}

// The number n picks the column, so 2 reads Csv_Param2. A missing row gives 0, which makes a price
// built from it 0 as well.
double coef(const GameSession& session, const std::string& key, int n) {
  auto tables = growthworld::tablesOf(session.pack());
  auto row = tables ? tables->coefCsv().getRecord(key) : nullptr;
  return row ? row->getNumber("Csv_Param" + std::to_string(n)) : 0;
}

// Drops the fraction and holds the result between 0 and 2147483647: 12.9 becomes 12, -3 becomes 0
// and 5e9 becomes 2147483647. Converting a double beyond the int32 range directly would be
// undefined.
int32_t cut(double v) { return v > 0 && v < 2147483647.0 ? static_cast<int32_t>(v) : (v > 0 ? 2147483647 : 0); }

// The friend limit is the level's limit and the places bought; a place's price steps with the places bought.
int32_t friendPrice(const GameSession& session, const ShopPurchases& p) {
  // With a first parameter of 10 and a second of 5, a role that has bought 3 places pays 10 + 5 *
  // 3 = 25.
  return cut(coef(session, "Shop_BuyFriendLimit1", 1) + coef(session, "Shop_BuyFriendLimit1", 2) * p.friends);
}

// Spends the price or says why not; the answer carries the attributes either way.
bool pay(GameSession& session, Role& role, int32_t id, int32_t price, const std::string& what) {
  if (role.money < price) {
    session.note("message " + std::to_string(id) + ": " + what + " needs " + std::to_string(price) + " diamonds, " +
                 std::to_string(role.money) + " held; refused");
    return false;
  }
  // Changes only the role in hand; saving is left to the answer step of buyDiamondRow. A true
  // result obliges the caller to hand over the goods, as the diamonds are already gone.
  role.money -= price;
  session.note("message " + std::to_string(id) + ": " + what + " for " + std::to_string(price) + " diamonds");
  return true;
}

// Handles five upgrades that share one body, a single value, whose meaning depends on the message.
// Each case adds its own attribute to told whether or not the purchase went through, and answer
// closes the list.
std::vector<Message> buyDiamondRow(GameSession& session, Role& role, int32_t id, const Bytes& body) {
  BodyReader r(body);
  int32_t value = 0;
  ShopPurchases& p = role.purchases;
  std::vector<script::PlayerValue> told;
  // Adds the diamonds last, after any payment, so the figure is current. It saves the role on
  // refusals as well.
  const auto answer = [&] {
    told.push_back({Attr::Player_Money, role.money, {}});
    session.storeRole(role);
    return std::vector<Message>{script::playerUpdate(role, told)};
  };
  if (!r.i32(value)) {
    session.note("message " + std::to_string(id) + " without its value; the purse is sent again");
    return answer();
  }
  switch (id) {
    case MsgKey::MsgId_Shop_BuyBagSize: {
      // Only bundles of 5 and 20 places exist, each with its own price row; the null key refuses
      // other sizes.
      const char* key = value == 5 ? "Shop_BuyBagSize1" : value == 20 ? "Shop_BuyBagSize2" : nullptr;
      if (!key) {
        session.note("message 246: no card-place offer of " + std::to_string(value) + "; refused");
      } else if (pay(session, role, id, cut(coef(session, key, 1)), std::to_string(value) + " card places")) {
        p.bagPlaces += value;
      }
      told.push_back({Attr::Player_BagSize, p.bagPlaces, {}});
      break;
    }
    case MsgKey::MsgId_Shop_BuyFriendLimit: {
      // Priced from the places bought so far, before this one is counted.
      const int32_t price = friendPrice(session, p);
      if (value != 1)
        session.note("message 247: friend places come one at a time; refused");
      else if (pay(session, role, id, price, "a friend place"))
        ++p.friends;
      told.push_back({Attr::Player_FriendLimit, p.friends, {}});
      break;
    }
    case MsgKey::MsgId_Shop_BuyLeadershipAdd: {
      // The price doubles with each pair of points: a base of 10 gives 10 at 0 points, 20 at 2 and
      // 40 at 4. cut stops the growth at the int32 limit.
      const int32_t price = cut(coef(session, "Shop_BuyLeadershipAdd1", 1) * std::pow(2.0, p.leadership / 2.0));
      if (value != 2)
        session.note("message 248: leadership comes two points at a time; refused");
      else if (pay(session, role, id, price, "two leadership points"))
        p.leadership += 2;
      told.push_back({Attr::Player_LeadershipAdd, p.leadership, {}});
      break;
    }
    case MsgKey::MsgId_Shop_BuyGold: {
      static constexpr const char* keys[] = {"Shop_BuyGold", "Shop_BuyGold2", "Shop_BuyGold3"};
      // The range test keeps value within the three keys and the shift. No gold tier is sold in
      // gold mode.
      if (goddessworld::goldMode() || value < 0 || value > 2) {
        session.note("message 251: no gold tier " + std::to_string(value) + " on sale; refused");
      } else {
        const int shift = 8 * value;
        // goldTimes packs three counters: tier 0 in the low byte, tier 1 in the next byte and tier
        // 2 in the upper 16 bits. The value 0x00030201 means 1, 2 and 3 purchases.
        const uint32_t times = value == 2 ? p.goldTimes >> 16 : (p.goldTimes >> shift) & 0xFF;
        const char* key = keys[value];
        const int32_t price = cut(coef(session, key, 1) + coef(session, key, 2) * times);
        // The gold grows with the role's level: parameters of 100 and 1000 at level 30 give 4000.
        const int32_t gold = cut(coef(session, key, 3) * role.level + coef(session, key, 4));
        // A byte counter at 255 stops the sale before payment, because one more would carry into
        // the next tier's bits.
        if ((value == 2 || times < 0xFF) && pay(session, role, id, price, std::to_string(gold) + " gold")) {
          // The sum is made in double and cut, so a nearly full purse stops at 2147483647 instead
          // of overflowing.
          role.gold = cut(double(role.gold) + gold);
          // Adds one to the chosen tier only; for tier 1 that is 0x100.
          p.goldTimes += 1u << shift;
        }
      }
      told.push_back({Attr::Player_Gold, role.gold, {}});
      told.push_back({Attr::Player_BuyGoldTimes, p.goldTimes, {}});
      break;
    }
    case MsgKey::MsgId_Shop_BuyPoolStamina: {
      // The price the pool's row shows for the stamina the request asks: half of it, rounded up (50 for 100).
      if (value <= 0 || value > std::min(p.pool, kPoolBuyMost)) {
        session.note("message 252: " + std::to_string(value) + " stamina asked, " + std::to_string(p.pool) +
                     " in the pool; refused");
      } else if (pay(session, role, id, (value + 1) / 2, std::to_string(value) + " stamina from the pool")) {
        // The same amount leaves the pool and joins the role. At the price above, 7 stamina cost 4
        // diamonds.
        p.pool -= value;
        role.stamina += value;
      }
      told.push_back({Attr::Player_Stamina, role.stamina, {}});
      told.push_back({Attr::Player_PoolStamina, p.pool, {}});
      break;
    }
    default:
      break;
  }
  return answer();
}

// The packs a gold-mode server sells for ten-thousands of gold.
bool goldPack(int32_t giftId) {
  static constexpr int32_t ids[] = {1005, 1006, 1007, 1009, 1017, 1029, 1219, 1456, 1458, 1501};
  // Outside gold mode the answer is false for all ids, so these packs then cost diamonds like the
  // others.
  return goddessworld::goldMode() && std::find(std::begin(ids), std::end(ids), giftId) != std::end(ids);
}

// A pack: its price taken, the bought count told, the goods sent as a mail to be opened.
std::vector<Message> buyPack(GameSession& session, Role& role, const Bytes& body, int32_t now) {
  BodyReader r(body);
  int32_t giftId = 0;
  auto tables = growthworld::tablesOf(session.pack());
  // The id is read only once the tables are there; a short body and an unknown id both end as a
  // missing row.
  auto row = tables && r.i32(giftId) ? tables->giftCsv().getRecord(giftId) : nullptr;
  if (!row) {
    session.note("message 522: no gift pack " + std::to_string(giftId) + "; the counts are sent again");
    return {boughtCounts(role)};
  }
  int32_t& bought = role.purchases.packs[giftId];
  // A limit of 0 or less means the pack can be bought without end.
  const int32_t limit = row->getInt32("Csv_Num");
  const bool inGold = goldPack(giftId);
  // Computed in 64 bits, since ten-thousands can pass the int32 range: a Csv_Buy of 300 costs
  // 3000000 gold.
  const int64_t price = int64_t(row->getInt32("Csv_Buy")) * (inGold ? 10000 : 1);
  int32_t& purse = inGold ? role.gold : role.money;
  if ((limit > 0 && bought >= limit) || role.level < row->getInt32("Csv_SaleLv") || purse < price) {
    session.note("message 522: pack " + std::to_string(giftId) + " refused (limit, level or " +
                 (inGold ? "gold" : "diamonds") + ")");
    return {boughtCounts(role)};
  }
  purse = static_cast<int32_t>(purse - price);
  ++bought;
  // Must run before deliver, which raises nextMailId and would make a later fill skip the starting
  // mails.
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
    // An attachment needs exactly kind, id and count; columns of another length are skipped.
    if (parts.size() != 3) continue;
    const int32_t kind = std::atoi(std::string(parts[0]).c_str());
    const int32_t id = std::atoi(std::string(parts[1]).c_str());
    const int32_t count = std::atoi(std::string(parts[2]).c_str());
    // Text that is not a number reads as 0, and an id of 0 adds nothing. Kinds other than 0 become
    // 1, so a pack's mail carries cards and items but no equipment.
    if (id != 0) mail.triples.push_back({kind == 0 ? 0 : 1, id, count});
  }
  Message told = mailworld::deliver(role, mail);
  session.storeRole(role);
  session.note("message 522: pack " + std::to_string(giftId) + " bought for " + std::to_string(price) +
               (inGold ? " gold" : " diamonds") + "; its goods wait in a mail to be opened");
  // The purse and the counts come before the notice of the new mail.
  return {script::playerUpdate(role, {{inGold ? Attr::Player_Gold : Attr::Player_Money, purse, {}}}),
          boughtCounts(role), told};
}

// A badge exchange: the row's badges taken, its cards given.
std::vector<Message> exchange(GameSession& session, Role& role, const Bytes& body) {
  BodyReader r(body);
  int32_t rowId = 0;
  auto tables = growthworld::tablesOf(session.pack());
  auto row = tables && r.i32(rowId) ? tables->shopCsv().getRecord(rowId) : nullptr;
  const int32_t badge = row ? row->getInt32("Csv_BadgeId") : 0;
  const int32_t need = row ? row->getInt32("Csv_BadgeNum") : 0;
  // The row is tested first, because the level limit is read from it.
  if (!row || role.level < row->getInt32("Csv_LevelLimit") || itemCount(role, badge) < need) {
    session.note("message 245: exchange " + std::to_string(rowId) + " refused (row, level or badges)");
    return {growthworld::itemBag(role)};
  }
  // The stack is looked up afresh here, and the erase that follows drops it if the exchange used
  // up the last badge.
  itemCount(role, badge) -= need;
  role.items.erase(std::remove_if(role.items.begin(), role.items.end(), [](const auto& p) { return p.second <= 0; }),
                   role.items.end());
  // At least one card is given, even where Csv_Num is 0. Each is added to the role before the next
  // guid is taken.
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

// Names the same ids as the switch in onMessage; a new message has to be added in both places.
bool handles(int32_t id) {
  return id == MsgKey::MsgId_Shop_RequestSecretShop || id == MsgKey::MsgId_Shop_BuyBySecretShop ||
         id == MsgKey::MsgId_Shop_ResetSecretShop || id == MsgKey::MsgId_Gift_Sales || id == MsgKey::MsgId_Gift_Buy ||
         id == MsgKey::MsgId_Shop_BuyByShop || id == MsgKey::MsgId_Shop_BuyBagSize ||
         id == MsgKey::MsgId_Shop_BuyFriendLimit || id == MsgKey::MsgId_Shop_BuyLeadershipAdd ||
         id == MsgKey::MsgId_Shop_BuyGold || id == MsgKey::MsgId_Shop_BuyPoolStamina;
}

// Tells the stored pool, leadership and gold-purchase totals without changing the role.
std::vector<Message> entry(const Role& role) {
  const ShopPurchases& p = role.purchases;
  std::vector<script::PlayerValue> v = {{Attr::Player_PoolStamina, p.pool, {}},
                                        {Attr::Player_LeadershipAdd, p.leadership, {}},
                                        {Attr::Player_BuyGoldTimes, p.goldTimes, {}}};
  return {script::playerUpdate(role, v)};
}

// Unlike the item and mail handlers, the switch does not save the role afterwards, so each handler
// that changes it has to call storeRole itself.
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
    case MsgKey::MsgId_Shop_BuyBagSize:
    case MsgKey::MsgId_Shop_BuyFriendLimit:
    case MsgKey::MsgId_Shop_BuyLeadershipAdd:
    case MsgKey::MsgId_Shop_BuyGold:
    case MsgKey::MsgId_Shop_BuyPoolStamina:
      return buyDiamondRow(session, *role, id, body);
    case MsgKey::MsgId_Gift_Sales: {
      // Every pack of the gift table with a sales figure of its own.
      Body b;
      // Gathered first because the count is written ahead of the entries.
      std::vector<std::pair<int32_t, int32_t>> sales;
      if (auto tables = growthworld::tablesOf(session.pack()); tables && tables->isCsvInit())
        if (const auto* rows = tables->giftCsv().csvList())
          for (uint32_t key : rows->keys()) {
            auto row = tables->giftCsv().getRecord(static_cast<int32_t>(key));
            // Only packs of types 1 to 3 are listed. The figure comes from the id, so it stays the
            // same between requests: pack 1017 shows 100 + 17 = 117.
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
