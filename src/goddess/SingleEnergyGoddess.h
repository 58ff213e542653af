#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "uikit/widgets/Gauge.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class Avatar;
class Card;
struct GodEnergy;

// One place of the energy ring: a goddess's name, portrait and energy gauge; a goddess not activated is grey
// with the "No_Activate" mark and opens nothing.
class SingleEnergyGoddess : public platform::Sprite {
 public:
  // Receives the goddess touched.
  using Callback = std::function<void(const std::shared_ptr<Card>& card)>;
  static constexpr double WIDTH = 160, HEIGHT = 190;

  // The gauge of an energy record against a cap: the ratio of the bar and its text ("energy/cap", at the cap
  // and beyond "cap/cap"), numbers in the short form. Without a record or a cap: 0.
  struct Reading {
    double ratio = 0;
    std::string text;
  };
  static Reading readingOf(const GodEnergy* energy, int32_t cap);

  explicit SingleEnergyGoddess(Callback callback);
  ~SingleEnergyGoddess() override;

  void setData(const std::shared_ptr<Card>& card);
  const std::shared_ptr<Card>& data() const { return card_; }

  const std::shared_ptr<MyLabel>& nameLabel() const { return name_; }
  const std::shared_ptr<MyLabel>& energyText() const { return energyText_; }
  const std::shared_ptr<Gauge>& gauge() const { return gauge_; }
  const std::shared_ptr<platform::Image>& noActivateMark() const { return mark_; }
  bool grey() const { return grey_; }

  void dispose() override;

 private:
  void onTouch(platform::Event& e);

  Callback callback_;
  std::shared_ptr<Card> card_;
  std::shared_ptr<MyLabel> name_;
  std::shared_ptr<Avatar> avatar_;
  std::shared_ptr<Gauge> gauge_;
  std::shared_ptr<MyLabel> energyText_;
  std::shared_ptr<platform::Image> mark_;
  bool grey_ = false;
};

}  // namespace game
