/*
 * Draws one leaderboard row from its RankInfo record. The children are built once in initialize;
 * commitData then refills them each time the row gets data. The value column depends on the tab
 * selected in RankCtrl at that moment, not on anything in the record, so the same record reads
 * differently under another tab.
 */
#include "arena/rankings/RankItemView.h"

#include "arena/ArenaModel.h"
#include "arena/rankings/RankCtrl.h"
#include "shell/resources/Assets.h"

namespace game {

namespace {
constexpr uint32_t TEXT_COLOUR = 0xFFE9B5;
constexpr double VALUE_X = 470, ICON_W = 40;

std::shared_ptr<MyLabel> cellLabel(double x, double w, const char* align = "left") {
  auto l = std::make_shared<MyLabel>("", w, TEXT_COLOUR, align, RankItemView::HEIGHT, 18, false, "center");
  l->setX(x);
  return l;
}
}  // namespace

RankItemView::RankItemView() = default;
RankItemView::~RankItemView() = default;

void RankItemView::setData(const platform::DataItem& data) {
  ListItemRenderer::setData(data);
  invalidate(INVALIDATION_FLAG_DATA);
}

void RankItemView::initialize() {
  setXlWidth(WIDTH);
  setXlHeight(HEIGHT);
  bg_ = std::make_shared<platform::Image>();
  addChild(bg_);
  place_ = cellLabel(10, 60, "center");
  name_ = cellLabel(90, 200);
  camp_ = cellLabel(300, 150);
  level_ = cellLabel(VALUE_X, 220);
  // Starts to the right of the icon, at 470 + 40 + 6 = 516; commitData moves it back to 470 when
  // no icon shows.
  value_ = cellLabel(VALUE_X + ICON_W + 6, 180);
  icon_ = std::make_shared<platform::Image>();
  icon_->setPosition(VALUE_X, 5);
  for (const auto& l : {place_, name_, camp_, level_, value_}) addChild(l);
  addChild(icon_);
}

void RankItemView::setIcon(const std::string& name) {
  // The name is kept because commitData places the value text by it. An empty name clears the
  // texture and hides the image.
  iconName_ = name;
  icon_->setTexture(name.empty() ? nullptr : Assets::getTexture(name));
  icon_->readjustSize();
  icon_->setVisible(!name.empty());
}

void RankItemView::commitData() {
  const auto row = data().object<RankInfo>();
  // Without a record or before initialize the row stays as it is.
  if (!row || !bg_) return;
  bgName_ = row->camp == ArenaModel::CAMP_ALLIANCE ? BG_ALLIANCE : BG_OTHER;
  bg_->setTexture(Assets::getTexture(bgName_));
  bg_->setWidth(WIDTH);
  bg_->setHeight(HEIGHT);
  place_->setText(std::to_string(row->nRanking));
  name_->setTextFitted(row->actorName);
  camp_->setText(RankCtrl::campText(row->camp));

  const int32_t tab = RankCtrl::getInstance().getTabIndex();
  const std::string value = RankCtrl::valueText(tab, *row);
  const bool levelTab = tab == RankCtrl::Tab0_Level;
  // Level and value labels share the same column, so one is hidden and also emptied; a reused row
  // keeps no text from the tab before.
  level_->setVisible(levelTab);
  value_->setVisible(!levelTab);
  level_->setText(levelTab ? value : std::string());
  value_->setText(levelTab ? std::string() : value);
  if (tab == RankCtrl::Tab2_Honour)
    setIcon(ArenaModel::rankHonourURLByLvCamp(row->nRank, row->camp));
  else if (tab == RankCtrl::Tab3_Attact)
    setIcon(POWER_ICON);
  else
    setIcon({});
  // Without an icon the value starts where the icon would stand.
  value_->setX(iconName_.empty() ? VALUE_X : VALUE_X + ICON_W + 6);
}

}  // namespace game
