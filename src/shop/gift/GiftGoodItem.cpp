/*
 * Turns a gift table row into a list of rewards and draws one reward as an icon with its count.
 * rewardsOf reads the item slots and currency columns, with slots, currencies and order depending
 * on where the rewards are shown. A caller then fills id, num and type from a reward and calls
 * init.
 */
#include "shop/gift/GiftGoodItem.h"

#include <charconv>
#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "session/models/ItemPartModen.h"

namespace game {

namespace {

// "kind|id|count"; false for an empty slot ("" or "0") or one whose fields are not numbers.
bool slotReward(const TextList& parts, GiftGoodItem::Reward& out) {
  if (parts.size() < 3 || parts[1].empty() || parts[1] == "0") return false;
  auto num = [](const std::string& s, auto& v) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be consumed, so "12x" is refused instead of being read as 12.
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
  };
  int kind = 0;
  int32_t id = 0;
  double count = 0;
  if (!num(parts[0], kind) || !num(parts[1], id) || !num(parts[2], count)) {
    platform::log::warn("gift slot {}|{}|{} is not kind|id|count", parts[0], parts[1], parts[2]);
    return false;
  }
  // Written only after the three fields have parsed, so a refused slot leaves the caller's reward
  // unchanged.
  out = {kind, id, count};
  return true;
}

}  // namespace

std::vector<GiftGoodItem::Reward> GiftGoodItem::rewardsOf(const CsvRowPtr& gift, Use use) {
  std::vector<Reward> items, money;
  if (!gift) return items;
  // The open gift and spend gifts read slots 1 to 5, other uses slots 2 to 5.
  const int firstSlot = use == Use::OpenGift || use == Use::SpendGift ? 1 : 2;
  for (int s = firstSlot; s <= 5; ++s) {
    Reward r;
    if (slotReward(gift->getList("Csv_Item" + std::to_string(s)), r)) items.push_back(r);
  }
  std::vector<std::pair<const char*, int32_t>> currencies = {{"Csv_Money", ItemPartModen::ItemId_Money},
                                                             {"Csv_Gold", ItemPartModen::ItemId_Gold},
                                                             {"Csv_Stamina", ItemPartModen::ItemId_Stamina}};
  if (use == Use::ContentsPopup) currencies.push_back({"Csv_Exp", ItemPartModen::ItemId_Exp});
  if (use == Use::ContentsPopup || use == Use::SpendGift)
    currencies.push_back({"Csv_Honour", ItemPartModen::ItemId_Honor});
  // Currencies become rewards of kind 1, so init draws them as goods and not as cards. Amounts of
  // zero or less are skipped.
  for (const auto& [column, item] : currencies)
    if (const double n = gift->getNumber(column); n > 0) money.push_back({1, item, n});
  const bool itemsFirst = use == Use::OpenGift || use == Use::SpendGift;
  std::vector<Reward>& first = itemsFirst ? items : money;
  std::vector<Reward>& second = itemsFirst ? money : items;
  first.insert(first.end(), second.begin(), second.end());
  // first is a reference to a local list, so without the move the return would copy it.
  return std::move(first);
}

// May be called again after the fields change: the existing icon and label are reused and only get
// new data and positions.
void GiftGoodItem::init(double x, double y) {
  if (!icon_) {
    icon_ = std::make_shared<GoodsItem>(GoodsItem::METALS_GRID);
    addChild(icon_);
  }
  icon_->setPosition(x, y);
  icon_->setData(type == 0 ? GoodsItem::IMG_CARD : GoodsItem::IMG_GOODS, id, -1, 0, false, false);
  if (!count_) {
    count_ = std::make_shared<MyLabel>("", 90, 0xFFFFFF, "right");
    count_->setTouchable(false);
    addChild(count_);
  }
  // The count is cut to a whole number, so 2.9 shows as 2.
  count_->setText(std::to_string(static_cast<long long>(num)));
  count_->setPosition(x + 5, y + 65);
}

void GiftGoodItem::dispose() {
  if (icon_) icon_->removeFromParent(true);
  if (count_) count_->removeFromParent(true);
  // Dropping the pointers makes a later init build new parts instead of using the disposed ones.
  icon_.reset();
  count_.reset();
  platform::Sprite::dispose();
}

}  // namespace game
