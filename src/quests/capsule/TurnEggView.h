/*
 * Declares a screen whose widgets are created in configUI, so the pointers returned by its getters
 * are null before that. The public operations do what the tabs and buttons do and can be called
 * directly; they take zero-based tab and option numbers, while machine() counts from 1. Listeners,
 * the wait timer and the highlight are registered outside the view, so dispose has to release
 * them.
 */
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/controls/List.h"
#include "platform/controls/TabBar.h"
#include "platform/display/MovieClip.h"
#include "shell/modulebase/BaseModuleView.h"

namespace game {

class GoodsItem;
class MyLabel;
class TurnEggMachineView;

// "TURNEGG_SCREEN": machine tabs, three draw options, the pool or grand prize, the machine and three lists.
// The draw buttons lock from a confirmed request until its result is shown, and unlock after DRAW_WAIT_MS
// when no answer comes.
class TurnEggView : public BaseModuleView {
 public:
  static constexpr const char* SHORT_TEXT = "您的碎蛋者数量不足！";
  // Shown while the pool is visible: the text names the grand prize view that a press opens.
  // GRAND_LABEL works the same way in reverse.
  static constexpr const char* POOL_LABEL = "终级大奖";
  static constexpr const char* GRAND_LABEL = "本机奖池";
  static constexpr int64_t DRAW_WAIT_MS = 10000;

  TurnEggView();
  ~TurnEggView() override;

  // Static, so a price or its confirmation text can be had without a view.
  static int32_t price(int32_t option);
  static std::string confirmText(int32_t option);

  void tabChangeHandler(int32_t index);
  void turnEggHandel(int32_t option);
  void toggle();
  void showListTab(int32_t tab);

  int32_t machine() const { return machine_; }
  bool poolShown() const { return poolShown_; }
  // True while the toggle's highlight clip exists; toggle and dispose both drop it.
  bool highlighted() const { return highlight_ != nullptr; }
  const std::shared_ptr<platform::TabBar>& tabs() const { return tabs_; }
  const std::array<std::shared_ptr<platform::Button>, 3>& drawBtns() const { return draws_; }
  const std::shared_ptr<platform::Button>& toggleBtn() const { return toggle_; }
  const std::shared_ptr<platform::List>& selfList() const { return self_; }
  const std::shared_ptr<platform::List>& luckList() const { return luck_; }
  const std::shared_ptr<platform::List>& prizeList() const { return prizes_; }
  const std::shared_ptr<platform::List>& pool() const { return pool_; }
  const std::shared_ptr<GoodsItem>& grand() const { return grand_; }
  const std::shared_ptr<MyLabel>& countText() const { return count_; }
  const std::shared_ptr<MyLabel>& hammerText() const { return hammers_; }
  const std::shared_ptr<TurnEggMachineView>& machineView() const { return machineView_; }

  void dispose() override;

 protected:
  void configUI() override;

 private:
  void onTab(platform::Event&);
  void onSelf(platform::Event&);
  void onLists(platform::Event&);
  void onCount(platform::Event&);
  void onBigPrize(platform::Event&);
  void onIsEnd(platform::Event&);
  void onItems(platform::Event&);
  void setDrawsEnabled(bool on);
  void showMachine(int32_t machine);
  void showGrand();
  void listen(bool on);

  // poolShown_ starts false so that the toggle call in configUI turns the pool on. reverting_ is
  // true just while a refused tab change is being undone.
  bool built_ = false, listening_ = false, poolShown_ = false, reverting_ = false;
  // Number of the machine shown, counted from 1; tab indexes and getPrizeInfo use machine_ - 1.
  int32_t machine_ = 1;
  // Handle of the pending unlock timeout, with 0 meaning that none is running. Whoever clears the
  // timer must also reset this.
  uint32_t waitTimer_ = 0;
  std::shared_ptr<platform::TabBar> tabs_, listTabs_;
  std::array<std::shared_ptr<platform::Button>, 3> draws_;
  std::shared_ptr<platform::Button> toggle_;
  std::shared_ptr<platform::List> self_, luck_, prizes_, pool_;
  std::shared_ptr<platform::Sprite> grandView_;
  std::shared_ptr<GoodsItem> grand_;
  std::shared_ptr<MyLabel> count_, hammers_;
  // Also registered with the main juggler, so it has to be removed there before this pointer is
  // dropped.
  platform::MovieClipPtr highlight_;
  std::shared_ptr<TurnEggMachineView> machineView_;
};

}  // namespace game
