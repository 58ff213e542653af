/*
 * Shows three difficulties of a mixed room and lets the player challenge, leave or claim. The
 * constructor builds the children, writes the rates, subscribes to INIT_ARENA_INFO and draws once
 * from the model; each later event runs refresh(), which updates the exit button, the difficulty
 * buttons and the panel. Taps go the other way, to ArenaCtrl or ProtocalArenaInfo, and change
 * nothing on screen here by themselves.
 */
#include "arena/rooms/DuelAreanView.h"

#include <string>

#include "arena/ArenaCtrl.h"
#include "arena/ArenaModel.h"
#include "arena/ProtocalArenaInfo.h"
#include "arena/rooms/RoomInfoPanel.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "session/records/PlayerCtrl.h"
#include "shell/config/GameConfig.h"
#include "shell/resources/Assets.h"
#include "shell/resources/CacheMgr.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

using platform::Listener;

namespace {
constexpr int32_t RATE_TEXT = 1275;
constexpr double BUTTON_X = 40, BUTTON_GAP = 225, BUTTON_Y = 120, BUTTON_W = 210;

ArenaModel& model() { return ModenManager::getInstance().initArenaModel(); }
}  // namespace

DuelAreanView::DuelAreanView() {
  bg_ = std::make_shared<platform::Image>();
  bg_->setTouchable(false);
  addChild(bg_);
  CacheMgr::getInstance().requestAtlas(bg_, BACKGROUND, GameConfig::CHACHE_BIG_IMG);
  // Difficulties count from 0 but the image names from 1, so d = 0 uses duelArean_btn1_1. The
  // columns start at x 40, 265 and 490; with a width of 210 that leaves 15 between them.
  for (int32_t d = 0; d < 3; ++d) {
    const auto i = static_cast<size_t>(d);
    const std::string n = std::to_string(d + 1);
    buttons_[i] =
        ComponentsFactory::createButton("duelArean_btn" + n + "_1", "duelArean_btn" + n + "_2",
                                        "duelArean_btn" + n + "_3", "", [this, d](platform::Event&) { challenge(d); });
    buttons_[i]->setPosition(BUTTON_X + d * BUTTON_GAP, BUTTON_Y);
    addChild(buttons_[i]);
    auto name = ComponentsFactory::skinImage("duelArean_name" + n);
    name->setTouchable(false);
    name->setPosition(BUTTON_X + d * BUTTON_GAP + 30, BUTTON_Y + 20);
    addChild(name);
    rates_[i] = std::make_shared<MyLabel>("", BUTTON_W, 0xFFE9B5, "center", 52, 18);
    rates_[i]->setPosition(BUTTON_X + d * BUTTON_GAP, BUTTON_Y + 330);
    addChild(rates_[i]);
  }
  exit_ =
      ComponentsFactory::createButton("btn_arena1", "btn_arena2", "", "退出", [this](platform::Event&) { exitRoom(); });
  exit_->setScale(EXIT_SCALE);
  exit_->setVisible(false);
  addChild(exit_);
  info_ = std::make_shared<RoomInfoPanel>([this] { claim(); });
  info_->setPosition(700, 110);
  // A position found in the assets replaces the built-in 700, 110.
  if (auto r = Assets::getPosition("DuelAreanView", "info")) info_->setPosition(r->x, r->y);
  addChild(info_);
  setHorour();

  model().type = 1;
  model().addEventListener(ArenaModel::INIT_ARENA_INFO, Listener::bind(this, &DuelAreanView::onArenaInfo));
  listening_ = true;
  refresh();
}

DuelAreanView::~DuelAreanView() = default;

void DuelAreanView::dispose() {
  if (isDisposed()) return;
  // Either singleton may be gone when the view is disposed, so each is called only while it
  // exists. The listener is removed by the same object and method it was added with.
  if (listening_ && platform::Singleton<ModenManager>::exists()) {
    model().removeEventListener(ArenaModel::INIT_ARENA_INFO, Listener::bind(this, &DuelAreanView::onArenaInfo));
  }
  listening_ = false;
  if (platform::Singleton<CacheMgr>::exists()) CacheMgr::getInstance().cancelAtlas(bg_, BACKGROUND);
  platform::Sprite::dispose();
}

void DuelAreanView::setHorour() {
  auto& m = model();
  // The room id is the one the model holds at this moment; refresh() does not rewrite these lines.
  for (int32_t d = 0; d < 3; ++d)
    rates_[static_cast<size_t>(d)]->setText(
        lan(RATE_TEXT, m.getArenaHonour(ArenaModel::ROOMTYPE_MIXED, m.duelInfo().nRoomId, d), HOLD_HOURS));
}

void DuelAreanView::onArenaInfo(platform::Event&) { refresh(); }

void DuelAreanView::refresh() {
  const auto& d = model().duelInfo();
  setState(d.isOccupationRoom);
  // The honour comes from the player's record, the other values from duelInfo. It is kept in a
  // field because claim() tests it later.
  nHonour_ = static_cast<int32_t>(PlayerCtrl::getInstance().playerData.Player_ArenaHonour);
  info_->setLines({d.nRoomType, d.nRoomId, d.nBattleLv, d.nBattleNum, nHonour_});
}

void DuelAreanView::setState(bool held) {
  if (held) {
    const int32_t lv = model().duelInfo().nBattleLv;
    // The exit button sits over the top right corner of the held difficulty: for level 1 at x 265
    // + 210 - 20 = 455 and y 110. A level outside 0 to 2 leaves it at its last place, though it is
    // still shown.
    if (lv >= 0 && lv <= 2) {
      const auto& b = buttons_[static_cast<size_t>(lv)];
      exit_->setPosition(b->x() + BUTTON_W - 20, b->y() - 10);
    }
    exit_->setVisible(true);
  } else {
    exit_->setVisible(false);
  }
  setButtonState();
}

void DuelAreanView::setButtonState() {
  // All are enabled first, to free the button an earlier call disabled.
  for (auto& b : buttons_) b->setIsEnabled(true);
  const auto& m = model();
  const auto& d = m.duelInfo();
  // A button is disabled only when the model's current room is the one in duelInfo, by type and
  // id, and is not a domain room.
  if (m.curRoomType != d.nRoomType || m.curRoomId != d.nRoomId || m.curRoomType == ArenaModel::ROOMTYPE_DOMAIN) return;
  if (d.nBattleLv >= 0 && d.nBattleLv <= 2) buttons_[static_cast<size_t>(d.nBattleLv)]->setIsEnabled(false);
}

void DuelAreanView::challenge(int32_t difficult) {
  // Must be stored before the call below, which passes only the room type.
  model().curRoomDiffcult = difficult;
  ArenaCtrl::getInstance().challengingTimesTip(ArenaModel::ROOMTYPE_MIXED);
}

void DuelAreanView::exitRoom() { ProtocalArenaInfo::getInstance().sendOutRoom(ArenaModel::ROOMTYPE_MIXED); }

void DuelAreanView::claim() {
  if (nHonour_ <= 0) return;
  ProtocalArenaInfo::getInstance().sendReceiveHonour();
}

}  // namespace game
