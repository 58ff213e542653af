/*
 * Holds the event's phase, time left, chosen category and the top three ranks for three seasons of
 * 6, 3 and 3 categories. A fixed table gives each season its tab names, captions and first gift
 * id; the constructor fills the ranks with placeholders from it. setNewData then points rankData
 * at one season, while category maps a reply's running number to any of them.
 */
#include "quests/activi/ActiviModel.h"

#include "session/models/ModenManager.h"

namespace game {

namespace {

struct Season {
  int32_t firstGift;
  std::vector<std::string> names;
  std::vector<ActiviModel::Caption> captions;
};

// The index must be 0 to 2. Names and captions run in parallel, one pair per category.
// RankViewItem replaces {p0} and compares the value prefixes literally, so changing a prefix here
// changes how its values are written.
const Season& season(int32_t index) {
  static const Season seasons[] = {
      {1241,
       {"冲级达人", "卓越战力", "勇攀高塔", "豪无止境", "战神降临", "长官你好"},
       {{"冲级榜第{p0}名", "等级："},
        {"战力榜第{p0}名", "战力："},
        {"登塔榜第{p0}名", "层数："},
        {"累计消费第{p0}名", "消费："},
        {"战场击杀第{p0}名", "击杀："},
        {"军衔等级第{p0}名", "军衔："}}},
      {1259,
       {"紫卡达人", "神器降临", "碎蛋使者"},
       {{"紫卡收集第{p0}名", "评分："}, {"橙色装备收集第{p0}名", "评分："}, {"累积砸蛋次数第{p0}名", "次数："}}},
      {1268,
       {"T卡达人", "S卡达人", "橙卡达人"},
       {{"紫色T系收集第{p0}名", "评分："}, {"紫色S系收集第{p0}名", "评分："}, {"橙色卡牌收集第{p0}名", "评分："}}},
  };
  return seasons[index];
}

std::vector<ActiviModel::Category> placeholders(int32_t index) {
  const Season& s = season(index);
  std::vector<ActiviModel::Category> out(s.names.size());
  for (size_t c = 0; c < out.size(); ++c)
    for (size_t r = 0; r < 3; ++r) out[c][r].giftid = s.firstGift + static_cast<int32_t>(3 * c + r);
  return out;
}

}  // namespace

ActiviModel& ActiviModel::getInstance() { return ModenManager::getInstance().initActiviModel(); }

ActiviModel::ActiviModel()
    : rankDataOne(placeholders(0)), rankDataTwo(placeholders(1)), rankDataThree(placeholders(2)) {
  setNewData(1);
}

void ActiviModel::setNewData(int32_t type) {
  int32_t index = -1;
  if (type == 1 || type == 2) index = 0;
  if (type == 3) index = 1;
  if (type == 4) index = 2;
  if (index < 0) return;
  // This points into the model's own vectors, so copying the model would leave the copy pointing
  // at the original.
  rankData = index == 0 ? &rankDataOne : index == 1 ? &rankDataTwo : &rankDataThree;
  tabList = season(index).names;
  rankLocalData = season(index).captions;
}

// Replies number the categories across seasons: k = 7 is the second season's entry 1.
ActiviModel::Category* ActiviModel::category(int32_t k) {
  if (k >= 0 && k < 6) return &rankDataOne[static_cast<size_t>(k)];
  if (k >= 6 && k < 9) return &rankDataTwo[static_cast<size_t>(k - 6)];
  if (k >= 9 && k < 12) return &rankDataThree[static_cast<size_t>(k - 9)];
  return nullptr;
}

// Counts add up over the seasons: 6, then 6 + 3, then 9 + 3. Phase 1 has no rankings to read.
int32_t ActiviModel::categoryCount(int32_t phase) { return phase == 2 ? 6 : phase == 3 ? 9 : phase == 4 ? 12 : 0; }

}  // namespace game
