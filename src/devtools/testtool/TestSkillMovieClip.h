#pragma once
#include <memory>

#include "platform/controls/Button.h"
#include "platform/controls/List.h"
#include "platform/display/Sprite.h"

namespace game {

class TestSkillObject;

// The image test: a skill list whose projectile rows build and play a test effect object (which shows nothing).
class TestSkillMovieClip : public platform::Sprite {
 public:
  TestSkillMovieClip();
  void dispose() override;

  const std::shared_ptr<platform::Button>& selectButton() const { return selectBtn_; }
  const std::shared_ptr<platform::List>& skillList() const { return list_; }
  // The object the last projectile row made, nullptr before.
  const std::shared_ptr<TestSkillObject>& lastObject() const { return last_; }

 private:
  void onChoose(platform::Event&);

  std::shared_ptr<platform::Button> selectBtn_;
  std::shared_ptr<platform::List> list_;
  std::shared_ptr<TestSkillObject> last_;
};

}  // namespace game
