#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cards/CardPartModen.h"
#include "growth/CardStrengthCtrl.h"
#include "platform/controls/Button.h"
#include "platform/controls/List.h"
#include "platform/display/Sprite.h"
#include "session/models/ModenManager.h"
#include "session/records/Card.h"
#include "session/records/PlayerCtrl.h"
#include "tables/text/KeyWord.h"
#include "uikit/alert/Alert.h"
#include "uikit/icons/EffectObject.h"
#include "uikit/widgets/CustomPages.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class CardUpEvolutionHandlerView;

// What the strengthening tabs share.
namespace growthpanels {

inline CardStrengthCtrl& ctrl() { return CardStrengthCtrl::getInstance(); }
inline CardPartModen& model() { return ModenManager::getInstance().initCardPartModel(); }
inline Player& player() { return PlayerCtrl::getInstance().playerData; }
// A column of the card's table row; 0 without a row.
inline int32_t rowInt(const Card& c, const char* column) { return c.pCsv ? c.pCsv->getInt32(column) : 0; }

// The question of a check with 确定 and 取消; 确定 goes on with `then` while the panel still stands.
template <class Panel>
void confirm(Panel& panel, const std::string& text, const std::string& title, void (Panel::*then)()) {
  std::weak_ptr<Panel> self = std::static_pointer_cast<Panel>(panel.shared_from_this());
  Alert::show(
      text, title, 0,
      [self, then] {
        if (auto p = self.lock(); p && !p->isDisposed()) ((*p).*then)();
      },
      {}, lan(440), lan(437));
}

// A one-shot effect sheet over a spot of the panel: made on first use, rewound and played again afterwards.
void playOnce(std::shared_ptr<EffectObject>& fx, platform::Sprite& panel, const char* sheet, double x, double y);
// The outcome of a request over a spot: success plays the glow and the burst, failure the failure sheet.
void playOutcome(bool succ, platform::Sprite& panel, double x, double y, std::shared_ptr<EffectObject>& glow,
                 std::shared_ptr<EffectObject>& burst, std::shared_ptr<EffectObject>& fail);
// The question-mark icon whose touch shows a text tip on the given side; the panel drops its tip on dispose.
std::shared_ptr<platform::Button> helpIcon(platform::Sprite& panel, const std::string& text, double tipWidth,
                                           double tipHeight, double x, double y, const std::string& side = "left");
// The current card panel and the target panel of a mode with the arrow between them, and the red message line.
void buildPair(platform::Sprite& panel, const std::string& mode, std::shared_ptr<CardUpEvolutionHandlerView>& left,
               std::shared_ptr<CardUpEvolutionHandlerView>& right, std::shared_ptr<MyLabel>& message);
// Stops and releases the effects made.
void disposeEffects(std::initializer_list<std::shared_ptr<EffectObject>*> effects);

// --- feeding lists: the level-up tab's and the skill screen's ------------------------------------------------
constexpr int FEED_PAGE = 24;
// A bold figure label of the panel.
std::shared_ptr<MyLabel> statLabel(platform::Sprite& into, double x, double y, double w, uint32_t color,
                                   float size = 18);
// The feeding grid right of the target, any number of cells marked; a cell whose tip took the press refuses.
std::shared_ptr<platform::List> feedingGrid(platform::Sprite& into, platform::List::ItemRendererFactory cells,
                                            platform::Listener change);
// The pager under the grid, turned by a swipe too.
std::shared_ptr<CustomPages> feedingPages(platform::Sprite& into);
// Shows the page of `all` that the pager holds (within 1 and the page count), none marked; {page, count}.
std::pair<int, int> showFeedingPage(platform::List& list, CustomPages& pages,
                                    const std::vector<std::shared_ptr<Card>>& all, bool keepScroll);

}  // namespace growthpanels

}  // namespace game
