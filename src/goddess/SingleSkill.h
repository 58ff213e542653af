#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "goddess/BuffSkillBase.h"
#include "tables/csv/CsvRow.h"

namespace game {

// A goddess's active-skill icon. On the goddess screen a tap opens the skill choice.
class SingleSkill : public BuffSkillBase {
 public:
  static constexpr double PICTURE_SIZE = 65, PICTURE_AT = 7;

  explicit SingleSkill(bool hander = false, int type = 0);
  ~SingleSkill() override;

  void setData(const std::shared_ptr<Card>& card) override;
  // Nothing for an id of 0 or less; a skill without its picture keeps the picture shown.
  void initSkill(int32_t skillId);
  const CsvRowPtr& tskill() const { return tskill_; }
  void setSureHander(bool on);
  // The picture of a skill row's icon name: its first "s" becomes "S".
  static std::string iconName(const std::string& name);

  const std::shared_ptr<platform::Image>& picture() const { return pic_; }
  const std::shared_ptr<Card>& card() const { return card_; }

  void dispose() override;

 private:
  void onTouch(platform::Event& e);

  bool attached_ = false;
  std::shared_ptr<platform::Image> di_;
  std::shared_ptr<platform::Image> pic_;
  std::shared_ptr<Card> card_;
  CsvRowPtr tskill_;
};

}  // namespace game
