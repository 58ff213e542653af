/*
 * Holds the state behind one strip that serves two views. _logGate tells which view was asked for
 * last, the row caches hold what each view lists, and _listItemCache holds the cells now on the
 * strip, which are borrowed from two pools. The tutorial hooks answer from that state, and those
 * that look for a cell give nothing while a fade is running or the other view is current.
 */
#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "campaign/map/BarrierBigItem.h"
#include "campaign/map/BarrierRewardsBox.h"
#include "campaign/map/BarrierSmallItem.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/controls/TabBar.h"
#include "shell/modulebase/BaseModuleView.h"
#include "shell/modulebase/GuideScreenHooks.h"

namespace game {

// The campaign map ("BARRIER_SCREEN"): three difficulty tabs over one strip that shows either the dungeons of
// the tab or the stages of one dungeon. It remembers the tab and the dungeon across visits and fights in the
// battle model, so that the end of a campaign fight comes back to the same stage list.
class BarrierScreen2 : public BaseModuleView, public IBarrierScreen2Hooks {
 public:
  static constexpr const char* GATE_BIG = "gate_big";
  static constexpr const char* GATE_SMALL = "gate_small";
  static constexpr const char* OPEN_FRAOM_BATTLE = "openFromBattle";
  // The viewport takes six cells of 153, exactly 918, so a seventh shows only when the strip is
  // scrolled between cells.
  static constexpr double CNT_X = 20, CNT_Y = 92, CNT_WIDTH = 918, CNT_HEIGHT = 518;
  static constexpr double ITEM_WIDTH = 153, ITEM_DETAIL_WIDTH = 165;
  // Head and tail enclose the name of the dungeon to clear; the third tab takes its head from the
  // language table instead.
  static constexpr const char* ELITE_TOAST_HEAD = "通关“";
  static constexpr const char* ELITE_TOAST_TAIL = "”副本后开启精英副本";
  static constexpr const char* HELL_TOAST_TAIL = "”副本后开启地狱副本";
  static constexpr const char* BOX_INACTIVE_TOAST = "奖励尚未激活,全部[完胜]通关可激活奖励";
  static constexpr const char* BOX_TAKEN_TOAST = "奖励已经领取过了";

  BarrierScreen2();
  ~BarrierScreen2() override;

  void configUI() override;
  void dispose() override;

  // --- tutorial hooks ------------------------------------------------------------------------------------
  int32_t getCurTabIndex() override;
  int32_t getCurMissionID() override;
  std::string logGate() override { return _logGate; }
  GuideTarget getTabBtn(int32_t index) override;
  GuideTarget getMissionItem(int32_t missionId) override;
  GuideTarget getSceneItem(int32_t index) override;
  GuideTarget getNewMissionItem() override;
  GuideTarget getNewSceneItem() override;

  // --- for the tests --------------------------------------------------------------------------------------
  const std::shared_ptr<platform::TabBar>& tabs() const { return tabs_; }
  const std::shared_ptr<platform::ScrollContainer>& strip() const { return strip_; }
  const std::shared_ptr<BarrierRewardsBox>& rewardsBox() const { return _rewardsBox; }
  const std::vector<std::shared_ptr<ListItemRenderer>>& placed() const { return _listItemCache; }
  size_t poolSize() const { return _bigListItemPool.size() + _smallListItemPool.size(); }
  bool animating() const { return _animating; }
  int32_t bigSelectIndex() const { return _bigSelectIndexLog; }
  int32_t smallSelectIndex() const { return _smallSelectIndexLog; }
  const std::vector<CsvRowPtr>& bigList() const { return _bigListDataCache; }
  const std::vector<CsvRowPtr>& smallList() const { return _smallListDataCache; }
  void selectTab(int index);
  void back() { onBack(); }

 private:
  void onTabChange(platform::Event&);
  void showTab(int index);
  void prepareBigList();
  void prepareSmallList(int32_t k);
  void showBigList();
  void showSmallList();
  // Defined in the .cpp, so it can be instantiated there only.
  template <class Cell>
  std::shared_ptr<Cell> freeCell(std::vector<std::shared_ptr<Cell>>& pool);
  void scrollTo(int32_t n);
  void fadeIn(const std::shared_ptr<ListItemRenderer>& cell, int j);
  void fadeOut(std::function<void()> then);
  void stopCellTweens();
  void clearPlaced();

  void onBack();
  void onBigSelect(platform::Event&);
  void onShowRewards(platform::Event&);
  void onSmallSelect(platform::Event&);
  void onSmallOpt(platform::Event&);
  void onBoxChange(platform::Event&);
  void listen(bool on);
  // True means "do not answer": a fade is running or another view is current. The gates are
  // compared by content, as _logGate is a string.
  bool animatingOrNot(const char* gate) const { return _animating || _logGate != gate; }

  // Holds OPEN_FRAOM_BATTLE until the first list is built, then is empty.
  std::string type;
  std::string _logGate = GATE_BIG;
  // The tab whose list is on show; -1 until one has been accepted, and the tab to go back to when
  // another is refused.
  int _tabIndexLog = -1;
  std::vector<CsvRowPtr> _barrierDataList, _bigListDataCache, _smallListDataCache;
  // Positions in the two caches, not ids; -1 means none, for instance after an event whose row is
  // not in the stage list.
  int32_t _bigSelectIndexLog = -1, _smallSelectIndexLog = -1;
  // Cells on the strip in left to right order. The pools own them too, so clearing this list frees
  // none of them.
  std::vector<std::shared_ptr<ListItemRenderer>> _listItemCache;
  std::vector<std::shared_ptr<BarrierBigItem>> _bigListItemPool;
  std::vector<std::shared_ptr<BarrierSmallItem>> _smallListItemPool;
  // Raised when a fade starts and lowered as its tweens complete.
  bool _animating = false;
  std::shared_ptr<platform::TabBar> tabs_;
  std::shared_ptr<platform::ScrollContainer> strip_;
  std::shared_ptr<BarrierRewardsBox> _rewardsBox;
  // Keeps listen() from adding or removing the same listeners twice.
  bool listening_ = false;
  // The add-friend offer after a fight, 300 ms after the screen opens; dropped with the screen.
  uint32_t friendOffer_ = 0;
};

}  // namespace game
