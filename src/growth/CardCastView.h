#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"
#include "tables/csv/CsvRow.h"
#include "uikit/icons/EffectObject.h"
#include "uikit/icons/GoodsItem.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class Card;
class CardUpEvolutionHandlerView;

// Tab 3: a card is cast into its T series with gold and items, or into its S series with gold, honour and a
// military rank. The tab previews the cast card, lets the player pick the direction and checks before 205.
class CardCastView : public platform::Sprite {
 public:
  using CardPtr = std::shared_ptr<Card>;
  static constexpr int32_t T = 1, S = 2;
  static constexpr const char* GREEN = "#23b53b";
  static constexpr const char* RED = "#d12525";
  static constexpr uint32_t GREEN_RGB = 0x23B53B, RED_RGB = 0xD12525;
  // The extra gold by quality code 5 to 16.
  static constexpr std::array<const char*, 12> EXTRA_GOLD_KEYS = {
      "TS_Money_B0", "TS_Money_B1", "TS_Money_B2", "TS_Money_B3", "TS_Money_B4", "TS_Money",
      "TS_Money_0",  "TS_Money_1",  "TS_Money_2",  "TS_Money_3",  "TS_Money_4",  "TS_Money_5"};

  CardCastView();
  ~CardCastView() override;

  // The coef extra of a quality code, 0 outside 5 to 16 or without its row.
  static int32_t extraGold(int32_t quality);

  void setCardData(const CardPtr& card, int32_t type);
  void setBtnStat();
  void playEvolveEff(bool succ);

  // --- actions, as the controls run them ---------------------------------------------------------------------
  void onCast();
  void chooseDirection(int32_t type);

  // --- parts, for callers that look at the tab ---------------------------------------------------------------
  const CardPtr& card() const { return card_; }
  int32_t direction() const { return type_; }
  const CsvRowPtr& preview() const { return preview_; }
  int32_t needGold() const { return needGold_; }
  int32_t needRank() const { return needRank_; }
  int32_t honourUnits() const { return honourUnits_; }
  const std::shared_ptr<CardUpEvolutionHandlerView>& left() const { return left_; }
  const std::shared_ptr<CardUpEvolutionHandlerView>& right() const { return right_; }
  const std::shared_ptr<MyLabel>& message() const { return message_; }
  const std::shared_ptr<MyLabel>& goldValue() const { return goldValue_; }
  const std::shared_ptr<MyLabel>& rankLabel() const { return rankLabel_; }
  const std::shared_ptr<MyLabel>& rankValue() const { return rankValue_; }
  const std::shared_ptr<MyLabel>& hint() const { return hint_; }
  const std::shared_ptr<GoodsItem>& cell() const { return cell_; }
  const std::shared_ptr<platform::Button>& castBtn() const { return castBtn_; }
  const std::shared_ptr<platform::Button>& tBtn() const { return tBtn_; }
  const std::shared_ptr<platform::Button>& sBtn() const { return sBtn_; }
  const std::shared_ptr<platform::Image>& selectFrame() const { return select_; }
  const std::shared_ptr<platform::Button>& helpIcon() const { return help_; }
  const std::shared_ptr<EffectObject>& successEffect() const { return bgEff_; }
  const std::shared_ptr<EffectObject>& failEffect() const { return failEff_; }

  void dispose() override;

 private:
  void buildControls();
  void drawGold();
  void drawMaterial();
  void listen(bool on);
  void onItems(platform::Event&);
  void onPlayer(platform::Event&);
  int32_t targetOf(int32_t type) const;

  CardPtr card_;
  int32_t type_ = 0;
  CsvRowPtr preview_;
  int32_t needGold_ = 0;
  int32_t needRank_ = 0;
  int32_t honourUnits_ = 0;
  bool listening_ = false;
  std::shared_ptr<CardUpEvolutionHandlerView> left_, right_;
  std::shared_ptr<MyLabel> message_, goldLabel_, goldValue_, rankLabel_, rankValue_, hint_, rules_;
  std::shared_ptr<GoodsItem> cell_;
  std::shared_ptr<platform::Button> castBtn_, tBtn_, sBtn_, help_;
  std::shared_ptr<platform::Image> select_;
  std::shared_ptr<platform::Tween> hintFade_;
  std::shared_ptr<EffectObject> bgEff_, exEff_, failEff_;
};

}  // namespace game
