/*
 * Checks the workshop's actions against the player's data and the output records before handing
 * them to ProtocalEquipmentSystem; an action that cannot go ahead ends in a message or a dialog
 * instead. The records live in the shared EquipmentModel, and the controller holds just a weak
 * pointer to the screen. Calls that touch cells therefore fall away without a screen, while
 * changes to the records still happen.
 */
#include "equipment/EquipmentCtrl.h"

#include "equipment/EquipmentBoxCtrl.h"
#include "equipment/EquipmentScreen.h"
#include "equipment/ProtocalEquipmentSystem.h"
#include "platform/core/Singleton.h"
#include "session/SessionHooks.h"
#include "session/models/ModenManager.h"
#include "session/records/EquipmentInfo.h"
#include "session/records/PlayerCtrl.h"
#include "shell/config/GameConfig.h"
#include "shell/screens/ScreenManager.h"
#include "tables/csv/CsvManager.h"
#include "tables/text/KeyWord.h"
#include "uikit/alert/Alert.h"
#include "uikit/notify/MessageCtrl.h"
#include "uikit/settings/SystemCtrl.h"

namespace game {

namespace {
EquipmentModel& model() { return ModenManager::getInstance().initEquipmentModel(); }
Player& player() { return PlayerCtrl::getInstance().playerData; }
void toast(const std::string& text) { MessageCtrl::getInstance().showMessage(text); }
ProtocalEquipmentSystem& protocal() { return ProtocalEquipmentSystem::getInstance(); }

// A record without a config row counts as quality 0, so it passes the selling test and fails the
// pickup and decompose tests.
int64_t quality(const EquipmentInfo& e) { return e.pCsv ? e.pCsv->getInt("Csv_Quality") : 0; }

template <class Pred>
bool anyOutput(Pred pred) {
  for (const auto& e : model().outputEquipData)
    if (e && pred(quality(*e))) return true;
  return false;
}

// Compares as signed 64-bit so that size and itemNum mix cleanly. With the model's default itemNum
// of 20, 19 records still leave room and 20 do not.
bool outputFull() { return static_cast<int64_t>(model().outputEquipData.size()) >= model().itemNum; }
}  // namespace

EquipmentCtrl& EquipmentCtrl::getInstance() { return platform::Singleton<EquipmentCtrl>::getInstance(); }

EquipmentCtrl::EquipmentCtrl() { m_moduleName = ScreenManager::EQUIPMENT_SCREEN; }

void EquipmentCtrl::openView(std::any data) {
  // Prices are loaded before the view opens, so summonTech finds Npc4 set.
  loadPrices();
  AModuleCtrl::openView(std::move(data));
}

// A view of another type casts to null, and the cell calls then do nothing.
void EquipmentCtrl::moduleViewInitSucceed() { screen_ = std::dynamic_pointer_cast<EquipmentScreen>(m_moduleview); }

void EquipmentCtrl::dispose() {
  AModuleCtrl::dispose();
  screen_.reset();
}

void EquipmentCtrl::openEquipBoxView() { EquipmentBoxCtrl::getInstance().openView(); }

void EquipmentCtrl::addOutputEquip(const EquipPtr& equip) {
  if (auto s = screen()) s->addEquipmentItem(equip);
}

void EquipmentCtrl::refreshOutputEquipIndex() {
  if (auto s = screen()) s->refreshOutputEquipIndex();
}

void EquipmentCtrl::refreshTechState(int32_t index) {
  if (auto s = screen()) s->refreshTechState(index);
}

bool EquipmentCtrl::checkBoxFull() const {
  const int64_t open = static_cast<uint32_t>(PlayerCtrl::getInstance().playerData.Player_EquipGridNum);
  return static_cast<int64_t>(model().equipmentData.size()) >= open;
}

bool EquipmentCtrl::canPickup() const {
  return anyOutput([](int64_t q) { return q >= 1; });
}

bool EquipmentCtrl::canSell() const {
  return anyOutput([](int64_t q) { return q <= 0; });
}

// The upper bound is exclusive: oneKeyDecompose passes 3, which accepts qualities 1 and 2 but not
// 3.
bool EquipmentCtrl::canQuickSolve(int32_t below) const {
  return anyOutput([below](int64_t q) { return q >= 1 && q < below; });
}

void EquipmentCtrl::loadPrices() {
  model().Npc4 = CsvManager::Instance().configCsv().configValueByName("JumpEquipmentNpc4");
}

void EquipmentCtrl::makeByTech(int32_t number) {
  if (outputFull()) {
    toast(lan(593));
    return;
  }
  protocal().equipmentMadeByHammer(number);
}

void EquipmentCtrl::summonTech() {
  const int32_t price = model().Npc4;
  // Index 3 is the fourth technician, the one the Npc4 price belongs to.
  const std::string name = model().techData[3].name;
  auto call = [] { ProtocalEquipmentSystem::getInstance().callTech(); };
  if (GameConfig::ISNEEDCHANGE) {
    // In this mode the price counts units of ten thousand gold: a price of 50 needs 500000. The
    // cast comes before the multiplication because a price of 300000 would give 3000000000, more
    // than 32 bits hold.
    if (player().Player_Gold >= static_cast<int64_t>(price) * 10000)
      Alert::show("您确定花费" + std::to_string(price) + "万金币，召唤技师" + name + "吗？", "提示", 0, call, {},
                  std::string("确定"), std::string("取消"));
    else
      toast("金币不足");
    return;
  }
  if (player().Player_Money >= price) {
    // detectionConsumerTips decides whether the player is asked first; when it returns false the
    // summon goes out at once.
    if (!SystemCtrl::getInstance().detectionConsumerTips(price))
      call();
    else
      Alert::show("您确定花费" + std::to_string(price) + "钻石，召唤技师" + name + "吗？", "提示", 0, call, {},
                  std::string("确定"), std::string("取消"));
    return;
  }
  Alert::show(
      "钻石不够了，需要" + std::to_string(price) + "钻石，去充值？", "提示", 0,
      [] { SessionHooks::fire(SessionHooks::instance().payforweb); }, {}, std::string("确定"), std::string("取消"));
}

void EquipmentCtrl::oneKeyMake() {
  // The payment threshold is tested before the space, so a player below it gets message 587 even
  // when the output area is full.
  if (player().Player_Pay < ONE_KEY_PAY) {
    toast(lan(587));
    return;
  }
  if (outputFull()) {
    toast(lan(593));
    return;
  }
  protocal().equipmentMadeByHammer(0, 1);
}

void EquipmentCtrl::oneKeySell() {
  if (!canSell()) {
    toast(lan(595));
    return;
  }
  protocal().equipmentSell(0, 1);
}

void EquipmentCtrl::oneKeyPickup() {
  if (!canPickup()) {
    toast(lan(596));
    return;
  }
  // Comes after canPickup, so the offer to open the box appears only when there is something to
  // pick up.
  if (checkBoxFull()) {
    Alert::show(
        lan(597), "提示", 0, [] { EquipmentCtrl::getInstance().openEquipBoxView(); }, {}, lan(440), lan(437));
    return;
  }
  // The screen multiplies indexOut by its stagger time to delay an item's flight, so each batch
  // has to start from 0.
  model().indexOut = 0;
  protocal().equipmentGet(0, 1);
}

void EquipmentCtrl::oneKeyDecompose() {
  if (!canQuickSolve(3)) {
    toast(lan(594));
    return;
  }
  protocal().equipmentDecompose(0, 2);
}

EquipmentCtrl::EquipPtr EquipmentCtrl::getOutEquipData(int32_t guid) const {
  return EquipmentModel::find(model().outputEquipData, guid);
}

// The cell goes first, then the record. The guid is forgotten only when a record was really taken
// out, so a call with an unknown guid leaves guidArr as it was.
void EquipmentCtrl::removeEquipmentItem(int32_t guid, const std::string& kind) {
  if (auto s = screen()) s->removeEquipmentItem(guid, kind);
  auto& m = model();
  if (EquipmentModel::take(m.outputEquipData, guid)) m.forgetGuid(guid);
}

}  // namespace game
