/*
 * Runs the handbook as a three-state screen in which setViewState swaps one pane at a time between
 * the book picture and the close button. configUI must come first: it makes the button that fixes
 * the panes' depth, and until then state changes are ignored. openCard and openNextCardEvloution
 * store their data before they switch, because the state change reads it from the members. Panes
 * taken off the display stay owned here, so dispose has to end them itself.
 */
#include "cards/illustrated/IllustratedScreen.h"

#include "cards/illustrated/IllustratedCardView.h"
#include "cards/illustrated/IllustratedEvolutionView.h"
#include "cards/illustrated/IllustratedItemView.h"
#include "cards/illustrated/IllustratedModel.h"
#include "platform/core/Log.h"
#include "shell/config/GameConfig.h"
#include "shell/resources/CacheMgr.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

using platform::Listener;

IllustratedScreen::IllustratedScreen() = default;

IllustratedScreen::~IllustratedScreen() = default;

void IllustratedScreen::configUI() {
  if (built_) return;
  // Set at the start, not the end, because openCard further down goes through setViewState, which
  // does nothing while this is false.
  built_ = true;
  initPanel4();
  setViewPanleBg(false);
  setTopView(false);
  setReturnBtn(false);
  setCloseBtn(false);
  book_ = std::make_shared<platform::Image>();
  book_->setTouchable(false);
  book_->setPosition((GameConfig::GAME_WIDTH - BOOK_W) / 2, (GameConfig::GAME_HEIGHT - BOOK_H) / 2);
  addChild(book_);
  std::weak_ptr<bool> alive = alive_;
  requested_ = true;
  CacheMgr::getInstance().requestAtlas(&bookReq_, BOOK, GameConfig::CHACHE_BIG_IMG,
                                       [this, alive](const platform::TexturePtr& t, const std::any&) {
                                         // The weak flag is checked before any member is touched,
                                         // so an answer that arrives after the screen is gone ends
                                         // here.
                                         if (auto a = alive.lock(); a && *a && !isDisposed()) onBook(t);
                                       });
  close_ = ComponentsFactory::createButton("logCloseBtn1", "logCloseBtn2", "logCloseBtn2", "",
                                           Listener::bind(this, &IllustratedScreen::onClose));
  close_->setPosition(820, 30);
  addChild(close_);
  grid_ = std::make_shared<IllustratedCardView>();
  // Has to follow the adding of the close button, whose child index showPane asks for.
  showPane(grid_);
  state_ = State0;
  // The pointer form of any_cast yields null when the data is empty or of another type, so opening
  // without a card just leaves the grid.
  if (const auto* card = std::any_cast<CsvRowPtr>(&m_CtrlTransData); card && *card) {
    // As the controller's openCard does, on this screen: the grid stays behind the card's page.
    IllustratedModel::getInstance().getEnvotionDate();
    openCard(*card);
  }
  BaseModuleView::configUI();
}

void IllustratedScreen::onBook(const platform::TexturePtr& texture) {
  book_->setTexture(texture);
  book_->setWidth(BOOK_W);
  book_->setHeight(BOOK_H);
  book_->setPosition((GameConfig::GAME_WIDTH - BOOK_W) / 2, (GameConfig::GAME_HEIGHT - BOOK_H) / 2);
}

// Inserting at the button's index pushes the button up by one, so the index is asked for anew each
// time and not kept.
void IllustratedScreen::showPane(const platform::DisplayObjectPtr& pane) {
  // Above the book, below the close button.
  addChildAt(pane, getChildIndex(close_.get()));
}

void IllustratedScreen::openCard(const CsvRowPtr& card) {
  card_ = card;
  setViewState(State1);
}

void IllustratedScreen::openNextCardEvloution(const std::vector<int32_t>& card) {
  chain_ = card;
  setViewState(State2);
}

void IllustratedScreen::setViewState(int state) {
  if (!built_ || isDisposed()) return;
  if (state < State0 || state > State2) {
    platform::log::warn("handbook state {} unknown; staying in {}", state, state_);
    return;
  }
  // Panes are detached, not disposed: the members still hold them, so coming back to a state
  // reuses the same object.
  for (const platform::DisplayObjectPtr& pane :
       {platform::DisplayObjectPtr(grid_), platform::DisplayObjectPtr(page_), platform::DisplayObjectPtr(chainPage_)})
    if (pane && pane->parent() == this) removeChild(pane.get());
  state_ = state;
  if (state == State0) {
    showPane(grid_);
  } else if (state == State1) {
    if (!page_) page_ = std::make_shared<IllustratedEvolutionView>();
    showPane(page_);
    // Runs on every entry, also on the way back from state 2, so the page is refilled from the
    // stored card each time.
    if (card_) page_->setData(card_);
  } else {
    if (!chainPage_) chainPage_ = std::make_shared<IllustratedItemView>();
    showPane(chainPage_);
    if (!chain_.empty()) chainPage_->setData(chain_);
  }
}

void IllustratedScreen::onClose(platform::Event&) {
  if (state_ == State2)
    setViewState(State1);
  else if (state_ == State1)
    setViewState(State0);
  else
    doCloseHander();
}

void IllustratedScreen::dispose() {
  if (isDisposed()) return;
  *alive_ = false;
  if (requested_) CacheMgr::getInstance().cancelAtlas(&bookReq_, BOOK);
  requested_ = false;
  // The local copies keep the three panes alive through the base dispose. At most one of them is
  // on the display at that time, so the loop afterwards disposes those that are still left.
  auto grid = grid_;
  auto page = page_;
  auto chain = chainPage_;
  BaseModuleView::dispose();
  for (const platform::DisplayObjectPtr& pane :
       {platform::DisplayObjectPtr(grid), platform::DisplayObjectPtr(page), platform::DisplayObjectPtr(chain)})
    if (pane && !pane->isDisposed()) pane->dispose();
}

}  // namespace game
