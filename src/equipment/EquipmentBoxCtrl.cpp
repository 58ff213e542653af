/*
 * Computes what equipment adds to a card and keeps the equipment model and the box screen in step.
 * Player data events run readPlayer, which copies the counts into the model before refreshing the
 * screen. The stats table drives the sums and the stat lines: its row number is the index into
 * Sums and StatLists, and lineOrder only changes the display order. The screen is held weakly, so
 * model changes work without it and the view refreshes are skipped. Requests to decompose pass the
 * lock and quality tests here before they are sent.
 */
#include "equipment/EquipmentBoxCtrl.h"

#include <cmath>

#include "cards/CardSort.h"
#include "equipment/EquipmentPutOnView.h"
#include "equipment/EquipmentRushInfo.h"
#include "equipment/ProtocalEquipmentSystem.h"
#include "equipment/SingleEquipment.h"
#include "equipment/box/EquipmentBoxScreen.h"
#include "equipment/box/EquipmentBoxView.h"
#include "equipment/box/EquipmentRecastView.h"
#include "equipment/box/EquipmentRefineView.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/SessionHooks.h"
#include "session/models/ModenManager.h"
#include "session/records/Card.h"
#include "session/records/EquipmentInfo.h"
#include "session/records/PlayerCtrl.h"
#include "shell/events/GameDispatcher.h"
#include "shell/screens/ScreenManager.h"
#include "tables/text/KeyWord.h"
#include "uikit/alert/Alert.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

namespace {

// Cuts toward zero as the sums' int() does; values past 64 bits hold at the nearest end.
int64_t cut(double v) {
  // The range tests come before the cast because converting an out-of-range or non-finite double
  // to an integer is undefined. In range, 7.9 gives 7 and -7.9 gives -7.
  if (!std::isfinite(v)) return 0;
  if (v >= 9.2e18) return INT64_MAX;
  if (v <= -9.2e18) return INT64_MIN;
  return static_cast<int64_t>(std::trunc(v));
}

// Keeps the low 32 bits, so 2147483648 becomes -2147483648 instead of stopping at the limit.
int32_t wrap32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

// The recast field that holds a value of that recast type.
int32_t recastField(const EquipmentInfo& e, int32_t type) {
  // Ordered by recast type, which differs from the order of the stats table: type 10 is cure, yet
  // cure is row 1 there. Types outside 1 to 10 give 0.
  const int32_t fields[] = {e.maxHP,   e.physicalAttack, e.spellAttack, e.physicalDefense, e.spellDefense,
                            e.present, e.dodge,          e.fatal,       e.ductility,       e.cure};
  return type >= 1 && type <= 10 ? fields[type - 1] : 0;
}

int32_t quality(const EquipmentInfo& e) { return e.pCsv ? static_cast<int32_t>(e.pCsv->getInt("Csv_Quality")) : 0; }

}  // namespace

// Row positions matter: checkEquipRecast reads rows 0, 2 and 3 directly, and lineOrder refers to
// rows by number. Moving a row means changing those too.
const std::array<EquipmentBoxCtrl::Stat, 10> EquipmentBoxCtrl::stats = {{
    {547, "Csv_MaxHP", "Csv_GrowMaxHP", 1},
    {557, "Csv_Cure", "Csv_GrowCure", 10},
    {548, "Csv_PhysicalAttack", "Csv_GrowPhysicalAttack", 2},
    {549, "Csv_SpellAttack", "Csv_GrowSpellAttack", 3},
    {551, "Csv_PhysicalDefense", "Csv_GrowPhysicalDefense", 4},
    {552, "Csv_SpellDefense", "Csv_GrowSpellDefense", 5},
    {555, "Csv_Fatal", "Csv_GrowFatal", 8},
    {556, "Csv_Ductility", "Csv_GrowDuctility", 9},
    {553, "Csv_Present", "Csv_GrowPresent", 6},
    {554, "Csv_Dodge", "Csv_GrowDodge", 7},
}};

EquipmentBoxCtrl& EquipmentBoxCtrl::getInstance() { return platform::Singleton<EquipmentBoxCtrl>::getInstance(); }

EquipmentBoxCtrl::EquipmentBoxCtrl() { m_moduleName = ScreenManager::EQUIPMENT_BOX_SCREEN; }

void EquipmentBoxCtrl::openView(std::any) { AModuleCtrl::openView(); }

void EquipmentBoxCtrl::moduleViewInitSucceed() {
  screen_ = std::dynamic_pointer_cast<EquipmentBoxScreen>(m_moduleview);
  // Runs once screen_ is set, so the new screen gets the current values at once instead of waiting
  // for the next player event.
  readPlayer();
}

void EquipmentBoxCtrl::addEvent() {
  // The flag keeps repeated calls from registering the listener twice.
  if (listening_) return;
  listening_ = true;
  GameDispatcher::getInstance().addEventListener(PlayerCtrl::UPDATE_PLAYERDATA,
                                                 platform::Listener::bind(this, &EquipmentBoxCtrl::onPlayerData));
}

void EquipmentBoxCtrl::removeEvent() {
  if (!listening_) return;
  listening_ = false;
  // At shutdown the dispatcher may already be gone, and then there is nothing to unregister from.
  if (!platform::Singleton<GameDispatcher>::exists()) return;
  GameDispatcher::getInstance().removeEventListener(PlayerCtrl::UPDATE_PLAYERDATA,
                                                    platform::Listener::bind(this, &EquipmentBoxCtrl::onPlayerData));
}

void EquipmentBoxCtrl::dispose() {
  AModuleCtrl::dispose();
  screen_.reset();
}

void EquipmentBoxCtrl::onPlayerData(platform::Event&) { readPlayer(); }

void EquipmentBoxCtrl::readPlayer() {
  auto& model = getEquipModel();
  const auto& player = PlayerCtrl::getInstance().playerData;
  model.openBoxNum = player.Player_EquipGridNum;
  model.totalPower = player.Player_EquipPower;
  // The local shared pointer keeps the screen alive until the refreshes are done.
  auto s = screen();
  if (!s) return;
  s->refreshText();
  if (s->equipmentBoxView) s->equipmentBoxView->refreshTotalPower();
}

void EquipmentBoxCtrl::sortByQuality(EquipmentModel::EquipList& list) {
  // A negative comparison puts a first; items that compare equal keep their earlier order.
  std::stable_sort(list.begin(), list.end(),
                   [](const EquipPtr& a, const EquipPtr& b) { return CardSort::sortEquipment(a.get(), b.get()) < 0; });
}

EquipmentModel& EquipmentBoxCtrl::getEquipModel() const { return ModenManager::getInstance().initEquipmentModel(); }

void EquipmentBoxCtrl::setselectCard(const std::shared_ptr<Card>& card, int32_t) { getEquipModel().defaultCard = card; }

// Adds a line for each stat with a positive base. Growth counts levels above the first: a growth
// of 2.5 gives 0 at level 1 and 7 at level 4, cut from 7.5. An item without a table row adds
// nothing.
void EquipmentBoxCtrl::check(StatLists& arr, const EquipmentInfo& data) {
  if (!data.pCsv) return;
  for (size_t s = 0; s < stats.size(); ++s) {
    const double base = data.pCsv->getNumber(stats[s].base);
    if (!(base > 0)) continue;
    arr[s].push_back({lan(stats[s].label), cut(base), cut(data.pCsv->getNumber(stats[s].growth) * (data.level - 1))});
  }
}

void EquipmentBoxCtrl::checkRecast(StatLists& arr, const EquipmentInfo& data) {
  for (size_t s = 0; s < stats.size(); ++s) {
    const int32_t v = recastField(data, stats[s].recastType);
    if (v > 0) arr[s].push_back({lan(stats[s].label), v, 0});
  }
}

// Base and growth stay separate in each line, and neither refine gain nor recast values are
// included.
std::vector<EquipmentBoxCtrl::StatLine> EquipmentBoxCtrl::getEquipmentCvsAttribute(
    const EquipmentInfo& equipInfo) const {
  StatLists arr;
  check(arr, equipInfo);
  std::vector<StatLine> out;
  for (int s : lineOrder)
    for (auto& line : arr[static_cast<size_t>(s)]) out.push_back(std::move(line));
  return out;
}

void EquipmentBoxCtrl::updateEquipmentAttribute(const EquipmentInfo* data) {
  // Cleared before the null test, so a null item leaves an empty list and not the lines of the
  // previous item.
  equipAttribute_one.clear();
  if (!data) return;
  for (int s : lineOrder) {
    const auto& stat = stats[static_cast<size_t>(s)];
    const int32_t v = recastField(*data, stat.recastType);
    if (v > 0) equipAttribute_one.push_back(lan(stat.label) + "：" + std::to_string(v));
  }
}

// Without a card or an equipment array the result is empty and the card is left untouched. An
// empty array instead gives ten zeros and writes zero HP and attack into the card.
std::optional<EquipmentBoxCtrl::Sums> EquipmentBoxCtrl::checkEquipRecast(Card* card) const {
  if (!card || !card->Card_Equipment_Array) return std::nullopt;
  Sums sums{};
  for (const auto& item : *card->Card_Equipment_Array) {
    if (!item || !item->pCsv) continue;
    EquipmentRushInfo rush;
    rush.readConfig(item->rushLevel);
    // The gain is in ten-thousandths and depends on the item's refine level and quality.
    const double gain = static_cast<double>(EquipmentRushInfo::byQuality(rush.Csv_Gain, quality(*item)));
    for (size_t s = 0; s < stats.size(); ++s) {
      const double base = item->pCsv->getNumber(stats[s].base);
      if (base > 0) {
        const double whole = static_cast<double>(cut(base));
        // The refined base and the growth are cut separately. Base 103 with gain 2500 gives 128
        // from 128.75, growth 2.5 at level 4 gives 7 from 7.5, so 135 is added; cutting only the
        // total would give 136.
        sums[s] += cut(whole * (1 + gain / 10000)) + cut(item->pCsv->getNumber(stats[s].growth) * (item->level - 1));
      }
      const int32_t recast = recastField(*item, stats[s].recastType);
      if (recast > 0) sums[s] += recast;
    }
  }
  card->setCard_Client_EquipHp(wrap32(sums[0]));
  int64_t attribute = 0;
  if (card->pCsv) {
    auto skill =
        SessionHooks::instance().skillInfoById
            ? SessionHooks::instance().skillInfoById(static_cast<int32_t>(card->pCsv->getInt("Csv_ActiveSkill")))
            : CsvRowPtr();
    if (skill) attribute = skill->getInt("Csv_Attribute");
  }
  // Attribute 0 takes the physical attack sum, any other value the spell attack sum. Without a
  // card row, a lookup hook or a skill row the attribute stays 0, so physical is used.
  card->setCard_Client_EquipAttack(wrap32(attribute == 0 ? sums[2] : sums[3]));
  return sums;
}

void EquipmentBoxCtrl::decomposeEquip(const EquipPtr& data) {
  if (!data) return;
  if (data->lock == 1) {
    MessageCtrl::getInstance().showMessage(lan(560));
    return;
  }
  const int32_t guid = data->guid;
  // Captures the guid by value, so a request confirmed later in the alert doesn't depend on the
  // item still existing.
  auto send = [guid] { ProtocalEquipmentSystem::getInstance().equipmentDecompose(guid, 0); };
  // Quality 3 and above asks first; lower ones are sent at once, as are items without a table row,
  // which count as quality 0.
  if (quality(*data) >= 3) {
    Alert::show(lan(562), "提示", 0, send, {}, lan(440), lan(437));
    return;
  }
  send();
}

// The limit itself is excluded: with q 3 an unlocked item of quality 2 is enough, one of quality 3
// is not.
bool EquipmentBoxCtrl::canDecompose(int32_t q) const {
  for (const auto& e : getEquipModel().equipmentData)
    if (e && e->lock != 1 && quality(*e) < q) return true;
  return false;
}

int32_t EquipmentBoxCtrl::cellPrice(int32_t index, int32_t defaultBoxNum) {
  // With 10 default cells, index 9 is free, index 10 costs 2 and index 11 costs 4.
  return index < defaultBoxNum ? 0 : (index - defaultBoxNum + 1) * 2;
}

int32_t EquipmentBoxCtrl::getBoxExpend(int32_t end) const {
  const auto& model = getEquipModel();
  int32_t total = 0;
  // With 10 cells open, 10 default cells and end 13, the total is 2 + 4 + 6 = 12. The sum stops at
  // allBoxNum, and an end at or below the open count costs 0.
  for (int32_t i = std::max(model.openBoxNum, 0); i < end && i < model.allBoxNum; ++i)
    total += cellPrice(i, model.defaultBoxNum);
  return total;
}

EquipmentBoxCtrl::EquipPtr EquipmentBoxCtrl::getBoxEquipData(int32_t guid) const {
  return EquipmentModel::find(getEquipModel().equipmentData, guid);
}

EquipmentBoxCtrl::EquipPtr EquipmentBoxCtrl::getUserEquipData(int32_t guid) const {
  return EquipmentModel::find(getEquipModel().userEquipData, guid);
}

void EquipmentBoxCtrl::removeBoxEquipById(int32_t guid) {
  auto& model = getEquipModel();
  // The item and its cell are looked up separately, so a cell is still removed when the item list
  // no longer has the guid.
  if (EquipmentModel::take(model.equipmentData, guid)) model.forgetGuid(guid);
  auto& cells = model.equipmentClass;
  auto it = std::find_if(cells.begin(), cells.end(),
                         [guid](const auto& c) { return c && c->edata() && c->edata()->guid == guid; });
  if (it == cells.end()) return;
  // This copy keeps the cell alive after erase drops the list's reference and invalidates the
  // iterator.
  auto cell = *it;
  cells.erase(it);
  cell->removeFromParent();
  cell->dispose();
}

void EquipmentBoxCtrl::removeUserEquipById(int32_t guid) {
  auto& model = getEquipModel();
  if (EquipmentModel::take(model.userEquipData, guid)) model.forgetGuid(guid);
  // Runs even when the guid was not found, so the worn view is refreshed either way.
  addSingleUserEquip();
}

void EquipmentBoxCtrl::addSingleUserEquip() {
  if (auto s = screen()) s->_userEquipmentView()->cardEquipUpdate();
}

void EquipmentBoxCtrl::refreshUserEquipProperty(const EquipPtr& data) {
  if (!data) return;
  // Only the first icon showing this guid is updated.
  for (const auto& icon : getEquipModel().userEquipClass)
    if (icon && icon->edata() && icon->edata()->guid == data->guid) {
      icon->setData(data);
      return;
    }
}

// The item is ignored because the whole box is refreshed.
void EquipmentBoxCtrl::refreshBoxEquipProperty(const EquipPtr&) {
  if (auto s = screen(); s && s->equipmentBoxView) s->equipmentBoxView->refreshBox();
}

void EquipmentBoxCtrl::refreshRefineInitData(const EquipPtr& data) {
  if (auto s = screen(); s && s->equipmentRefineView) s->equipmentRefineView->setData(data);
}

void EquipmentBoxCtrl::sortEquipment(int32_t guid, int32_t index) {
  // Changes only the item's own index; its place in equipmentData stays the same.
  if (auto e = getBoxEquipData(guid)) e->index = index;
}

void EquipmentBoxCtrl::refreshRecastInitData(const EquipPtr& data) {
  // Fills the attribute lines before the panel receives the item. They stay in equipAttribute_one
  // until the next update or refreshRecastEndData.
  updateEquipmentAttribute(data.get());
  if (auto s = screen(); s && s->equipmentRecastView) s->equipmentRecastView->setRecastEquipdata(data);
}

void EquipmentBoxCtrl::refreshRecastEndData(int32_t attrType, int32_t recastVal) {
  // A scratch item carries the new recast type and value through the same formatting as a real
  // one, leaving the held item unchanged.
  EquipmentInfo scratch;
  scratch.attrType = attrType;
  scratch.setRecastVal(recastVal);
  updateEquipmentAttribute(&scratch);
  if (auto s = screen(); s && s->equipmentRecastView) s->equipmentRecastView->setEndData(equipAttribute_one);
  // Emptied after the hand-over, so the result lines don't linger as if they were the current
  // item's.
  equipAttribute_one.clear();
}

bool EquipmentBoxCtrl::checkCardHasEquip(double cardGuid) const {
  for (const auto& e : getEquipModel().userEquipData)
    if (e && e->card_guid == cardGuid) return true;
  return false;
}

}  // namespace game
