/*
 * Draws one cell of the rank list and keeps it in step with the player. initialize builds the
 * controls and then subscribes to player updates; commitData draws the cell's level, and each
 * update simply runs it again. The highlight is handled apart from that in selectDraw. dispose
 * ends the subscription.
 */
#include "arena/honor/HonorRankItem.h"

#include "arena/ArenaModel.h"
#include "platform/controls/List.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "session/records/PlayerCtrl.h"
#include "shell/events/GameDispatcher.h"
#include "shell/resources/Assets.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/controls/DisplayFilters.h"

namespace game {

using platform::Listener;

HonorRankItem::HonorRankItem() = default;
HonorRankItem::~HonorRankItem() = default;

void HonorRankItem::initialize() {
  setXlWidth(WIDTH);
  setXlHeight(HEIGHT);
  bg_ = ComponentsFactory::skinImage("honor_itemBg");
  bg_->setWidth(WIDTH);
  bg_->setHeight(HEIGHT);
  addChild(bg_);
  select_ = ComponentsFactory::skinImage("honor_itemSelect");
  select_->setWidth(WIDTH);
  select_->setHeight(HEIGHT);
  select_->setVisible(false);
  addChild(select_);
  icon_ = std::make_shared<platform::Image>();
  icon_->setPosition(12, 6);
  addChild(icon_);
  name_ = std::make_shared<MyLabel>("", 160, LOCKED, "left", 30, 22);
  name_->setPosition(86, 20);
  addChild(name_);
  // Subscribed last, when the controls that an update redraws exist.
  listen(true);
}

void HonorRankItem::listen(bool on) {
  // Repeated calls change nothing, so a cell is subscribed at most once. The dispatcher is touched
  // only while it exists, which matters when cells are disposed at shutdown.
  if (listening_ == on || !platform::Singleton<GameDispatcher>::exists()) return;
  listening_ = on;
  auto& bus = GameDispatcher::getInstance();
  if (on)
    bus.addEventListener(PlayerCtrl::UPDATE_PLAYERDATA, Listener::bind(this, &HonorRankItem::onPlayerData));
  else
    bus.removeEventListener(PlayerCtrl::UPDATE_PLAYERDATA, Listener::bind(this, &HonorRankItem::onPlayerData));
}

void HonorRankItem::onPlayerData(platform::Event&) { commitData(); }

void HonorRankItem::commitData() {
  const auto* level = data().as<int32_t>();
  // A player update can arrive before the cell has data; there is nothing to draw then.
  if (!level || !name_) return;
  level_ = *level;
  const auto& p = PlayerCtrl::getInstance().playerData;
  const auto camp = static_cast<int32_t>(p.Player_Camp);
  auto& m = ModenManager::getInstance().initArenaModel();
  // The player's own rank counts as reached: at rank 5, levels 0 to 5 are in colour and 6 onward
  // are grey.
  const bool reached = level_ <= static_cast<int32_t>(p.Player_Rank);
  name_->setText(m.rankHonourNameByLvCamp(level_, camp));
  name_->setColor(reached ? REACHED : LOCKED);
  icon_->setTexture(Assets::getTexture(ArenaModel::rankHonourURLByLvCamp(level_, camp)));
  icon_->readjustSize();
  icon_->setFilter(reached ? nullptr : DisplayFilters::gray());
}

void HonorRankItem::selectDraw() {
  // The highlight picture exists only after initialize.
  if (!select_) return;
  // A cleared selection leaves the last highlight standing.
  if (!isSelected() && owner() && owner()->selectedIndex() < 0) return;
  select_->setVisible(isSelected());
}

void HonorRankItem::dispose() {
  // Unsubscribes before the base class tears the cell down, so no update reaches a disposed cell.
  listen(false);
  ListItemRenderer::dispose();
}

}  // namespace game
