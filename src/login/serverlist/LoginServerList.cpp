/*
 * Builds the panel in the constructor and keeps its widgets in step with model_, which holds the
 * pick. A tap on the last-login cell or a change in the grid is passed to the model first; the
 * handlers then update the selection marks and the enter button from it. Because setting the
 * grid's index from code can also raise a change, syncing_ separates such updates from the
 * player's picks.
 */
#include "login/serverlist/LoginServerList.h"

#include "platform/controls/ListLayout.h"
#include "platform/core/Log.h"
#include "shell/config/GameConfig.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/controls/DisplayFilters.h"

namespace game {

using platform::Listener;

LoginServerList::LoginServerList() : model_() { build(); }

LoginServerList::LoginServerList(const platform::codec::Json& servers) : model_(servers) { build(); }

LoginServerList::~LoginServerList() = default;

// The enter button and the last-login cell are made before the grid, since the grid's first
// selection runs onGridChange(), which uses both.
void LoginServerList::build() {
  bg_ = ComponentsFactory::createCommonInstance9Img("loading_Bg", 637, 549, -70, -110);
  if (bg_) addChild(bg_);
  line_ = ComponentsFactory::createCommonInstanceImg("loginLine", -50, 20);
  addChild(line_);
  title_ = std::make_shared<MyLabel>(TITLE, 250, 0x4BE806, "left", 50, 24);
  title_->setPosition(180, 35);
  addChild(title_);
  enter_ = ComponentsFactory::createButton("loginIntoGame1", "loginIntoGame2", "loginIntoGame2", ENTER_LABEL,
                                           Listener::bind(this, &LoginServerList::onEnter));
  enter_->setPosition(140, 350);
  addChild(enter_);

  // With no last login in the model, lastLogin_ stays null, which is why later code tests it
  // before use.
  if (model_.lastLogin()) {
    recentTitle_ = std::make_shared<MyLabel>(RECENT_TITLE, 250, 0x4BE806, "left", 50, 24);
    recentTitle_->setPosition(190, -100);
    addChild(recentTitle_);
    lastLogin_ = std::make_shared<ServerItemRenderer>();
    lastLogin_->setPosition(120, -75);
    lastLogin_->setData(ServerItemRenderer::item(*model_.lastLogin()));
    lastLogin_->setIsSelected(true);
    lastLogin_->addEventListener(platform::TouchEvent::TOUCH, Listener::bind(this, &LoginServerList::onLastLoginTouch));
    addChild(lastLogin_);
  }

  std::vector<platform::DataItem> items;
  for (const auto& e : model_.entries()) items.push_back(ServerItemRenderer::item(e));
  auto layout = std::make_shared<platform::TiledRowsLayout>();
  layout->setGaps(10, 10);
  layout->setUseSquareTiles(false);
  layout->setHorizontalAlign(platform::LayoutAlign::Center);
  layout->setTileHorizontalAlign(platform::LayoutAlign::Center);
  layout->setPaging(platform::LayoutPaging::Vertical);
  grid_ = ComponentsFactory::createGridList(
      std::make_shared<platform::ListCollection>(std::move(items)),
      [] { return std::make_shared<ServerItemRenderer>(); }, 565, 250, 10, 10,
      Listener::bind(this, &LoginServerList::onGridChange), true, false, layout);
  grid_->setVerticalScrollPolicy(platform::ScrollPolicy::Auto);
  grid_->setSnapToPages(true);
  grid_->setPosition(-20, 70);
  addChild(grid_);

  // The grid's first pick runs the pick handler, which deselects the last-login cell.
  if (!model_.entries().empty()) grid_->setSelectedIndex(static_cast<int>(model_.keptPosition()));
  // Needed even after the first pick above: with no entries no pick is made, and the button would
  // keep its initial state.
  showEnterState();
}

// An index of -1 clears the grid when the model has no grid pick. Without the flag, that clearing
// would reach onGridChange() as an index below 0 and be taken for a tap that toggled the picked
// cell off.
void LoginServerList::syncGrid() {
  syncing_ = true;
  auto pick = model_.gridPick();
  grid_->setSelectedIndex(pick ? static_cast<int>(*pick) : -1);
  syncing_ = false;
}

void LoginServerList::onGridChange(platform::Event&) {
  // grid_ is null until createGridList() has returned, and again after dispose().
  if (syncing_ || !grid_) return;
  int index = grid_->selectedIndex();
  if (index >= 0) {
    model_.gridPicked(static_cast<size_t>(index));
    if (lastLogin_) lastLogin_->setIsSelected(false);
  } else {
    // A tap toggled the picked cell off: it stays picked.
    model_.gridPickTappedOff();
    syncGrid();
  }
  showEnterState();
}

void LoginServerList::onLastLoginTouch(platform::Event& e) {
  auto* te = dynamic_cast<platform::TouchEvent*>(&e);
  // Only a touch that ends on the cell counts as a tap; its other phases are ignored.
  if (!te || !te->getTouch(lastLogin_.get(), platform::TouchPhase::Ended)) return;
  // The model moves first because syncGrid() reads the pick from it. The cell is then marked
  // selected outright, so tapping it again keeps it selected instead of toggling it.
  model_.tapLastLogin();
  syncGrid();
  lastLogin_->setIsSelected(true);
  showEnterState();
}

void LoginServerList::showEnterState() {
  const bool enabled = model_.enterEnabled();
  enter_->setIsEnabled(enabled);
  enter_->setFilter(enabled ? nullptr : DisplayFilters::gray());
}

void LoginServerList::onEnter(platform::Event&) {
  auto keep = handle();  // "to_login" replaces the screen that holds this panel
  // A refused enter is only logged, and the panel stays as it is.
  if (!model_.enter()) platform::log::info("server list: enter pressed without an enterable server");
}

void LoginServerList::dispose() {
  // Both listeners are bound to this object, so they come off before the children are disposed.
  // The members are reset last, as the calls above still need them.
  if (lastLogin_)
    lastLogin_->removeEventListener(platform::TouchEvent::TOUCH,
                                    Listener::bind(this, &LoginServerList::onLastLoginTouch));
  if (grid_) grid_->removeEventListener(platform::List::CHANGE, Listener::bind(this, &LoginServerList::onGridChange));
  removeChildren(0, -1, true);
  FixedSizeSprite::dispose();
  bg_.reset();
  line_.reset();
  title_.reset();
  recentTitle_.reset();
  enter_.reset();
  lastLogin_.reset();
  grid_.reset();
}

}  // namespace game
