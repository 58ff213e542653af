#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/controls/Button.h"
#include "platform/controls/ItemRenderer.h"
#include "platform/display/DisplayObject.h"

namespace game {

class Card;

// What a tutorial hook hands out: the control and the container it lies in; nullopt when the control is not
// there (not built, not on the stage, hidden, or the screen is animating).
using GuideTarget = std::optional<std::pair<platform::DisplayObjectPtr, platform::DisplayObjectPtr>>;

// The hooks the tutorial asks of the screens it visits, one interface per screen. A screen implements its own
// when it lands; the tutorial finds it on the navigator's active screen, and a screen without it answers
// nothing. Hooks that scroll their list or map so that the control shows do so on every call.

// The town: its buildings (with the map container; scroll brings the building into view), the shop menu's
// badge-shop button, the captain's head and the team bar's first empty place.
class IMainUIScreenHooks {
 public:
  virtual ~IMainUIScreenHooks() = default;
  virtual GuideTarget getHAZMEntry(bool scroll = true) = 0;
  virtual GuideTarget getTowerEntry(bool scroll = true) = 0;
  virtual GuideTarget getShopEntry(bool scroll = true) = 0;
  virtual GuideTarget getBattlefieldEntry(bool scroll = true) = 0;
  virtual GuideTarget getBadgeShopBtn() = 0;
  virtual GuideTarget getHead() = 0;
  virtual GuideTarget getBlankCardItem() = 0;
};

class ICardLayoutScreenHooks {
 public:
  virtual ~ICardLayoutScreenHooks() = default;
  virtual GuideTarget getOKBtn() = 0;                                 // start battle, only when opened for a fight
  virtual GuideTarget getLayoutBtn() = 0;                             // team setting
  virtual platform::DisplayObjectPtr getLayoutItem(int32_t pos) = 0;  // formation cell 0 .. 8
};

class ITeamSelectScreenHooks {
 public:
  virtual ~ITeamSelectScreenHooks() = default;
  // The first card that is neither captain nor member; the cell is an ItemRenderer.
  virtual GuideTarget getBlankListItem() = 0;
  virtual GuideTarget getListItemByID(int32_t cardId) = 0;
};

class ICardListScreenHooks {
 public:
  virtual ~ICardListScreenHooks() = default;
  virtual std::shared_ptr<platform::ItemRenderer> getCardAt(int32_t index) = 0;
  virtual GuideTarget getCardBy(int32_t cardId) = 0;
  virtual GuideTarget getCardByGUID(double guid, bool scroll) = 0;
};

class IBarrierScreen2Hooks {
 public:
  virtual ~IBarrierScreen2Hooks() = default;
  virtual int32_t getCurTabIndex() = 0;   // 0 normal, 1 elite, 2 hell
  virtual int32_t getCurMissionID() = 0;  // the dungeon whose stage list shows, else 0
  virtual std::string logGate() = 0;      // "gate_big" (dungeon list) or "gate_small" (stage list)
  virtual GuideTarget getTabBtn(int32_t index) = 0;
  virtual GuideTarget getMissionItem(int32_t missionId) = 0;
  virtual GuideTarget getSceneItem(int32_t index) = 0;
  virtual GuideTarget getNewMissionItem() = 0;
  virtual GuideTarget getNewSceneItem() = 0;
};

class ITowerListViewHooks {
 public:
  virtual ~ITowerListViewHooks() = default;
  virtual GuideTarget getFirstLayerAt() = 0;
};

class IHelpBattleFViewHooks {
 public:
  virtual ~IHelpBattleFViewHooks() = default;
  virtual GuideTarget getHelperItem() = 0;
};

class IBattleReportViewHooks {
 public:
  virtual ~IBattleReportViewHooks() = default;
  virtual std::shared_ptr<platform::Button> getCloseBtn() const = 0;
};

class ICardStrengthScreenHooks {
 public:
  virtual ~ICardStrengthScreenHooks() = default;
  virtual int32_t getTabIndex() = 0;  // 0 level-up, 1 evolve ...; -1 without a tab bar
  virtual GuideTarget getTabBtn(int32_t index) = 0;
  virtual std::shared_ptr<Card> getCurUpCard() = 0;
  virtual std::shared_ptr<platform::ItemRenderer> getUpCardFrom(int32_t index) = 0;
  virtual GuideTarget getSelCardBtn() = 0;
  virtual GuideTarget getStrengthUpBtn() = 0;
  virtual std::shared_ptr<Card> getCurAdvanceCard() = 0;
  virtual GuideTarget getAdvanceSelCardBtn() = 0;
  virtual GuideTarget getAdvanceDoneBtn() = 0;
};

class IShopMainScreenHooks {
 public:
  virtual ~IShopMainScreenHooks() = default;
  virtual bool getBadgeShopShown() = 0;
  virtual GuideTarget getBadgeTabBtn() = 0;
  virtual GuideTarget getBadgeFirstBuyBtn() = 0;
};

}  // namespace game
