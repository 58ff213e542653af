#pragma once
#include <memory>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/controls/List.h"
#include "platform/controls/TabBar.h"
#include "platform/controls/TextInput.h"
#include "platform/core/FrameCall.h"
#include "platform/display/Image.h"
#include "shell/modulebase/BaseModuleView.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// "FRIENDLIST_SCREEN": three vertical tabs (friends, search with recommendations, applications), each with
// its list and the controls of the tab; the controller has it redraw on the model's list events.
class FriendListScreen : public BaseModuleView {
 public:
  static constexpr int TAB_FRIENDS = 0, TAB_FIND = 1, TAB_APPS = 2;
  static constexpr int32_t FRIENDS_TEXT = 327, FIND_TEXT = 624, APPS_TEXT = 662;
  static constexpr int32_t BATCH_TEXT = 621, STAMINA_TEXT = 643;
  static constexpr int NAME_CHARS = 14;
  static constexpr double LIST_X = 190, LIST_Y = 190, LIST_W = 730, LIST_H = 400;

  FriendListScreen();
  ~FriendListScreen() override;

  void configUI() override;
  void addEvent() override;
  void removeEvent() override;
  void dispose() override;

  // Shows tab index; with isChangeUpdate the selected tab is redrawn whatever index says.
  void changeView(int index, bool isChangeUpdate = false);
  // The selected tab is redrawn at the next frame, once however many list events came before it. The getters
  // below draw a redraw still due first.
  void requestRedraw() { redraw_.request(); }
  void search();

  int selectedTab() const { return drawn().tab_; }
  const std::shared_ptr<platform::TabBar>& tabs() const { return drawn().tabs_; }
  const std::shared_ptr<platform::List>& mainList() const { return drawn().list_; }
  const std::shared_ptr<platform::List>& recommendList() const { return drawn().recommend_; }
  const std::shared_ptr<MyLabel>& staminaLabel() const { return drawn().stamina_; }
  const std::shared_ptr<MyLabel>& countLabel() const { return drawn().count_; }
  const std::shared_ptr<MyLabel>& appCountLabel() const { return drawn().appCount_; }
  const std::shared_ptr<MyLabel>& noAppsLabel() const { return drawn().noApps_; }
  const std::shared_ptr<platform::Button>& batchButton() const { return drawn().batch_; }
  const std::shared_ptr<platform::Button>& findFriendButton() const { return drawn().findFriend_; }
  const std::shared_ptr<platform::Button>& searchButton() const { return drawn().searchBtn_; }
  const std::shared_ptr<platform::TextInput>& nameField() const { return drawn().nameField_; }

 private:
  const FriendListScreen& drawn() const {
    redraw_.flush();
    return *this;
  }
  void onTabChange(platform::Event&);
  void onPlayerData(platform::Event&);
  void onScrollStart(platform::Event&);
  void refreshStamina();
  void showControls();

  int tab_ = TAB_FRIENDS;
  bool changing_ = false;
  std::shared_ptr<platform::TabBar> tabs_;
  std::shared_ptr<platform::List> list_, recommend_;
  std::shared_ptr<MyLabel> stamina_, count_, appCount_, noApps_, nameTitle_, recommendTitle_;
  std::shared_ptr<platform::Button> batch_, findFriend_, searchBtn_;
  std::shared_ptr<platform::TextInput> nameField_;
  std::shared_ptr<platform::Image> nameBg_, divider_;
  std::vector<platform::DisplayObjectPtr> friendsOnly_, findOnly_, appsOnly_;
  mutable platform::FrameCall redraw_{[this] { changeView(0, true); }};
};

}  // namespace game
