#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/controls/Button.h"
#include "platform/display/Sprite.h"
#include "uikit/icons/EffectObject.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class Card;
class CardUpEvolutionHandlerView;

// Tab 2: a hero card of blue quality or better becomes another hero card the server picks. The price comes from
// the config table by quality, in diamonds or, while the server asks gold, in ten-thousands of gold.
class CardChangeView : public platform::Sprite {
 public:
  using CardPtr = std::shared_ptr<Card>;
  static constexpr uint32_t PRICE_COLOR = 0x72D002;
  static constexpr std::array<const char*, 12> PRICE_KEYS = {
      "Blue_BlushMoney",       "BlueKin_BlushMoney",    "BlueKin1_BlushMoney",  "BlueKin2_BlushMoney",
      "BlueKin3_BlushMoney",   "Purple_BlushMoney",     "PurpleKin_BlushMoney", "PurpleKin1_BlushMoney",
      "PurpleKin2_BlushMoney", "PurpleKin3_BlushMoney", "Orange_BlushMoney",    "OrangeKin_BlushMoney"};

  explicit CardChangeView(const CardPtr& selected = nullptr);
  ~CardChangeView() override;

  static bool eligible(const Card& card);
  // The price of a quality code, 0 outside 5 to 16.
  static int32_t priceOf(int32_t quality);

  void setCardData();
  void playChangeEff(bool succ);
  void updateState();
  void onChange();

  const CardPtr& current() const { return card_; }
  int32_t price() const { return price_; }
  const std::shared_ptr<CardUpEvolutionHandlerView>& panel() const { return panel_; }
  const std::shared_ptr<MyLabel>& message() const { return message_; }
  const std::shared_ptr<MyLabel>& priceLine() const { return priceLine_; }
  const std::shared_ptr<platform::Button>& changeBtn() const { return changeBtn_; }
  const std::shared_ptr<platform::Button>& helpIcon() const { return help_; }
  const std::shared_ptr<EffectObject>& effect() const { return eff_; }

  void dispose() override;

 private:
  void refresh();
  void sendChange();
  void onStage(platform::Event&);

  CardPtr card_;
  int32_t price_ = 0;
  std::shared_ptr<CardUpEvolutionHandlerView> panel_;
  std::shared_ptr<MyLabel> message_, priceLine_, rules_;
  std::shared_ptr<platform::Button> changeBtn_, help_;
  std::shared_ptr<EffectObject> eff_;
};

}  // namespace game
