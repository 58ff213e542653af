/*
 * Builds a fixed set of icon buttons from a local table, lays them out and puts them in a scroll
 * container over a nine-slice background. A click runs the entry's action, which opens a module
 * through the controller registry or, for the card list, through a hook when one is set. Callers
 * can look up the named entries.
 */
#include "shell/sidemenu/MainRightBtnBarCont.h"

#include <cmath>

#include "platform/controls/ListLayout.h"
#include "shell/ShellHooks.h"
#include "shell/modulebase/ShellSkins.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"
#include "shell/sidemenu/MainHandIconItem.h"

namespace game {

namespace {

// The hook is tested at each click, so one set after the menu was built still takes effect. The
// argument is wrapped as std::string because std::any keeps the exact type, and a bare literal
// would be held as const char*.
void openCardList() {
  auto& hooks = ShellHooks::instance();
  if (hooks.openCardList)
    hooks.openCardList();
  else
    CtrlRegistry::open("CardListCtrl", std::string("index"));
}

}  // namespace

MainRightBtnBarCont::MainRightBtnBarCont() {
  setSize(WIDTH, HEIGHT);
  background_ = ShellSkins::nineSlice("scale9BgBox5", WIDTH, HEIGHT);
  background_->setSize(WIDTH, HEIGHT);
  addChild(background_);

  scrollContainer = std::make_shared<platform::ScrollContainer>();
  // With y at 10, a height of 500 leaves 10 free at the bottom of the 520 high menu.
  scrollContainer->setSize(WIDTH, 500);
  scrollContainer->setY(10);
  scrollContainer->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
  scrollContainer->setVerticalScrollPolicy(platform::ScrollPolicy::Auto);
  addChild(scrollContainer);

  struct Entry {
    const char* up;
    const char* down;
    double w, h;
    const char* name;
    std::function<void()> action;
  };
  const Entry table[] = {
      {"kp01", "kp02", 97, 73, nullptr, openCardList},
      {"qh01", "qh02", 79, 92, BTN_STRENGTH, [] { CtrlRegistry::open("CardStrengthCtrl"); }},
      {"skill01", "skill02", 73, 100, nullptr, [] { CtrlRegistry::open("SkillSystemCtrl"); }},
      {"bz01", "bz02", 90, 92, BTN_CARDLAYOUT, [] { CtrlRegistry::open("CardLayoutCtrl"); }},
      {"wp01", "wp02", 86, 81, nullptr, [] { CtrlRegistry::open("ItemBagCtrl"); }},
  };
  for (const auto& e : table) {
    auto item = std::make_shared<MainHandIconItem>();
    item->setData({{e.up, e.down}, e.action, e.w, e.h});
    if (e.name) item->setName(e.name);
    entries_.push_back(item);
  }

  // Equal tiles in rows, at the layout's default settings: with these sizes one column.
  platform::TiledRowsLayout layout;
  std::vector<platform::Rectangle> places;
  // The widest entry is 97, so two equal tiles would need 194 of the 125 available.
  layout.layout(
      static_cast<int>(entries_.size()),
      [this](int i) {
        return platform::Point{entries_[i]->width(), entries_[i]->height()};
      },
      WIDTH, NAN, places);
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (i < places.size()) entries_[i]->setPosition(places[i].x, places[i].y);
    scrollContainer->addContent(entries_[i]);
  }
}

MainRightBtnBarCont::~MainRightBtnBarCont() = default;

std::optional<std::pair<std::shared_ptr<MainHandIconItem>, std::shared_ptr<MainRightBtnBarCont>>>
MainRightBtnBarCont::getBtnByName(const std::string& name) {
  // An empty name is refused so that it cannot match an entry that was given none.
  // shared_from_this requires the menu to be owned by a shared_ptr.
  for (const auto& e : entries_)
    if (!name.empty() && e->name() == name)
      return std::make_pair(e, std::static_pointer_cast<MainRightBtnBarCont>(shared_from_this()));
  return std::nullopt;
}

void MainRightBtnBarCont::dispose() {
  if (isDisposed()) return;
  BaseModuleView::dispose();
  removeChildren(0, -1, true);
  // These references are dropped only after the children have been removed and disposed.
  entries_.clear();
  scrollContainer.reset();
  background_.reset();
}

}  // namespace game
