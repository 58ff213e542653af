/*
 * Builds the gift window once: panel, background and a vertical tab bar labelled from
 * ColorfulModel. The view does not create tab contents itself; a tab change goes to
 * ColorfulCtrl::changeViewTab, and addTab places a tab's view inside the panel.
 */
#include "shop/gift/ColorfulView.h"

#include "platform/controls/ListCollection.h"
#include "shell/config/GameConfig.h"
#include "shell/resources/Assets.h"
#include "shop/gift/ColorfulCtrl.h"
#include "shop/gift/ColorfulModel.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

using platform::Listener;

void ColorfulView::configUI() {
  // A repeated call would add a second panel and tab bar.
  if (built_) return;
  built_ = true;
  initPanel4({}, PANEL_W, PANEL_H, PANEL_X, PANEL_Y);
  if (auto bg = ComponentsFactory::createCommonInstance9Img("giftWindow", PANEL_W - 30, PANEL_H - 60, PANEL_X + 15,
                                                            PANEL_Y + 45))
    addChild(bg);
  std::vector<platform::DataItem> labels;
  for (const auto& t : ColorfulModel::getInstance().tabList) labels.emplace_back(t);
  tabs_ = ComponentsFactory::createTabBar(std::make_shared<platform::ListCollection>(labels), "gift_tab2", "gift_tab1",
                                          "", "gift_tab1", {}, 5, 0);
  tabs_->setDirection(platform::Direction::Vertical);
  auto pos = Assets::getPosition(GameConfig::COMP_POS_KEY, "verticalRightTab");
  // Without a configured position the tabs sit just right of the panel, whose edge is at 80 + 749
  // = 829.
  tabs_->setPosition(pos ? pos->x : 830, pos ? pos->y : 130);
  tabs_->addEventListener(platform::TabBar::CHANGE, [this](platform::Event&) {
    ColorfulCtrl::getInstance().changeViewTab(tabs_->selectedIndex());
  });
  addChild(tabs_);
  BaseModuleView::configUI();
  // Comes last so that the first tab's view is added on top of the finished background.
  ColorfulCtrl::getInstance().changeViewTab(0);
}

void ColorfulView::addTab(const std::shared_ptr<platform::DisplayObject>& tab) {
  tab->setPosition(PANEL_X + 20, PANEL_Y + 50);
  addChild(tab);
}

void ColorfulView::dispose() { BaseModuleView::dispose(); }

}  // namespace game
