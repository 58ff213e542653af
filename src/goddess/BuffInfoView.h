#pragma once
#include <array>
#include <memory>

#include "goddess/SingleBuffSkillIcon.h"
#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class Card;

// The read-only popup of a goddess's nine halo slots, with a header of its halo's kind unless only the buffs
// are asked for. Without a saved layout it shows the halo skill's default one.
class BuffInfoView : public platform::Sprite {
 public:
  BuffInfoView(double viewX = 280, double viewY = 60, double buffSpaceX = 120, double buffSpaceY = 94,
               bool onlyShowBuff = false, bool showBuffDi = false);

  void setData(const std::shared_ptr<Card>& card);

  const std::array<std::shared_ptr<SingleBuffSkillIcon>, 9>& slots() const { return slots_; }
  const std::shared_ptr<MyLabel>& header() const { return header_; }

  void dispose() override;

 private:
  std::array<std::shared_ptr<SingleBuffSkillIcon>, 9> slots_;
  std::shared_ptr<MyLabel> header_;
};

}  // namespace game
