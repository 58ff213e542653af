/*
 * Decides the state, price and texts of the four offered cards and runs the offer's countdown. The
 * view asks getBtnInfo for each button, takes price and confirmText for the dialog, and calls
 * getCard once the player agrees, which hands the index to the protocol object. The countdown is
 * separate from all this: setEndTime starts it and tick runs it down to zero.
 */
#include "shop/gift/GiveCardCtrl.h"

#include "platform/core/App.h"
#include "platform/core/Singleton.h"
#include "session/records/Card.h"
#include "session/records/PlayerCtrl.h"
#include "shell/screens/ScreenManager.h"
#include "shop/gift/GiveCardView.h"
#include "shop/gift/ProtocalGiveCard.h"
#include "tables/csv/CsvManager.h"
#include "tables/text/KeyWord.h"
#include "tables/utils/ColorUtil.h"

namespace game {

namespace {
// These arrays, kConfirm and CARD_IDS share one index, so a card must keep its place in all of
// them. Bought and unlock bits live in the same flag word and must not overlap.
constexpr uint32_t kBought[GiveCardCtrl::CARDS] = {1, 2, 4, 8};
// Card 0 has no unlock bit because btnInfo tests the level for it.
constexpr uint32_t kUnlock[GiveCardCtrl::CARDS] = {0, 32, 64, 128};
constexpr int32_t kCondition[GiveCardCtrl::CARDS] = {407, 408, 397, 398};

// The cards' own names in the confirm texts, and each card's middle and ending of the text.
struct Confirm {
  const char* name;
  const char* middle;
  const char* ending;
};
// Each middle must close the font tag that confirmText opens before the price.
constexpr Confirm kConfirm[GiveCardCtrl::CARDS] = {
    {"铁血战神", "钻石</font>，", "，真汉子就该一往无前！"},
    {"烈焰先锋", "钻石</font>，", "让你第一回合就猛起来!"},
    {"紫电女武神", "钻石</font>就可拥有紫卡", "，娱乐打架两不误，你懂的！"},
    {"终焉魔王", "钻石</font>，你就是终结世界的", "！"},
};

double wallMs() { return static_cast<double>(platform::App::instance().clock().wallMs()); }
}  // namespace

GiveCardCtrl& GiveCardCtrl::getInstance() { return platform::Singleton<GiveCardCtrl>::getInstance(); }

GiveCardCtrl::GiveCardCtrl() { m_moduleName = ScreenManager::GIVECARD_SCREEN; }

GiveCardCtrl::~GiveCardCtrl() {
  // The timer belongs to the App, so it is cleared only while the App still exists.
  if (platform::App::exists()) stop();
}

// With flags 33 (1 + 32) and level 25, card 0 is bought, card 1 is for sale and card 2 is locked
// for want of bit 64. An index out of range reads as locked.
GiveCardCtrl::BtnInfo GiveCardCtrl::btnInfo(int index, uint32_t flags, int32_t level) {
  if (index < 0 || index >= CARDS) return {false, lan(696)};
  const auto i = static_cast<size_t>(index);
  if (flags & kBought[i]) return {false, lan(695)};
  const bool locked = i == 0 ? level < LEVEL_NEEDED : !(flags & kUnlock[i]);
  if (locked) return {false, lan(696)};
  return {true, lan(396)};
}

GiveCardCtrl::BtnInfo GiveCardCtrl::getBtnInfo(int index) const {
  const auto& p = PlayerCtrl::getInstance().playerData;
  return btnInfo(index, static_cast<uint32_t>(p.Player_PresentCardGetNum), static_cast<int32_t>(p.Player_Level));
}

int GiveCardCtrl::initialSelection() const {
  for (int i = 0; i < CARDS; ++i)
    if (getBtnInfo(i).enabled) return i;
  return 0;
}

int32_t GiveCardCtrl::price(int index) {
  auto& csv = CsvManager::Instance();
  // Config names count from 1, so index 0 reads GetPresentCard1; until the tables are loaded the
  // price is 0.
  return csv.isCsvInit() ? csv.configCsv().configValueByName("GetPresentCard" + std::to_string(index + 1)) : 0;
}

std::string GiveCardCtrl::conditionText(int index) {
  if (index < 0 || index >= CARDS) return {};
  return lan(kCondition[static_cast<size_t>(index)]);
}

std::string GiveCardCtrl::confirmText(int index, int32_t p) {
  if (index < 0 || index >= CARDS) return {};
  const auto& c = kConfirm[static_cast<size_t>(index)];
  auto row = Card::getRecord(CARD_IDS[static_cast<size_t>(index)]);
  // The name comes from kConfirm, and the table row supplies just the quality for its colour, with
  // 1 when there is no row.
  const int quality = row ? static_cast<int>(row->getInt("Csv_Quality")) : 1;
  return "只需<font color='#159aee'>" + std::to_string(p) + c.middle + "<font color='" +
         std::string(ColorUtil::getCardColorByQuality(quality)) + "'>【" + c.name + "】</font>" + c.ending;
}

void GiveCardCtrl::stop() {
  if (timer_) platform::App::instance().timers().clear(timer_);
  timer_ = 0;
}

void GiveCardCtrl::setEndTime(int32_t seconds) {
  // Clears the old timer first, so two intervals never count the same endTime_ down. A value of 90
  // becomes 90000 ms and takes ninety counted ticks; zero or less starts no timer.
  stop();
  endTime_ = static_cast<double>(seconds) * 1000.0;
  if (endTime_ <= 0) return;
  last_ = wallMs();
  timer_ = platform::App::instance().timers().setInterval([this] { tick(); }, TICK_MS);
}

void GiveCardCtrl::tick() {
  const double now = wallMs();
  // An early call leaves last_ alone, so the time already waited still counts towards the next
  // tick.
  if (now - last_ < static_cast<double>(TICK_MS)) return;
  // A late call takes off one second only, so the count never runs ahead of the wall clock.
  last_ = now;
  endTime_ -= static_cast<double>(TICK_MS);
  if (endTime_ <= 0) stop();
}

void GiveCardCtrl::getCard(int index) {
  if (index < 0 || index >= CARDS) return;
  ProtocalGiveCard::getInstance().getCard(index);
}

std::shared_ptr<GiveCardView> GiveCardCtrl::view() const { return std::dynamic_pointer_cast<GiveCardView>(getView()); }

void GiveCardCtrl::dispose() { AModuleCtrl::dispose(); }

}  // namespace game
