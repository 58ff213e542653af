/*
 * Draws one board row: initialize creates the background and a label for each column, and
 * commitData writes a record into those labels. Rows and board header both take their positions
 * from columnX, which keeps them aligned.
 */
#include "arena/qualify/RankItem.h"

#include "arena/qualify/QualifyData.h"
#include "arena/qualify/QualifyMyData.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

namespace {
constexpr int32_t TEXT_PROTECTED = 1176;
constexpr int32_t OPEN_DIVISION = 6;
constexpr int32_t SECONDS_AN_HOUR = 3600;
// Each x is the x before it plus that column's width, and the last column ends at 590 + 90 = 680,
// the row's WIDTH; change both tables together.
constexpr double kColumnX[RankItem::COLUMNS] = {0, 130, 290, 380, 450, 520, 590};
constexpr double kColumnW[RankItem::COLUMNS] = {130, 160, 90, 70, 70, 70, 90};
}  // namespace

RankItem::RankItem(bool isSelf) : isSelf_(isSelf) {}

double RankItem::columnX(Column c) { return kColumnX[c] + 8; }

void RankItem::initialize() {
  setXlWidth(WIDTH);
  setXlHeight(HEIGHT);
  auto bg = ComponentsFactory::skinImage("qualifyRowBg");
  bg->setWidth(WIDTH);
  bg->setHeight(HEIGHT);
  addChild(bg);
  for (size_t i = 0; i < labels_.size(); ++i) {
    labels_[i] = std::make_shared<MyLabel>("", kColumnW[i], 0xFFE9B5, "left", HEIGHT, 16);
    labels_[i]->setPosition(columnX(static_cast<Column>(i)), 5);
    addChild(labels_[i]);
  }
}

void RankItem::commitData() {
  auto row = data().object<QualifyRankData>();
  if (!row || !labels_[RANK]) return;
  // The player's own division decides this, not a field of the row.
  const bool open = QualifyMyData::Instance().whichArea == OPEN_DIVISION;
  std::string rank = std::to_string(row->ranking);
  // Integer division drops the fraction: 86399 seconds count as 23 hours and are marked, 86400
  // make 24 and are not.
  if (open && row->stayTime / SECONDS_AN_HOUR < PROTECTED_HOURS) rank += "  " + lan(TEXT_PROTECTED);
  labels_[RANK]->setText(rank);
  labels_[NAME]->setTextFitted(row->Name);
  labels_[SERVER]->setText(std::to_string(row->serverId));
  labels_[LEVEL]->setText(std::to_string(row->level));
  labels_[WINS]->setText(std::to_string(row->winNum));
  labels_[LOSSES]->setText(std::to_string(row->loseNum));
  labels_[SCORE]->setText(open ? std::string("--") : std::to_string(row->score));
}

}  // namespace game
