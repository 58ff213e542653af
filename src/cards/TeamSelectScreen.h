#pragma once
#include <any>
#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/controls/List.h"
#include "platform/tween/Tween.h"
#include "session/records/Card.h"
#include "shell/modulebase/BaseModuleView.h"
#include "shell/modulebase/GuideScreenHooks.h"
#include "uikit/icons/Avatar.h"
#include "uikit/widgets/CustomPages.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class CardLayoutModel;

// Team selection ("TEAMSELECT_SCREEN"): a paged grid of the formation type's candidates, the captain and four
// member heads, and the leadership in use against the limit. Picks change only the formation model's
// selection; the back button sends the team (305) and leaves once the server's formation answer is stored, and
// leaving any other way sends it as it stands.
class TeamSelectScreen : public BaseModuleView, public ITeamSelectScreenHooks {
 public:
  using CardPtr = std::shared_ptr<Card>;
  // A control with its container, for the tutorial; nullopt when it is not there.
  using Target = GuideTarget;

  static constexpr int PAGE_SIZE = 24;
  static constexpr int MEMBER_HEADS = 4;
  static constexpr const char* EVENT_CARD_SELECT = "event_card_select";
  static constexpr const char* EVENT_CARD_UNSELECT = "event_card_unselect";

  TeamSelectScreen();
  ~TeamSelectScreen() override;

  void configUI() override;
  void addEvent() override;
  void removeEvent() override;
  void dispose() override;

  // --- the tutorial's hooks --------------------------------------------------------------------------------
  // The first cell of the page whose card is not picked (scrolled to).
  Target getBlankListItem() override;
  // The cell of the page's first card of that table id (scrolled to).
  Target getListItemByID(int32_t cardID) override;

  // --- parts, for tests ------------------------------------------------------------------------------------
  const std::shared_ptr<platform::List>& grid() const { return list_; }
  const std::shared_ptr<CustomPages>& pages() const { return pages_; }
  const std::shared_ptr<MyLabel>& leadLabel() const { return lead_; }
  const AvatarPtr& captainHead() const { return captain_; }
  const AvatarPtr& memberHead(int i) const { return members_[static_cast<size_t>(i)]; }
  const std::shared_ptr<MyLabel>& captainLabel(int i) const { return labels_[static_cast<size_t>(i)]; }
  const std::vector<CardPtr>& candidates() const { return all_; }
  bool closedByHand() const { return closedByHand_; }
  // The back button's action.
  void onBack();

 private:
  CardLayoutModel& model() const;
  int32_t formationType() const;
  void drawTeam();
  void showPage();
  void restoreSelection();
  void sendTeam();
  Target cellWhere(const std::function<bool(const CardPtr&)>& wanted);
  void onSelect(platform::Event& e);
  void onUnselect(platform::Event& e);
  void onTeamChange(platform::Event&);
  void onFormationUpdate(platform::Event&);
  void onPagesChange(platform::Event&);
  void onRemovedFromStage(platform::Event&);
  void onHeadTouch(platform::Event& e);
  void stopPulses();

  bool built_ = false;
  bool listening_ = false;
  bool waiting_ = false;
  bool closedByHand_ = false;
  bool left_ = false;
  std::vector<CardPtr> all_;
  std::shared_ptr<platform::List> list_;
  std::shared_ptr<CustomPages> pages_;
  std::shared_ptr<MyLabel> lead_;
  AvatarPtr captain_;
  std::array<AvatarPtr, MEMBER_HEADS> members_;
  std::array<std::shared_ptr<MyLabel>, MEMBER_HEADS> labels_;
  std::array<std::shared_ptr<platform::Tween>, MEMBER_HEADS> pulses_;
  std::shared_ptr<platform::Sprite> team_;
};

}  // namespace game
