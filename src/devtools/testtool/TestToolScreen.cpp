/*
 * Builds a menu of tool buttons once and turns each press into one of three actions: showing a
 * tool, jumping to the main scene, or toggling the tip panel. Showing a tool is one way, since it
 * empties the menu list and configUI will not build it again. The tip panel is made on first use
 * and then kept while it is off the screen, so both showTool and dispose have to release it
 * themselves.
 */
#include "devtools/testtool/TestToolScreen.h"

#include <algorithm>

#include "devtools/DevFields.h"
#include "devtools/testtool/TestAnimationView.h"
#include "devtools/testtool/TestMemeryView.h"
#include "devtools/testtool/TestSkillMovieClip.h"
#include "devtools/testtool/TestSkillView.h"
#include "shell/screens/ScreenManager.h"
#include "town/MainUIScreen.h"
#include "uikit/tips/TipsManager.h"

namespace game {

namespace {

// Rows of four from the top left, in cells as large as the largest button. A button measures its skin and label
// when it validates, which a screen not yet on the stage has not done.
void layOut(const std::vector<std::shared_ptr<platform::Button>>& buttons, double x0, double y0) {
  // The cell takes the largest width and height, so the whole list must be filled before this
  // runs. With 100 by 40 cells and an origin of 20, 20, button 5 falls in column 1 of row 1, at
  // 130, 70.
  double w = 0, h = 0;
  for (const auto& b : buttons) {
    b->validate();
    w = std::max(w, b->width());
    h = std::max(h, b->height());
  }
  for (size_t i = 0; i < buttons.size(); ++i)
    buttons[i]->setPosition(x0 + static_cast<double>(i % 4) * (w + TestToolScreen::BUTTON_GAP),
                            y0 + static_cast<double>(i / 4) * (h + TestToolScreen::BUTTON_GAP));
}

}  // namespace

const std::vector<TestToolScreen::Switch>& TestToolScreen::switches() {
  static const std::vector<Switch> all = {
      {TipsManager::CHECK_NORMAL, "普通"},
      {TipsManager::CHECK_ONLY_DOWN, "down模式"},
      {TipsManager::CHECK_ONLY_UP, "up模式"},
      {TipsManager::CHECK_IG_SOURCEREOPEN, "自身点击"},
      {TipsManager::CHECK_IG_STOPEVENTBUBBLE, "停止冒泡"},
      {TipsManager::CHECK_IG_STOPEVENTBUBBLE2, "停止冒泡2"},
      {TipsManager::CHECK_IG_TIME, "忽略时间"},
      {TipsManager::CHECK_IG_MOVE, "忽略偏移"},
  };
  return all;
}

std::string TestToolScreen::caption(const Switch& s, bool value) {
  return std::string(s.label) + (value ? "true" : "false");
}

TestToolScreen::TestToolScreen() = default;
TestToolScreen::~TestToolScreen() = default;

void TestToolScreen::configUI() {
  // A second call would add every button again, so the flag makes later calls do nothing, the base
  // class call included.
  if (built_) return;
  built_ = true;
  auto add = [this](const char* caption, std::function<void()> action) {
    auto b = DevFields::button(caption, [action](platform::Event&) { action(); });
    addChild(b);
    menu_.push_back(b);
  };
  add("动画", [this] { showTool(std::make_shared<TestAnimationView>()); });
  add("技能", [this] { showTool(std::make_shared<TestSkillView>()); });
  add("内存", [this] { showTool(std::make_shared<TestMemeryView>()); });
  add("建筑动画", [] {
    MainUIScreen::isTestAnimation = true;
    ScreenManager::getInstance().gotoMainScene();
  });
  add("Tips模式", [this] { toggleTips(); });
  add("图像测试", [this] { showTool(std::make_shared<TestSkillMovieClip>()); });
  layOut(menu_, 20, 20);
  BaseModuleView::configUI();
}

std::shared_ptr<platform::Button> TestToolScreen::menuButton(const std::string& caption) const {
  // The parent check leaves out a button that has been taken off this screen.
  for (const auto& b : menu_)
    if (b->label() == caption && b->parent() == this) return b;
  return nullptr;
}

void TestToolScreen::showTool(platform::DisplayObjectPtr tool) {
  // Everything goes, the menu and a shown tip panel included; a tip panel not shown goes too.
  removeChildren(0, -1, true);
  menu_.clear();
  // A hidden panel has no parent, so removing the children does not reach it. The switch buttons
  // belong to the panel and are dropped with it, which lets the next buildTipPanel start from an
  // empty list.
  if (tipPanel_) {
    if (!tipPanel_->isDisposed()) tipPanel_->dispose();
    tipPanel_.reset();
    switchBtns_.clear();
  }
  if (tool_ && !tool_->isDisposed()) tool_->dispose();
  tool_ = std::move(tool);
  addChild(tool_);
}

void TestToolScreen::toggleTips() {
  if (!tipPanel_) {
    buildTipPanel();
    addChild(tipPanel_);
    return;
  }
  if (tipPanel_->parent() == this)
    tipPanel_->removeFromParent();
  else
    addChild(tipPanel_);
}

void TestToolScreen::buildTipPanel() {
  tipPanel_ = std::make_shared<platform::Sprite>();
  for (const auto& s : switches()) {
    auto b = DevFields::button(caption(s, TipsManager::getCheckType(s.key)), {}, 0.8);
    // The button stores this listener, so capturing its shared pointer would make the button keep
    // itself alive. The new caption comes from the value setCheckType returns.
    platform::Button* raw = b.get();
    b->addEventListener(platform::Button::TRIGGERED,
                        [raw, s](platform::Event&) { raw->setLabel(caption(s, TipsManager::setCheckType(s.key))); });
    tipPanel_->addChild(b);
    switchBtns_.push_back(b);
  }
  layOut(switchBtns_, 0, 0);
  // The panel hangs 30 below the last menu button, or at 150 when there is no menu.
  std::shared_ptr<platform::Button> last = menu_.empty() ? nullptr : menu_.back();
  tipPanel_->setPosition(20, last ? last->y() + last->height() + 30 : 150);
}

void TestToolScreen::dispose() {
  if (isDisposed()) return;
  // Holds the screen alive while the members are released after the base class has run its own
  // disposal.
  auto keep = handle();
  BaseModuleView::dispose();
  if (tipPanel_ && !tipPanel_->isDisposed()) tipPanel_->dispose();
  tipPanel_.reset();
  switchBtns_.clear();
  menu_.clear();
  tool_.reset();
}

}  // namespace game
