#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/controls/List.h"
#include "platform/controls/TabBar.h"
#include "platform/core/FrameCall.h"
#include "quests/achieve/AchieveInfo.h"
#include "shell/modulebase/BaseModuleView.h"

namespace game {

// "SEVENDAYGIF_SCREEN": seven day tabs and the tasks of the chosen day; a day the server sent nothing for
// shows its tasks from the quest table alone. The model's changes redraw the page at the next frame, once however
// many came; the getters draw a redraw still due first.
class SevenDayGiftView : public BaseModuleView {
 public:
  static constexpr const char* DAY_LABELS[] = {"第一天", "第二天", "第三天", "第四天", "第五天", "第六天", "第七天"};

  SevenDayGiftView();
  ~SevenDayGiftView() override;

  // The eight tasks of a day's page built from the quest table (state 0, no progress); the sixth follows the
  // player's camp.
  static std::vector<AchieveInfoPtr> placeholders(int32_t page, int32_t camp);

  const std::shared_ptr<platform::TabBar>& tabs() const { return drawn().tabs_; }
  const std::shared_ptr<platform::List>& list() const { return drawn().list_; }
  void showPage(int32_t page);

  void dispose() override;

 protected:
  void configUI() override;

 private:
  const SevenDayGiftView& drawn() const {
    redraw_.flush();
    return *this;
  }
  void onTabChange(platform::Event&);
  void onListUpdate(platform::Event&);
  void onDayTask(platform::Event&);

  bool built_ = false;
  bool listening_ = false;
  std::shared_ptr<platform::TabBar> tabs_;
  std::shared_ptr<platform::List> list_;
  int32_t duePage_ = 0;
  mutable platform::FrameCall redraw_{[this] { showPage(duePage_); }};
};

}  // namespace game
