/*
 * Lets the player rearrange the selected goddess's nine halo buffs and sends the arrangement to
 * the server on closing. The constructor builds the window and empty slots, updata fills them from
 * the model's selected card, and close saves, detaches and releases in that order. Disposing of
 * the editor without close releases it but saves nothing.
 */
#include "goddess/GoddLayout.h"

#include "goddess/GoddessHalo.h"
#include "goddess/GoddessModel.h"
#include "goddess/GoddessWindow.h"
#include "goddess/ProtocalGoddessSystem.h"
#include "platform/core/Log.h"
#include "session/models/ModenManager.h"
#include "shell/config/GameConfig.h"
#include "shell/resources/CacheMgr.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

namespace {
constexpr const char* kWindow = goddesswindow::WINDOW;
}  // namespace

GoddLayout::GoddLayout() {
  const double wx = goddesswindow::left(), wy = goddesswindow::top();  // the window's corner
  auto frame = goddesswindow::build(*this, this, "buffTitle", [this] { close(); });
  window_ = frame.window;
  requested_ = true;
  header_ = std::make_shared<MyLabel>(lan(709), WINDOW_W, 0xFFFFFF, "center", 26, 15);
  header_->setPosition(wx, wy + 60);
  addChild(header_);
  for (int32_t n = 1; n <= 9; ++n) {
    auto slot = std::make_shared<SingleBuffSkillIcon>(true);
    slot->setIndex(n);
    // Columns run from right to left: column 0 sits at wx + 325, column 1 at wx + 175, column 2 at
    // wx + 25. Rows go down from wy + 100 in steps of 100.
    slot->setPosition(wx + 325 - goddesshalo::column(n) * COLUMN_GAP, wy + 100 + goddesshalo::row(n) * ROW_GAP);
    addChild(slot);
    slots_[static_cast<size_t>(n - 1)] = slot;
  }
  if (auto panel = ComponentsFactory::createCommonInstance9Img("scale9BgBox2", 430, 94, wx + 34, wy + WINDOW_H - 120))
    addChild(panel);
  auto guide = std::make_shared<MyLabel>(GUIDE, 420, 0x00FF00, "left", 84, 16);
  guide->setWordWrap(true);
  guide->setPosition(wx + 40, wy + WINDOW_H - 112);
  addChild(guide);
  close_ = frame.close;
  // Added after the slots and panel so that the button lies on top of them.
  addChild(close_);
}

GoddLayout::~GoddLayout() = default;

void GoddLayout::updata() {
  auto card = ModenManager::getInstance().initGoddessModel().seleCard;
  if (!card) return;
  // The table row's id is preferred; the card's own id stands in when no row is attached.
  const int32_t id = card->pCsv ? card->pCsv->getInt32("Csv_Id") : card->Card_Id;
  if (goddesshalo::weakensEnemy(id))
    header_->setHtmltext("<font color='#FF0000'>" + lan(742) + "</font>");
  else
    header_->setHtmltext("<font color='#00FF00'>" + lan(753) + "</font>");
  const auto ids = goddesshalo::savedIds(*card);
  for (size_t i = 0; i < slots_.size(); ++i) slots_[i]->showBuff(ids[i], goddesshalo::buffText(ids[i]));
}

void GoddLayout::save() {
  auto card = ModenManager::getInstance().initGoddessModel().seleCard;
  if (!card) return;
  const auto& g = card->CardGoddess_Buff;
  // Until the halo record arrives (as right after a promotion) there is nothing the server could file it under.
  if (g.God_Guid == 0) {
    platform::log::info("halo layout not saved: the goddess's halo record has not arrived");
    return;
  }
  // Eleven numbers in fixed places: the record's guid, its buff skill, then slots 1 to 9 at
  // indices 2 to 10. Slot 4, held in slots_[3], goes to arr[5]; a missing slot is sent as 0.
  std::array<double, 11> arr{};
  arr[0] = g.God_Guid;
  arr[1] = g.God_BuffSkill;
  for (size_t i = 0; i < slots_.size(); ++i) arr[i + 2] = slots_[i] ? slots_[i]->buffId() : 0;
  ProtocalGoddessSystem::getInstance().sendSaveGodBuff(arr);
}

void GoddLayout::close() {
  // Has to come before removedata, which empties slots_ and would leave only zeros to send.
  save();
  // Leaving the parent may drop the last other reference, so this handle keeps the object alive
  // until removedata has finished.
  auto keep = handle();
  removeFromParent();
  removedata();
}

void GoddLayout::removedata() {
  // The flag limits the cancel to one call, since removedata can run from close and again from
  // dispose.
  if (requested_) CacheMgr::getInstance().cancelAtlas(this, kWindow);
  requested_ = false;
  for (auto& s : slots_)
    if (s) s->dispose();
  slots_ = {};
  removeChildren(0, -1, true);
  window_.reset();
  header_.reset();
  close_.reset();
}

void GoddLayout::dispose() {
  if (isDisposed()) return;
  removedata();
  platform::Sprite::dispose();
}

}  // namespace game
