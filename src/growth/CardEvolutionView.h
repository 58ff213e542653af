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
class NumberSp;

// Tab 1: the selected card and the card it evolves into, the level, gold and material requirements, the
// success rate raised by lucky stones of the card's band, the checks in order and the evolution request 205.
class CardEvolutionView : public platform::Sprite {
 public:
  using CardPtr = std::shared_ptr<Card>;
  static constexpr int MATERIAL_CELLS = 5;
  static constexpr uint32_t RATE_COLOR = 0x23B53B;
  static constexpr const char* RED = "#ff0000";
  static constexpr const char* YELLOW = "#f9c444";

  CardEvolutionView();
  ~CardEvolutionView() override;

  void playEvolveEff(bool succ);
  CardPtr getCurAdvanceCard() const;
  const std::shared_ptr<platform::Button>& getDoneBtn() const { return doneBtn_; }
  platform::DisplayObjectPtr getSelCardBtn() const;

  // The lucky stone of a quality code, 0 for none.
  static int32_t stoneOf(int32_t quality);
  // Qualities with no rate and no stone area.
  static bool simpleLayout(int32_t quality);

  // --- actions, as the controls run them ---------------------------------------------------------------------
  void onEvolve();
  // Ticks or unticks the stone box as the player would.
  void setStoneBox(bool on);

  // --- parts, for callers that look at the tab ---------------------------------------------------------------
  const std::shared_ptr<CardUpEvolutionHandlerView>& left() const { return left_; }
  const std::shared_ptr<CardUpEvolutionHandlerView>& right() const { return right_; }
  const std::shared_ptr<MyLabel>& message() const { return message_; }
  const std::shared_ptr<MyLabel>& levelLine() const { return levelLine_; }
  const std::shared_ptr<MyLabel>& goldLine() const { return goldLine_; }
  const std::shared_ptr<MyLabel>& rateLine() const { return rateLine_; }
  const std::shared_ptr<platform::Check>& stoneBox() const { return stoneBox_; }
  const std::shared_ptr<GoodsItem>& stoneCell() const { return stoneCell_; }
  const std::shared_ptr<NumberSp>& stepper() const { return stepper_; }
  const std::array<std::shared_ptr<GoodsItem>, MATERIAL_CELLS>& cells() const { return cells_; }
  const CsvRowPtr& preview() const { return preview_; }
  int32_t stonesToSend() const { return stones_; }
  int32_t stoneBound() const { return bound_; }
  double shownRate() const { return shownRate_; }
  const std::string& rateText() const { return rateText_; }
  const std::shared_ptr<EffectObject>& failEffect() const { return failEff_; }
  const std::shared_ptr<EffectObject>& successEffect() const { return bgEff_; }

  void dispose() override;

 private:
  void buildRequirements();
  void drawLines();
  void drawMaterials();
  void showRate(const std::string& text);
  void onBox(platform::Event&);
  void onStepper(int32_t value);
  void onItems(platform::Event&);
  void onPlayer(platform::Event&);
  void sendEvolve();
  void listen(bool on);

  CardPtr card_;
  CsvRowPtr preview_;
  int32_t needGold_ = 0;
  int32_t bound_ = 0;
  int32_t stones_ = 0;
  double shownRate_ = 0;
  std::string rateText_;
  bool stoneLayout_ = false;
  bool settingBox_ = false;
  bool listening_ = false;
  std::shared_ptr<CardUpEvolutionHandlerView> left_, right_;
  std::shared_ptr<MyLabel> message_, levelLine_, goldLine_, rateLine_, stoneName_;
  std::array<std::shared_ptr<GoodsItem>, MATERIAL_CELLS> cells_{};
  std::shared_ptr<platform::Check> stoneBox_;
  std::shared_ptr<GoodsItem> stoneCell_;
  std::shared_ptr<NumberSp> stepper_;
  std::shared_ptr<platform::Button> doneBtn_;
  std::shared_ptr<EffectObject> bgEff_, exEff_, failEff_;
};

}  // namespace game
