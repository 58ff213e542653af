/*
 * Runs the limited gifts screen for the two gift kinds and formats their states, amounts and
 * countdown. Opening stores the kind in LimitationModel and then tells the view to toggle, so the
 * model holds what is shown and the view is only notified. Calls that need the view do nothing
 * when there is none.
 */
#include "shop/gift/LimitationCtrl.h"

#include <cstdio>

#include "platform/core/Singleton.h"
#include "shell/screens/ScreenManager.h"
#include "shop/gift/GiftQueries.h"
#include "shop/gift/LimitationView.h"
#include "tables/info/CoefInfo.h"
#include "tables/text/KeyWord.h"

namespace game {

LimitationCtrl& LimitationCtrl::getInstance() { return platform::Singleton<LimitationCtrl>::getInstance(); }

LimitationCtrl::LimitationCtrl() { m_moduleName = ScreenManager::LIMITATION_SCREEN; }

void LimitationCtrl::openView(std::any data) {
  int kind = 1;
  // Only an exact int32_t is taken from the data; an empty or differently typed value opens kind
  // 1.
  if (auto k = std::any_cast<int32_t>(&data)) kind = *k;
  openKind(kind);
}

void LimitationCtrl::openKind(int kind) {
  // The base class opens the screen first, so that init has a view to toggle.
  AModuleCtrl::openView();
  init(kind);
}

void LimitationCtrl::init(int kind) {
  // Stored before toggle, so the view finds the new kind in the model; a kind other than 3 becomes
  // 1.
  LimitationModel::getInstance().giftType = kind == 3 ? 3 : 1;
  toggle();
}

void LimitationCtrl::toggle() {
  if (auto v = view()) v->toggle();
}

void LimitationCtrl::refreshData() {
  if (auto v = view()) v->refreshData();
}

std::vector<LimitationModel::Gift> LimitationCtrl::getGiftData() const {
  return LimitationModel::getInstance().getGiftData();
}
int LimitationCtrl::getGiftType() const { return LimitationModel::getInstance().giftType; }

void LimitationCtrl::readConfig(const std::string& key) { coef_ = CoefInfo::getRecord(key); }
void LimitationCtrl::setGiftFlag(int32_t f) { LimitationModel::getInstance().giftFlag = f; }
int32_t LimitationCtrl::getGiftFlag() const { return LimitationModel::getInstance().giftFlag; }

bool LimitationCtrl::getTimeGiftCanGet() { return LimitationModel::getInstance().canGet; }
bool LimitationCtrl::getNumGiftCanGet() { return GiftQueries::numGiftCanGet(); }

void LimitationCtrl::addSingleGood(const std::shared_ptr<platform::DisplayObject>& obj) {
  if (auto v = view()) v->addChild(obj);
}

std::shared_ptr<LimitationView> LimitationCtrl::view() const {
  return std::dynamic_pointer_cast<LimitationView>(getView());
}

// Flags 196609 (65536 + 131072 + 1) give 3 for position 0, 2 for position 1 and 1 for position 2.
// The activated bit is tested first, so a claimed bit alone still reads as 1.
int32_t LimitationCtrl::secondState(uint32_t flags, int position) {
  if (position < 0 || position > 3) return 1;
  if (!(flags & (LimitationConst::_ACTIVATEFALG1 << position))) return 1;
  return flags & (LimitationConst::GETLIMITGIFTSECONDFLAG1 << position) ? 3 : 2;
}

std::string LimitationCtrl::yuan(int64_t tenths) {
  const int64_t whole = tenths / 10, part = tenths % 10;
  if (part == 0) return std::to_string(whole);
  // Division truncates towards zero, so -5 has whole 0 and needs its minus sign added by hand to
  // give "-0.5"; -65 already gets it from whole -6.
  return (tenths < 0 && whole == 0 ? "-" : "") + std::to_string(whole) + "." + std::to_string(part < 0 ? -part : part);
}

std::string LimitationCtrl::countdown(double msLeft) {
  if (msLeft <= 0) return {};
  // Part seconds are cut off: 3725000 ms gives 01:02:05, and the last 999 ms show as 00:00:00.
  // From 86400 s on, only whole days are shown, so 90061 s counts as 1.
  const auto s = static_cast<int64_t>(msLeft / 1000);
  if (s >= 86400) return lan(808, s / 86400);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(s / 3600),
                static_cast<long long>(s / 60 % 60), static_cast<long long>(s % 60));
  return std::string("剩余：") + buf;
}

}  // namespace game
