/*
 * Builds the invite screen and keeps the gift display in step with the chosen tab. configUI
 * creates the widgets once, and showTab then refills the same label and icons for each level,
 * first for tab 0 and later through onTabChange. The share button toggles a pop-up whose buttons
 * hide it and pass their target to ShareCtrl. Opening the pop-up puts a touch listener on the
 * stage, outside this view's own tree, so dispose has to take it off again.
 */
#include "social/share/ShareView.h"

#include <string>
#include <vector>

#include "platform/controls/ListCollection.h"
#include "platform/core/Singleton.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "shell/config/GameConfig.h"
#include "shell/resources/CacheMgr.h"
#include "social/share/ShareCtrl.h"
#include "social/share/ShareModel.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/icons/GoodsItem.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

namespace {

// Both rectangles use the view's coordinates, not each other's. The strip spans x 120 to 840 and y
// 420 to 530, inside the panel's 60 to 900 and 80 to 600; moving the panel does not move the
// strip.
constexpr double kPanelX = 60, kPanelY = 80, kPanelW = 840, kPanelH = 520;
constexpr double kStripX = 120, kStripY = 420, kStripW = 720, kStripH = 110;

// Wraps an action without arguments in the event callback the factory expects; the lambda owns the
// action, so temporaries can be passed.
std::shared_ptr<platform::Button> button(const std::string& up, const std::string& down, const std::string& label,
                                         double x, double y, std::function<void()> action) {
  auto b = ComponentsFactory::createButton(up, down, "", label,
                                           [action = std::move(action)](platform::Event&) { action(); });
  b->setPosition(x, y);
  return b;
}

}  // namespace

ShareView::ShareView() = default;
ShareView::~ShareView() = default;

void ShareView::configUI() {
  setTopView(false);
  setCloseBtn(false);
  setReturnBtn(true);
  initPanel4({}, kPanelW, kPanelH, kPanelX, kPanelY, 0, 0, PANEL);

  auto& model = ShareModel::getInstance();
  // Tab positions serve directly as indices into levelList, so tabList and levelList must keep the
  // same order and length.
  std::vector<platform::DataItem> labels(model.tabList.begin(), model.tabList.end());
  tabs_ = ComponentsFactory::createTabBar(std::make_shared<platform::ListCollection>(labels), "cardListTab_up",
                                          "cardListTab_down", "", "cardListTab_down", {}, 4, 0);
  tabs_->setPosition(kPanelX + 40, kPanelY + 20);
  tabs_->addEventListener(platform::TabBar::CHANGE, platform::Listener::bind(this, &ShareView::onTabChange));
  addChild(tabs_);

  addChild(ComponentsFactory::createCommonInstanceImg("share_txt", kPanelX + 40, kPanelY + 84));
  levelText_ = std::make_shared<MyLabel>("", 400, 0xFFEEAA, "left", 60, 22);
  levelText_->setPosition(kPanelX + 40, kPanelY + 130);
  addChild(levelText_);
  // The icons are made once and reused by every tab. They stand 88 apart, from x 100 for the first
  // to x 452 for the fifth.
  for (size_t i = 0; i < rewards_.size(); ++i) {
    auto g = std::make_shared<GoodsItem>();
    g->setScale(0.8);
    g->setPosition(kPanelX + 40 + 88 * static_cast<double>(i), kPanelY + 190);
    addChild(g);
    rewards_[i] = std::move(g);
  }
  note_ = std::make_shared<MyLabel>("奖励物品将以邮件发送", 400, 0xCCCCCC, "left", 28, 18);
  note_->setPosition(kPanelX + 40, kPanelY + 282);
  addChild(note_);

  strip_ = std::make_shared<platform::Image>(nullptr);
  strip_->setPosition(kStripX, kStripY);
  addChild(strip_);
  // The texture may arrive after the image is gone. A weak pointer lets the callback notice that
  // without keeping the image alive, and the callback does not touch the view itself.
  std::weak_ptr<platform::Image> weakStrip = strip_;
  CacheMgr::getInstance().requestAtlas(this, CODE_STRIP, GameConfig::CHACHE_BIG_IMG,
                                       [weakStrip](const platform::TexturePtr& t, const std::any&) {
                                         auto img = weakStrip.lock();
                                         if (!img || !t) return;
                                         img->setTexture(t);
                                         // Stretches the strip to 720 by 110 whatever size the
                                         // texture has.
                                         img->setWidth(kStripW);
                                         img->setHeight(kStripH);
                                       });
  addChild(ComponentsFactory::createCommonInstanceImg("share_txt2", kStripX + 20, kStripY + 34));
  code_ = std::make_shared<MyLabel>(model.getCode(), 300, 0xFFFF66, "center", 50, 40);
  code_->setPosition(kStripX + 220, kStripY + 30);
  addChild(code_);
  copy_ = button("default_btn_skin", "down_btn_skin", "复制", kStripX + 560, kStripY + 28, [this] { copyCode(); });
  addChild(copy_);

  auto& ctrl = ShareCtrl::getInstance();
  // On other channels weibo_ and wechat_ stay null, and so do the results of their accessors.
  if (GameConfig::Platform == 0) {
    weibo_ = button("default_btn_skin", "down_btn_skin", "官方微博", kPanelX + 650, kPanelY + 90,
                    [&ctrl] { ctrl.goWeibo(); });
    wechat_ = button("default_btn_skin", "down_btn_skin", "官方微信", kPanelX + 650, kPanelY + 160,
                     [&ctrl] { ctrl.goWechat(); });
    addChild(weibo_);
    addChild(wechat_);
  }
  share_ =
      button("default_btn_skin", "down_btn_skin", "分享", kPanelX + 650, kPanelY + 230, [this] { toggleSharePop(); });
  addChild(share_);

  pop_ = std::make_shared<platform::Sprite>();
  pop_->setPosition(kPanelX + 485, kPanelY + 90);
  const std::array<std::pair<const char*, const char*>, 3> skins = {
      {{"share_wx21", "share_wx22"}, {"share_wx1", "share_wx2"}, {"share_qz1", "share_qz2"}}};
  // Runs parallel to skins and targets_: entry i supplies the target for the button drawn with
  // skin i at y 70 * i, so all three must be reordered together.
  const std::array<const char*, 3> kinds = {"wx", "wxfriend", "qz"};
  for (size_t i = 0; i < targets_.size(); ++i) {
    const std::string target = kinds[i];
    targets_[i] = button(skins[i].first, skins[i].second, "", 0, 70 * static_cast<double>(i), [this, target] {
      pop_->setVisible(false);
      ShareCtrl::getInstance().doshare(target);
    });
    pop_->addChild(targets_[i]);
  }
  pop_->setVisible(false);
  addChild(pop_);

  BaseModuleView::configUI();
  // Must follow the loop that fills rewards_, since showTab uses each icon without a null check.
  showTab(0);
}

void ShareView::onTabChange(platform::Event&) {
  if (tabs_) showTab(tabs_->selectedIndex());
}

// An index outside the levels, such as -1 for no selection, leaves the display as it was; so does
// a call before configUI has made the label.
void ShareView::showTab(int index) {
  auto& model = ShareModel::getInstance();
  if (index < 0 || index >= static_cast<int>(model.levelList.size()) || !levelText_) return;
  levelText_->setText("如果您邀请的好友达到 " + std::to_string(model.levelList[static_cast<size_t>(index)]) +
                      " 级\n您将获得：");
  const auto gifts = model.getGift(index);
  for (size_t i = 0; i < rewards_.size(); ++i) {
    auto& icon = rewards_[i];
    // A level with fewer gifts than icons must empty the rest, or those of the previous tab would
    // still show.
    if (i >= gifts.size()) {
      icon->clear();
      icon->setVisible(false);
      continue;
    }
    const auto& g = gifts[i];
    icon->setData(g.type == 0 ? GoodsItem::IMG_CARD : GoodsItem::IMG_GOODS, g.id, g.num);
    icon->setVisible(true);
  }
}

void ShareView::copyCode() {
  // The message appears only if the device accepted the text.
  if (platform::device::Device::getInstance().setClipboardText(ShareModel::getInstance().getCode()))
    MessageCtrl::getInstance().showMessage(COPIED);
}

void ShareView::toggleSharePop() {
  if (!pop_) return;
  pop_->setVisible(!pop_->visible());
  if (!pop_->visible() || !stage()) return;
  // A touch that begins anywhere outside the pop-up and its button closes it.
  stage_ = stage()->weak_from_this();
  stage()->addEventListener(platform::TouchEvent::TOUCH, platform::Listener::bind(this, &ShareView::onStageTouch));
}

void ShareView::onStageTouch(platform::Event& e) {
  auto* te = dynamic_cast<platform::TouchEvent*>(&e);
  if (!te || !pop_ || !pop_->visible()) return;
  for (const auto& t : te->touches()) {
    if (!t || t->phase != platform::TouchPhase::Began) continue;
    // The share button is left to its own handler. If a press on it closed the pop-up here, that
    // handler would toggle it straight open again.
    if (t->isTouching(pop_.get()) || t->isTouching(share_.get())) continue;
    pop_->setVisible(false);
  }
}

// A second call returns at once. The handle is held so that the view lasts until the end of this
// method, even if a step below drops another reference to it.
void ShareView::dispose() {
  if (isDisposed()) return;
  auto keep = handle();
  if (auto s = stage_.lock())
    s->removeEventListener(platform::TouchEvent::TOUCH, platform::Listener::bind(this, &ShareView::onStageTouch));
  // Must use the same owner and name as the request in configUI. The exists check keeps a late
  // dispose from calling on a manager that is no longer there.
  if (platform::Singleton<CacheMgr>::exists()) CacheMgr::getInstance().cancelAtlas(this, CODE_STRIP);
  strip_.reset();
  BaseModuleView::dispose();
}

}  // namespace game
