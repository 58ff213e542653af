#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "campwar/campwar/PlayerInfo.h"
#include "platform/controls/List.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "shell/modulebase/BaseModuleView.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class Avatar;
class Gauge;
class SingleEmptyBox;

// The pop-up of another player over the current screen: level, power, ranking and military rank, the cards in
// a list and the selected card's portrait, worn equipment by slot and equipment bonuses.
class LookPlayerView : public BaseModuleView {
 public:
  static constexpr double PANEL_X = 120, PANEL_Y = 60, PANEL_W = 720, PANEL_H = 540;
  static constexpr double PORTRAIT_W = 117, PORTRAIT_H = 150;
  static constexpr const char* PANEL = "panel_bg5";
  static constexpr const char* TITLE_PLATE = "chat.namebg";
  static constexpr const char* FIRST_RANK_ICON = "rankHonour_a1";
  // Slot types down the left, then down the right.
  static constexpr std::array<int32_t, 6> SLOT_TYPES = {1, 2, 0, 3, 4, 5};

  LookPlayerView();
  ~LookPlayerView() override;

  void configUI() override;
  void dispose() override;
  void updateData(const PlayerInfoPtr& player);

  // Called once when the pop-up leaves the display tree.
  std::function<void()> onLeave;

  const PlayerInfoPtr& player() const { return player_; }
  const std::shared_ptr<platform::Quad>& dimmer() const { return dimmer_; }
  const std::shared_ptr<MyLabel>& titleLabel() const { return title_; }
  const std::shared_ptr<MyLabel>& levelLabel() const { return level_; }
  const std::shared_ptr<MyLabel>& fightLabel() const { return fight_; }
  const std::shared_ptr<MyLabel>& orderLabel() const { return order_; }
  const std::shared_ptr<MyLabel>& cardNameLabel() const { return cardName_; }
  const std::shared_ptr<MyLabel>& rankNameLabel() const { return rankName_; }
  const std::shared_ptr<platform::Image>& rankIcon() const { return rankIcon_; }
  const std::string& rankIconName() const { return rankIconName_; }
  const std::shared_ptr<platform::List>& cardList() const { return cards_; }
  const std::shared_ptr<Avatar>& portrait() const { return portrait_; }
  const std::shared_ptr<Card>& selectedCard() const { return selected_; }
  const std::array<std::shared_ptr<SingleEmptyBox>, 6>& slots() const { return slots_; }
  // Bonus figures in the order of EquipmentModel::cardInfoData.
  const std::array<std::shared_ptr<MyLabel>, 10>& bonuses() const { return bonus_; }

 private:
  void selectCard(const std::shared_ptr<Card>& card);
  void onListChange(platform::Event&);
  void onRemoved(platform::Event& e);
  void leave();

  PlayerInfoPtr player_;
  std::shared_ptr<Card> selected_;
  std::shared_ptr<platform::Quad> dimmer_;
  std::shared_ptr<platform::Image> titlePlate_, rankIcon_, pageHint_;
  std::shared_ptr<MyLabel> title_, level_, fight_, order_, cardName_, rankName_;
  std::shared_ptr<platform::List> cards_;
  std::shared_ptr<Avatar> portrait_;
  std::shared_ptr<Gauge> rankBar_;
  std::array<std::shared_ptr<SingleEmptyBox>, 6> slots_;
  std::array<std::shared_ptr<MyLabel>, 10> bonus_;
  std::string rankIconName_;
  bool left_ = false;
};

}  // namespace game
