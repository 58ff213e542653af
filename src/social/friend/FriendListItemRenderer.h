#pragma once
#include <memory>

#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "social/friend/FriendInfo.h"
#include "uikit/controls/ListItemRenderer.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class Avatar;

// The parts a friend row and a recommendation row share: the leader's head, the name, the level beside its
// mark, the captain's power and skill, the quality stars and the camp icon.
class FriendRowParts {
 public:
  static constexpr double ROW_W = 720, ROW_H = 100;
  static constexpr const char* ROW_BG = "friend_item_bg";
  static constexpr const char* LEVEL_MARK = "friend_lv_mark";
  static constexpr const char* CAMP_ICON = "friend_camp_";  // + 1 alliance, 2 tribe
  static constexpr const char* DIGITS = "head1";
  static constexpr int32_t NO_SKILL_TEXT = 283;

  void build(platform::DisplayObjectContainer& row, bool headTips);
  // cardRow: the leader's table row (null: no head and no stars).
  void show(const CsvRowPtr& cardRow, const std::string& name, int32_t level, int32_t power, int32_t skill,
            int32_t camp);
  void showCard(const std::shared_ptr<Card>& card);
  // Scales the head to the row's head size.
  void fitHead();

  std::shared_ptr<Avatar> head;
  std::shared_ptr<MyLabel> name, power, skill;
  std::shared_ptr<platform::Sprite> level, stars;
  std::shared_ptr<platform::Image> levelMark, camp;
  std::string levelDigits;
};

// One record of the friends screen's main list: a friend, an application or a search result, with the
// buttons of its state. A tap elsewhere on the row opens the player menu of its kind.
class FriendListItemRenderer : public ListItemRenderer {
 public:
  static constexpr int32_t ADD_TEXT = 639;
  static constexpr int32_t ACCEPT_STAMINA = 1;  // a friend's stamina already taken

  FriendListItemRenderer();
  ~FriendListItemRenderer() override;

  FriendInfoPtr record() const { return record_; }
  const FriendRowParts& parts() const { return parts_; }
  // The buttons of the record's state, left to right.
  const std::shared_ptr<platform::Button>& addButton() const { return add_; }
  const std::shared_ptr<platform::Button>& receiveButton() const { return receive_; }
  const std::shared_ptr<platform::Button>& acceptButton() const { return accept_; }
  const std::shared_ptr<platform::Button>& refuseButton() const { return refuse_; }
  // Whether "接收体力" can be used for this record now.
  static bool canReceive(const FriendInfo& f);

  void dispose() override;

 protected:
  void initialize() override;
  void commitData() override;
  void clickHandler(platform::TouchEvent& event) override;

 private:
  void redraw();
  void onItemUpdate(platform::Event& e);
  void after();
  void unlisten();

  FriendInfoPtr record_;
  FriendRowParts parts_;
  std::shared_ptr<platform::Button> add_, receive_, accept_, refuse_;
  bool listening_ = false;
};

}  // namespace game
