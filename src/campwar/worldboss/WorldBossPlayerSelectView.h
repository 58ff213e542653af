#pragma once
#include <memory>

#include "platform/controls/Button.h"
#include "platform/display/Sprite.h"

namespace game {

// The two options of the battlefield: clear every relive cooldown at once, and attack automatically. Each box
// takes the model's flag when built, and setting a box from code acts as a tap does.
class WorldBossPlayerSelectView : public platform::Sprite {
 public:
  WorldBossPlayerSelectView();
  ~WorldBossPlayerSelectView() override;
  void dispose() override;

  const std::shared_ptr<platform::Check>& cleanBox() const { return clean_; }
  const std::shared_ptr<platform::Check>& fightBox() const { return fight_; }

 private:
  void onClean(platform::Event&);
  void onFight(platform::Event&);
  void onHertList(platform::Event&);

  std::shared_ptr<platform::Check> clean_, fight_;
};

}  // namespace game
