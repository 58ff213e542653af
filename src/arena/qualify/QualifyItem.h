#pragma once
#include <memory>

#include "arena/qualify/QualifyData.h"
#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "uikit/icons/Avatar.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// One opponent cell of the qualifying row: the lead card, the name, level and place, and in division 6 the
// challenge button. Without an entry it is the question-mark cell.
class QualifyItem : public platform::Sprite {
 public:
  static constexpr double WIDTH = 150, HEIGHT = 196;
  static constexpr const char* UNKNOWN_NAME = "???";
  static constexpr const char* UNKNOWN = "?";

  explicit QualifyItem(int index);
  void setData(QualifyTargetPtr entry);

  int index() const { return index_; }
  const QualifyTargetPtr& entry() const { return entry_; }
  const std::shared_ptr<MyLabel>& nameLabel() const { return name_; }
  const std::shared_ptr<MyLabel>& levelLabel() const { return level_; }
  const std::shared_ptr<MyLabel>& placeLabel() const { return place_; }
  const std::shared_ptr<Avatar>& avatar() const { return avatar_; }
  const std::shared_ptr<platform::Button>& challengeButton() const { return challenge_; }
  // The card the avatar shows (0 before any) and the rush level drawn on it.
  int32_t shownCard() const { return shownCard_; }
  int32_t shownRush() const { return shownRush_; }
  void onChallenge();

 private:
  int index_;
  QualifyTargetPtr entry_;
  std::shared_ptr<platform::Image> bg_;
  std::shared_ptr<Avatar> avatar_;
  std::shared_ptr<MyLabel> name_, level_, place_;
  std::shared_ptr<platform::Button> challenge_;
  int32_t shownCard_ = 0;
  int32_t shownRush_ = 0;
};

}  // namespace game
