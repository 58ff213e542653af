#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <utility>

#include "platform/controls/Button.h"
#include "platform/controls/List.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"
#include "shell/modulebase/BaseModuleView.h"

namespace game {

class GoldenEggPrizeView;
class GoldenEggRewardView;
class MyLabel;

// "GOLDENEGG_SCREEN": the golden egg left, the hammers and the lucky list in the middle, the colour egg right.
class GoldenEggView : public BaseModuleView {
 public:
  static constexpr const char* HIT_LABELS[] = {"砸蛋1次", "砸蛋5次", "砸蛋10次"};
  static constexpr const char* SHORT_TEXT = "当前碎蛋者个数不足，是否前往购买？";
  static constexpr const char* PURPLE_LEVEL_TEXT = "开心扭蛋需要等级达到$Level级才可以使用";
  static constexpr int32_t COSTS[] = {1, 5, 10};
  // The quick-buy kind of the hammer packs.
  static constexpr int32_t GOLDEGG_ITEM = 1;
  static constexpr double SLIDE = 350, SLIDE_SECONDS = 0.5;

  // One egg column: the clip window with its two sliding panels.
  struct Column {
    std::shared_ptr<platform::Sprite> window, eggPanel, btnPanel;
    std::shared_ptr<platform::Button> egg, find, back;
    std::array<std::shared_ptr<platform::Button>, 3> hits;
    std::shared_ptr<platform::Tween> eggTween, btnTween, pulse;
  };

  GoldenEggView();
  ~GoldenEggView() override;

  static bool enoughHammers(int32_t type);
  // The shortage dialog: "是" opens quick-buy, "否" closes.
  static void askToBuy();
  static void openQuickBuy();

  void updateLuckList();
  void updatePrize();
  // A smash button: the stock test, then a result panel that smashes.
  void hit(int32_t kind, int32_t type);
  void showButtons(int32_t kind);
  void showEgg(int32_t kind);
  void openShowcase(int32_t kind);
  void back();
  void forgetPrizeView(const GoldenEggPrizeView* view);

  bool ifGoldBtnsShown() const;
  std::pair<platform::Button*, GoldenEggView*> getFindGoldBtn();
  std::pair<platform::Button*, GoldenEggView*> getClick1GoldBtn();

  const Column& column(int32_t kind) const { return columns_[kind == 0 ? 0 : 1]; }
  const std::shared_ptr<GoldenEggPrizeView>& prizeView() const { return prizeView_; }
  const std::shared_ptr<GoldenEggRewardView>& showcase() const { return showcase_; }
  const std::shared_ptr<MyLabel>& hammerText() const { return hammers_; }
  const std::shared_ptr<platform::List>& luckList() const { return luck_; }
  const std::shared_ptr<platform::Button>& addBtn() const { return add_; }
  int32_t kind() const { return kind_; }
  int32_t type() const { return type_; }

  void dispose() override;

 protected:
  void configUI() override;

 private:
  void buildColumn(int32_t kind, double x);
  void onItems(platform::Event&);
  void stopTweens(Column& c);
  static void stopTween(std::shared_ptr<platform::Tween>& t);

  bool built_ = false, listening_ = false;
  int32_t kind_ = 0, type_ = 0;
  std::array<Column, 2> columns_;
  std::shared_ptr<GoldenEggPrizeView> prizeView_;
  std::shared_ptr<GoldenEggRewardView> showcase_;
  std::shared_ptr<MyLabel> hammers_;
  std::shared_ptr<platform::List> luck_;
  std::shared_ptr<platform::Button> add_;
};

}  // namespace game
