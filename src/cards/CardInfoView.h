#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "shell/modulebase/BaseModuleView.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class Card;
class EquipmentInfo;

// One card in full: big picture and name, level, leadership, attack and HP, five skill blocks, six equipment
// slots, and the lock, evolve and level-up buttons. Built once its two large pictures have arrived; leaving
// earlier cancels them and builds nothing.
class CardInfoView : public BaseModuleView {
 public:
  static constexpr const char* CON_BG = "cardInfoConBg";
  static constexpr const char* SKILL_BG = "cardInfoSkillBg";
  static constexpr int SLOTS = 6;

  CardInfoView();
  ~CardInfoView() override;

  const std::shared_ptr<Card>& card() const { return card_; }
  bool contentBuilt() const { return content_; }
  const std::shared_ptr<platform::Button>& lockButton() const { return lock_; }
  // The lock skin shown: true for the unlock look (the card is locked).
  bool lockSkinLocked() const { return lockLook_; }
  const std::shared_ptr<platform::Button>& evolveButton() const { return evolve_; }
  const std::shared_ptr<platform::Button>& levelUpButton() const { return levelUp_; }
  const std::array<std::shared_ptr<platform::Image>, SLOTS>& slotBackgrounds() const { return slots_; }
  // The skill lines (name with level and cap), top to bottom.
  const std::vector<std::shared_ptr<MyLabel>>& skillLines() const { return skillLines_; }
  // The round marks of the active skill; true for the coloured one.
  const std::vector<bool>& roundMarks() const { return marks_; }
  const std::shared_ptr<platform::Image>& attackIcon() const { return attackIcon_; }
  const std::vector<std::shared_ptr<MyLabel>>& figures() const { return figures_; }

  // Level 0 to 10 caps at 10, 11 to 20 at 20 ...
  static int32_t skillCap(int32_t level);

  void dispose() override;

 protected:
  void configUI() override;
  void addEvent() override;
  void removeEvent() override;

 private:
  void onConBg(const platform::TexturePtr& texture);
  void onSkillBg(const platform::TexturePtr& texture);
  void buildContent();
  void buildSkills();
  void buildFigures();
  void buildEquipment();
  void buildButtons();
  void skillBlock(double& y, const std::string& title, const std::string& line, const std::string& desc);
  void showLock(bool locked);
  void onLock(platform::Event&);
  void onEvolve(platform::Event&);
  void onLevelUp(platform::Event&);
  void onEquip(platform::Event&);
  void onSingleCard(platform::Event&);
  void grow(int tab);
  void cancelPictures();

  std::shared_ptr<Card> card_;
  std::shared_ptr<platform::Image> conBg_, skillBg_, attackIcon_;
  std::shared_ptr<platform::Sprite> skills_;
  std::shared_ptr<platform::Button> lock_, evolve_, levelUp_;
  std::array<std::shared_ptr<platform::Image>, SLOTS> slots_{};
  std::vector<platform::DisplayObjectPtr> equipIcons_;
  std::vector<std::shared_ptr<EquipmentInfo>> worn_;
  std::vector<std::shared_ptr<MyLabel>> skillLines_, figures_;
  std::vector<bool> marks_;
  bool requestedCon_ = false, requestedSkill_ = false;
  bool content_ = false, built_ = false, listening_ = false, lockLook_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  // The requester identities of the two pictures.
  char conReq_ = 0, skillReq_ = 0;
};

}  // namespace game
