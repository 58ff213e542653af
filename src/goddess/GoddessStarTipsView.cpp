/*
 * Builds the text and background of a star tip from one constellation table row. setData reads the
 * row, discards the previous star's labels, then stacks the name, the lines from bodyLines and a
 * cost line over a background as high as the text needs. The static helpers keep no view state, so
 * the star panel can reuse bodyLines for its own text.
 */
#include "goddess/GoddessStarTipsView.h"

#include "battle/play/SkillManager.h"
#include "goddess/GoddessParts.h"
#include "tables/info/GoddessConstellationInfo.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

const std::vector<GoddessStarTipsView::StarStat>& GoddessStarTipsView::statList() {
  static const std::vector<StarStat> list = {{"全体物攻", "Csv_PhysicalAttack"},
                                             {"全体法攻", "Csv_SpellAttack"},
                                             {"全体物防", "Csv_PhysicalDefense"},
                                             {"全体法防", "Csv_SpellDefense"},
                                             {"全体命中", "Csv_Present"}};
  return list;
}

// Skill id 0 skips the lookup; that case and an id the skill table doesn't know both show "无" in
// red.
std::string GoddessStarTipsView::skillLine(const CsvRowPtr& row) {
  const int32_t id = goddessparts::rowInt(row, "Csv_ActiveSkill");
  auto skill = id != 0 ? SkillManager::getInstance().getSkillInfoById(id) : nullptr;
  return "开启技能：" + goddessparts::font("#FF0000", skill ? skill->getString("Csv_Name") : std::string("无"));
}

// The skill line always closes the list, so the result holds from one entry (no stat above 0) to
// six (all five stats).
std::vector<std::string> GoddessStarTipsView::bodyLines(const CsvRowPtr& row) {
  std::vector<std::string> out;
  for (const auto& s : statList()) {
    const int32_t v = goddessparts::rowInt(row, s.column);
    if (v > 0) out.push_back(std::string(s.label) + ":  +" + std::to_string(v));
  }
  out.push_back(skillLine(row));
  return out;
}

GoddessStarTipsView::GoddessStarTipsView() { setTouchable(false); }

void GoddessStarTipsView::setData(int32_t starId) {
  auto row = GoddessConstellationInfo::readConfig(starId);
  for (auto& l : lines_) {
    l->removeFromParent();
    l->dispose();
  }
  lines_.clear();
  std::vector<std::string> text{row ? row->getString("Csv_Name") : std::string()};
  for (auto& l : bodyLines(row)) text.push_back(std::move(l));
  // The tip always names the diamond price.
  text.push_back("消耗：" +
                 goddessparts::font("#00CCFF", std::to_string(goddessparts::rowInt(row, "Csv_Money")) + "钻石"));
  // A star with two positive stats has five lines (name, two stats, skill, cost), which gives 20 +
  // 26 * 5 = 150; the 20 is split into 10 above and 10 below the text.
  const double height = 20 + LINE * static_cast<double>(text.size());
  if (bg_) bg_->removeFromParent();
  bg_ = ComponentsFactory::createCommonInstance9Img("starBackGround", WIDTH, height);
  if (bg_) addChildAt(bg_, 0);
  for (size_t i = 0; i < text.size(); ++i) {
    auto l = std::make_shared<MyLabel>("", WIDTH - 20, i == 0 ? 0xFFD700 : 0xFFFFFF, "left", LINE, 15);
    l->setHtmltext(text[i]);
    l->setPosition(10, 10 + LINE * static_cast<double>(i));
    addChild(l);
    lines_.push_back(l);
  }
}

}  // namespace game
