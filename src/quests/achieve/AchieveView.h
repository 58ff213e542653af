#pragma once
#include <cstdint>
#include <memory>

#include "platform/controls/List.h"
#include "platform/controls/TabBar.h"
#include "platform/core/FrameCall.h"
#include "shell/modulebase/BaseModuleView.h"

namespace game {

class AchieveModel;

// "ACHIEVE_SCREEN": main quests, daily quests and achievements on three tabs. It opens on, and moves by itself
// to, a tab that has something to claim when the current one has nothing. The model's changes redraw it at the
// next frame, once however many came; the getters draw a redraw still due first.
class AchieveView : public BaseModuleView {
 public:
  static constexpr const char* TAB_LABELS[] = {"主线任务", "每日任务", " 成就"};

  AchieveView();
  ~AchieveView() override;

  // Keeps the current tab when it has a claimable quest, else takes the first other tab that has one.
  static int32_t chooseTab(const AchieveModel& model, int32_t current);

  int32_t currentTab() const;
  const std::shared_ptr<platform::TabBar>& tabs() const { return drawn().tabs_; }
  const std::shared_ptr<platform::List>& list() const { return drawn().list_; }
  void selectTab(int32_t tab);

  void dispose() override;

 protected:
  void configUI() override;

 private:
  const AchieveView& drawn() const {
    redraw_.flush();
    return *this;
  }
  void tabChoice();
  void rebuildList();
  void redraw();
  void onTabChange(platform::Event&);
  void onListUpdate(platform::Event&);
  void onDayTask(platform::Event&);

  bool built_ = false;
  bool listening_ = false;
  bool choosing_ = false;
  bool choiceDue_ = false;  // a list update came: the tab is chosen again, not only the list rebuilt
  std::shared_ptr<platform::TabBar> tabs_;
  std::shared_ptr<platform::List> list_;
  mutable platform::FrameCall redraw_{[this] { redraw(); }};
};

}  // namespace game
