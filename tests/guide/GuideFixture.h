/*
 * Gives the guide tests a display without real rendering, on a clock the test moves by hand. A
 * test calls show() to bring up a fake screen and places named controls on it; when the controller
 * asks the screen's hooks, they look those names up, and the overlay is drawn from the answers.
 * Touches are queued in the runtime and handled as the clock advances. The helpers at the end read
 * the result back from the mask quads, the tip and the cursor. Singletons and static display
 * pointers outlive a test, so SetUp() and TearDown() must run as a pair.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardsWiring.h"
#include "platform/controls/Button.h"
#include "platform/controls/ItemRenderer.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayRuntime.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/render/NullRenderer.h"
#include "session/records/PlayerCtrl.h"
#include "shell/config/GameConfig.h"
#include "shell/modulebase/BaseModuleView.h"
#include "shell/modulebase/GuideScreenHooks.h"
#include "shell/resources/Assets.h"
#include "shell/root/GameLayerMgr.h"
#include "shell/root/GameNavigator.h"
#include "shell/startup/Global.h"
#include "shell/startup/StageManager.h"
#include "support/AppFixture.h"
#include "support/LogCapture.h"
#include "town/TownHooks.h"
#include "town/guide/GuideCtrl.h"
#include "town/guide/GuideModel.h"
#include "uikit/widgets/MyLabel.h"

namespace guidetest {

// A screen that answers every tutorial hook from the table the test fills: a name gives a target. Buttons and
// cells are plain quads the test places on it.
class FakeScreen : public game::BaseModuleView,
                   public game::IMainUIScreenHooks,
                   public game::ICardLayoutScreenHooks,
                   public game::ITeamSelectScreenHooks,
                   public game::ICardListScreenHooks,
                   public game::IBarrierScreen2Hooks,
                   public game::ITowerListViewHooks,
                   public game::IHelpBattleFViewHooks,
                   public game::IBattleReportViewHooks,
                   public game::ICardStrengthScreenHooks,
                   public game::IShopMainScreenHooks {
 public:
  // Holds shared pointers, so a control taken off the display is still found by name. That lets a
  // hook hand out a target that is no longer on the stage.
  std::map<std::string, platform::DisplayObjectPtr> controls;
  std::map<std::string, int32_t> values;
  std::shared_ptr<game::Card> upCard, advanceCard;
  // Names asked for through target(), in order, including those with no control behind them.
  // Lookups through control() or as() leave no trace here.
  std::vector<std::string> calls;
  std::string gate = "gate_big";
  bool badgeShown = false;

  // A fake screen keeps its controls when the navigator leaves it, so a test can come back to it.
  void dispose() override {}

  // A control of the given bounds on this screen.
  platform::DisplayObjectPtr put(const std::string& name, double x, double y, double w, double h) {
    // Placing a second control under the same name redirects the lookup, but the first quad stays
    // a child of the screen until it is removed.
    auto q = std::make_shared<platform::Quad>(w, h, 0x808080);
    q->setX(x);
    q->setY(y);
    addChild(q);
    controls[name] = q;
    return q;
  }
  // A control of a kind (a button, a toggle, a list cell) at the given bounds.
  template <class T>
  std::shared_ptr<T> putAs(const std::string& name, double x, double y, double w, double h) {
    // T needs a default constructor and must be a display object. Hooks that return a button, a
    // toggle or a list cell need this form, because a plain quad from put() fails their cast and
    // reads as null.
    auto c = std::make_shared<T>();
    c->setSize(w, h);
    c->setX(x);
    c->setY(y);
    addChild(c);
    controls[name] = c;
    return c;
  }
  game::GuideTarget target(const std::string& name) {
    calls.push_back(name);
    auto it = controls.find(name);
    // An unknown name and an entry holding null give the same answer, no target, which is how a
    // test says that a building or button is not there.
    if (it == controls.end() || !it->second) return std::nullopt;
    // The second half of the pair is the container the overlay is to be placed for, here this
    // screen. shared_from_this() requires the screen to be owned by a shared_ptr, as fake() makes
    // it.
    return std::make_pair(it->second, platform::DisplayObjectPtr(shared_from_this()));
  }
  platform::DisplayObjectPtr control(const std::string& name) {
    auto it = controls.find(name);
    return it == controls.end() ? nullptr : it->second;
  }
  // A number the test has not set reads as the fallback, so tab and mission are 0 by default.
  int32_t value(const std::string& name, int32_t fallback = 0) {
    auto it = values.find(name);
    return it == values.end() ? fallback : it->second;
  }
  // Null both for a missing name and for a control of another type.
  template <class T>
  std::shared_ptr<T> as(const std::string& name) {
    return std::dynamic_pointer_cast<T>(control(name));
  }

  // frame
  std::shared_ptr<game::MainRightBtnBarCont> getRightMenu() const override { return nullptr; }
  // The hook is const while control() is not, hence the const_cast; the lookup changes nothing.
  std::shared_ptr<platform::ToggleButton> getMoreBtn() const override {
    return std::dynamic_pointer_cast<platform::ToggleButton>(const_cast<FakeScreen*>(this)->control("more"));
  }
  std::shared_ptr<platform::Button> getBackBtn() const override {
    return const_cast<FakeScreen*>(this)->as<platform::Button>("back");
  }
  std::shared_ptr<platform::Button> getCloseBtn() const override {
    return const_cast<FakeScreen*>(this)->as<platform::Button>("close");
  }
  // town
  game::GuideTarget getHAZMEntry(bool scroll) override { return target(scroll ? "hazm" : "hazm-still"); }
  // The scroll flag picks the name, so a test can tell the two requests apart: a control put as
  // "tower-still" answers getTowerEntry(false) and leaves getTowerEntry(true) without a target.
  game::GuideTarget getTowerEntry(bool scroll) override { return target(scroll ? "tower" : "tower-still"); }
  game::GuideTarget getShopEntry(bool) override { return target("shop"); }
  game::GuideTarget getBattlefieldEntry(bool) override { return target("battlefield"); }
  game::GuideTarget getBadgeShopBtn() override { return target("badgeShopBtn"); }
  game::GuideTarget getHead() override { return target("head"); }
  game::GuideTarget getBlankCardItem() override { return target("blankCard"); }
  // formation
  game::GuideTarget getOKBtn() override { return target("ok"); }
  game::GuideTarget getLayoutBtn() override { return target("layoutBtn"); }
  // Returns the bare cell without a container and goes through control(), so the request does not
  // show up in calls.
  platform::DisplayObjectPtr getLayoutItem(int32_t pos) override { return control("cell" + std::to_string(pos)); }
  // team selection
  game::GuideTarget getBlankListItem() override { return target("blankItem"); }
  game::GuideTarget getListItemByID(int32_t id) override { return target("item" + std::to_string(id)); }
  // card list
  std::shared_ptr<platform::ItemRenderer> getCardAt(int32_t i) override {
    return as<platform::ItemRenderer>("card" + std::to_string(i));
  }
  game::GuideTarget getCardBy(int32_t id) override { return target("cardId" + std::to_string(id)); }
  // Both arguments are ignored: whatever guid is asked for, the control named "cardGuid" answers.
  // A test about picking the right card has to check the guide's parameters instead.
  game::GuideTarget getCardByGUID(double, bool) override { return target("cardGuid"); }
  // campaign
  int32_t getCurTabIndex() override { return value("tab"); }
  int32_t getCurMissionID() override { return value("mission"); }
  std::string logGate() override { return gate; }
  // The growth hooks ask for tab buttons by this name too, so "tab1" stands for the second tab of
  // either screen. The current index is kept apart, under "tab" and "growthTab".
  game::GuideTarget getTabBtn(int32_t i) override { return target("tab" + std::to_string(i)); }
  game::GuideTarget getMissionItem(int32_t id) override { return target("mission" + std::to_string(id)); }
  game::GuideTarget getSceneItem(int32_t i) override { return target("scene" + std::to_string(i)); }
  game::GuideTarget getNewMissionItem() override { return target("newMission"); }
  game::GuideTarget getNewSceneItem() override { return target("newScene"); }
  // towers, friends
  game::GuideTarget getFirstLayerAt() override { return target("firstLayer"); }
  game::GuideTarget getHelperItem() override { return target("helper"); }
  // card growth
  int32_t getTabIndex() override { return value("growthTab"); }
  std::shared_ptr<game::Card> getCurUpCard() override { return upCard; }
  std::shared_ptr<platform::ItemRenderer> getUpCardFrom(int32_t i) override {
    return as<platform::ItemRenderer>("feed" + std::to_string(i));
  }
  game::GuideTarget getSelCardBtn() override { return target("selCard"); }
  game::GuideTarget getStrengthUpBtn() override { return target("upBtn"); }
  std::shared_ptr<game::Card> getCurAdvanceCard() override { return advanceCard; }
  game::GuideTarget getAdvanceSelCardBtn() override { return target("advSel"); }
  game::GuideTarget getAdvanceDoneBtn() override { return target("advDone"); }
  // shops
  bool getBadgeShopShown() override { return badgeShown; }
  game::GuideTarget getBadgeTabBtn() override { return target("badgeTab"); }
  game::GuideTarget getBadgeFirstBuyBtn() override { return target("badgeFirst"); }
};

// A clean process on the manual clock with a headless stage, the navigator under the display layers, and
// fake screens for every screen id the test names.
class GuideFixture : public testsupport::AppFixture {
 protected:
  // Order matters: the runtime comes first because it supplies the stage, and the navigator is
  // added to that stage before initLayer() so that the layers lie above the screens.
  void SetUp() override {
    AppFixture::SetUp();
    game::GameConfig::resetToDefaults();
    runtime = std::make_unique<platform::DisplayRuntime>(std::make_shared<platform::NullRenderer>());
    runtime->attach(app());
    game::StageManager::gpuStage = runtime->stage();
    nav = std::make_shared<game::GameNavigator>();
    runtime->stage()->addChild(nav);
    game::Global::navigator = nav;
    game::GameLayerMgr::initLayer();
    game::CardsWiring::install();
    addGuideArt();
  }
  // The overlay's pictures at the dev pack's sizes.
  static void addGuideArt() {
    // A flat colour is enough, since the tests look at sizes and positions; the name and the size
    // are what the overlay depends on.
    auto add = [](const std::string& name, int w, int h, uint32_t rgb) {
      game::Assets::addTexture(name, platform::Texture::fromColor(w, h, rgb));
    };
    add("guide.head", HEAD_W, HEAD_H, 0x3060a0);
    add("guide.border", 15, 15, 0xffd040);
    add("guide.btnbg1", 120, 44, 0x606060);
    add("guide.btnbg2", 120, 44, 0x404040);
    for (int i = 0; i < 4; ++i) add("guide.cursor_0" + std::to_string(i), 64, 64, 0xffffff);
  }
  // The tests work out the expected tip places from these two numbers, so the picture and the sums
  // change together.
  static constexpr int HEAD_W = 520, HEAD_H = 280;
  // Queues a touch (stage coordinates) and runs one display frame.
  void touch(int id, platform::TouchPhase phase, double x, double y) {
    runtime->touchProcessor().enqueue(id, phase, x, y);
    // The queued touch is handled while the clock moves, so without this step nothing would react
    // to it.
    advance(16);
  }
  // Press and release fall in separate frames, so a tap costs 32 ms of the manual clock and also
  // brings a pending check nearer.
  void tap(double x, double y, int id = 1) {
    touch(id, platform::TouchPhase::Began, x, y);
    touch(id, platform::TouchPhase::Ended, x, y);
  }
  void tapOn(const platform::DisplayObject& o) {
    // The middle is computed from the bounds: an object at (400, 300) of 100 by 80 is tapped at
    // (450, 340).
    auto b = o.getBounds(nullptr);
    tap(b.x + b.width / 2, b.y + b.height / 2);
  }
  // Lets go of layers, navigator, screens, stage and singletons before the runtime is destroyed,
  // since they refer to its display objects. Tests also call this halfway through, after which
  // screens and controls from before must not be used again.
  void TearDown() override {
    game::GameLayerMgr::clear();
    game::Global::navigator.reset();
    nav.reset();
    screens.clear();
    game::StageManager::gpuStage.reset();
    platform::resetSingletonsForTests();
    runtime.reset();
    AppFixture::TearDown();
    game::GameConfig::resetToDefaults();
  }

  // The screen shown under the id, made the first time it is asked for and kept for the test.
  std::shared_ptr<FakeScreen> fake(const std::string& id) {
    // A reference into the map, so the assignment below fills the slot and a later call finds the
    // same screen.
    auto& s = screens[id];
    if (!s) {
      s = std::make_shared<FakeScreen>();
      // The lambda keeps its own shared pointer and returns the same object each time, so controls
      // placed earlier are still there when the navigator comes back to the id. Registering
      // happens once, when the slot is filled.
      nav->addScreen(id, [s] { return s; });
    }
    return s;
  }
  std::shared_ptr<FakeScreen> show(const std::string& id) {
    auto s = fake(id);
    nav->showScreen(id);
    return s;
  }

  game::Player& player() { return game::PlayerCtrl::getInstance().playerData; }
  game::GuideCtrl& ctrl() { return game::GuideCtrl::getInstance(); }
  game::GuideModel& model() { return game::GuideModel::getInstance(); }
  // Keeps the model's order, so comparing with a list also checks which guide comes first.
  std::vector<int32_t> openIds() {
    std::vector<int32_t> ids;
    for (const auto& e : model().openGuides()) ids.push_back(e->id);
    return ids;
  }
  // Dereferences without a check, and the controller has no view until something has been drawn.
  // Use it after a guide or showMsg() has shown something; tipShown() and cursorShown() cope with
  // a missing view.
  game::GuideView& view() { return *ctrl().view(); }
  // The tip's text as shown (the plain text, or the mark-up when it has brackets).
  std::string tipText() {
    auto* v = ctrl().view();
    // The tip object exists even while hidden; having a parent is what counts as shown.
    if (!v || !v->tip()->parent()) return "";
    return v->label()->isHtmlText() ? v->label()->htmlText() : v->label()->text();
  }
  bool tipShown() { return ctrl().view() && ctrl().view()->tip()->parent(); }
  bool cursorShown() { return ctrl().view() && ctrl().view()->cursor()->parent(); }
  // The hole of the dim layer: quad 1's x and width, quad 3's top and quad 1's height; all 0 for a full dim.
  platform::Rectangle hole() {
    auto& q = view().masklayers();
    if (!q[1] || !q[1]->parent()) return {0, 0, 0, 0};
    // For the hole (31, 404, 196, 206) quad 1 has x 31, width 196 and height 404, and quad 3
    // starts at 610; 610 - 404 gives back the height 206.
    return {q[1]->x(), q[1]->height(), q[1]->width(), q[3]->y() - q[1]->height()};
  }
  // The 10 ms on top carry the clock past the moment the check is due. Time counts from the last
  // check, so a further check() before this call does not make it fall short.
  void pass() { advance(game::GuideCtrl::CHECK_DELAY_MS + 10, 10); }

  std::unique_ptr<platform::DisplayRuntime> runtime;
  std::shared_ptr<game::GameNavigator> nav;
  std::map<std::string, std::shared_ptr<FakeScreen>> screens;
};

using LogCapture = testsupport::LogCapture;

}  // namespace guidetest
