/*
 * Holds one card at a time and lets the player step, type or maximise a count before pressing the
 * refine button. Control enters through setData and the public handlers, while the private
 * handlers that take a platform::Event have the shape of listener callbacks. The public counters
 * and the private flags carry the panel's state between these calls.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/controls/Button.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "uikit/widgets/Gauge.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// A declaration is enough for the shared_ptr members and references below. Code that looks inside
// the card from data() has to include session/records/Card.h itself.
class Avatar;
class Card;

// The refining panel over the energy ring: one goddess's energy turned into spar (837) at a price in bottles and
// gold. The counts change only when the server's updates arrive.
class GetEnergyView : public platform::Sprite {
 public:
  static constexpr const char* BACKGROUND = "energyActionDi";
  // The same 498 by 581 as GoddLayout::WINDOW_W and WINDOW_H, so the two panels cover an equal
  // area.
  static constexpr double WIDTH = 498, HEIGHT = 581;
  static constexpr const char* NOT_ACTIVE = "该功能需要激活当前女神！";
  static constexpr const char* NO_BOTTLES = "提炼所需的瓶子数量不足";

  GetEnergyView();
  ~GetEnergyView() override;

  void setData(const std::shared_ptr<Card>& card);
  // Hands out the member by reference, so the result changes with the next change of card_ and
  // must not outlive the panel. Copy the pointer to keep the card alive.
  const std::shared_ptr<Card>& data() const { return card_; }

  // --- the stepper and the button -------------------------------------------------------------------------
  void plus();
  void minus();
  void max();
  void typeCount(const std::string& text);
  void downRefineBtn();
  void close();

  // Plain public numbers: assigning one redraws no label or field by itself.
  int32_t stoneMaxNum = 0;
  int32_t stoneNum = 0;
  int32_t nowNum = 0;

  // The const in these accessors protects the pointer, not the widget. A caller cannot swap the
  // label but can still change its text or position.
  const std::shared_ptr<MyLabel>& rateText() const { return rate_; }
  const std::shared_ptr<MyLabel>& timeText() const { return time_; }
  const std::shared_ptr<MyLabel>& energyText() const { return energyText_; }
  const std::shared_ptr<Gauge>& gauge() const { return gauge_; }
  const std::shared_ptr<MyLabel>& stoneText() const { return stone_; }
  const std::shared_ptr<MyLabel>& goldLine() const { return gold_; }
  const std::shared_ptr<MyLabel>& bottleLine() const { return bottle_; }
  const std::shared_ptr<MyLabel>& nameLabel() const { return name_; }
  const std::shared_ptr<platform::TextInput>& field() const { return field_; }
  const std::shared_ptr<platform::Button>& refineButton() const { return refine_; }
  const std::shared_ptr<platform::Button>& closeButton() const { return close_; }
  const std::shared_ptr<platform::Image>& bottleIcon() const { return bottleIcon_; }

  void dispose() override;

 private:
  void build();
  void listen(bool on);
  void refreshTotalStone();
  void refreshNowStone(platform::Event&);
  void onBag(platform::Event&);
  void refreshData();
  void writeCount();
  int32_t readMax() const;
  int32_t bottleItem() const;
  int32_t bottlesPerSpar() const;
  int32_t goldPerSpar() const;

  std::shared_ptr<Card> card_;
  std::shared_ptr<platform::Image> bg_;
  std::shared_ptr<Avatar> avatar_;
  std::shared_ptr<MyLabel> name_;
  std::shared_ptr<MyLabel> rate_;
  std::shared_ptr<Gauge> gauge_;
  std::shared_ptr<MyLabel> energyText_;
  std::shared_ptr<MyLabel> time_;
  std::shared_ptr<MyLabel> stone_;
  std::shared_ptr<platform::TextInput> field_;
  std::shared_ptr<MyLabel> gold_;
  std::shared_ptr<platform::Image> bottleIcon_;
  std::shared_ptr<MyLabel> bottle_;
  std::shared_ptr<platform::Button> refine_;
  std::shared_ptr<platform::Button> close_;
  bool requested_ = false;
  bool listening_ = false;
};

}  // namespace game
