#pragma once
#include <memory>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "shell/modulebase/BaseModuleView.h"
#include "tables/csv/CsvRow.h"

namespace game {

class Avatar;
class Card;
class EffectObject;

// One offered card: its picture (a held touch opens its tip) and its buy button, named by the index.
class GiveCardItem : public platform::Sprite {
 public:
  static constexpr const char* CLICK_CARD = "clickCardEvent";
  static constexpr const char* CLICK_BTN = "clickBtnEvent";
  explicit GiveCardItem(int index);
  int index() const { return index_; }
  std::shared_ptr<platform::Button> btn;
  std::shared_ptr<Avatar> cardPic;
  std::shared_ptr<Card> cardInfo;
  // The buy press: the confirm dialog when the diamonds suffice, else the recharge offer.
  void onBuy();

 private:
  int index_;
};

// The selected card's name, leadership, level, attack and purchase condition.
class GiveCardInfoView : public platform::Sprite {
 public:
  GiveCardInfoView();
  void setData(const std::shared_ptr<Card>& card, int index);
  const std::vector<std::shared_ptr<platform::TextField>>& values() const { return values_; }
  const std::shared_ptr<platform::TextField>& condition() const { return condition_; }

 private:
  std::vector<std::shared_ptr<platform::TextField>> values_;
  std::shared_ptr<platform::TextField> condition_;
};

// The present-card offer: four cards, the selection clip, the detail panel.
class GiveCardView : public BaseModuleView {
 public:
  void configUI() override;
  void dispose() override;
  // Detail panel, clip and buttons from the player's flags; only while on the display tree.
  void refresh();
  void select(int index);
  int selected() const { return selected_; }
  const std::vector<std::shared_ptr<GiveCardItem>>& items() const { return items_; }
  const std::shared_ptr<GiveCardInfoView>& info() const { return info_; }
  const std::shared_ptr<EffectObject>& effect() const { return effect_; }

 private:
  void onPlayer(platform::Event&);
  std::vector<std::shared_ptr<GiveCardItem>> items_;
  std::shared_ptr<GiveCardInfoView> info_;
  std::shared_ptr<EffectObject> effect_;
  int selected_ = 0;
  bool built_ = false;
};

}  // namespace game
