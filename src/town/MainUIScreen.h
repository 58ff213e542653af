/*
 * Declares the town screen: its BaseModuleView overrides, the hooks the tutorial asks for targets,
 * read accessors for its parts, and the private steps and handlers behind them. TownWiring
 * registers a factory that makes a new instance with no arguments. The methods share their state
 * through the private members: display objects sit in shared pointers, open and running states in
 * bool flags. An accessor that returns a reference exposes the member itself, so its caller sees
 * later changes and must not outlive the screen with it.
 */
#pragma once
#include <any>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/controls/Callout.h"
#include "platform/controls/List.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "shell/modulebase/BaseModuleView.h"
#include "town/MainHandleListItem.h"

namespace game {

// Only declared here: a shared_ptr can hold a type that is still incomplete. Code that goes on to
// use what map(), popMenu() or expGauge() returns has to include that class's own header.
class MainMapContainer;
class MainCardAvatarListItem;
class LinkMenu;
class EffectObject;
class Gauge9;
class MyLabel;
class UpdataView;

// What a tutorial hook hands out: the control and the container it lies in.
using GuideTarget = std::optional<std::pair<platform::DisplayObjectPtr, platform::DisplayObjectPtr>>;

// The town: the scrolling map with its buildings, and over it the top bar of event icons, the player panel,
// the team drop-down, the expand menu and the bottom bar.
class MainUIScreen : public BaseModuleView {
 public:
  static constexpr double MAP_WIDTH = 2000;
  static constexpr double MAP_HEIGHT = 640;
  // A C string: == against another const char* compares addresses, so turn it into a std::string
  // before comparing its text.
  static constexpr const char* FROM_MAIN_CARD_OPEN = "fromMainCardOpen";
  static constexpr const char* QUALIFY_NOTICE = "比赛筹备中，敬请期待";
  static constexpr const char* RANK_NOTICE = "开服一周后开启排行!";
  // The closed height is not zero, so the two heights differ by 425 - 100 = 325, not by the full
  // open height.
  static constexpr double DROP_OPEN_HEIGHT = 425;
  static constexpr double DROP_CLOSED_HEIGHT = 100;
  static constexpr double EXPAND_STEP = 71;
  static constexpr double BASE_X = 916;
  static constexpr double BASE_Y = 580;

  // The developer tool's switch: the next build adds the animation placer (debugger runtime only).
  static inline bool isTestAnimation = false;

  MainUIScreen();
  ~MainUIScreen() override;

  void configUI() override;
  void addEvent() override;
  void removeEvent() override;
  void dispose() override;

  // --- the map ----------------------------------------------------------------------------------------------
  void createStructureSprite(const std::shared_ptr<platform::Button>& target,
                             const std::vector<std::any>& spriteNameList);
  void mailshowNum(int num);

  // --- tutorial hooks -------------------------------------------------------------------------------------
  GuideTarget getHAZMEntry(bool scroll = true);
  // The result is optional, so test it before taking the pair out. The scroll flag defaults to
  // true on all four hooks that have it; a caller that wants the other behaviour must pass false.
  GuideTarget getTowerEntry(bool scroll = true);
  GuideTarget getShopEntry(bool scroll = true);
  GuideTarget getBattlefieldEntry(bool scroll = true);
  GuideTarget getBadgeShopBtn();
  GuideTarget getHead();
  GuideTarget getBlankCardItem();
  // Unlike the hooks above, this hands out the bare control without its container. With no button
  // it gives a null pointer, not an empty optional.
  const std::shared_ptr<platform::Button>& chatShiftBtn1() const { return chatCol_; }

  // --- parts, for tests and the developer tool --------------------------------------------------------------
  const std::shared_ptr<platform::ScrollContainer>& mapScroller() const { return scroller_; }
  const std::shared_ptr<MainMapContainer>& map() const { return map_; }
  const std::shared_ptr<platform::Sprite>& navContainer() const { return _mainNavContainer; }
  // Returned by value, so the caller shares ownership and can keep the button beyond the life of
  // this screen's own lists.
  std::shared_ptr<platform::Button> building(const std::string& name) const;
  // This is the live vector. Adding or removing buildings invalidates iterators into it, so copy
  // it before a loop that could rebuild or dispose of the screen.
  const std::vector<std::shared_ptr<platform::Button>>& buildings() const { return buildings_; }
  const std::map<std::string, std::shared_ptr<EffectObject>>& animations() const { return animByKey_; }
  const std::shared_ptr<platform::Sprite>& mailBadge() const { return mailBadge_; }
  const std::shared_ptr<MyLabel>& mailBadgeLabel() const { return mailNum_; }
  const std::shared_ptr<LinkMenu>& popMenu() const { return popMenu_; }
  const std::shared_ptr<platform::Callout>& popCallout() const { return popCallout_; }

  const std::vector<TopBarEntryPtr>& topBarDataCache() const { return _topBarDataCache; }
  const std::shared_ptr<platform::List>& topList() const { return topList_; }
  const std::shared_ptr<platform::Sprite>& activityDropDown() const { return _mainhdlbSpconeent; }
  const std::shared_ptr<platform::Scale9Image>& activityBg() const { return hdlbBg_; }
  // colourful, seven-day, limited-number, time-limited
  const std::vector<std::shared_ptr<platform::Button>>& giftButtons() const { return giftBtns_; }
  const std::vector<std::shared_ptr<platform::Image>>& giftDots() const { return giftDots_; }
  const std::shared_ptr<MyLabel>& countdownLabel() const { return timeLabel_; }
  int allTime() const { return allTime_; }
  const std::shared_ptr<platform::Button>& logBtn() const { return logBtn_; }
  const std::shared_ptr<UpdataView>& logView() const { return logView_; }

  const std::shared_ptr<platform::Image>& staminaPicture() const { return staminaPic_; }
  int staminaFrame() const { return staminaFrame_; }
  const std::shared_ptr<platform::Image>& campIcon() const { return campIcon_; }
  const std::string& campIconName() const { return campIconName_; }
  const std::shared_ptr<MyLabel>& nameLabel() const { return nameLabel_; }
  const std::shared_ptr<MyLabel>& levelLabel() const { return levelLabel_; }
  const std::shared_ptr<MyLabel>& leadershipLabel() const { return leaderLabel_; }
  const std::string& leadershipText() const { return leaderText_; }
  const std::shared_ptr<MyLabel>& staminaLabel() const { return staminaLabel_; }
  const std::string& staminaTip() const { return staminaTip_; }
  const std::shared_ptr<MyLabel>& fightLabel() const { return fightLabel_; }
  const std::shared_ptr<platform::Image>& fightIcon() const { return fightIcon_; }
  const std::shared_ptr<platform::Button>& rechargeBtn() const { return payBtn_; }
  bool mainLTshowDetail() const { return showDetail_; }

  const std::shared_ptr<MainCardAvatarListItem>& captainAvatar() const { return head_; }
  const std::shared_ptr<platform::Scale9Image>& dropBorder() const { return border_; }
  const std::vector<std::shared_ptr<MainCardAvatarListItem>>& memberSlots() const { return slots_; }
  bool dropOpen() const { return dropOpen_; }
  bool dropAnimating() const { return dropAnimating_; }

  const std::shared_ptr<Gauge9>& expGauge() const { return expBar_; }
  const std::shared_ptr<platform::Image>& expPointer() const { return expPointer_; }
  const std::shared_ptr<MyLabel>& expLabel() const { return expLabel_; }
  const std::string& expTip() const { return expTip_; }

  const std::shared_ptr<platform::Button>& chatButton() const { return chatBtn_; }
  const std::shared_ptr<platform::Button>& chatExpandToggle() const { return chatExp_; }
  const std::shared_ptr<platform::Button>& plusButton() const { return plusBtn_; }
  const std::vector<std::shared_ptr<platform::Button>>& expandRow() const { return rowItems_; }
  const std::vector<std::shared_ptr<platform::Button>>& expandColumn() const { return colItems_; }
  bool expandOpen() const { return expandOpen_; }

 private:
  // Build steps
  void initTopBar();
  // The build steps take no arguments and return nothing, so they hand results on through the
  // members below. A step that reads a member therefore depends on whatever filled it earlier.
  void initBuildingBtn();
  void initTopLeftInfo();
  void initExpandMenu();
  void initBottom();
  void updatePlayerData();
  void setDetail(bool value);
  void updateHeadImg();

  // Top bar
  int getIndexByClassName(const std::string& name) const;
  void setRedIcon();
  void setColorfulRedIcon();
  void mainTopListCreateHandler(platform::Event&);
  void onHdlbTriggeredHandle();
  void setTime();
  void showLogView();
  void disposeTopBar();

  // Map
  void onScroll(platform::Event&);
  void scrollToEntry(const std::shared_ptr<platform::Button>& entryBtn);
  GuideTarget entryHook(const std::shared_ptr<platform::Button>& btn, bool scroll);
  void onBuilding(platform::Event& e);
  bool gate(int32_t level);
  // The menu is taken by value, so ownership can be shared and any LinkMenu subclass fits,
  // AreanLink for one. The button is only borrowed for the call.
  void openPopMenu(const std::shared_ptr<platform::Button>& btn, std::shared_ptr<LinkMenu> menu);
  void onCalloutClose(platform::Event&);
  void disposeStructure();

  // Team drop-down, expand menu, chat
  void stageTouchHandler(platform::Event& e);
  void cardItemTouchHandler(platform::Event& e);
  void onDropToggle(bool value, bool immed = false);
  void onOpenCardListHandler(bool value);
  void onOpenCardLayoutHandler();
  void listenStage(bool on);
  void btnMainFuncExpandHandler();
  void btnRotateCallback();
  void expendItem(const std::shared_ptr<platform::Button>& target, int targetIndex, bool row);
  void onOpenRankHandler();
  void syncChatToggles();
  void seleCamp();
  void disposeCardList();
  void disposeExpBar();

  // Bus listeners
  void onPlayerUpdate(platform::Event&);
  void onCaptainCard(platform::Event&);
  void onIconState(platform::Event&);
  void onColorfulState(platform::Event&);

  // The display pointers have no initialiser, so they are null, and the containers empty, until
  // something fills them. Code that may run earlier has to test them.
  std::shared_ptr<platform::ScrollContainer> scroller_;
  std::shared_ptr<MainMapContainer> map_;
  std::shared_ptr<platform::Sprite> _mainNavContainer;

  std::vector<std::shared_ptr<platform::Button>> buildings_;
  // Keyed by raw address, which keeps nothing alive. An entry has meaning only while its object
  // lives; a stale one could give the old name to a new object that happens to get the same
  // address.
  std::map<const platform::DisplayObject*, std::string> buildingOf_;
  std::map<std::string, std::shared_ptr<EffectObject>> animByKey_;
  std::set<std::string> usedNames_;
  // Holds the same element type as animByKey_, in order and not by key. An effect put in both
  // lives until both have let go of it.
  std::vector<std::shared_ptr<EffectObject>> animList_;
  std::shared_ptr<platform::Sprite> mailBadge_;
  std::shared_ptr<MyLabel> mailNum_;
  std::shared_ptr<LinkMenu> popMenu_;
  std::shared_ptr<platform::Callout> popCallout_;
  // Held by its base type, which is what TownHooks::createAnimationPlacer returns. That hook is
  // empty by default, and calling an empty std::function throws, so test it first.
  std::shared_ptr<platform::DisplayObject> placer_;

  std::vector<TopBarEntryPtr> _topBarDataCache;
  std::shared_ptr<platform::List> topList_;
  // Goes out as activityDropDown(), and hdlbBg_ as activityBg(), so search for the accessor names
  // too before changing either.
  std::shared_ptr<platform::Sprite> _mainhdlbSpconeent;
  std::shared_ptr<platform::Scale9Image> hdlbBg_;
  // Position carries the meaning: in the order noted at giftButtons(), index 0 is the colourful
  // gift and index 3 the time-limited one. Inserting in the middle would shift what callers read.
  std::vector<std::shared_ptr<platform::Button>> giftBtns_;
  std::vector<std::shared_ptr<platform::Image>> giftDots_;
  std::shared_ptr<MyLabel> timeLabel_;
  bool hdlbOpen_ = false;
  int allTime_ = 0;
  bool timing_ = false;
  std::shared_ptr<platform::Button> logBtn_;
  std::shared_ptr<UpdataView> logView_;

  // panelBg_ and staminaIcon_ have no accessor, so unlike the other three they are not handed out
  // by this class.
  std::shared_ptr<platform::Image> panelBg_, staminaPic_, campIcon_, fightIcon_, staminaIcon_;
  std::vector<platform::TexturePtr> staminaFrames_;
  // staminaFrame() answers 9 until something assigns another frame.
  int staminaFrame_ = 9;
  std::string campIconName_, leaderText_, staminaTip_, expTip_;
  std::shared_ptr<MyLabel> nameLabel_, levelLabel_, leaderLabel_, staminaLabel_, fightLabel_;
  std::shared_ptr<platform::Button> payBtn_;
  bool showDetail_ = false;

  std::shared_ptr<MainCardAvatarListItem> head_;
  std::shared_ptr<platform::Scale9Image> border_;
  std::vector<std::shared_ptr<MainCardAvatarListItem>> slots_;
  bool dropOpen_ = false, dropAnimating_ = false;
  bool stageListening_ = false;
  // Weak, so the screen does not keep the stage alive. Lock it and test the result before use,
  // because the stage may be gone by then.
  std::weak_ptr<platform::Stage> stage_;

  std::shared_ptr<platform::Scale9Image> expBg_;
  std::shared_ptr<Gauge9> expBar_;
  std::shared_ptr<platform::Image> expPointer_;
  std::shared_ptr<MyLabel> expLabel_;

  // chatCol_ goes out as chatShiftBtn1() and chatExp_ as chatExpandToggle().
  std::shared_ptr<platform::Button> chatBtn_, chatCol_, chatExp_;
  std::shared_ptr<platform::Button> plusBtn_;
  std::vector<std::shared_ptr<platform::Button>> rowItems_, colItems_;
  bool expandOpen_ = false;

  // These flags belong to one instance, so a new screen from the factory starts with them false
  // again, while the static isTestAnimation keeps its value.
  bool listening_ = false;
  bool captainHeard_ = false;
  bool built_ = false;
  // Lives on the heap under shared ownership, so a delayed callback holding a copy can still read
  // it after the screen is gone. Reading a plain member such as built_ at that point would touch
  // freed memory.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
