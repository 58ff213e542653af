/*
 * Builds the prize showcase of one egg kind in its constructor: mask, frame, title, then a grid
 * with one cell per showcase row of GoldenEggModel. The rows are read once, so an open showcase
 * does not follow later changes. The back button is the only control that acts on the view itself.
 */
#include "quests/lottery/GoldenEggRewardView.h"

#include "platform/controls/ListCollection.h"
#include "platform/controls/ListLayout.h"
#include "quests/lottery/GoldenEggLuckList.h"
#include "quests/lottery/GoldenEggModel.h"
#include "shell/config/GameConfig.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

namespace {
// Frame origin and size; the parts below are placed relative to them. The grid starts at y 60 + 90
// = 150 and is 420 high, so it ends at 570, inside the frame's bottom edge at 580.
constexpr double kX = 92, kY = 60, kW = 775, kH = 520;
}

GoldenEggRewardView::GoldenEggRewardView(int32_t index) : index_(index) {
  if (auto mask =
          ComponentsFactory::createCommonInstance9Img("mask_bg", GameConfig::GAME_WIDTH, GameConfig::GAME_HEIGHT))
    addChild(mask);
  if (auto frame = ComponentsFactory::createCommonInstance9Img("panel_bg4", kW, kH)) {
    frame->setPosition(kX, kY);
    addChild(frame);
  }
  if (auto bg = ComponentsFactory::createCommonInstanceImg("goldenegg_rewardBg", kX + 10, kY + 70)) addChild(bg);
  if (auto plate = ComponentsFactory::createCommonInstanceImg("goldenEggRewardTitleBg", kX + 280, kY - 10))
    addChild(plate);
  auto title = std::make_shared<MyLabel>(TITLE, 200, 0xFFFFFF, "center", 30, 22);
  title->setPosition(kX + 290, kY + 5);
  addChild(title);
  auto& m = GoldenEggModel::getInstance();
  // Only index 0 selects the golden rows; any other index shows the colour egg's. With no rows the
  // grid is built empty.
  const auto rows = index_ == GoldenEggModel::GOLDENEGG_STYPE ? m.getGoldenObjectData() : m.getColorEggObjectData();
  std::vector<platform::DataItem> items(rows.begin(), rows.end());
  grid_ = ComponentsFactory::createList(
      std::make_shared<platform::ListCollection>(std::move(items)), [] { return std::make_shared<GoldenRewarItem>(); },
      2, {}, false);
  auto layout = std::make_shared<platform::TiledRowsLayout>();
  layout->setGaps(2, 2);
  grid_->setLayout(layout);
  grid_->setPosition(kX, kY + 90);
  grid_->setSize(kW, 420);
  addChild(grid_);
  back_ = ComponentsFactory::createButton("default_back_btn", "default_back_btn", "", "",
                                          [this](platform::Event&) { removeFromParent(true); });
  back_->setPosition(kX, kY);
  addChild(back_);
}

}  // namespace game
