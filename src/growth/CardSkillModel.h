#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "session/models/IModenDispose.h"

namespace game {

// The skill-book catalogue and the breakthrough costs of skill levels, one instance for the whole run.
class CardSkillModel : public IModenDispose {
 public:
  struct NeedGoods {
    int32_t itemId = 0;
    double base = 0;
    double perTen = 0;
    int32_t gold = 0;
    // Books a breakthrough at skill level `level` takes, cut toward zero.
    int32_t books(int32_t level) const { return static_cast<int32_t>(base + perTen * level / 10); }
  };
  static constexpr std::array<int32_t, 6> bookItemIdArr = {20501, 20502, 20503, 20504, 20505, 20506};
  static constexpr std::array<const char*, 6> bookLabelArr = {"技能书碎片", "初阶技能书", "低阶技能书",
                                                              "中阶技能书", "高阶技能书", "神阶技能书"};

  // The coef row "ActiveSkillLevelUp<level>"; none when the table lacks it.
  std::optional<NeedGoods> getNeedGoods(int32_t level) const;
  void dispose() override {}
};

}  // namespace game
