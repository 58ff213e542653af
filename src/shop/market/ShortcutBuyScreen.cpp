/*
 * Shows the packs from ShopPartManager in a scrolling list and replaces the whole list whenever
 * REFRESH_GIFTSHOP fires. The scroll position survives the swap through logV in ShortcutBuyCtrl: a
 * purchase writes it, rebuild() reads it and dispose() clears it.
 */
#include "shop/market/ShortcutBuyScreen.h"

#include <vector>

#include "platform/controls/ListCollection.h"
#include "platform/core/Singleton.h"
#include "shop/data/ShopPartManager.h"
#include "shop/market/PendingMailPrompt.h"
#include "shop/market/ShortcutBuyCtrl.h"
#include "shop/market/ShortcutBuyItem.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

using platform::Listener;

namespace {
// The ground reaches 10 px beyond the list on each side, which makes it 780 x 440 at (90, 160).
constexpr double kListX = 100, kListY = 170, kListW = 760, kListH = 420;
}

ShortcutBuyScreen::ShortcutBuyScreen() = default;
ShortcutBuyScreen::~ShortcutBuyScreen() { unlisten(); }

void ShortcutBuyScreen::configUI() {
  // A second pass would add another panel and another list to the same screen.
  if (built_) return;
  built_ = true;
  initPanel4([] { ShortcutBuyCtrl::getInstance().gotoPreScreen(); });
  setCloseBtn(false);
  setReturnBtn(true);
  if (auto title = ComponentsFactory::createCommonInstanceImg("shortcutBuyTitle", 370, 78)) {
    title->setTouchable(false);
    addChild(title);
  }
  if (auto bg = ComponentsFactory::createCommonInstance9Img("shortcutBuyBg", kListW + 20, kListH + 20, kListX - 10,
                                                            kListY - 10)) {
    bg->setTouchable(false);
    addChild(bg);
  }
  ShopPartManager::getInstance().addEventListener(ShopPartManager::REFRESH_GIFTSHOP,
                                                  Listener::bind(this, &ShortcutBuyScreen::onRefresh));
  listening_ = true;
  rebuild();
  BaseModuleView::configUI();
}

void ShortcutBuyScreen::rebuild() {
  // The old list has to go before its successor is added, or the two would lie on top of each
  // other.
  if (list_) list_->removeFromParent(true);
  std::vector<platform::DataItem> rows;
  for (const auto& row : ShopPartManager::getInstance().getList()) rows.emplace_back(row);
  list_ = ComponentsFactory::createList(
      std::make_shared<platform::ListCollection>(std::move(rows)), [] { return std::make_shared<ShortcutBuyItem>(); },
      3, {}, false);
  list_->setSize(kListW, kListH);
  list_->setPosition(kListX, kListY);
  list_->setScrollBarDisplayMode(platform::ScrollBarDisplayMode::None);
  addChild(list_);
  // Goes back to the position last saved, not to where the player has scrolled since; after a
  // fresh opening that is 0 until a purchase saves one.
  list_->setVerticalScrollPosition(ShortcutBuyCtrl::getInstance().logV);
}

void ShortcutBuyScreen::onRefresh(platform::Event&) { rebuild(); }

void ShortcutBuyScreen::unlisten() {
  // Both dispose() and the destructor come here; the flag lets only the first of them remove the
  // listener, and also covers a screen that was never configured.
  if (!listening_) return;
  listening_ = false;
  // The manager may be gone before the screen, and then there is nothing left to unsubscribe from.
  if (platform::Singleton<ShopPartManager>::exists())
    ShopPartManager::getInstance().removeEventListener(ShopPartManager::REFRESH_GIFTSHOP,
                                                       Listener::bind(this, &ShortcutBuyScreen::onRefresh));
}

void ShortcutBuyScreen::dispose() {
  unlisten();
  // Otherwise the next opening, perhaps for another kind, would start at the position of this
  // visit.
  if (platform::Singleton<ShortcutBuyCtrl>::exists()) ShortcutBuyCtrl::getInstance().logV = 0;
  BaseModuleView::dispose();
  PendingMailPrompt::offer(PendingMailPrompt::QUICK_BUY_LIMIT);
}

}  // namespace game
