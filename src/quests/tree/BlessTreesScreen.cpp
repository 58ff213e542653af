/*
 * Builds the prayer screen once, then refreshes its labels, bar and button from BlessTreesCtrl
 * when an answer is announced. A tap goes through blessClick, which may ask for confirmation, to
 * blessClickConfirmed, which disables the button once the prayer is sent. A refresh also starts a
 * critical clip if the last result calls for one. The clips stay in clips_ between plays, and
 * playing_ is a bare pointer to one of them.
 */
#include "quests/tree/BlessTreesScreen.h"

#include <algorithm>

#include "platform/core/Singleton.h"
#include "platform/tween/Juggler.h"
#include "quests/tree/BlessTreesCtrl.h"
#include "quests/tree/BlessTreesModel.h"
#include "shell/config/GameConfig.h"
#include "shell/events/GameDispatcher.h"
#include "shell/resources/Assets.h"
#include "shell/resources/CacheMgr.h"
#include "shell/screens/ScreenManager.h"
#include "tables/text/KeyWord.h"
#include "tables/utils/Utils.h"
#include "uikit/alert/Alert.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/notify/MessageCtrl.h"
#include "uikit/settings/SystemCtrl.h"
#include "uikit/tips/TipsBag.h"
#include "uikit/tips/TipsManager.h"
#include "uikit/widgets/Gauge9.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

using platform::Listener;

namespace {
constexpr int32_t kTitle = 1105, kConfirm = 1331, kHelp = 1334, kCritical = 1335;
// Shares its index, the result minus 2, with CLIPS, so both must keep the same order: result 3
// gives 5 and CriticalFive.
constexpr int kMultiples[] = {2, 5, 10};

std::shared_ptr<MyLabel> label(const std::string& s, double x, double y, double w = 120) {
  auto l = std::make_shared<MyLabel>(s, w, 0xFFFFFF, "left", 30, 18);
  l->setPosition(x, y);
  return l;
}
}  // namespace

BlessTreesScreen::BlessTreesScreen() = default;
BlessTreesScreen::~BlessTreesScreen() = default;

void BlessTreesScreen::configUI() {
  if (built_) return;
  built_ = true;
  setCloseBtn(false);
  setTopView(true);
  setReturnBtn(true);
  initPaneltitleBg("titleDi");
  initPanelTextTitle(lan(kTitle));
  initPanel4([] { ScreenManager::getInstance().gotoMainScene(); });
  setViewPanleBg(false);
  setViewBg("blessTrees.bg", GameConfig::GAME_WIDTH, GameConfig::GAME_HEIGHT);

  tree_ = std::make_shared<platform::Image>(nullptr);
  tree_->setPosition(250, 110);
  addChild(tree_);
  // Tells dispose that there is an atlas request to cancel.
  treeRequested_ = true;
  CacheMgr::getInstance().requestAtlas(tree_, TREE_PICTURE, GameConfig::CHACHE_BIG_IMG);

  auto barBg = ComponentsFactory::createCommonInstanceImg("blessTrees.progessBg");
  bar_ = std::make_shared<Gauge9>(Assets::getTexture("blessTrees.progessbar"), 22, 163, true);
  auto holder = std::make_shared<platform::Sprite>();
  holder->setPosition(760, 200);
  Assets::positionDisplay(holder.get(), "BlessTrees", "trees_bar");
  if (barBg) holder->addChild(barBg);
  holder->addChild(bar_);
  addChild(holder);
  // The texts are placed from the holder's position, so this has to follow positionDisplay, which
  // may move it. With the holder at (760, 200) the count lands at (790, 260).
  barText_ = label("", holder->x() + 30, holder->y() + 60, 80);
  addChild(barText_);
  addChild(label("祝福值", holder->x() + 30, holder->y() + 90, 80));

  help_ = ComponentsFactory::createButton("helpIcon01", "helpIcon02");
  help_->setPosition(860, 110);
  auto bag = TipsBag::ensure(help_.get());
  bag->set(TipsManager::PROP_TYPE, TipsManager::TEXT_TIPS);
  bag->set(TipsManager::PROP_DATA, TextTipData(lan(kHelp), 450, 30));
  bag->set(TipsManager::PROP_TRIGGER_MODE, TipsManager::MODE_ENDED);
  bag->set(TipsManager::PROP_DELAY, 0);
  TipsManager::getIns().setUpTips(help_, "right");
  addChild(help_);

  if (auto strip = ComponentsFactory::createCommonInstance9Img("card.goldbg", 520, 40)) {
    strip->setPosition(220, 500);
    addChild(strip);
  }
  addChild(label("祈福花费:", 230, 506, 90));
  addChild(ComponentsFactory::createCommonInstanceImg("stone_icon", 320, 504));
  price_ = label("", 355, 506, 100);
  addChild(price_);
  addChild(label("获得：", 470, 506, 60));
  addChild(ComponentsFactory::createCommonInstanceImg("gold_icon", 530, 504));
  gold_ = label("", 565, 506, 100);
  addChild(gold_);

  pray_ = ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "disabled_btn_skin", FREE_LABEL,
                                          [this](platform::Event&) { blessClick(); });
  pray_->setPosition(420, 560);
  addChild(pray_);

  for (size_t i = 0; i < clips_.size(); ++i) {
    clips_[i] = ComponentsFactory::createMC(CLIPS[i], "", 12);
    // A clip that could not be created leaves a null slot; play then returns early and only the
    // message is shown.
    if (!clips_[i]) continue;
    clips_[i]->setLoop(false);
    clips_[i]->setTouchable(false);
    clips_[i]->setPosition(300, 200);
    // The listener is stored on the clip itself, so it captures a plain pointer: a shared one
    // would make the clip keep itself alive.
    platform::MovieClip* raw = clips_[i].get();
    clips_[i]->addEventListener(platform::DisplayEvents::COMPLETE, [this, raw](platform::Event&) { stopClip(raw); });
  }

  // Registered only after the widgets exist, since countUpdata uses the labels, the bar and the
  // button without null checks.
  GameDispatcher::getInstance().addEventListener(BlessTreesModel::BLESS_UPDATA,
                                                 Listener::bind(this, &BlessTreesScreen::onUpdata));
  listening_ = true;
  BaseModuleView::configUI();
  countUpdata();
}

void BlessTreesScreen::onUpdata(platform::Event&) { countUpdata(); }

void BlessTreesScreen::countUpdata() {
  auto& ctrl = BlessTreesCtrl::getInstance();
  const int32_t t = ctrl.getPlayerTimes();
  const int32_t f = ctrl.getFullTimes();
  // The free prayer follows the coef row's free count: the label never promises a free prayer that costs.
  pray_->setLabel(ctrl.isFree() ? FREE_LABEL : PAID_LABEL);
  pray_->setIsEnabled(!ctrl.inFlight());
  // The bar starts over every f + 1 prayers: with f at 9, count 9 shows 9/9, count 10 shows 0/9
  // and count 14 shows 4/9. A missing coef row makes f -1, and the test then avoids a remainder by
  // zero.
  const int32_t v = f + 1 > 0 ? t % (f + 1) : 0;
  barText_->setText(std::to_string(v) + "/" + std::to_string(f));
  // The cast matters, as 4 / 9 in integers would be 0. An f of 0 or less gives an empty bar
  // instead of a division by zero.
  bar_->setRatio(f > 0 ? std::clamp(static_cast<double>(v) / f, 0.0, 1.0) : 0.0);
  price_->setText(Utils::getValueFormat(ctrl.getNeedMoney()));
  gold_->setText(Utils::getValueFormat(ctrl.getConstGold()));
  const int32_t r = ctrl.getBlessResult();
  // Only results 2 to 4 are critical; result 4 plays CLIPS[2] and names the multiple 10. Other
  // results change nothing but the figures above.
  if (r >= 2 && r <= 4) {
    play(r - 2);
    MessageCtrl::getInstance().showMessage(lan(kCritical, kMultiples[r - 2]), 1);
  }
}

void BlessTreesScreen::play(int index) {
  auto& clip = clips_[static_cast<size_t>(index)];
  if (!clip) return;
  // One clip plays at a time. The running one may be this same clip, when a multiple comes twice
  // in a row; it is then taken down and started again from frame 0.
  if (playing_) stopClip(playing_);
  clip->setCurrentFrame(0);
  clip->play();
  addChild(clip);
  platform::Juggler::main().add(clip);
  playing_ = clip.get();
}

// Undoes what play sets up: the juggler entry, the place on the stage and the play state. It runs
// when a clip completes, when another replaces it and at dispose, where it may also get a clip
// that never started.
void BlessTreesScreen::stopClip(platform::MovieClip* clip) {
  if (!clip) return;
  if (platform::Singleton<platform::Juggler>::exists()) platform::Juggler::main().remove(clip);
  // The false keeps the clip undisposed, so that it can be played again.
  clip->removeFromParent(false);
  clip->stop();
  if (playing_ == clip) playing_ = nullptr;
}

void BlessTreesScreen::blessClickConfirmed() {
  // The dialog may be confirmed when another prayer is already on its way; send then returns false
  // and the button is left as it is.
  if (BlessTreesCtrl::getInstance().send() && pray_) pray_->setIsEnabled(false);
}

void BlessTreesScreen::blessClick() {
  auto& ctrl = BlessTreesCtrl::getInstance();
  if (ctrl.inFlight()) return;
  const int32_t price = ctrl.getNeedMoney();
  // Every paid prayer passes the spend-confirmation rule; only a free one goes without asking.
  if (ctrl.isFree() || !SystemCtrl::getInstance().detectionConsumerTips(price)) {
    blessClickConfirmed();
    return;
  }
  // The dialog can outlast the screen, so its OK handler holds a weak pointer and does nothing
  // once the screen is gone. A shared pointer would keep a closed screen alive for as long as the
  // dialog stays open.
  std::weak_ptr<platform::DisplayObject> alive = shared_from_this();
  Alert::show(
      lan(kConfirm, price), "提示", 1,
      [alive] {
        if (auto s = alive.lock()) std::static_pointer_cast<BlessTreesScreen>(s)->blessClickConfirmed();
      },
      {}, lan(440), lan(437));
}

void BlessTreesScreen::dispose() {
  if (isDisposed()) return;
  // The flags and null checks let dispose run on a screen that configUI never built.
  if (listening_) {
    listening_ = false;
    GameDispatcher::getInstance().removeEventListener(BlessTreesModel::BLESS_UPDATA,
                                                      Listener::bind(this, &BlessTreesScreen::onUpdata));
  }
  for (auto& c : clips_) {
    // Stopping comes before the reset: it takes the clip out of the juggler and clears playing_,
    // which would otherwise point to a clip that may already be freed.
    if (c) stopClip(c.get());
    if (c) c->dispose();
    c.reset();
  }
  // Names the same image and picture as the request in configUI, so the two calls must change
  // together.
  if (treeRequested_) CacheMgr::getInstance().cancelAtlas(tree_, TREE_PICTURE);
  treeRequested_ = false;
  if (help_) TipsManager::getIns().removeEvent(help_);
  BaseModuleView::dispose();
}

}  // namespace game
