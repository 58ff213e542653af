/*
 * Shows the same-level players in a side panel that slides between a pull tab and a full, paged
 * list. setSameItemData() cuts the current page out of SamePlayerModel's list and gives the rows
 * to SameItem cells; a page change runs it again. toggle() flips expanded_ and slides content_,
 * which carries all the parts so that they move together. List and pager are visible only while
 * the panel is open or sliding.
 */
#include "social/chat/SamePlayerView.h"

#include <algorithm>

#include "platform/core/Utf8.h"
#include "platform/display/TouchEvent.h"
#include "platform/tween/Juggler.h"
#include "platform/tween/Tween.h"
#include "social/chat/SameItem.h"
#include "social/friend/SamePlayerModel.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/widgets/CustomPages.h"

namespace game {

using platform::Listener;

SamePlayerView::SamePlayerView() {
  content_ = std::make_shared<platform::Sprite>();
  content_->setPosition(COLLAPSED_X, TOP);
  addChild(content_);
  bg_ = ComponentsFactory::createCommonInstance9Img("Same.bg", COLLAPSED_W, HEIGHT);
  if (bg_) content_->addChild(bg_);
  auto tab = ComponentsFactory::createCommonInstanceImg("Same.tab", 0, 50, TAB_W, 400);
  tab_ = tab;
  content_->addChild(tab);
  // The band and "玩家信息", one character under the other.
  std::string vertical;
  // Splits by code point, not by byte, so a multi-byte character such as "玩" stays whole. The
  // newline goes before each character but the first, which leaves no empty line at the end.
  for (char32_t c : platform::decodeUtf8(SamePlayerCtrl::getInstance().section() + "玩家信息")) {
    if (!vertical.empty()) vertical += "\n";
    platform::appendUtf8(vertical, c);
  }
  title_ = std::make_shared<MyLabel>(vertical, TAB_W, 0xFFFFFF, "center", 380, 16);
  title_->setPosition(0, 60);
  // With wrapping off, only the newlines put in above break the text.
  title_->setWordWrap(false);
  content_->addChild(title_);

  list_ = ComponentsFactory::createList(
      std::make_shared<platform::ListCollection>(), [] { return std::make_shared<SameItem>(); }, 2, {}, false, false);
  list_->setPosition(TAB_W + 5, 5);
  // The 2 added to the row height is the gap given to createList(), so a full page fits without
  // scrolling.
  list_->setSize(SameItem::WIDTH, (SameItem::HEIGHT + 2) * PAGE_SIZE);
  content_->addChild(list_);
  pages_ = std::make_shared<CustomPages>(1, 1, 0, 300);
  pages_->setPosition(TAB_W + 280, HEIGHT - 42);
  pages_->addEventListener(CustomPages::PAGES_CHANGE, Listener::bind(this, &SamePlayerView::onPage));
  content_->addChild(pages_);
  content_->addEventListener(platform::TouchEvent::TOUCH, Listener::bind(this, &SamePlayerView::onTouch));
  // Collapsed, only the pull tab stands on the stage.
  list_->setVisible(false);
  pages_->setVisible(false);
  // Fills the list while it is still hidden, so the first opening already has rows to show.
  setSameItemData();
}

SamePlayerView::~SamePlayerView() = default;

double SamePlayerView::backgroundWidth() const { return bg_ ? bg_->width() : 0; }

int32_t SamePlayerView::page() const { return pages_ ? std::max(1, pages_->thisPage()) : 1; }
int32_t SamePlayerView::pages() const { return pages_ ? pages_->maxPage() : 1; }

// Reads the players back from the list's own data, so the result is the current page and not the
// whole model. It is empty without a list or a data provider.
std::vector<PlayerInfoPtr> SamePlayerView::shownPlayers() const {
  std::vector<PlayerInfoPtr> out;
  if (!list_ || !list_->dataProvider()) return out;
  for (const auto& item : list_->dataProvider()->items()) out.push_back(item.object<PlayerInfo>());
  return out;
}

void SamePlayerView::setSameItemData() {
  const auto& players = SamePlayerModel::getInstance().playerList;
  const int32_t n = static_cast<int32_t>(players.size());
  std::vector<platform::DataItem> rows;
  // No players still counts as one page, which keeps the pager at 1 of 1 instead of 0.
  if (n == 0) {
    pages_->set_maxPage(1);
    pages_->setThisPage(1);
    pages_->setText(lan(268, 0, 1, 1));
  } else {
    // Rounds up. If a page held 4 rows, 9 players would make (9 + 3) / 4 = 3 pages, and the third
    // would run from index 8 to min(11, 8) = 8, a single row.
    const int32_t count = (n + PAGE_SIZE - 1) / PAGE_SIZE;
    pages_->set_maxPage(count);
    // The player list may have shrunk since the page was chosen; without this step first could lie
    // past its end.
    if (pages_->thisPage() > count) pages_->setThisPage(count);
    if (pages_->thisPage() < 1) pages_->setThisPage(1);
    const int32_t p = pages_->thisPage();
    const int32_t first = (p - 1) * PAGE_SIZE, last = std::min(first + PAGE_SIZE - 1, n - 1);
    for (int32_t i = first; i <= last; ++i) rows.emplace_back(players[static_cast<size_t>(i)]);
    pages_->setText(lan(268, n, p, count));
  }
  list_->setDataProvider(std::make_shared<platform::ListCollection>(std::move(rows)));
}

void SamePlayerView::onPage(platform::Event&) { setSameItemData(); }

void SamePlayerView::toggle() {
  expanded_ = !expanded_;
  auto& juggler = platform::Juggler::main();
  // Ends a slide still under way before starting the other one. Otherwise two tweens would pull at
  // x, and the completion of an interrupted collapse could hide the list after the panel was
  // opened again.
  juggler.removeTweens(content_.get());
  if (bg_) bg_->setWidth(expanded_ ? EXPANDED_W : COLLAPSED_W);
  if (expanded_) {
    // Shown before the slide starts, so the rows are seen moving in. On collapse they are hidden
    // only once the slide has ended.
    list_->setVisible(true);
    pages_->setVisible(true);
  }
  auto t = juggler.tween(content_, SLIDE_SECONDS, {{"x", expanded_ ? EXPANDED_X : COLLAPSED_X}});
  if (!expanded_) {
    // Weak pointers, so a pending tween does not keep the widgets alive; if they are gone at the
    // end, the callback does nothing.
    std::weak_ptr<platform::List> list = list_;
    std::weak_ptr<CustomPages> pages = pages_;
    t->onComplete = [list, pages] {
      if (auto l = list.lock()) l->setVisible(false);
      if (auto p = pages.lock()) p->setVisible(false);
    };
  }
}

void SamePlayerView::onTouch(platform::Event& event) {
  auto* te = dynamic_cast<platform::TouchEvent*>(&event);
  if (!te) return;
  const platform::Touch* ended = te->getTouch(content_.get(), platform::TouchPhase::Ended);
  if (!ended) return;
  const platform::Touch* onTab = tab_ ? te->getTouch(tab_.get(), platform::TouchPhase::Ended) : nullptr;
  // While collapsed, a tap anywhere on the content opens the panel. While expanded only the tab
  // closes it, so taps on rows and on the pager leave it open.
  if (onTab || !expanded_) toggle();
}

void SamePlayerView::dispose() {
  // A second call returns at once, so the clean-up below runs a single time.
  if (isDisposed()) return;
  // Stops a running slide before the base class disposes of the view, so the juggler does not go
  // on moving content_.
  platform::Juggler::main().removeTweens(content_.get());
  if (pages_) pages_->removeEventListener(CustomPages::PAGES_CHANGE, Listener::bind(this, &SamePlayerView::onPage));
  if (content_)
    content_->removeEventListener(platform::TouchEvent::TOUCH, Listener::bind(this, &SamePlayerView::onTouch));
  Sprite::dispose();
}

}  // namespace game
