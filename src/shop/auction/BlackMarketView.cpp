/*
 * Builds the auction screen and keeps its rows in step with MarketModel. configUI creates the
 * pictures and the list, subscribes to UPDATE_DATA and only then requests the offers; the answer
 * reaches onUpdate through the model's event. Teardown reverses this: the subscription goes first,
 * then the picture requests, then the children.
 */
#include "shop/auction/BlackMarketView.h"

#include <vector>

#include "platform/controls/ListCollection.h"
#include "platform/core/Singleton.h"
#include "shell/config/GameConfig.h"
#include "shell/resources/CacheMgr.h"
#include "shop/auction/MarketModel.h"
#include "shop/auction/ProtocalBlackMarket.h"
#include "shop/auction/SingleGoods.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

using platform::Listener;

namespace {

std::shared_ptr<platform::Image> cached(const char* name, double x, double y, double w, double h) {
  auto img = std::make_shared<platform::Image>();
  img->setPosition(x, y);
  // The callback may run after the picture is gone, so it holds a weak pointer and gives up when
  // the lock fails or no texture came.
  std::weak_ptr<platform::Image> weak = img;
  CacheMgr::getInstance().requestAtlas(img, name, GameConfig::CHACHE_BIG_IMG,
                                       [weak, w, h](const platform::TexturePtr& t, const std::any&) {
                                         auto i = weak.lock();
                                         if (!i || !t) return;
                                         // The size is set after the texture, so the requested
                                         // width and height are what remain.
                                         i->setTexture(t);
                                         i->setWidth(w);
                                         i->setHeight(h);
                                       });
  return img;
}

void release(const std::shared_ptr<platform::Image>& img, const char* name) {
  // The exists() test keeps a late teardown from creating a new cache just to cancel a request.
  if (img && platform::Singleton<CacheMgr>::exists()) CacheMgr::getInstance().cancelAtlas(img, name);
}

}  // namespace

BlackMarketView::BlackMarketView() = default;
BlackMarketView::~BlackMarketView() { unlisten(); }

void BlackMarketView::configUI() {
  // A second call would add every child and the listener twice.
  if (built_) return;
  built_ = true;
  setCloseBtn(false);
  initPanel4({}, 920, 530, 20, 96);
  setViewBg(BACKGROUND, GameConfig::GAME_WIDTH, GameConfig::GAME_HEIGHT);
  figure_ = cached(FIGURE, 30, 136, 200, 476);
  addChild(figure_);
  title_ = cached(TITLE, 380, 88, 200, 50);
  addChild(title_);

  list_ = ComponentsFactory::createList(
      std::make_shared<platform::ListCollection>(), [] { return std::make_shared<SingleGoods>(); }, 6, {}, false);
  list_->setScrollBarDisplayMode(platform::ScrollBarDisplayMode::None);
  list_->setPosition(LIST_X, LIST_Y);
  list_->setSize(LIST_W, LIST_H);
  addChild(list_);

  MarketModel::getInstance().addEventListener(MarketModel::UPDATE_DATA,
                                              Listener::bind(this, &BlackMarketView::onUpdate));
  listening_ = true;
  BaseModuleView::configUI();
  // Sent last, when the list and the listener are in place to take the answer.
  ProtocalBlackMarket::getInstance().enterMarket();
}

void BlackMarketView::onUpdate(platform::Event&) {
  if (!list_) return;
  auto& model = MarketModel::getInstance();
  std::vector<platform::DataItem> rows;
  for (const auto& o : model.marketArr) rows.emplace_back(o);
  list_->setDataProvider(std::make_shared<platform::ListCollection>(std::move(rows)));
  // The new rows are laid out before the scroll position is restored, so it applies to their
  // extent and not to the old list's.
  list_->validate();
  list_->setVerticalScrollPosition(model.logV);
}

void BlackMarketView::unlisten() {
  if (!listening_) return;
  listening_ = false;
  if (platform::Singleton<MarketModel>::exists()) {
    auto& model = MarketModel::getInstance();
    // Binding the same object and method again names the listener added in configUI.
    model.removeEventListener(MarketModel::UPDATE_DATA, Listener::bind(this, &BlackMarketView::onUpdate));
    // The saved position lasts only as long as the screen; the next opening starts at the top.
    model.logV = 0;
  }
}

void BlackMarketView::dispose() {
  if (isDisposed()) return;
  unlisten();
  release(title_, TITLE);
  release(figure_, FIGURE);
  // The local copy keeps the list alive through the base teardown. The check after it avoids
  // disposing of the list twice if the base has already done so.
  auto list = list_;
  BaseModuleView::dispose();
  if (list && !list->isDisposed()) list->dispose();
  list_.reset();
}

}  // namespace game
