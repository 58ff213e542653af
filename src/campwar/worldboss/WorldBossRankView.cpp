/*
 * Builds the result board in one pass: the constructor lays out the frame, the row list, four
 * summary lines and the OK button, then updateList() fills them from WorldBossModel and starts a
 * one-second timer that counts on the button. With no ranking rows in the model, the lines and the
 * list stay empty and no timer starts. The board copies the rows it shows, so later changes in the
 * model do not reach it. OK takes the board off its parent; the timer and the atlas request are
 * given up in dispose().
 */
#include "campwar/worldboss/WorldBossRankView.h"

#include <vector>

#include "campwar/worldboss/WorldBossRecordView.h"
#include "platform/controls/ListCollection.h"
#include "shell/config/GameConfig.h"
#include "shell/resources/CacheMgr.h"
#include "shell/timer/TimerManager.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

namespace {
WorldBossModel& model() { return WorldBossModel::getInstance(); }
constexpr const char* BIG_PICTURE = "fullwarBg";
constexpr const char* LABEL_COLOUR = "#ffcc00";
constexpr const char* VALUE_COLOUR = "#ffffff";

std::string font(const char* colour, const std::string& text) {
  return "<font color='" + std::string(colour) + "'>" + text + "</font>";
}
}  // namespace

// The experience is printed even when it is 0, while a card with count 0 is left out. Counts and
// WorldBossModel::REWARD_CARDS go by the same index: 500 experience with counts {2, 0, 1, 0, 0}
// gives "经验x500", then the id at index 0 with x2 and the id at index 2 with x1.
std::string WorldBossRankList::prizeText(int32_t exp, const std::array<int32_t, 5>& cards) {
  std::string out = "经验x" + std::to_string(exp);
  for (size_t i = 0; i < cards.size(); ++i)
    if (cards[i] != 0)
      out += " {card}" + std::to_string(WorldBossModel::REWARD_CARDS[i]) + "{/card}x" + std::to_string(cards[i]);
  return out;
}

void WorldBossRankList::initialize() {
  setXlWidth(800);
  setXlHeight(HEIGHT);
  rank_ = std::make_shared<MyLabel>("", 80, 0xFFFFFF, "center", HEIGHT, 16);
  name_ = std::make_shared<MyLabel>("", 150, 0xFFFFFF, "center", HEIGHT, 16);
  name_->setX(80);
  damage_ = std::make_shared<MyLabel>("", 170, 0xFFFFFF, "center", HEIGHT, 16);
  damage_->setX(230);
  prize_ = std::make_shared<MyLabel>("", 400, 0xFFFFFF, "left", HEIGHT, 16);
  prize_->setX(400);
  for (const auto& l : {rank_, name_, damage_, prize_}) addChild(l);
}

// The place comes from the line's index plus one, not from the row, so the order of the model's
// rows is the ranking. Without a row, or before initialize() has made the labels, the old content
// stays.
void WorldBossRankList::commitData() {
  const auto row = data().object<WorldBossRankRow>();
  if (!row || !rank_) return;
  rank_->setText(std::to_string(index() + 1));
  name_->setText(row->name);
  damage_->setText(WorldBossRecordList::damageText(row->damage, model().thisBossHp, false));
  prize_->setHtmltext(prizeText(row->exp, row->cards));
}

WorldBossRankView::WorldBossRankView() {
  bg_ = std::make_shared<platform::Image>(nullptr);
  addChild(bg_);
  bgRequested_ = true;
  CacheMgr::getInstance().requestAtlas(bg_, BIG_PICTURE, GameConfig::CHACHE_BIG_IMG);
  auto add9 = [this](const std::string& name, double w, double h, double x, double y) {
    if (auto p = ComponentsFactory::createCommonInstance9Img(name, w, h, x, y)) addChild(p);
  };
  add9("panel_bg5", 900, 560, 30, 50);
  add9("scale9BgBox6", 860, 310, 50, 130);
  addChild(ComponentsFactory::createCommonInstanceImg("worldbossBg2", 50, 470, 860, 40));
  addChild(ComponentsFactory::createCommonInstanceImg("worldbossBg2", 50, 520, 860, 40));
  // Each divider stands 10 left of a column: the list starts at x 60, so its columns at 80, 230
  // and 400 fall on 140, 290 and 460.
  for (double x : {130.0, 280.0, 450.0})
    addChild(ComponentsFactory::createCommonInstanceImg("worldbossLine", x, 135, 2, 300));
  addChild(ComponentsFactory::createCommonInstanceImg("titleDi", 370, 28));
  auto title = std::make_shared<MyLabel>("boss战绩榜", 221, 0xFFFFFF, "center", 40, 26, true);
  title->setPosition(370, 40);
  addChild(title);
  auto header =
      std::make_shared<MyLabel>("排名       名字           伤害值               奖励", 800, 0xFFFF00, "left", 30, 18);
  header->setPosition(70, 100);
  addChild(header);
  auto self = std::make_shared<MyLabel>("自己", 100, 0xFFFF00, "left", 24, 18);
  self->setPosition(60, 446);
  addChild(self);
  list_ = ComponentsFactory::createList(
      std::make_shared<platform::ListCollection>(), [] { return std::make_shared<WorldBossRankList>(); }, 0, {}, false);
  list_->setSize(840, 290);
  list_->setPosition(60, 140);
  addChild(list_);
  lastHit_ = std::make_shared<MyLabel>("", 400, 0xFFFFFF, "left", 30, 20);
  lastHit_->setPosition(60, 474);
  lastHitReward_ = std::make_shared<MyLabel>("", 440, 0xFFFFFF, "left", 30, 20);
  lastHitReward_->setPosition(460, 474);
  ownRank_ = std::make_shared<MyLabel>("", 400, 0xFFFFFF, "left", 30, 18);
  ownRank_->setPosition(60, 524);
  ownReward_ = std::make_shared<MyLabel>("", 440, 0xFFFFFF, "left", 30, 18);
  ownReward_->setPosition(460, 524);
  for (const auto& l : {lastHit_, lastHitReward_, ownRank_, ownReward_}) addChild(l);
  ok_ = ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "", OK_LABEL,
                                        platform::Listener::bind(this, &WorldBossRankView::onOk));
  ok_->setPosition(420, 570);
  addChild(ok_);
  updateList();
}

WorldBossRankView::~WorldBossRankView() = default;

// lines_ keeps label and value as they are before the colour tags go on. The index must be below 4
// and follows the array below: last hit, its reward, own rank, own reward.
void WorldBossRankView::setLine(size_t i, const std::string& label, const std::string& value) {
  lines_[i] = label + value;
  const std::array<std::shared_ptr<MyLabel>, 4> labels = {lastHit_, lastHitReward_, ownRank_, ownReward_};
  labels[i]->setHtmltext(font(LABEL_COLOUR, label) + font(VALUE_COLOUR, value));
}

void WorldBossRankView::updateList() {
  const auto& head = model().playerRankMessage;
  const auto& rows = model().playerRank();
  if (rows.empty()) return;
  auto& timers = TimerManager::getInstance();
  // Taken off before it is added, so that filling the board again restarts the count with a single
  // timer.
  timers.remove(TimerDriver::TimerFn::bind(this, &WorldBossRankView::tick));
  count_ = COUNT_DOWN;
  timers.add(TICK_MS, TimerDriver::TimerFn::bind(this, &WorldBossRankView::tick), 0);
  setLine(0, lan(1133), head.lastHitName);
  setLine(1, lan(1134), WorldBossRankList::prizeText(head.lastHitExp, head.lastHitCards));
  setLine(2, lan(1135), lan(1136, head.ownRank));
  setLine(3, lan(1137), WorldBossRankList::prizeText(head.ownExp, head.ownCards));
  std::vector<platform::DataItem> items;
  for (const auto& r : rows) items.emplace_back(std::make_shared<WorldBossRankRow>(r));
  list_->setDataProvider(std::make_shared<platform::ListCollection>(std::move(items)));
}

// Counts from 10: the first tick shows (9), the ninth (1), and the tenth takes the timer off and
// sets the label without a number. Reaching zero does not close the board.
void WorldBossRankView::tick() {
  --count_;
  if (count_ > 0) {
    ok_->setLabel(lan(440) + "(" + std::to_string(count_) + ")");
    return;
  }
  TimerManager::getInstance().remove(TimerDriver::TimerFn::bind(this, &WorldBossRankView::tick));
  ok_->setLabel(lan(440));
}

void WorldBossRankView::onOk(platform::Event&) { removeFromParent(); }

void WorldBossRankView::dispose() {
  if (isDisposed()) return;
  TimerManager::getInstance().remove(TimerDriver::TimerFn::bind(this, &WorldBossRankView::tick));
  // The cancel names the same image and picture as the request, and comes before the base class is
  // disposed of.
  if (bgRequested_) CacheMgr::getInstance().cancelAtlas(bg_, BIG_PICTURE);
  bgRequested_ = false;
  platform::Sprite::dispose();
}

}  // namespace game
