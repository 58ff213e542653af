/*
 * Declares the breakthrough tab and its bonus row. The view caches the card, the rush row for its
 * level and the stone flags, recomputes them when the card or the item list changes, and lets its
 * handlers decide from these cached values. Parts made along with the cost box stay null when the
 * card has no step to offer, so callers of the accessors must allow for that.
 */
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "tables/csv/CsvRow.h"
#include "uikit/icons/EffectObject.h"
#include "uikit/icons/GoodsItem.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class Card;
class CardUpEvolutionHandlerView;

// One bonus row of the breakthrough tab: the value at the card's rush level beside the value at the next.
class CardBreakThroughItem : public platform::Sprite {
 public:
  static constexpr uint32_t NEXT_COLOR = 0x72D002;
  CardBreakThroughItem();
  // The text is put in front of both numbers as it is, so a caller that wants a "+" appends it:
  // "X+" with 10 and 15 shows "X+10" and "X+15".
  void setData(const std::string& str, int32_t att, int32_t nextAtt);
  const std::shared_ptr<MyLabel>& currentLabel() const { return current_; }
  const std::shared_ptr<MyLabel>& nextLabel() const { return next_; }
  void dispose() override;

 private:
  std::shared_ptr<MyLabel> current_, next_;
};

// Tab 4: an orange two-star card raises its rush level with breakthrough stones, optionally protected by
// protect stones, as the step's row of the rush table asks.
class CardBreakThroughView : public platform::Sprite {
 public:
  using CardPtr = std::shared_ptr<Card>;
  // A card of another quality gets a red message in place of the cost controls.
  static constexpr int32_t QUALITY = 16;
  static constexpr int32_t RUSH_STONE = 10, PROTOCAL_STONE = 11;  // quick-buy kinds
  static constexpr uint32_t RED = 0xFF0000, WHITE = 0xFFFFFF;
  // Paired by index with ROW_COLUMNS and rows_: index 4 shows text 1670 with the Csv_Present
  // value. A change of order or length has to be made in all of them.
  static constexpr std::array<int, 5> ROW_TEXTS = {1671, 1672, 1673, 1674, 1670};
  static constexpr std::array<const char*, 5> ROW_COLUMNS = {"Csv_PhysicalAttack", "Csv_SpellAttack",
                                                             "Csv_PhysicalDefense", "Csv_SpellDefense", "Csv_Present"};

  CardBreakThroughView();
  ~CardBreakThroughView() override;

  void setCardData(const CardPtr& card);
  // Redraws from the stored card, so the card record has to carry its new rush level before this
  // is called.
  void rushSuccess(bool succ);
  void playEff(bool succ);

  // --- actions, as the controls run them ---------------------------------------------------------------------
  void confirmEvolution();
  // Ticks or unticks the protect box as the player would.
  void setProtectBox(bool on);
  void buyItem();
  void buyItem1();

  // --- parts, for callers that look at the tab ---------------------------------------------------------------
  const CardPtr& card() const { return card_; }
  // The 0 or 1 that confirmEvolution() sends along; it follows the protect box and is not a count
  // of stones.
  int32_t isPertectStone() const { return protect_; }
  // Also false when the present level has no rush row.
  bool stonesEnough() const { return stonesEnough_; }
  bool protectEnough() const { return protectEnough_; }
  const std::shared_ptr<MyLabel>& message() const { return message_; }
  const std::array<std::shared_ptr<CardBreakThroughItem>, 5>& rows() const { return rows_; }
  const std::shared_ptr<platform::Image>& arrow() const { return arrow_; }
  const std::shared_ptr<MyLabel>& stoneCount() const { return stoneCount_; }
  const std::shared_ptr<MyLabel>& goldValue() const { return goldValue_; }
  const std::shared_ptr<MyLabel>& protectCount() const { return protectCount_; }
  const std::shared_ptr<platform::Sprite>& protectGroup() const { return protectGroup_; }
  const std::shared_ptr<platform::Check>& protectBox() const { return box_; }
  const std::shared_ptr<GoodsItem>& protectIcon() const { return protectIcon_; }
  const std::shared_ptr<platform::Button>& confirmBtn() const { return confirm_; }
  const std::shared_ptr<platform::Button>& addStoneBtn() const { return addStone_; }
  const std::shared_ptr<platform::Button>& addProtectBtn() const { return addProtect_; }
  const std::shared_ptr<platform::DisplayObject>& costBox() const { return costBox_; }
  const std::shared_ptr<CardUpEvolutionHandlerView>& panel() const { return panel_; }
  const std::shared_ptr<EffectObject>& successEffect() const { return bgEff_; }
  const std::shared_ptr<EffectObject>& failEffect() const { return failEff_; }

  void dispose() override;

 private:
  void buildCosts();
  void refresh();
  void readStones();
  void readProtect();
  void greyProtect(bool grey);
  void untick();
  void updateItemList(platform::Event&);
  void clickisLuckyBox(platform::Event&);
  void finishConfirm();
  void quickBuy(int kind);

  CardPtr card_;
  // Row for the card's present rush level, or null when there is none; looked up again by
  // readStones() on each refresh.
  CsvRowPtr row_;
  int32_t stones_ = 0;
  bool stonesEnough_ = false, protectEnough_ = false;
  int32_t protect_ = 0;
  // True just while code itself changes the tick, so the box's handler can tell that from a tap.
  bool settingBox_ = false;
  bool listening_ = false;
  std::shared_ptr<CardUpEvolutionHandlerView> panel_;
  std::shared_ptr<platform::Image> arrow_;
  std::shared_ptr<MyLabel> message_, stoneCount_, goldValue_, info_, protectCount_;
  // Filled in the constructor before its first early return, so refresh() uses the rows without a
  // null test.
  std::array<std::shared_ptr<CardBreakThroughItem>, 5> rows_{};
  std::shared_ptr<platform::DisplayObject> costBox_;
  std::shared_ptr<platform::Sprite> protectGroup_;
  // Being non-null also serves as the sign that the cost controls were built.
  std::shared_ptr<platform::Check> box_;
  std::shared_ptr<GoodsItem> stoneIcon_, protectIcon_;
  std::shared_ptr<platform::Button> addStone_, addProtect_, confirm_;
  std::shared_ptr<EffectObject> bgEff_, exEff_, failEff_;
};

}  // namespace game
