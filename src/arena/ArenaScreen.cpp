/*
 * Picks the single mode view of the arena by tab, sets the shared room state in ArenaModel that
 * goes with it, and dresses the frame to suit. configUI does this once and hands over to the base
 * class; dispose takes the mode view down before the base does its own cleanup.
 */
#include "arena/ArenaScreen.h"

#include <any>

#include "arena/ArenaChallengeView.h"
#include "arena/ArenaModel.h"
#include "arena/rooms/DuelAreanView.h"
#include "arena/rooms/StrongDuleAreanView.h"
#include "session/models/ModenManager.h"
#include "session/records/PlayerCtrl.h"
#include "tables/text/KeyWord.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

namespace {
constexpr int32_t DOMAIN_GATE_TEXT = 1279;
// The taller panel of the domain tab.
constexpr double DOMAIN_PANEL_H = 530;
}  // namespace

ArenaScreen::ArenaScreen() = default;
ArenaScreen::~ArenaScreen() = default;

void ArenaScreen::configUI() {
  // A second call would add a second mode view on top of the first.
  if (built_) return;
  built_ = true;
  // Opening data of another type, or none, leaves tab_ at 0, which leads to the ladder.
  if (const auto* t = std::any_cast<int32_t>(&ctrlTransData())) tab_ = *t;
  initPanel4();
  auto& m = ModenManager::getInstance().initArenaModel();
  const auto& p = PlayerCtrl::getInstance().playerData;
  if (tab_ == 1) {
    // Room type and id are stored before the view is constructed, so its constructor can already
    // read them.
    m.curRoomType = ArenaModel::ROOMTYPE_MIXED;
    m.curRoomId = ArenaModel::getCurDuelRoomId();
    mode_ = std::make_shared<DuelAreanView>();
    addChild(mode_);
    setCloseBtn(true);
    setReturnBtn(false);
    setTopView(false);
    setViewBorder(false);
    setViewFloorBg(false);
  } else if (tab_ == 2) {
    // Below DOMAIN_RANK no view is made and the room state stays as it was: mode_ is null, the
    // frame is still set up, and a rolling message names the honour title needed.
    if (static_cast<int32_t>(p.Player_Rank) >= DOMAIN_RANK) {
      m.curRoomType = ArenaModel::ROOMTYPE_DOMAIN;
      // Room id 0 stands in until the domain info has arrived.
      m.curRoomId = m.domainInfo() ? m.domainInfo()->nRoomId : 0;
      mode_ = std::make_shared<StrongDuleAreanView>();
      addChild(mode_);
    } else {
      MessageCtrl::getInstance().showMessage(
          lan(DOMAIN_GATE_TEXT, m.rankHonourNameByLvCamp(DOMAIN_RANK, static_cast<int32_t>(p.Player_Camp))),
          MessageCtrl::MESSAGE_UP_ROLL);
    }
    setReturnBtn(true);
    setCloseBtn(false);
    setTopView(false);
    setViewFloorBg(false);
    setPanelInfo(875, DOMAIN_PANEL_H, 40, 80);
  } else {
    mode_ = std::make_shared<ArenaChallengeView>();
    addChild(mode_);
    setReturnBtn(true);
    setCloseBtn(false);
    setTopView(true);
  }
  BaseModuleView::configUI();
}

void ArenaScreen::dispose() {
  if (isDisposed()) return;
  // Null when the domain gate refused the player.
  if (mode_) {
    mode_->removeFromParent();
    mode_->dispose();
    mode_.reset();
  }
  BaseModuleView::dispose();
}

}  // namespace game
