/*
 * Builds and runs the frame that feature screens share. initPanel4 lays down floor, panel, buttons
 * and top bar according to switches that a subclass may set beforehand. Once built, the bar
 * listens for the player-data event and redraws its labels, rank icon, honour bar and glow from
 * figures fetched through ShellHooks. The more button opens a callout that holds the side menu,
 * and the callout's CLOSE event resets button, menu and callout together. Big pictures arrive
 * later from CacheMgr, so the view remembers each request in order to cancel it, and callbacks
 * that use the view first check a shared alive flag. Disposal stops timers and requests before it
 * lets go of the children.
 */
#include "shell/modulebase/BaseModuleView.h"

#include <algorithm>
#include <cmath>

#include "platform/controls/BackKeys.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/display/FragmentFilter.h"
#include "platform/display/TouchEvent.h"
#include "platform/tween/Juggler.h"
#include "shell/ShellHooks.h"
#include "shell/config/GameConfig.h"
#include "shell/events/GameDispatcher.h"
#include "shell/modulebase/ShellSkins.h"
#include "shell/resources/Assets.h"
#include "shell/resources/CacheMgr.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"
#include "shell/sidemenu/MainHandIconItem.h"
#include "shell/sidemenu/MainRightBtnBarCont.h"

namespace game {

using platform::Button;
using platform::Listener;

namespace {

const char* const UPDATE_PLAYERDATA = "update_playerdata";
const char* const kMenuCloseKey = "BaseModuleView.menuEntry";

// The more menu's callout: a tap on the more button belongs to the button (which closes the menu itself), so it
// does not count as a touch outside.
class MoreMenuCallout : public platform::Callout {
 protected:
  void onStageTouch(platform::TouchEvent& e) override {
    // Without this test a tap on the button while the menu is open would act twice: the touch
    // would close the callout and clear the button's selection, then the trigger would select it
    // again and reopen the menu.
    if (auto o = origin())
      for (const auto& t : e.touches())
        if (t->isTouching(o.get())) return;
    platform::Callout::onStageTouch(e);
  }
};

void sizeOf(const std::shared_ptr<platform::Image>& o, double w, double h) { o->setQuadSize(w, h); }

std::string plain(int32_t v) { return std::to_string(v); }

// Used for the labels in the bar, which follow the shell's number format when a hook is installed.
// The tips use plain() and so show the full digits.
std::string formatted(int32_t v) {
  if (auto& f = ShellHooks::instance().valueFormat) return f(v);
  return plain(v);
}

// Replaces each occurrence of key. The search resumes after the inserted value, so a value that
// contains the key is not replaced again. The key must not be empty: an empty key is found at
// every position and the loop would not end.
std::string replaced(std::string text, const std::string& key, const std::string& value) {
  for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
    text.replace(at, key.size(), value);
  return text;
}

std::shared_ptr<platform::TextField> barLabel(double x, double y, double height) {
  platform::TextFormat f;
  f.size = 20;
  f.color = 0xFFFFFF;
  f.hAlign = platform::HAlign::Left;
  f.vAlign = platform::VAlign::Center;
  auto label = std::make_shared<platform::TextField>(120, height, "", f);
  label->setPosition(x, y);
  // Touches go through the label to whatever lies beneath it.
  label->setTouchable(false);
  return label;
}

}  // namespace

BaseModuleView::BaseModuleView() = default;

// Covers a view that is destroyed without dispose(). The flag is cleared first so that late
// callbacks give up, then the delayed call and the listener, which both refer to this object, are
// withdrawn. After a normal dispose() listening_ is already false and glowCall_ is empty.
BaseModuleView::~BaseModuleView() {
  *alive_ = false;
  if (glowCall_) glowCall_->cancel();
  if (listening_ && platform::Singleton<GameDispatcher>::exists())
    GameDispatcher::getInstance().removeEventListener(UPDATE_PLAYERDATA,
                                                      Listener::bind(this, &BaseModuleView::onPlayerData));
}

// --- frame -------------------------------------------------------------------------------------------------

void BaseModuleView::initPanel4(std::function<void()> backFun, double panelW, double panelH, double panelX,
                                double panelY, double closeXPos, double closeYPos, const std::string& panel_border) {
  // The positions are stored before the switches are applied below, because setCloseBtn and
  // setReturnBtn read them. The return position goes back to 7, 6 on each call, so a subclass that
  // wants another one must set it afterwards and call setReturnBtn(true) again.
  backBtnFun = std::move(backFun);
  closeX = closeXPos;
  closeY = closeYPos;
  returnX = 7;
  returnY = 6;
  if (!floor_) {
    floor_ = ShellSkins::image(FLOOR_PICTURE);
    sizeOf(floor_, GameConfig::GAME_WIDTH, GameConfig::GAME_HEIGHT);
  }
  floor_->setPosition(0, 0);
  floor_->setVisible(true);
  addChild(floor_);
  // The panel is made anew on each call, since the border picture may differ; the floor picture is
  // kept and reused.
  if (panel_) panel_->removeFromParent(true);
  panel_ = ShellSkins::nineSlice(panel_border, panelW, panelH);
  panel_->setSize(panelW, panelH);
  panel_->setPosition(panelX, panelY);
  addChild(panel_);
  // The switches hold what was last asked for, even before the frame existed: a subclass that
  // calls setTopView(false) first gets a frame for which no top bar is built.
  if (showClose_) setCloseBtn(true);
  if (showReturn_) setReturnBtn(true);
  if (showTop_) {
    setTopView(true);
    // setTopView adds the bar only on the call that builds it, so a bar from an earlier call has
    // to be added again here to lie over the new panel.
    addChild(topBar_);
  }
  // A title made before the frame goes just above the panel.
  int at = getChildIndex(panel_.get()) + 1;
  // Plate first, then text, so the text stays readable on top of the plate. Without a plate the
  // text takes the place directly above the panel.
  if (titleBg_) addChildAt(titleBg_, at++);
  if (_txtPanelTitle) addChildAt(_txtPanelTitle, at);
}

// Hiding keeps the bar, its listener and its figures up to date, so showing it again costs
// nothing. The return and close buttons work differently: switching them off disposes them and
// switching them on builds new ones.
void BaseModuleView::setTopView(bool show) {
  showTop_ = show;
  if (!show) {
    if (topBar_) topBar_->setVisible(false);
    return;
  }
  if (!topBar_) {
    buildTopBar();
    addChild(topBar_);
  }
  topBar_->setVisible(true);
}

void BaseModuleView::setReturnBtn(bool show) {
  showReturn_ = show;
  if (!show) {
    if (returnBtn_) returnBtn_->removeFromParent(true);
    returnBtn_.reset();
    return;
  }
  if (!returnBtn_) {
    returnBtn_ = ShellSkins::button("default_back_btn", "down_back_btn");
    returnBtn_->addEventListener(Button::TRIGGERED, Listener::bind(this, &BaseModuleView::onReturnTriggered));
  }
  returnBtn_->setPosition(returnX, returnY);
  returnBtn_->setVisible(true);
  returnBtn_->setTouchable(true);
  addChild(returnBtn_);
}

void BaseModuleView::setCloseBtn(bool show) {
  showClose_ = show;
  if (!show) {
    if (closeBtn_) closeBtn_->removeFromParent(true);
    closeBtn_.reset();
    return;
  }
  if (!closeBtn_) {
    closeBtn_ = ShellSkins::button("default_close_btn", "down_close_btn");
    closeBtn_->addEventListener(Button::TRIGGERED, Listener::bind(this, &BaseModuleView::onCloseTriggered));
    // Escape closes the panel as its × does, while nothing lies over it.
    platform::BackKeys::answerWith(closeBtn_);
  }
  closeBtn_->setPosition(closeX, closeY);
  closeBtn_->setVisible(true);
  closeBtn_->setTouchable(true);
  addChild(closeBtn_);
}

void BaseModuleView::setViewFloorBg(bool show) {
  showFloor_ = show;
  if (floor_) floor_->setVisible(show);
}

void BaseModuleView::setViewPanleBg(bool show) {
  showPanel_ = show;
  if (panel_) panel_->setVisible(show);
}

void BaseModuleView::setViewBorder(bool show) {
  if (panel_) panel_->setVisible(show);
}

// Gives back the picture remembered in name and clears the name, so a second call does nothing.
// The name stays set after the picture has arrived, which means a loaded picture is given back as
// well as a pending one.
void BaseModuleView::cancelRequest(std::string& name, const void* requester) {
  if (name.empty()) return;
  if (platform::Singleton<CacheMgr>::exists()) CacheMgr::getInstance().cancelAtlas(requester, name);
  name.clear();
}

void BaseModuleView::setViewBg(const std::string& name, double pw, double ph) {
  if (name.empty()) return;
  // One screen background at a time: the previous request is given back first.
  cancelRequest(bgRequest_, &bgRequester_);
  bgRequest_ = name;
  // The callback may run after the view is gone. It holds only a weak reference to the flag, so it
  // neither keeps the view alive nor touches its members once the flag has expired or turned
  // false.
  std::weak_ptr<bool> alive = alive_;
  CacheMgr::getInstance().requestAtlas(&bgRequester_, name, GameConfig::CHACHE_BIG_IMG,
                                       [this, alive, pw, ph](const platform::TexturePtr& texture, const std::any&) {
                                         if (auto a = alive.lock(); !a || !*a || isDisposed()) return;
                                         // A screen may ask for a background without having called
                                         // initPanel4. The floor is then created here and put at
                                         // index 0, beneath everything already added.
                                         if (!floor_) {
                                           floor_ = std::make_shared<platform::Image>();
                                           addChildAt(floor_, 0);
                                         }
                                         floor_->setTexture(texture);
                                         sizeOf(floor_, pw, ph);
                                       });
}

// Takes one of three routes. With isScale9 and change, the panel's own picture is swapped at once
// from Assets. With isScale9 alone, the panel's picture comes later from the cache. Otherwise a
// separate picture is placed over the panel and the panel itself is left as it is. An extra
// picture from an earlier call is removed in each case, and an empty name does no more than that.
void BaseModuleView::setPanelBg(const std::string& name, double pw, double ph, bool isScale9, double bgx, double bgy,
                                bool isBgScale9, bool change) {
  if (extraBg_) extraBg_->removeFromParent(true);
  extraBg_.reset();
  cancelRequest(extraRequest_, &extraRequester_);
  if (name.empty()) return;
  if (isScale9 && change) {
    auto t = Assets::getTexture(name);
    if (!t) platform::log::warn("panel picture '{}' is missing", name);
    if (!panel_) {
      panel_ = std::make_shared<platform::Scale9Image>(t, ShellSkins::centreGrid(t.get()));
      addChild(panel_);
    }
    panel_->setTexture(t);
    // The stretchable centre is worked out from the picture, so it has to follow each change of
    // texture.
    panel_->setGrid(ShellSkins::centreGrid(t.get()));
    panel_->setSize(pw, ph);
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  if (isScale9) {
    // This route shares its request slot with setViewBg, so asking for a panel picture here gives
    // back the floor picture's request, and the other way round.
    cancelRequest(bgRequest_, &bgRequester_);
    bgRequest_ = name;
    CacheMgr::getInstance().requestAtlas(
        &bgRequester_, name, GameConfig::CHACHE_BIG_IMG,
        [this, alive, pw, ph](const platform::TexturePtr& texture, const std::any&) {
          if (auto a = alive.lock(); !a || !*a || isDisposed()) return;
          if (!panel_) {
            panel_ = std::make_shared<platform::Scale9Image>(texture, platform::Rectangle{0, 0, pw, ph});
            addChild(panel_);
          }
          panel_->setTexture(texture);
          panel_->setGrid({0, 0, pw, ph});
          panel_->setSize(pw, ph);
        });
    return;
  }
  if (isBgScale9) {
    auto img = ShellSkins::nineSlice(name, pw, ph);
    img->setSize(pw, ph);
    extraBg_ = img;
  } else {
    auto img = std::make_shared<platform::Image>();
    sizeOf(img, pw, ph);
    extraBg_ = img;
    extraRequest_ = name;
    // The callback needs the image and not the view, so a weak pointer to the image is enough: if
    // the picture has been replaced and freed in the meantime, nothing happens.
    std::weak_ptr<platform::Image> weak = img;
    CacheMgr::getInstance().requestAtlas(&extraRequester_, name, GameConfig::CHACHE_BIG_IMG,
                                         [weak](const platform::TexturePtr& texture, const std::any&) {
                                           if (auto i = weak.lock()) i->setTexture(texture);
                                         });
  }
  extraBg_->setPosition(bgx, bgy);
  // With the panel at index 1 the picture goes in at 2, above the panel but below content added
  // after it. Without a panel in this view it goes on top.
  addChildAt(extraBg_, panel_ && panel_->parent() == this ? getChildIndex(panel_.get()) + 1 : numChildren());
}

void BaseModuleView::setPanelInfo(double panelW, double panelH, double panelX, double panelY) {
  if (!panel_) return;
  panel_->setSize(panelW, panelH);
  panel_->setPosition(panelX, panelY);
}

void BaseModuleView::initPaneltitleBg(std::optional<std::string> name, double px, double py) {
  if (!name) {
    if (titleBg_) titleBg_->removeFromParent(true);
    titleBg_.reset();
    return;
  }
  if (!titleBg_) {
    titleBg_ = ShellSkins::image(*name);
  } else {
    titleBg_->setTexture(Assets::getTexture(*name));
    // The new picture may have other dimensions, and the image would otherwise keep the size of
    // the old one.
    titleBg_->readjustSize();
  }
  addChild(titleBg_);
  titleBg_->setPosition(px, py);
}

// The size, pw x ph, counts only on the first call, which creates the field. Later calls change
// the text and the position.
void BaseModuleView::initPanelTextTitle(const std::string& title_name, double pw, double ph, double px, double py) {
  if (!_txtPanelTitle) {
    platform::TextFormat f;
    f.size = 26;
    f.color = 0xFFBD2F;
    f.hAlign = platform::HAlign::Center;
    f.vAlign = platform::VAlign::Center;
    _txtPanelTitle = std::make_shared<platform::TextField>(pw, ph, "", f);
    _txtPanelTitle->setTouchable(false);
    _txtPanelTitle->setFilter(std::make_shared<platform::DropShadowFilter>(0, M_PI / 4, 0x690000, 1, 2, 200));
  }
  addChild(_txtPanelTitle);
  _txtPanelTitle->setText(title_name);
  _txtPanelTitle->setPosition(px, py);
}

void BaseModuleView::doCloseHander() { ScreenManager::getInstance().gotoMainScene(); }

// A handler given to initPanel4 replaces the default way out and does not add to it: going to the
// main scene is then up to that handler. The close button treats defCloseHander the same way.
void BaseModuleView::onReturnTriggered(platform::Event&) {
  if (backBtnFun)
    backBtnFun();
  else
    doCloseHander();
}

void BaseModuleView::onCloseTriggered(platform::Event&) {
  if (defCloseHander)
    defCloseHander();
  else
    doCloseHander();
}

// --- top bar -----------------------------------------------------------------------------------------------

void BaseModuleView::buildTopBar() {
  // Runs once for each bar, because setTopView calls it only while topBar_ is null; otherwise the
  // player-data listener would be registered again.
  topBar_ = std::make_shared<platform::Sprite>();
  auto at = [this](std::shared_ptr<platform::DisplayObject> o, double x, double y) {
    o->setPosition(x, y);
    topBar_->addChild(o);
    return o;
  };
  const double frameX[3] = {272, 452, 630};
  for (int i = 0; i < 3; ++i) frames_[i] = at(ShellSkins::image("num_bg_skin"), frameX[i], 10);
  at(ShellSkins::image("gold_icon"), 279, 17);
  goldLabel_ = barLabel(327, 27, 30);
  topBar_->addChild(goldLabel_);
  at(ShellSkins::image("stone_icon"), 459, 17);
  diamondLabel_ = barLabel(507, 27, 30);
  topBar_->addChild(diamondLabel_);
  rankIconName_ = "rankHonour_a1";
  rankIcon_ = ShellSkins::image(rankIconName_);
  at(rankIcon_, 637, 13);
  honourBar_ = std::make_shared<platform::Sprite>();
  auto bar = ShellSkins::image("main_honour_bar2");
  sizeOf(bar, HONOUR_BAR_WIDTH, 36);
  honourBar_->addChild(bar);
  // The scale shrinks the 118 x 36 picture to about 110 x 31 on screen. The clip rectangle is
  // given in the unscaled size, so refreshTopBar can work with HONOUR_BAR_WIDTH directly.
  honourBar_->setScaleX(0.93);
  honourBar_->setScaleY(0.86);
  honourBar_->setClipRect(platform::Rectangle{0, 0, HONOUR_BAR_WIDTH, 36});
  honourBar_->setTouchable(false);
  at(honourBar_, 679, 23);
  honourLabel_ = barLabel(685, 28, 28);
  topBar_->addChild(honourLabel_);
  honourBtn_ = ShellSkins::button("btn_honour_upgrade1", "btn_honour_upgrade2", "btn_honour_upgrade3");
  honourBtn_->addEventListener(Button::TRIGGERED, Listener::bind(this, &BaseModuleView::onHonourTriggered));
  at(honourBtn_, 774, 10);
  moreBtn_ = std::make_shared<platform::ToggleButton>();
  // onMoreTriggered flips the selection by hand. A button that also toggled itself would flip
  // twice per tap and end where it began.
  moreBtn_->setIsToggle(false);
  moreBtn_->setDefaultSkin(ShellSkins::image("more_btn_default_skin"));
  moreBtn_->setDownSkin(ShellSkins::image("more_btn_default_skin"));
  moreBtn_->setDefaultSelectedSkin(ShellSkins::image("more_btn_select_skin"));
  moreBtn_->setSelectedDownSkin(ShellSkins::image("more_btn_select_skin"));
  moreBtn_->addEventListener(Button::TRIGGERED, Listener::bind(this, &BaseModuleView::onMoreTriggered));
  at(moreBtn_, 830, 10);

  tips_[0] = "金币: 0";
  tips_[1] = "钻石: 0";
  tips_[2] = "荣誉值: 0";
  GameDispatcher::getInstance().addEventListener(UPDATE_PLAYERDATA,
                                                 Listener::bind(this, &BaseModuleView::onPlayerData));
  listening_ = true;
  // Has to come last, since it writes to the labels, icon, bar and frames made above.
  refreshTopBar();
}

void BaseModuleView::onPlayerData(platform::Event&) { refreshTopBar(); }

// Fetches all figures afresh and does not rely on the event's contents, so it can be called at any
// time. A missing hook is replaced by a default, and without a bar it does nothing.
void BaseModuleView::refreshTopBar() {
  if (!topBar_) return;
  auto& hooks = ShellHooks::instance();
  const PlayerFigures p = hooks.playerFigures ? hooks.playerFigures() : PlayerFigures{};

  goldLabel_->setText(formatted(p.gold));
  tips_[0] = replaced("金币: $Value", "$Value", plain(p.gold));
  diamondLabel_->setText(formatted(p.money));
  tips_[1] = replaced("钻石: $Value", "$Value", plain(p.money));

  const int32_t rank = p.rank;
  // Picture numbers start at 1, so rank 0 shows rankHonour_a1. Below rank 26 the camp makes no
  // difference. From 26 on it does: rank 26 gives a27 for camp 1, b27 for camp 2 and no icon for
  // another camp.
  if (rank < 26 || p.camp == 1)
    rankIconName_ = "rankHonour_a" + std::to_string(rank + 1);
  else if (p.camp == 2)
    rankIconName_ = "rankHonour_b" + std::to_string(rank + 1);
  else
    rankIconName_.clear();
  rankIcon_->setTexture(rankIconName_.empty() ? nullptr : Assets::getTexture(rankIconName_));
  // An empty name or a picture that was not found leaves no texture to take the size from.
  if (rankIcon_->texture()) rankIcon_->readjustSize();

  const int32_t target = hooks.rankHonourTarget ? hooks.rankHonourTarget(rank) : 0;
  const int32_t honour = p.honour;
  bool full = false;
  double clip = HONOUR_BAR_WIDTH;
  if (target > 0) {
    honourLabel_->setText(formatted(honour));
    // The cast avoids integer division, which would give 0 until the target is reached. Honour 50
    // of 200 gives 118 * 0.25 = 29.5 units of visible bar; the clamp keeps negative honour at 0
    // and a surplus at the full 118.
    clip = HONOUR_BAR_WIDTH * std::clamp(static_cast<double>(honour) / target, 0.0, 1.0);
    full = honour >= target;
  } else {
    // Without a target the bar stays at full width but does not count as full, so it does not
    // start the glow. The number shows only when both rank and honour are above 0.
    honourLabel_->setText(rank > 0 && honour > 0 ? formatted(honour) : "---");
  }
  honourBar_->setClipRect(platform::Rectangle{0, 0, clip, 36});
  // The inner call fills in the honour, the outer one the target: 50 of 200 reads "荣誉值: 50/200",
  // and without a target "荣誉值: 50/---".
  tips_[2] = replaced(replaced("荣誉值: $Value1/$Value2", "$Value1", plain(honour)), "$Value2",
                      target > 0 ? plain(target) : "---");

  if (hooks.setTextTip) {
    for (int i = 0; i < 3; ++i) {
      TextTipSpec tip;
      tip.text = tips_[i];
      tip.width = i == 2 ? 230 : 160;
      hooks.setTextTip(frames_[i], tip);
    }
  }

  const bool salary = hooks.militarySalaryPending && hooks.militarySalaryPending();
  // The button glows when the honour target is reached or a salary is waiting, but not for a
  // player without a camp, whom onHonourTriggered turns away.
  setGlowWanted(p.camp != 0 && (full || salary));
}

// Each call restarts the delay, so a burst of player updates leads to one new effect, a second
// after the last of them. A glow already showing stays until its replacement is due; when it is no
// longer wanted it goes at once.
void BaseModuleView::setGlowWanted(bool wanted) {
  if (glowCall_) glowCall_->cancel();
  glowCall_.reset();
  if (!wanted) {
    stopGlow();
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  glowCall_ = platform::Juggler::main().delayedCall(
      [this, alive] {
        // tearDownTopBar drops the honour button, so the button is checked as well as the view.
        if (auto a = alive.lock(); !a || !*a || isDisposed() || !honourBtn_) return;
        glowCall_.reset();
        stopGlow();
        auto& make = ShellHooks::instance().createLoopEffect;
        glow_ = make ? make("honourActiveEffect.png", 1.5) : nullptr;
        if (!glow_) return;
        // The effect lies over the button as its child and must not take the button's taps.
        glow_->setTouchable(false);
        glow_->setPosition(0, 0);
        honourBtn_->addChild(glow_);
      },
      GLOW_DELAY_SECONDS);
}

void BaseModuleView::stopGlow() {
  if (glow_) glow_->removeFromParent(true);
  glow_.reset();
}

void BaseModuleView::onHonourTriggered(platform::Event&) {
  auto& hooks = ShellHooks::instance();
  const PlayerFigures p = hooks.playerFigures ? hooks.playerFigures() : PlayerFigures{};
  // Camp 0 means that no camp has been chosen yet; the player gets the notice, or the log does
  // when no message hook is installed, and the honour feature stays closed.
  if (p.camp == 0) {
    if (hooks.showMessage)
      hooks.showMessage(NO_CAMP_TEXT);
    else
      platform::log::info("notice: {}", NO_CAMP_TEXT);
    return;
  }
  CtrlRegistry::open("HonorCtrl");
}

// --- side menu ---------------------------------------------------------------------------------------------

void BaseModuleView::onMoreTriggered(platform::Event&) {
  // The new state decides: selected means open the menu, unselected means close it. onCalloutClose
  // clears the selection however the menu was closed, so the next tap opens it again.
  moreBtn_->setIsSelected(!moreBtn_->isSelected());
  if (!moreBtn_->isSelected()) {
    closeMenu();
    return;
  }
  // Set on the Callout class and not on one callout, so it has to come before show() to apply to
  // the menu's overlay.
  platform::Callout::setDefaultOverlayFactory([] {
    auto overlay = ShellSkins::nineSlice("mask_bg", GameConfig::GAME_WIDTH, GameConfig::GAME_HEIGHT);
    overlay->setSize(GameConfig::GAME_WIDTH, GameConfig::GAME_HEIGHT);
    overlay->setAlpha(0.1);
    return overlay;
  });
  if (rightMenu_) rightMenu_->dispose();
  rightMenu_ = std::make_shared<MainRightBtnBarCont>();
  callout_ = platform::Callout::show(rightMenu_, moreBtn_, platform::CalloutDirection::Down, false,
                                     [] { return std::make_shared<MoreMenuCallout>(); });
  // With skins, arrows and paddings gone, only the side menu itself is visible.
  callout_->setBackgroundSkin(nullptr);
  callout_->setTopArrowSkin(nullptr);
  callout_->setRightArrowSkin(nullptr);
  callout_->setBottomArrowSkin(nullptr);
  callout_->setLeftArrowSkin(nullptr);
  callout_->setPaddings(0, 0, 0, 0);
  callout_->addEventListener(platform::Callout::CLOSE, Listener::bind(this, &BaseModuleView::onCalloutClose));
  // Registered after each entry's own action, so the feature opens first and the menu closes after.
  for (const auto& entry : rightMenu_->entries())
    if (auto btn = entry->getChildByName(MainHandIconItem::BUTTON_NAME))
      btn->addEventListener(Button::TRIGGERED, Listener::bind(this, &BaseModuleView::onMenuEntryTriggered));
  // Called last, when getRightMenu() already returns the open menu.
  if (auto& check = ShellHooks::instance().guideCheck) check(0, {});
}

void BaseModuleView::onMenuEntryTriggered(platform::Event&) { closeMenu(); }

void BaseModuleView::closeMenu() {
  // close() leads to onCalloutClose, which resets callout_; the local copy keeps the callout alive
  // until close() has returned.
  if (auto c = callout_) c->close(true);
}

// The button, a menu entry and a touch outside all end here. The handle keeps the view alive while
// the menu is torn down, and the menu is moved out of its member before it is disposed, so nothing
// called from there finds a half-disposed menu.
void BaseModuleView::onCalloutClose(platform::Event&) {
  auto keep = handle();
  if (callout_)
    callout_->removeEventListener(platform::Callout::CLOSE, Listener::bind(this, &BaseModuleView::onCalloutClose));
  if (moreBtn_) moreBtn_->setIsSelected(false);
  auto menu = std::move(rightMenu_);
  rightMenu_.reset();
  if (menu) menu->dispose();
  callout_.reset();
}

std::shared_ptr<MainRightBtnBarCont> BaseModuleView::getRightMenu() const { return rightMenu_; }

namespace {
template <class T>
std::shared_ptr<T> shown(const std::shared_ptr<T>& o) {
  return o && o->stage() && o->visible() ? o : nullptr;
}
}  // namespace

std::shared_ptr<platform::ToggleButton> BaseModuleView::getMoreBtn() const { return shown(moreBtn_); }
std::shared_ptr<platform::Button> BaseModuleView::getBackBtn() const { return shown(returnBtn_); }
std::shared_ptr<platform::Button> BaseModuleView::getCloseBtn() const { return shown(closeBtn_); }

// The return button wins when both are showing; the result is null when neither is.
// getCloseOrBackBtn has the opposite preference.
std::shared_ptr<platform::Button> BaseModuleView::getBackOrCloseBtn() const {
  auto b = getBackBtn();
  return b ? b : getCloseBtn();
}

std::shared_ptr<platform::Button> BaseModuleView::getCloseOrBackBtn() const {
  auto b = getCloseBtn();
  return b ? b : getBackBtn();
}

// --- disposal ----------------------------------------------------------------------------------------------

void BaseModuleView::tearDownTopBar() {
  // The existence check avoids calling on a dispatcher that is already gone at shutdown. Clearing
  // listening_ afterwards keeps the destructor from removing the listener a second time.
  if (listening_ && platform::Singleton<GameDispatcher>::exists())
    GameDispatcher::getInstance().removeEventListener(UPDATE_PLAYERDATA,
                                                      Listener::bind(this, &BaseModuleView::onPlayerData));
  listening_ = false;
  // The tips were attached to the frames by refreshTopBar, so they are taken off while the frame
  // pointers are still held.
  if (auto& remove = ShellHooks::instance().removeTips)
    for (auto& f : frames_)
      if (f) remove(f);
  for (auto& f : frames_) f.reset();
  topBar_.reset();
  goldLabel_.reset();
  diamondLabel_.reset();
  honourLabel_.reset();
  rankIcon_.reset();
  honourBar_.reset();
  honourBtn_.reset();
  moreBtn_.reset();
}

void BaseModuleView::dispose() {
  // A second call returns here. The handle below keeps the object alive to the end of the method,
  // even if the steps in between release the last outside reference.
  if (isDisposed()) return;
  auto keep = handle();
  // Whatever could still call back into the view or add to it is stopped before the base class and
  // the children are disposed.
  if (glowCall_) glowCall_->cancel();
  glowCall_.reset();
  stopGlow();
  cancelRequest(bgRequest_, &bgRequester_);
  cancelRequest(extraRequest_, &extraRequester_);
  AModuleView::dispose();
  removeChildren(0, -1, true);
  floor_.reset();
  panel_.reset();
  extraBg_.reset();
  titleBg_.reset();
  _txtPanelTitle.reset();
  returnBtn_.reset();
  closeBtn_.reset();
  // The handlers may have captured other objects; clearing them releases those now and not when
  // the view is destroyed.
  backBtnFun = nullptr;
  defCloseHander = nullptr;
  if (auto c = std::move(callout_)) {
    // The listener comes off before close(), so onCalloutClose does not run on a view that is
    // being disposed. That is why the menu is disposed separately below.
    c->removeEventListener(platform::Callout::CLOSE, Listener::bind(this, &BaseModuleView::onCalloutClose));
    c->close(true);
  }
  callout_.reset();
  if (auto menu = std::move(rightMenu_)) menu->dispose();
  rightMenu_.reset();
  tearDownTopBar();
}

}  // namespace game
