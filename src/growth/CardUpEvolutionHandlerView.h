#pragma once
#include <memory>
#include <string>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"
#include "tables/csv/CsvRow.h"
#include "uikit/icons/Avatar.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class Card;

// The card panel of the strengthening tabs: a big picture in a frame with the name and, for evolution and
// cast, attack and HP. "left" shows the current card and picks another through the card list in its mode;
// "right" shows the card it becomes, with the HP and attack it gains.
class CardUpEvolutionHandlerView : public platform::Sprite {
 public:
  static constexpr double WIDTH = 220, HEIGHT = 290;
  static constexpr uint32_t GAIN_COLOR = 0x23B53B;

  CardUpEvolutionHandlerView(const std::string& role, const std::string& mode);
  ~CardUpEvolutionHandlerView() override;

  std::string type1;  // the role
  std::string type2;  // the mode, also the card list's pick mode
  std::shared_ptr<Avatar> cardAvatar;

  // A card, or a preview record of CardStrengthCtrl.getNextCard; nothing for neither.
  void setCardData(const std::shared_ptr<Card>& card);
  void setCardData(const CsvRowPtr& preview);
  platform::DisplayObjectPtr getSelCardBtn() const { return frame_; }

  bool hasStats() const { return hpValue_ != nullptr; }
  const std::shared_ptr<MyLabel>& nameLabel() const { return name_; }
  const std::shared_ptr<MyLabel>& hpValue() const { return hpValue_; }
  const std::shared_ptr<MyLabel>& attackValue() const { return attackValue_; }
  const std::shared_ptr<MyLabel>& hpGain() const { return hpGain_; }
  const std::shared_ptr<MyLabel>& attackGain() const { return attackGain_; }
  const std::shared_ptr<platform::Image>& attackIcon() const { return attackIcon_; }
  const std::shared_ptr<platform::Tween>& fade() const { return fade_; }

  void dispose() override;

 private:
  void onTouch(platform::Event& e);
  void showStats(double hp, double attack, int32_t activeSkill);

  std::shared_ptr<platform::Sprite> frame_;
  std::shared_ptr<platform::Image> frameTop_, attackIcon_, hpIcon_, attackArrow_, hpArrow_;
  std::shared_ptr<MyLabel> name_, hpValue_, attackValue_, hpGain_, attackGain_;
  std::shared_ptr<platform::Tween> fade_;
};

// "card.AttackIcon" for a physical active skill (attribute 0 or no skill row), "card.MagicIcon" otherwise.
std::string attackIconOf(int32_t activeSkill);

}  // namespace game
