/*
 * Builds the skill screen's tab bar and swaps the panel that lies under it. configUI sets this up
 * once and calls tabchangeHandler by hand; later changes reach the handler through the bar's
 * CHANGE event. The handler compares the bar's index with shown_, and clearPanel puts shown_ back
 * to -1, so detail_ and upgrade_ are never both set. Calls such as refreshSkillAct are passed on
 * only while the panel they belong to exists.
 */
#include "growth/SkillSystemScreen.h"

#include <algorithm>

#include "cards/CardPartModen.h"
#include "growth/GrowthHooks.h"
#include "growth/SkillSysDetailPanel.h"
#include "growth/SkillSysUpgradePanel.h"
#include "growth/SkillSystemCtrl.h"
#include "platform/controls/ListCollection.h"
#include "session/records/PlayerCtrl.h"
#include "shell/config/GameConfig.h"
#include "shell/resources/Assets.h"
#include "shell/screens/CtrlRegistry.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

using platform::Event;
using platform::Listener;

SkillSystemScreen::SkillSystemScreen() = default;
SkillSystemScreen::~SkillSystemScreen() = default;

void SkillSystemScreen::configUI() {
  // A second call would add another tab bar over the first, so the flag is set before anything is
  // built.
  if (configured_) return;
  configured_ = true;
  initPanel4([this] { closeHandel(); });
  setCloseBtn(false);

  std::vector<platform::DataItem> labels;
  for (int id : TAB_TEXTS) labels.emplace_back(lan(id));
  // The starting tab comes from a hook and may lie outside the bar: 5 becomes 1 and -1 becomes 0.
  const int first = std::clamp(GrowthHooks::instance().selected(), 0, static_cast<int>(TAB_TEXTS.size()) - 1);
  tabs_ = ComponentsFactory::createTabBar(std::make_shared<platform::ListCollection>(labels), "cardListTab_up",
                                          "cardListTab_down", "", "cardListTab_down",
                                          Listener::bind(this, &SkillSystemScreen::tabchangeHandler), 2, first);
  tabs_->setDirection(platform::Direction::Vertical);
  auto pos = Assets::getPosition(GameConfig::COMP_POS_KEY, "CardStrengthverticalRightTab");
  tabs_->setPosition(pos ? pos->x : 800, pos ? pos->y : 130);
  addChild(tabs_);
  // The first panel is built by this direct call. The bar must already be a child here, because
  // the handler asks for its child index.
  Event change(platform::TabBar::CHANGE);
  tabchangeHandler(change);
  refresh();
  BaseModuleView::configUI();
}

void SkillSystemScreen::tabchangeHandler(Event&) {
  if (!tabs_) return;
  const int index = tabs_->selectedIndex();
  // Below the gate level the bar is put back on the detail tab. If the screen was to start on the
  // upgrade tab, no panel exists yet, so the handler runs once more; the index is then DETAIL_TAB
  // and this branch cannot be entered again.
  if (index == UPGRADE_TAB && PlayerCtrl::getInstance().playerData.Player_Level < GATE_LEVEL) {
    MessageCtrl::getInstance().showMessage(GATE_TEXT);
    tabs_->setSelectedIndex(DETAIL_TAB);
    if (shown_ != DETAIL_TAB) {
      Event again(platform::TabBar::CHANGE);
      tabchangeHandler(again);
    }
    return;
  }
  // Choosing the shown tab again keeps its panel and state; a negative index means that no tab is
  // selected.
  if (index == shown_ || index < 0) return;
  clearPanel();
  // Has to follow clearPanel, which resets shown_ to -1.
  shown_ = index;
  auto& ctrl = SkillSystemCtrl::getInstance();
  // Taken after the old panel is gone, since its removal can shift the bar's index. Inserting at
  // this index puts the new panel directly beneath the bar.
  const int below = tabs_ ? getChildIndex(tabs_.get()) : 0;
  if (index == DETAIL_TAB) {
    detail_ = std::make_shared<SkillSysDetailPanel>(ctrl);
    detail_->setPosition(PANEL_X, PANEL_Y);
    addChildAt(detail_, below);
    detail_->seleCardChange();
  } else {
    upgrade_ = std::make_shared<SkillSysUpgradePanel>(ctrl);
    upgrade_->setPosition(PANEL_X, PANEL_Y);
    addChildAt(upgrade_, below);
    upgrade_->seleCardChange();
  }
  ++built_;
}

void SkillSystemScreen::clearPanel() {
  for (std::shared_ptr<platform::Sprite> p :
       {std::static_pointer_cast<platform::Sprite>(detail_), std::static_pointer_cast<platform::Sprite>(upgrade_)}) {
    // At least one of the two is null, and both are before the first panel is built.
    if (!p) continue;
    p->removeFromParent();
    p->dispose();
  }
  detail_.reset();
  upgrade_.reset();
  shown_ = -1;
}

void SkillSystemScreen::refresh() {
  if (detail_) detail_->refresh();
}
void SkillSystemScreen::refreshSkillAct() {
  if (detail_) detail_->changeSkill();
}
void SkillSystemScreen::refreshBuffAct() {
  if (detail_) detail_->changeBuff();
}
void SkillSystemScreen::beginUpAnimation() {
  if (upgrade_) upgrade_->okUp();
}

void SkillSystemScreen::closeHandel() {
  // The chosen card is dropped from the model before the main view opens.
  SkillSystemCtrl::getInstance().model().card.reset();
  CtrlRegistry::open("MainUICtrl");
}

void SkillSystemScreen::dispose() {
  if (tabs_) {
    // The listener is bound to the same object and method as in configUI, so that it matches the
    // one registered there. Panels go before the base class is disposed.
    tabs_->removeEventListener(platform::TabBar::CHANGE, Listener::bind(this, &SkillSystemScreen::tabchangeHandler));
    tabs_->dispose();
  }
  clearPanel();
  BaseModuleView::dispose();
}

}  // namespace game
