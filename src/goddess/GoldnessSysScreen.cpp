/*
 * Runs the goddess screen: a main view with list, detail panel and select effect, and up to one
 * sub-view over it or in its place. Selecting a row stores the goddess in the model and updates
 * the panel. Events from the model open sub-views by number, rebuild the main view or refresh the
 * panel. closeView empties the screen but keeps the effect for the next build, and list_ being set
 * is the sign that the main view is up.
 */
#include "goddess/GoldnessSysScreen.h"

#include <any>

#include "goddess/ChooseSkillView.h"
#include "goddess/GodItem.h"
#include "goddess/GoddLayout.h"
#include "goddess/GoddShow.h"
#include "goddess/GoddUplever.h"
#include "goddess/GoddessEnergy.h"
#include "goddess/GoddessModel.h"
#include "goddess/GoldnessSysCtrl.h"
#include "goddess/ISeleGold.h"
#include "platform/controls/ListCollection.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "shell/config/GameConfig.h"
#include "shell/resources/CacheMgr.h"
#include "shell/screens/ScreenManager.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

namespace {
constexpr const char* kBackground = "bigBackGround";
constexpr const char* kSelectEffect = "godEndLoop.png";
GoddessModel& model() { return ModenManager::getInstance().initGoddessModel(); }
GoldnessSysCtrl& godCtrl() { return GoldnessSysCtrl::getInstance(); }

// Takes the pointer by reference and leaves it empty, so a second call on the same member does
// nothing.
void release(std::shared_ptr<platform::DisplayObject>& view) {
  if (!view) return;
  view->removeFromParent();
  view->dispose();
  view.reset();
}
}  // namespace

GoldnessSysScreen::GoldnessSysScreen() = default;
GoldnessSysScreen::~GoldnessSysScreen() = default;

// Gives null for an empty pointer and for a view that does not implement ISeleGold, so callers
// test the result before using it.
ISeleGold* GoldnessSysScreen::seleOf(const std::shared_ptr<platform::DisplayObject>& view) {
  return dynamic_cast<ISeleGold*>(view.get());
}

// Runs for the first display and again on each LOAD_SCREEN, so it must cope with what an earlier
// build left behind: the picture request, the effect and builtOnce_.
void GoldnessSysScreen::configUI() {
  bg_ = std::make_shared<platform::Image>();
  addChild(bg_);
  // A rebuild withdraws its earlier request first, so the screen has a single request for this
  // picture and one cancel in dispose settles it.
  if (bgRequested_) CacheMgr::getInstance().cancelAtlas(this, kBackground);
  bgRequested_ = true;
  std::weak_ptr<platform::Image> weakBg = bg_;
  CacheMgr::getInstance().requestAtlas(this, kBackground, GameConfig::CHACHE_BIG_IMG,
                                       [weakBg](const platform::TexturePtr& texture, const std::any&) {
                                         auto bg = weakBg.lock();
                                         if (!bg || !texture) return;
                                         bg->setTexture(texture);
                                         bg->setWidth(GameConfig::GAME_WIDTH);
                                         bg->setHeight(GameConfig::GAME_HEIGHT);
                                       });

  // Created once and reused by later builds; closeView takes it off the screen without disposing
  // it.
  if (!effect_) {
    effect_ = std::make_shared<EffectObject>(kSelectEffect);
    effect_->setFps(24);
    effect_->setTouchable(false);
  }
  effect_->setPosition(EFFECT_X, EFFECT_Y);
  addChild(effect_);

  panel_ = std::make_shared<GoddShow>();
  addChild(panel_);

  close_ = ComponentsFactory::createButton("default_close_btn", "down_close_btn", "", "",
                                           [](platform::Event&) { ScreenManager::getInstance().gotoMainScene(); });
  close_->validate();
  close_->setPosition(GameConfig::GAME_WIDTH - close_->width() - 6, 6);
  addChild(close_);

  list_ = ComponentsFactory::createList(
      std::make_shared<platform::ListCollection>(), [] { return std::make_shared<GodItem>(); }, LIST_GAP,
      platform::Listener::bind(this, &GoldnessSysScreen::onListChange));
  list_->setScrollBarDisplayMode(platform::ScrollBarDisplayMode::None);
  list_->setSize(LIST_W, LIST_H);
  list_->setPosition(LIST_X, LIST_Y);
  std::vector<platform::DataItem> rows;
  const auto& gods = godCtrl().getGonessList();
  for (const auto& c : gods) rows.emplace_back(c);
  list_->setDataProvider(std::make_shared<platform::ListCollection>(rows));
  addChild(list_);

  int first = 0;
  // The first build selects the first goddess whose CardLockFlags_Battle is above 0: flags 0, 0, 1
  // give row 2. If there is none, and on every later build, row 0 is selected.
  if (!builtOnce_) {
    for (size_t i = 0; i < gods.size(); ++i)
      if (gods[i] && gods[i]->CardLockFlags_Battle > 0) {
        first = static_cast<int>(i);
        break;
      }
  }
  builtOnce_ = true;
  if (!gods.empty()) {
    // The list is validated first so that its rows are laid out before it scrolls to one of them.
    list_->validate();
    list_->scrollToDisplayIndex(first);
    list_->setSelectedIndex(first);
  }
  AModuleView::configUI();
}

void GoldnessSysScreen::onListChange(platform::Event&) {
  if (!list_) return;
  const int row = list_->selectedIndex();
  auto& c = godCtrl();
  // A row of -1 means no selection, and the row already shown is skipped so that the effect is not
  // replayed. closeView sets indexs back to -1; without that, a rebuilt list selecting the same
  // row would leave the new panel unfilled.
  if (row < 0 || row == c.indexs) return;
  c.indexs = row;
  replayEffect();
  // The model is given the goddess before updata runs, since updata takes no argument that names
  // her.
  model().seleCard = list_->selectedItem().object<Card>();
  if (auto* panel = seleOf(panel_)) panel->updata();
}

void GoldnessSysScreen::replayEffect() {
  if (!effect_) return;
  effect_->stop();
  effect_->play();
  ++effectPlays_;
}

void GoldnessSysScreen::addEvent() {
  if (listening_) return;
  listening_ = true;
  auto& m = model();
  m.addEventListener(GoddessModel::LOAD_SCREEN, platform::Listener::bind(this, &GoldnessSysScreen::onLoadScreen));
  m.addEventListener(GoddessModel::UNLOAD_SCREEN, platform::Listener::bind(this, &GoldnessSysScreen::onUnloadScreen));
  m.addEventListener(GoddessModel::UPDATE_GODPROPERTY, platform::Listener::bind(this, &GoldnessSysScreen::onProperty));
}

// The bindings must name the same object and methods as in addEvent to match. The flag makes a
// second call harmless.
void GoldnessSysScreen::removeEvent() {
  if (!listening_) return;
  listening_ = false;
  // At shutdown the manager may already be gone; model() would then ask for it again just to
  // remove listeners.
  if (!platform::Singleton<ModenManager>::exists()) return;
  auto& m = model();
  m.removeEventListener(GoddessModel::LOAD_SCREEN, platform::Listener::bind(this, &GoldnessSysScreen::onLoadScreen));
  m.removeEventListener(GoddessModel::UNLOAD_SCREEN,
                        platform::Listener::bind(this, &GoldnessSysScreen::onUnloadScreen));
  m.removeEventListener(GoddessModel::UPDATE_GODPROPERTY,
                        platform::Listener::bind(this, &GoldnessSysScreen::onProperty));
}

void GoldnessSysScreen::onLoadScreen(platform::Event&) {
  // A promotion result can come while the main view is still up: it is rebuilt, never built twice.
  if (list_) closeView();
  configUI();
}

void GoldnessSysScreen::onProperty(platform::Event&) {
  // The cells redraw themselves; the panel refreshes the goddess it shows while the main view is up.
  if (!list_) return;
  // upCardObj belongs to GoddShow, not to ISeleGold, so the panel is cast to its concrete type.
  if (auto panel = std::dynamic_pointer_cast<GoddShow>(panel_)) panel->upCardObj();
}

void GoldnessSysScreen::onUnloadScreen(platform::Event& e) {
  // The event must carry a plain int; any other type, or no data, gives null and is logged.
  const int* n = std::any_cast<int>(&e.data());
  if (!n) {
    platform::log::warn("goddess screen: sub-view event without a number");
    return;
  }
  openSubView(*n);
}

// Numbers 2 and 4 take the place of the main view, while 1 and 3 lie over it. An unknown number
// returns before anything is closed, so the current view stays.
void GoldnessSysScreen::openSubView(int n) {
  std::shared_ptr<platform::DisplayObject> view;
  if (n == 1) view = std::make_shared<GoddLayout>();
  if (n == 2) view = std::make_shared<GoddUplever>();
  if (n == 3) view = std::make_shared<ChooseSkillView>();
  if (n == 4) view = std::make_shared<GoddessEnergy>();
  if (!view) {
    platform::log::info("goddess screen: sub-view {} is not available", n);
    return;
  }
  // closeView comes before addChild because it disposes all children, and the new view would be
  // among them.
  if (n == 2 || n == 4) closeView();
  release(sub_);
  sub_ = view;
  addChild(sub_);
  if (auto* s = seleOf(sub_)) s->updata();
}

// Tells panel and sub-view to drop their data while they still exist, then disposes all children.
// Every step accepts an empty member, so it can run when little or nothing is built.
void GoldnessSysScreen::closeView() {
  if (platform::Singleton<ModenManager>::exists()) godCtrl().indexs = -1;
  if (auto* p = seleOf(panel_)) p->removedata();
  if (auto* s = seleOf(sub_)) s->removedata();
  // The effect must leave the display list first, or removeChildren would dispose it along with
  // the rest.
  if (effect_) effect_->removeFromParent();
  removeChildren(0, -1, true);
  panel_.reset();
  sub_.reset();
  list_.reset();
  close_.reset();
  bg_.reset();
}

// The handle keeps the screen alive until the end, even if removing its parts drops the last
// outside reference. The effect is disposed here because closeView spares it, and listeners go
// first so that no model event can rebuild a screen being torn down.
void GoldnessSysScreen::dispose() {
  if (isDisposed()) return;
  auto keep = handle();
  if (bgRequested_) CacheMgr::getInstance().cancelAtlas(this, kBackground);
  bgRequested_ = false;
  removeEvent();
  if (effect_) {
    effect_->stop();
    effect_->removeFromParent();
    effect_->dispose();
    effect_.reset();
  }
  closeView();
  AModuleView::dispose();
}

}  // namespace game
