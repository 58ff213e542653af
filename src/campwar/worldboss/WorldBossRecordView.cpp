/*
 * Shows the damage ranking in a panel whose list hangs on the caller's sprite instead of the
 * panel. Two model events drive it: one hands fresh row items to the list, whose lines draw
 * themselves in commitData(), and the other rewrites the own line. The constructor runs both
 * handlers once after subscribing, so data already in the model shows at once. dispose() has to
 * undo both subscriptions and take the list off the caller's sprite.
 */
#include "campwar/worldboss/WorldBossRecordView.h"

#include <algorithm>
#include <vector>

#include "campwar/worldboss/WorldBossLabel.h"
#include "platform/controls/ListCollection.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/widgets/FitText.h"

namespace game {

namespace {
WorldBossModel& model() { return WorldBossModel::getInstance(); }
constexpr float NAME_SIZE = 16;
}  // namespace

// Whole-number division rounds down, and the floor of 1 covers tiny shares: 30 of 10000 gives 0,
// so 1. The 64-bit parameters keep damage * 100 from overflowing for 32-bit damage. There is no
// cap at 100.
int64_t WorldBossRecordList::share(int64_t damage, int64_t fullHp) {
  if (fullHp <= 0) return 1;
  return std::max<int64_t>(1, damage * 100 / fullHp);
}

// Ten-thousands are cut, not rounded: 59999 of 100000 gives "5W(59%)". `blank` counts only below
// 10000, where 9999 of 10000 gives "9999 (99%)".
std::string WorldBossRecordList::damageText(int32_t damage, int32_t fullHp, bool blank) {
  const std::string pct = std::to_string(share(damage, fullHp)) + "%)";
  if (damage >= 10000) return std::to_string(damage / 10000) + "W(" + pct;
  return std::to_string(damage) + (blank ? " (" : "(") + pct;
}

uint32_t WorldBossRecordList::colourOf(int32_t camp, int32_t sceneId) {
  if (sceneId != 2 && sceneId != 3) return 0xFFFFFF;
  if (camp == 1) return ALLIANCE;
  if (camp == 2) return TRIBE;
  return 0xFFFFFF;
}

void WorldBossRecordList::initialize() {
  setXlWidth(WorldBossRecordView::WIDTH - 20);
  setXlHeight(HEIGHT);
  rank_ = std::make_shared<MyLabel>("", 50, 0xFFFFFF, "center", HEIGHT, 16);
  name_ = std::make_shared<MyLabel>("", 100, 0xFFFFFF, "center", HEIGHT, NAME_SIZE);
  name_->setX(50);
  damage_ = std::make_shared<MyLabel>("", 100, 0xFFFFFF, "center", HEIGHT, 16);
  damage_->setX(150);
  for (const auto& l : {rank_, name_, damage_}) addChild(l);
}

void WorldBossRecordList::commitData() {
  const auto* item = data().as<WorldBossRecordItem>();
  if (!item || !rank_) return;
  const auto& row = item->row;
  WorldBossLabel::set(*rank_, std::to_string(row.rank));
  WorldBossLabel::set(*name_, row.name);
  // A long name stays on its line in its column, smaller.
  FitText::shrink(*name_, NAME_SIZE);
  WorldBossLabel::set(*damage_, damageText(row.damage, item->fullHp, true));
  // Set on each commit, white included, since the line may still carry the colour of an earlier
  // row.
  const uint32_t colour = colourOf(row.camp, item->sceneId);
  for (const auto& l : {rank_, name_, damage_}) l->setColor(colour);
}

WorldBossRecordView::WorldBossRecordView(platform::Sprite& screen) {
  if (auto bg = ComponentsFactory::createCommonInstance9Img("bossBorder1", WIDTH, HEIGHT)) addChild(bg);
  auto header = std::make_shared<MyLabel>("排名     玩家          伤害", WIDTH, 0xFFFF00, "center", 24, 16);
  header->setY(8);
  addChild(header);
  own_ = std::make_shared<MyLabel>("", WIDTH - 20, 0x00FF00, "left", 24, 16);
  own_->setPosition(10, HEIGHT - 34);
  addChild(own_);
  list_ = ComponentsFactory::createList(
      std::make_shared<platform::ListCollection>(), [] { return std::make_shared<WorldBossRecordList>(); }, 5, {},
      false);
  list_->setSize(WIDTH - 20, HEIGHT - 80);
  // Not a child of this panel, so moving the panel does not move the list; the caller has to place
  // it.
  screen.addChild(list_);
  model().addEventListener(WorldBossModel::UPDATE_HERT_LIST,
                           platform::Listener::bind(this, &WorldBossRecordView::onList));
  model().addEventListener(WorldBossModel::UPDATE_SELF_MESSAGE,
                           platform::Listener::bind(this, &WorldBossRecordView::onSelf));
  platform::Event e(WorldBossModel::UPDATE_HERT_LIST);
  onList(e);
  onSelf(e);
}

WorldBossRecordView::~WorldBossRecordView() = default;

// Missing or empty rows leave the last ranking standing. Scene and full HP travel in each item, so
// a change in either makes it unequal to the old one and its line is drawn again.
void WorldBossRecordView::onList(platform::Event&) {
  const auto& rows = model().hertList();
  if (!rows || rows->empty()) return;
  std::vector<platform::DataItem> items;
  for (const auto& r : *rows) items.emplace_back(WorldBossRecordItem{r, model().sceneId, model().thisBossHp});
  // In place: lines whose row is unchanged are not drawn again.
  list_->dataProvider()->setItems(std::move(items));
}

// The message holds damage first and rank second, the reverse of how they are shown; with fewer
// than two values the line is cleared.
void WorldBossRecordView::onSelf(platform::Event&) {
  const auto& self = model().selfMessage();
  if (self.size() < 2) {
    WorldBossLabel::set(*own_, "");
    return;
  }
  WorldBossLabel::set(*own_, "我的排名:" + std::to_string(self[1]) + "   我的伤害:" + std::to_string(self[0]));
}

void WorldBossRecordView::dispose() {
  if (isDisposed()) return;
  model().removeEventListener(WorldBossModel::UPDATE_HERT_LIST,
                              platform::Listener::bind(this, &WorldBossRecordView::onList));
  model().removeEventListener(WorldBossModel::UPDATE_SELF_MESSAGE,
                              platform::Listener::bind(this, &WorldBossRecordView::onSelf));
  if (list_) {
    list_->removeFromParent();
    list_->dispose();
  }
  platform::Sprite::dispose();
}

}  // namespace game
