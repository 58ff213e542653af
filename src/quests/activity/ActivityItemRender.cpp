/*
 * Draws one row of the activity list and reports a press on its join button. initialize creates
 * all parts once; commitData fills them from the row's ActivityEntry and shows either the join
 * button or the closed text with the time left. Joining is not handled here: the row sends an
 * event through ActivityModel with the entry's id.
 */
#include "quests/activity/ActivityItemRender.h"

#include "shell/resources/Assets.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

namespace {

constexpr int32_t kClosedText = 1212, kJoinText = 1213, kLeftText = 1538;

}  // namespace

ActivityItemRender::ActivityItemRender() = default;
ActivityItemRender::~ActivityItemRender() = default;

void ActivityItemRender::initialize() {
  setXlWidth(WIDTH);
  setXlHeight(HEIGHT);
  if (auto bg = ComponentsFactory::createCommonInstanceImg("activity_itemBg", 0, 0, WIDTH, HEIGHT)) {
    bg->setTouchable(false);
    addChild(bg);
  }
  icon_ = std::make_shared<platform::Image>();
  icon_->setPosition(15, 15);
  icon_->setTouchable(false);
  addChild(icon_);
  name_ = std::make_shared<MyLabel>("", 240, 0xFFE070, "left", 30, 22, true);
  name_->setPosition(115, 10);
  addChild(name_);
  time_ = std::make_shared<MyLabel>("", 300, 0xC8E6FF, "left", 26, 16);
  time_->setPosition(115, 42);
  addChild(time_);
  describe_ = std::make_shared<MyLabel>("", 420, 0xFFFFFF, "left", 30, 16);
  describe_->setPosition(115, 70);
  addChild(describe_);
  // The button shares the right end of the row with the two labels below, so commitData must keep
  // one side hidden.
  join_ = ComponentsFactory::createButton("activity_join_up", "activity_join_down", "", lan(kJoinText),
                                          platform::Listener::bind(this, &ActivityItemRender::onJoin));
  join_->setPosition(620, 30);
  addChild(join_);
  closed_ = std::make_shared<MyLabel>(lan(kClosedText), 160, 0xC8C8C8, "center", 30, 22, true);
  closed_->setPosition(600, 22);
  addChild(closed_);
  left_ = std::make_shared<MyLabel>("", 200, 0xFF6040, "center", 26, 16);
  left_->setPosition(580, 60);
  addChild(left_);
}

void ActivityItemRender::commitData() {
  entry_ = data().object<ActivityEntry>();
  // name_ is null until initialize has run, so data that comes earlier is only remembered. An
  // entry without a table row leaves the old texts in place.
  if (!entry_ || !entry_->row || !name_) return;
  const auto& row = entry_->row;
  icon_->setTexture(Assets::getTexture(row->getString("Csv_icon")));
  icon_->readjustSize();
  name_->setText(row->getString("Csv_Name"));
  time_->setText(row->getString("Csv_time"));
  describe_->setText(row->getString("Csv_describe"));
  // TYPE_YXKR can be joined whatever its state; other activities need the state START.
  const bool joinable = entry_->id == ActivityModel::TYPE_YXKR || entry_->State == ActivityModel::START;
  join_->setVisible(joinable);
  closed_->setVisible(!joinable);
  left_->setVisible(!joinable);
  left_->setText(lan(kLeftText) + entry_->timeStr);
}

void ActivityItemRender::onJoin(platform::Event&) {
  // Uses the entry of the last commitData, so a row that is given new data reports the new id. The
  // event does not bubble.
  if (entry_) ActivityModel::getInstance().dispatchEventWith(ActivityModel::JOIN_ACTIVITY, false, entry_->id);
}

}  // namespace game
