#pragma once
#include <cstdint>
#include <memory>

#include "platform/display/Image.h"
#include "uikit/controls/ListItemRenderer.h"

namespace game {

class SingleSkill;

// One skill of the skill choice: its icon, and the mark "Skill_Battle" when it is the goddess's current skill.
class ChooseSkillItem : public ListItemRenderer {
 public:
  static constexpr double SIZE = 79;

  ChooseSkillItem();
  ~ChooseSkillItem() override;

  int32_t skillId() const { return skillId_; }
  const std::shared_ptr<platform::Image>& mark() const { return mark_; }

  void dispose() override;

 protected:
  void initialize() override;
  void commitData() override;

 private:
  void showMark();
  void onUpdateSkill(platform::Event&);
  void listen(bool on);

  int32_t skillId_ = 0;
  std::shared_ptr<SingleSkill> icon_;
  std::shared_ptr<platform::Image> mark_;
  bool built_ = false;
  bool listening_ = false;
};

}  // namespace game
