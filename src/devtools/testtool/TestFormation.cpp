/*
 * Fills one side's formation with figures of a single test card and labels each with its position
 * and coordinates. The constructor calls initCardList(), which walks the side's positions and
 * takes a fresh card wrapper from testCardInfo() for each figure.
 */
#include "devtools/testtool/TestFormation.h"

#include "battle/BattleSceneModel.h"
#include "battle/figures/SceneCardObject.h"
#include "battle/report/BattleCardInfo.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

TestFormation::TestFormation(bool isLeft, const std::shared_ptr<platform::DisplayObjectContainer>& container)
    : SceneFormationObject(isLeft, container, NoBuild{}) {
  // Called here because a virtual call made while the base is being constructed would not reach
  // this class's version.
  TestFormation::initCardList();
  if (!isLeft) setX(RIGHT_X);
}

std::shared_ptr<BattleCardInfo> TestFormation::testCardInfo() {
  auto info = std::make_shared<BattleCardInfo>(-1);
  info->card = std::make_shared<Card>();
  info->card->Card_Id = static_cast<uint32_t>(TEST_CARD);
  info->card->pCsv = Card::getRecord(TEST_CARD);
  return info;
}

void TestFormation::initCardList() {
  for (int32_t pos : BattleSceneModel::getPosArrayByIsLeft(_IsLeft)) {
    auto figure = addFigure(pos, testCardInfo());
    const auto p = getCoordinateByPos(pos);
    const double w = figure->width() > 0 ? figure->width() : CELL_W;
    const double h = figure->height() > 0 ? figure->height() : CELL_H;
    auto posLabel = std::make_shared<MyLabel>("pos:  " + std::to_string(pos), w, 0xFFFFFF, "left", 26, 20);
    posLabel->setPosition(p.x, p.y);
    addChild(posLabel);
    auto xy = std::make_shared<MyLabel>(
        "X:" + std::to_string(static_cast<int>(p.x)) + "  Y:" + std::to_string(static_cast<int>(p.y)), w, 0xFFFF00,
        "center", 26, 20);
    // Centres the 26-high label on the figure: a height of 100 puts it 37 below p.y. The printed
    // numbers leave out the shift by RIGHT_X.
    xy->setPosition(p.x, p.y + (h - 26) / 2);
    addChild(xy);
  }
}

}  // namespace game
