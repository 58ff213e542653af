#pragma once
#include <any>
#include <memory>
#include <string>

#include "platform/display/Image.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"
#include "tables/csv/CsvRow.h"
#include "uikit/tips/TipsBag.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class Card;

// One card drawn as a portrait in one of four sizes: quality frame, head, career badge, style badge, stars,
// breakthrough label and level label, placed by the layout screens "smallavatar" and "bigavatar". Portraits are
// redrawn in place: each updateData clears the previous drawing first.
//   auto a = std::make_shared<Avatar>(Avatar::SIZE_SMALL);
//   a->updateData(card);            // a Card or a card-table row
class Avatar : public platform::Sprite {
 public:
  static constexpr const char* SIZE_SMALL = "small";
  static constexpr const char* SIZE_BIG = "big";
  static constexpr const char* SIZE_BOSS = "boss";
  static constexpr const char* SIZE_MAX_BIG = "maxBig";
  struct Measure {
    double w, h;
  };
  static constexpr Measure MEASURE_BIG{100, 125};
  static constexpr Measure MEASURE_BOSS{124, 157};

  explicit Avatar(const std::string& size, bool showTips = true);
  ~Avatar() override;

  const std::string& size() const { return _size; }
  // Changes the layout screen at once and the parts at the next updateData.
  void setSize(const std::string& size);
  const std::string& screenName() const { return _screenName; }

  // A std::shared_ptr<Card>, a CsvRowPtr, or nothing.
  void updateData(const std::any& card);
  void updateData(const std::shared_ptr<Card>& card) { updateData(std::any(card)); }
  void updateData(const CsvRowPtr& row) { updateData(std::any(row)); }
  // Another player's card by its row, with the rush label of the level given (none for 0); the row is unchanged.
  void updateData(const CsvRowPtr& row, int rushLevel);
  void clearAvatar();
  void setDefAvatar();
  // Stars of a quality: the big form (colour star with its count) or a row of five slots.
  static std::shared_ptr<platform::Sprite> getCardAvatarStartSpr(int quality, bool big = false);
  void flip();

  void setTipsData(const std::shared_ptr<TipsBag>& bag);
  void setTipsNormal();
  void setTipsDelay(int time = 0, bool isEndedClose = false);
  void setTipsDelayAndClose(int time = 0) { setTipsDelay(time, true); }
  bool isTipsStopBubble() const;
  bool showTips() const { return _showTips; }
  void setShowTips(bool on) { _showTips = on; }

  void dispose() override;

  // The row shown.
  CsvRowPtr _card;

  // Parts that screens show, hide or restyle after updateData.
  std::shared_ptr<platform::Image> _avatarBg;
  std::shared_ptr<MyLabel> _qualityNum;
  std::shared_ptr<platform::Image> _occupationBg;
  std::shared_ptr<platform::Image> _occupation;
  std::shared_ptr<platform::Sprite> startNumTextBg;
  std::shared_ptr<MyLabel> cardLevelText;
  std::shared_ptr<platform::Scale9Image> cardLevelBg;
  std::shared_ptr<platform::Sprite> occupationSp;

  // The other parts, for tests.
  const std::shared_ptr<platform::Image>& frame() const { return _avatarFrame; }
  const std::shared_ptr<platform::Image>& dragon() const { return _avatarDragon; }
  const std::shared_ptr<platform::Image>& head() const { return _avatarHead; }
  const std::shared_ptr<platform::Image>& style() const { return _style; }
  bool pulsing() const;

 private:
  bool isSmall() const { return _size == SIZE_SMALL; }
  void place(const platform::DisplayObjectPtr& part, const std::string& item);
  std::shared_ptr<platform::Image> partImage(const std::string& textureName, const std::string& atlas = "");

  std::string _size;
  std::string _screenName;
  bool _showTips;
  int _rowRush = 0;  // the rush label of the row being drawn
  std::shared_ptr<platform::Image> _avatarFrame;
  std::shared_ptr<platform::Image> _avatarDragon;
  std::shared_ptr<platform::Image> _avatarHead;
  std::shared_ptr<platform::Image> _style;
  std::shared_ptr<platform::Tween> _tween;
};

using AvatarPtr = std::shared_ptr<Avatar>;

}  // namespace game
