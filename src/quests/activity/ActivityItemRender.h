/*
 * Declares the list row that turns an ActivityEntry into icon, texts and join button.
 */
#pragma once
#include <memory>

#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "quests/activity/ActivityModel.h"
#include "uikit/controls/ListItemRenderer.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// One activity: icon, name, time and description, then the join button, or "未开启" and the time left.
class ActivityItemRender : public ListItemRenderer {
 public:
  // Given to the list as the row's size in initialize, and used for the background as well.
  static constexpr double WIDTH = 800, HEIGHT = 110;

  ActivityItemRender();
  ~ActivityItemRender() override;

  ActivityEntryPtr entry() const { return entry_; }
  const std::shared_ptr<MyLabel>& name() const { return name_; }
  const std::shared_ptr<MyLabel>& time() const { return time_; }
  const std::shared_ptr<MyLabel>& describe() const { return describe_; }
  const std::shared_ptr<MyLabel>& closed() const { return closed_; }
  const std::shared_ptr<MyLabel>& left() const { return left_; }
  const std::shared_ptr<platform::Button>& joinButton() const { return join_; }

 protected:
  void initialize() override;
  // Runs again for new data, so it has to set every part that differs between entries.
  void commitData() override;

 private:
  void onJoin(platform::Event&);

  // May be null, so both commitData and onJoin test it.
  ActivityEntryPtr entry_;
  // These parts are created in initialize and are null before it.
  std::shared_ptr<platform::Image> icon_;
  std::shared_ptr<MyLabel> name_, time_, describe_, closed_, left_;
  std::shared_ptr<platform::Button> join_;
};

}  // namespace game
