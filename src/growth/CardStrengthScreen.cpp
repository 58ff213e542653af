/*
 * Builds the framed screen once and then shows one panel at a time beside a vertical tab bar. A
 * tab change runs through tabchangeHandler, which checks the player level, clears the old panel,
 * swaps the background and builds the new panel inside content_. Answers to requests arrive
 * through evolutionSucceeded, playEvolveEff, playChangeEff and rushSuccess, which act only when
 * the panel concerned is there to take them. The panel pointers double as state: a null one means
 * that panel is not built, and the tutorial hooks rely on this too.
 */
#include "growth/CardStrengthScreen.h"

#include <algorithm>

#include "growth/CardBreakThroughView.h"
#include "growth/CardCastView.h"
#include "growth/CardChangeView.h"
#include "growth/CardEvolutionView.h"
#include "growth/CardStrengthCtrl.h"
#include "growth/CardUpSmallHandlerListItemRenderer.h"
#include "growth/CardUpView.h"
#include "platform/controls/ListCollection.h"
#include "platform/core/Log.h"
#include "session/records/PlayerCtrl.h"
#include "shell/config/GameConfig.h"
#include "shell/resources/Assets.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

using platform::Event;
using platform::Listener;

CardStrengthScreen::CardStrengthScreen() = default;
CardStrengthScreen::~CardStrengthScreen() = default;

void CardStrengthScreen::configUI() {
  // A second call returns here, so the frame, content area and tab bar are added only once.
  if (configured_) return;
  configured_ = true;
  initPanel4([this] { closeHandel(); });
  setCloseBtn(false);

  // Added before content_ so that it lies beneath the panels; setBackground keeps that order when
  // it swaps the picture.
  bg_ = ComponentsFactory::createCommonInstance9Img("panel_bg5", CONTENT_W, CONTENT_H, CONTENT_X, CONTENT_Y);
  if (bg_) addChild(bg_);
  content_ = std::make_shared<platform::Sprite>();
  content_->setPosition(CONTENT_X, CONTENT_Y);
  addChild(content_);

  std::vector<platform::DataItem> labels;
  for (int id : TAB_TEXTS) labels.emplace_back(lan(id));
  // An index outside the five tabs is pulled to the nearest end: 7 selects tab 4 and -3 selects
  // tab 0.
  const int first =
      std::clamp(CardStrengthCtrl::getInstance().selectTabIndex, 0, static_cast<int>(TAB_TEXTS.size()) - 1);
  tabs_ = ComponentsFactory::createTabBar(std::make_shared<platform::ListCollection>(labels), "cardListTab_up",
                                          "cardListTab_down", "", "cardListTab_down",
                                          Listener::bind(this, &CardStrengthScreen::tabchangeHandler), 5, first);
  tabs_->setDirection(platform::Direction::Vertical);
  // Without a configured position the bar falls back to 800, 130.
  auto pos = Assets::getPosition(GameConfig::COMP_POS_KEY, "CardStrengthverticalRightTab");
  tabs_->setPosition(pos ? pos->x : 800, pos ? pos->y : 130);
  addChild(tabs_);
  BaseModuleView::configUI();
}

void CardStrengthScreen::tabchangeHandler(Event&) {
  if (!tabs_) return;
  const int index = tabs_->selectedIndex();
  const int32_t level = PlayerCtrl::getInstance().playerData.Player_Level;
  // At level 49 these three tabs are refused, at 50 they open; the first two tabs have no level
  // check.
  if ((index == CHANGE_TAB || index == CAST_TAB || index == BREAK_TAB) && level < GATE_LEVEL) {
    MessageCtrl::getInstance().showMessage(lan(1635, GATE_LEVEL));
    // The bar goes back, which runs this handler again and builds that tab's panel anew.
    tabs_->setSelectedIndex(_lastSelIndex);
    return;
  }
  // Stored only past the level check, so a refused tab never becomes the one the bar goes back to.
  _lastSelIndex = index;
  clearContent();
  // With no tab selected the content stays empty. Leaving here also protects setBackground, which
  // would turn a negative index into a huge array position.
  if (index < 0) return;
  setBackground(index);
  switch (index) {
    case CARD_UP_TAB_INDEX:
      updateCardLevelUpContent();
      break;
    case CARD_EVOLUTION_TAB_INDEX:
      updateCardEvolutionView();
      break;
    case CHANGE_TAB:
      updateCardChangeView();
      break;
    case CAST_TAB:
      updateCardCastView();
      break;
    case BREAK_TAB:
      updateCardBreakThroughView();
      break;
    default:
      break;
  }
}

// Expects an index from 0 to 4, as it reads TAB_BACKGROUNDS without a range check.
void CardStrengthScreen::setBackground(int index) {
  bgName_ = TAB_BACKGROUNDS[static_cast<size_t>(index)];
  if (bg_) {
    bg_->removeFromParent();
    bg_->dispose();
    bg_.reset();
  }
  // The two factory calls order their arguments differently: size then position for the first,
  // position then size for the second.
  if (index == CARD_UP_TAB_INDEX)
    bg_ = ComponentsFactory::createCommonInstance9Img(bgName_, CONTENT_W, CONTENT_H, CONTENT_X, CONTENT_Y);
  else
    bg_ = ComponentsFactory::createCommonInstanceImg(bgName_, CONTENT_X, CONTENT_Y, CONTENT_W, CONTENT_H);
  // Taking the index content_ has now pushes content_ up by one, so the new picture ends up
  // directly beneath it.
  if (bg_) addChildAt(bg_, content_ ? getChildIndex(content_.get()) : 0);
}

// Drops each panel through its own pointer first, so that no member still refers to a disposed
// panel, then empties whatever else content_ holds.
void CardStrengthScreen::clearContent() {
  disposeCardUpView();
  if (evolutionView_) {
    evolutionView_->removeFromParent();
    evolutionView_->dispose();
    evolutionView_.reset();
  }
  dropPanel(changeView_);
  dropPanel(castView_);
  dropPanel(breakView_);
  if (content_) content_->removeChildren(0, -1, true);
}

// Takes the pointer by reference so that the reset empties the member itself, which later null
// tests depend on.
template <class Panel>
void CardStrengthScreen::dropPanel(std::shared_ptr<Panel>& panel) {
  if (!panel) return;
  panel->removeFromParent();
  panel->dispose();
  panel.reset();
}

void CardStrengthScreen::disposeCardUpView() {
  if (!upView_) return;
  upView_->removeFromParent();
  upView_->dispose();
  upView_.reset();
}

// Like the other panel builders, needs content_ to exist, so configUI must have run.
void CardStrengthScreen::updateCardLevelUpContent() {
  disposeCardUpView();
  upView_ = std::make_shared<CardUpView>();
  content_->addChild(upView_);
  ++built_;
}

void CardStrengthScreen::updateCardEvolutionView() {
  // Still set when evolutionSucceeded rebuilds the panel, because that path does not go through
  // clearContent.
  if (evolutionView_) {
    evolutionView_->removeFromParent();
    evolutionView_->dispose();
  }
  evolutionView_ = std::make_shared<CardEvolutionView>();
  content_->addChild(evolutionView_);
  ++built_;
}

void CardStrengthScreen::updateCardChangeView() {
  dropPanel(changeView_);
  // This panel gets the selected card at construction; the others are made without arguments.
  changeView_ = std::make_shared<CardChangeView>(CardStrengthCtrl::getInstance().getSelectCard());
  content_->addChild(changeView_);
  ++built_;
}

void CardStrengthScreen::updateCardCastView() {
  dropPanel(castView_);
  castView_ = std::make_shared<CardCastView>();
  content_->addChild(castView_);
  ++built_;
}

void CardStrengthScreen::updateCardBreakThroughView() {
  dropPanel(breakView_);
  breakView_ = std::make_shared<CardBreakThroughView>();
  content_->addChild(breakView_);
  ++built_;
}

// An answer for a tab that is not showing needs no work, since selecting that tab later builds its
// panel anew. For example, type 1 arriving on the evolution tab changes nothing.
void CardStrengthScreen::evolutionSucceeded(int32_t type) {
  const int shown = getTabIndex();
  if (type == 0 && shown == CARD_EVOLUTION_TAB_INDEX)
    updateCardEvolutionView();
  else if ((type == 1 || type == 2) && shown == CAST_TAB)
    updateCardCastView();
}

void CardStrengthScreen::playEvolveEff(bool succ) {
  // Both panels are tried because the answer carries no type; after a tab change at most one of
  // them exists.
  if (evolutionView_ && evolutionView_->stage()) evolutionView_->playEvolveEff(succ);
  if (castView_ && castView_->stage()) castView_->playEvolveEff(succ);
}

void CardStrengthScreen::playChangeEff(bool succ) {
  if (changeView_ && changeView_->stage()) changeView_->playChangeEff(succ);
}

void CardStrengthScreen::rushSuccess(bool succ) {
  if (breakView_ && breakView_->stage()) breakView_->rushSuccess(succ);
}

void CardStrengthScreen::closeHandel() {
  auto& ctrl = CardStrengthCtrl::getInstance();
  // Reset before leaving, so whatever gotoPreScreen opens already reads -1 as the selected guid.
  ctrl._selectCardId = -1;
  ctrl.gotoPreScreen();
}

// --- the tutorial's hooks ------------------------------------------------------------------------------------

GuideTarget CardStrengthScreen::pair(const platform::DisplayObjectPtr& control) {
  // A null control gives an empty target, so the hooks can pass on what a panel returns without
  // testing it. The screen must be owned by a shared_ptr for shared_from_this to work.
  if (!control) return std::nullopt;
  return std::make_pair(control, std::static_pointer_cast<platform::DisplayObject>(shared_from_this()));
}

// Before the bar exists this gives -1, which equals no tab, so evolutionSucceeded then rebuilds
// nothing.
int32_t CardStrengthScreen::getTabIndex() { return tabs_ ? tabs_->selectedIndex() : -1; }

GuideTarget CardStrengthScreen::getTabBtn(int32_t index) {
  if (!tabs_ || index < 0 || index >= tabs_->numTabs()) return std::nullopt;
  return pair(tabs_->tabAt(index));
}

std::shared_ptr<Card> CardStrengthScreen::getCurUpCard() { return upView_ ? upView_->getCurCard() : nullptr; }

std::shared_ptr<platform::ItemRenderer> CardStrengthScreen::getUpCardFrom(int32_t index) {
  return upView_ ? upView_->getUpCardFrom(index) : nullptr;
}

GuideTarget CardStrengthScreen::getSelCardBtn() {
  if (!upView_ || !upView_->stage()) return std::nullopt;
  return pair(upView_->getSelCardBtn());
}

GuideTarget CardStrengthScreen::getStrengthUpBtn() {
  if (!upView_ || !upView_->stage()) return std::nullopt;
  return pair(upView_->getStrengthUpBtn());
}

std::shared_ptr<Card> CardStrengthScreen::getCurAdvanceCard() {
  return evolutionView_ ? evolutionView_->getCurAdvanceCard() : nullptr;
}

GuideTarget CardStrengthScreen::getAdvanceSelCardBtn() {
  return evolutionView_ ? pair(evolutionView_->getSelCardBtn()) : std::nullopt;
}

GuideTarget CardStrengthScreen::getAdvanceDoneBtn() {
  return evolutionView_ ? pair(evolutionView_->getDoneBtn()) : std::nullopt;
}

void CardStrengthScreen::dispose() {
  // The listener goes before the panels are cleared, so a late tab change cannot build a new panel
  // during teardown.
  if (tabs_) {
    tabs_->removeEventListener(platform::TabBar::CHANGE, Listener::bind(this, &CardStrengthScreen::tabchangeHandler));
    tabs_->dispose();
  }
  clearContent();
  BaseModuleView::dispose();
}

}  // namespace game
