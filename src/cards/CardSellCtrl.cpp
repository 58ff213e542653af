/*
 * Builds the lists of cards a player may sell or resolve, prices them, and passes the chosen ones
 * on to CardCtrl. Candidates are read from the shared card model into new lists and sorted there.
 * A chosen batch is reduced to guids first, and an empty batch ends without a request. Selling may
 * ask for confirmation, while resolving can be refused outright.
 */
#include "cards/CardSellCtrl.h"

#include <cmath>

#include "cards/CardCtrl.h"
#include "cards/CardPartModen.h"
#include "cards/CardsHooks.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "session/records/Card.h"
#include "tables/text/KeyWord.h"
#include "uikit/alert/Alert.h"

namespace game {

namespace {

CardPartModen& cards() { return ModenManager::getInstance().initCardPartModel(); }
// A card without a table row reads as 0 in every column.
int32_t rowInt(const Card& c, const char* column) { return c.pCsv ? c.pCsv->getInt32(column) : 0; }
int32_t qualityOf(const Card& c) { return rowInt(c, "Csv_Quality"); }

// Takes the list by value, so the sort reorders this copy and not the model's list.
CardSellCtrl::CardList sorted(CardSellCtrl::CardList list) {
  CardPartModen::sortSellItem(&list);
  return list;
}

std::vector<double> guidsOf(const CardSellCtrl::CardList& list) {
  std::vector<double> out;
  for (const auto& c : list)
    if (c) out.push_back(c->Card_Guid);
  return out;
}

}  // namespace

CardSellCtrl& CardSellCtrl::getInstance() { return platform::Singleton<CardSellCtrl>::getInstance(); }

CardSellCtrl::CardList CardSellCtrl::getSellCard() const {
  CardList out;
  if (const auto& all = cards().cardList())
    for (const auto& c : *all)
      if (c && c->Card_Lock == 0) out.push_back(c);
  return sorted(std::move(out));
}

bool CardSellCtrl::canResolve(const Card& c) {
  // Any single lock bit is enough to exclude the card, the war flag 256 included.
  if (c.Card_Lock != 0) return false;
  const int32_t q = qualityOf(c);
  switch (rowInt(c, "Csv_Type")) {
    case CardPartModen::Card_Type_MonsterDrop:
      return q != 2;
    case CardPartModen::Card_Type_MainRole:
      return q != 2 && q != 15 && q != 16;
    default:
      return false;
  }
}

CardSellCtrl::CardList CardSellCtrl::gettResolveCard() const {
  CardList out;
  if (const auto& all = cards().cardList())
    for (const auto& c : *all)
      if (c && canResolve(*c)) out.push_back(c);
  return sorted(std::move(out));
}

// Truncates after adding: a sell exp of 101 and a Csv_SellGold of 50 give 80.8 + 50 = 130.8, so
// 130.
int32_t CardSellCtrl::getCardSellSellGold(const Card& c) {
  return static_cast<int32_t>(std::trunc(cards().getSellExp(&c) * 0.8 + rowInt(c, "Csv_SellGold")));
}

double CardSellCtrl::calmulateCodin(const CardList& list) {
  double sum = 0;
  for (const auto& c : list)
    if (c) sum += getCardSellSellGold(*c);
  return sum;
}

std::string CardSellCtrl::resolveYield(int32_t q) {
  if (q == 3 || q == 4) return "随机优秀卷轴";
  if ((q >= 5 && q <= 9) || q == 17 || q == 18) return "随机精良卷轴";
  // Qualities 10 to 14 match no branch and take the final return, as do those below 3.
  if (q == 15 || q == 16) return "随机传说卷轴";
  return "史诗徽章 X80";
}

bool CardSellCtrl::isHighQuality(const Card& c) {
  const int32_t q = qualityOf(c);
  return (q >= 5 && q <= 18) || rowInt(c, "Csv_Type") == CardPartModen::Card_Type_Exp_Book;
}

void CardSellCtrl::sellCard(const CardList& list) {
  auto guids = guidsOf(list);
  if (guids.empty()) return;
  bool high = false;
  // One card of quality 4 or above makes the whole batch need confirmation; guids no longer found
  // don't count.
  for (double g : guids)
    if (auto c = cards().getCardByGuid(g); c && qualityOf(*c) >= 4) high = true;
  if (!high) {
    CardCtrl::getInstance().sellCard(guids);
    return;
  }
  // The callback holds its own copy of the guids, since it can run after this function has
  // returned.
  Alert::show(
      lan(213), "提示", 0, [guids] { CardCtrl::getInstance().sellCard(guids); }, {}, lan(440), lan(437));
}

void CardSellCtrl::resolveCard(const CardList& list) {
  auto guids = guidsOf(list);
  if (guids.empty()) return;
  auto& hooks = CardsHooks::instance();
  // The whole batch is checked before anything is sent, so one equipped card stops all of it.
  // Without the hook set, no check is made.
  for (double g : guids)
    if (hooks.checkCardHasEquip && hooks.checkCardHasEquip(g)) {
      Alert::show(lan(968));
      return;
    }
  CardCtrl::getInstance().resolveCard(guids);
}

}  // namespace game
