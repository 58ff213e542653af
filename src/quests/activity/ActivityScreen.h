#pragma once
#include <cstdint>
#include <memory>

#include "platform/controls/List.h"
#include "shell/modulebase/BaseModuleView.h"

namespace game {

// "ACTIVITY_SCREEN": the listed activities in display order, rebuilt on every state change and once more a
// minute after opening.
class ActivityScreen : public BaseModuleView {
 public:
  static constexpr int64_t REBUILD_MS = 60000;

  ActivityScreen();
  ~ActivityScreen() override;

  const std::shared_ptr<platform::List>& list() const { return list_; }
  int builds() const { return builds_; }
  void buildList();

  void dispose() override;

 protected:
  void configUI() override;

 private:
  void onState(platform::Event&);

  bool built_ = false;
  bool listening_ = false;
  int builds_ = 0;
  uint32_t timeout_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::shared_ptr<platform::List> list_;
};

}  // namespace game
