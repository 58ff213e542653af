/*
 * Builds and runs the pieces that growth panels share: one-shot effects, labels, a help icon, the
 * pair of card views and the paged feeding grid. Each builder adds what it makes to the panel
 * passed in and gives the caller a handle for later use. For feeding, feedingGrid() and
 * feedingPages() come first; showFeedingPage() then cuts the candidates into pages and fills both.
 */
#include "growth/GrowthPanels.h"

#include <algorithm>

#include "growth/CardUpEvolutionHandlerView.h"
#include "growth/CardUpSmallHandlerListItemRenderer.h"
#include "platform/controls/ListCollection.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/tips/TipsBag.h"
#include "uikit/tips/TipsManager.h"

namespace game::growthpanels {

// The caller's pointer stores the effect: empty on the first call, reused after that. sheet, x and
// y count when the effect is created; later calls replay it where it is.
void playOnce(std::shared_ptr<EffectObject>& fx, platform::Sprite& panel, const char* sheet, double x, double y) {
  if (!fx) {
    fx = std::make_shared<EffectObject>(sheet);
    fx->setPosition(x, y);
  } else {
    // This is the effect's own reset; the pointer keeps its object.
    fx->reset();
  }
  if (!fx->parent()) panel.addChild(fx);
  fx->setLoopTimes(1);
  fx->play();
}

void playOutcome(bool succ, platform::Sprite& panel, double x, double y, std::shared_ptr<EffectObject>& glow,
                 std::shared_ptr<EffectObject>& burst, std::shared_ptr<EffectObject>& fail) {
  if (succ) {
    // glow is added before burst, so the burst is drawn over it when both are new.
    playOnce(glow, panel, "cardeffbg.png", x, y);
    playOnce(burst, panel, "cardex.png", x, y);
  } else {
    playOnce(fail, panel, "cardfail.png", x, y);
  }
}

std::shared_ptr<platform::Button> helpIcon(platform::Sprite& panel, const std::string& text, double tipWidth,
                                           double tipHeight, double x, double y, const std::string& side) {
  auto help = ComponentsFactory::createButton("helpIcon01", "helpIcon02");
  help->setPosition(x, y);
  auto bag = TipsBag::ensure(help.get());
  bag->set(TipsManager::PROP_TYPE, TipsManager::TEXT_TIPS);
  bag->set(TipsManager::PROP_DATA, TextTipData(text, tipWidth, tipHeight));
  bag->set(TipsManager::PROP_TRIGGER_MODE, TipsManager::MODE_ENDED);
  bag->set(TipsManager::PROP_DELAY, 0);
  TipsManager::getIns().setUpTips(help, side);
  panel.addChild(help);
  return help;
}

void buildPair(platform::Sprite& panel, const std::string& mode, std::shared_ptr<CardUpEvolutionHandlerView>& left,
               std::shared_ptr<CardUpEvolutionHandlerView>& right, std::shared_ptr<MyLabel>& message) {
  left = std::make_shared<CardUpEvolutionHandlerView>(CardStrengthCtrl::CARD_TYPE_LEFT, mode);
  left->setPosition(70, 0);
  panel.addChild(left);
  panel.addChild(ComponentsFactory::createCommonInstanceImg("CardStrength.arrow", 320, 110));
  right = std::make_shared<CardUpEvolutionHandlerView>(CardStrengthCtrl::CARD_TYPE_RIGHT, mode);
  right->setPosition(430, 0);
  panel.addChild(right);
  message = std::make_shared<MyLabel>("", 700, 0xFF0000, "center", 30, 20, true);
  // The views are 290 high, so this line starts 6 below them.
  message->setPosition(10, 296);
  panel.addChild(message);
}

void disposeEffects(std::initializer_list<std::shared_ptr<EffectObject>*> effects) {
  for (auto* fx : effects) {
    if (!*fx) continue;
    (*fx)->stop();
    (*fx)->dispose();
    // Here fx points to the caller's pointer, so this empties it; a later playOnce() would build
    // the effect anew.
    fx->reset();
  }
}

std::shared_ptr<MyLabel> statLabel(platform::Sprite& into, double x, double y, double w, uint32_t color, float size) {
  auto l = std::make_shared<MyLabel>("", w, color, "left", 26, size, true);
  l->setPosition(x, y);
  into.addChild(l);
  return l;
}

std::shared_ptr<platform::List> feedingGrid(platform::Sprite& into, platform::List::ItemRendererFactory cells,
                                            platform::Listener change) {
  auto list = ComponentsFactory::createGridList(std::make_shared<platform::ListCollection>(), std::move(cells), 500,
                                                400, 8, 6, std::move(change), true, true);
  list->setSelectionVeto([](int, bool, const platform::ItemRendererPtr& cell) {
    return CardUpSmallHandlerListItemRenderer::refuses(cell);
  });
  list->setPosition(225, 5);
  into.addChild(list);
  return list;
}

std::shared_ptr<CustomPages> feedingPages(platform::Sprite& into) {
  auto pages = std::make_shared<CustomPages>(1, 1, 0, 500);
  pages->setPosition(225, 415);
  pages->supportTouchMove(true);
  into.addChild(pages);
  return pages;
}

std::pair<int, int> showFeedingPage(platform::List& list, CustomPages& pages,
                                    const std::vector<std::shared_ptr<Card>>& all, bool keepScroll) {
  // Rounds up, and an empty list still has one page. If FEED_PAGE is 24, 50 cards give 73 / 24 = 3
  // pages, and page 3 starts at index 48 with two cards.
  const int count = all.empty() ? 1 : static_cast<int>((all.size() + FEED_PAGE - 1) / FEED_PAGE);
  // A list that shrank may leave the pager past the end: on page 3 with two pages left, page 2 is
  // shown.
  const int page = all.empty() ? 1 : std::clamp(pages.thisPage(), 1, count);
  pages.set_maxPage(count);
  pages.setThisPage(page);
  std::vector<platform::DataItem> items;
  const size_t from = static_cast<size_t>(page - 1) * FEED_PAGE;
  for (size_t i = from; i < std::min(all.size(), from + FEED_PAGE); ++i) items.emplace_back(all[i]);
  auto data = std::make_shared<platform::ListCollection>(items);
  if (keepScroll)
    list.refill(data);
  else
    list.setDataProvider(data);
  return {page, count};
}

}  // namespace game::growthpanels
