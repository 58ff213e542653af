#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "growth/CardUpSmallHandlerListItemRenderer.h"
#include "growth/SkillSystemScreen.h"
#include "platform/controls/Button.h"
#include "platform/controls/List.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"
#include "uikit/widgets/CustomPages.h"
#include "uikit/widgets/Gauge.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class Card;
class CardUpAvatar;

// A fodder cell of the skill feeding list: the level-up cell that also follows the skill screen's select-all.
class SkillSysUpgradeItem : public CardUpSmallHandlerListItemRenderer {
 public:
  SkillSysUpgradeItem();
  void dispose() override;

 private:
  void chooseCard(platform::Event&);
};

// The skill level of one card at a time, as the panel reads it from the card and the exp table.
struct SkillLevelView {
  int32_t level = 0, exp = 0, quality = 0;
  int32_t tier() const { return (level - 1) / 10; }
  int32_t tierCap() const { return (tier() + 1) * 10; }
  // Level 10, 20 … 50 with the exp of the next level reached.
  bool atBreakthrough() const;
  // The level the exp plus `added` reaches, never past the tier cap.
  int32_t predicted(int32_t added) const;
  // The share of level `at` filled by `total` exp; 0 when the level has no exp of its own.
  double ratio(int32_t at, int64_t total) const;
};

// Tab 1: the chosen card's skill level raised by feeding drop-hero cards, 24 to a page, within tiers of ten
// levels each ending in a paid breakthrough. The server decides; the panel previews and tests.
class SkillSysUpgradePanel : public platform::Sprite, public ISkillSystemSeleCard {
 public:
  using CardPtr = std::shared_ptr<Card>;
  static constexpr int PAGE_NUMS = 24;
  static constexpr size_t MAX_FEED = 50;
  static constexpr int32_t MAX_LEVEL = 60;
  static constexpr int64_t TEST_DELAY_MS = 500;
  static constexpr double BLINK_SECONDS = 0.7;
  static constexpr uint32_t GAIN_GREEN = 0x00FF00, TIP_YELLOW = 0xFFFF00, LEVEL_YELLOW = 0xFFE040;
  static constexpr const char* RED = "#ff0000";
  static constexpr const char* WHITE = "#ffffff";
  static constexpr std::array<const char*, 5> TIP_LINES = {"您需要收集英雄卡！", "英雄卡获取途径：", "1.征战",
                                                           "2.试炼之塔", "3.抽扭蛋"};
  static constexpr const char* EGG_LABEL = "抽扭蛋";
  static constexpr const char* EGG_FROM = "SkillSysFrom";
  static constexpr const char* EQUIPPED_TEXT = "被吞噬的卡牌中存在佩戴装备的卡牌，请将装备卸下后再吞噬！";

  explicit SkillSysUpgradePanel(SkillSystemCtrl& ctrl);
  ~SkillSysUpgradePanel() override;

  void seleCardChange() override;
  // A feeding went out: redraw.
  virtual void okUp();
  void update();

  // --- actions, as the controls run them ---------------------------------------------------------------
  void btnOptUpLevelHandler();
  void btnOpenUpGradeHandler();
  void onPortraitTap();
  void onEgg();
  // Ticks or unticks the select-all box as the player would.
  void tickSelectAll(bool on);

  // --- parts, for callers that look at the tab -----------------------------------------------------------
  const CardPtr& card() const { return card_; }
  const std::vector<CardPtr>& fodder() const { return fodder_; }
  std::vector<CardPtr> pageCards() const;
  const std::shared_ptr<platform::List>& list() const { return list_; }
  const std::shared_ptr<CustomPages>& pages() const { return pages_; }
  const std::shared_ptr<platform::Check>& selectAll() const { return selectAll_; }
  const std::shared_ptr<platform::Sprite>& cardBox() const { return box_; }
  const std::shared_ptr<platform::Sprite>& emptyTip() const { return tip_; }
  const std::shared_ptr<platform::Sprite>& breakGroup() const { return breakGroup_; }
  const std::shared_ptr<platform::Button>& upButton() const { return upBtn_; }
  const std::shared_ptr<platform::Button>& breakButton() const { return breakBtn_; }
  const std::shared_ptr<platform::Button>& eggButton() const { return eggBtn_; }
  const std::shared_ptr<MyLabel>& levelLabel() const { return level_; }
  const std::array<std::shared_ptr<MyLabel>, 2>& skillNames() const { return names_; }
  const std::array<std::shared_ptr<MyLabel>, 2>& skillLevels() const { return levels_; }
  const std::shared_ptr<MyLabel>& gainLabel() const { return gain_; }
  const std::shared_ptr<MyLabel>& bookLine() const { return bookLine_; }
  const std::shared_ptr<MyLabel>& goldLine() const { return goldLine_; }
  const std::shared_ptr<Gauge>& expBar() const { return expBar_; }
  const std::shared_ptr<Gauge>& previewBar() const { return preview_; }
  const std::shared_ptr<CardUpAvatar>& portrait() const { return avatar_; }
  const std::string& pageText() const { return pageText_; }
  int32_t predictedLevel() const { return predicted_; }
  bool blinking() const { return blink_ != nullptr; }
  bool waiting() const { return waitTimer_ != 0; }
  int32_t booksNeeded() const { return books_; }
  int32_t goldNeeded() const { return gold_; }
  int32_t bookItem() const { return bookItem_; }

  void dispose() override;

 private:
  void updateCards();
  void updateUseMoney(platform::Event&);
  void onBus(platform::Event&);
  void onPage(platform::Event&);
  void onPortraitTouch(platform::Event&);
  void listClickFun(platform::Event&);
  void selectBoxChangeHandler(platform::Event&);
  // Refuses at level 60 and in the breakthrough state; true when it did.
  bool refusesFeeding() const;
  void untickQuietly();
  void showLevels(int32_t shown);
  void stopBlink();
  void startBlink();
  void drawCosts();
  void eatCardTest();
  SkillLevelView view() const;

  SkillSystemCtrl& ctrl_;
  CardPtr card_;
  std::vector<CardPtr> fodder_;
  std::map<double, CardPtr> marked_;
  int32_t books_ = 0, gold_ = 0, bookItem_ = 0, predicted_ = 0;
  uint32_t waitTimer_ = 0;
  bool quiet_ = false, filling_ = false, disposed_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  std::shared_ptr<CardUpAvatar> avatar_;
  std::shared_ptr<platform::Sprite> box_, tip_, breakGroup_;
  std::shared_ptr<MyLabel> level_, gain_, bookLine_, goldLine_;
  std::array<std::shared_ptr<MyLabel>, 2> names_, levels_;
  std::shared_ptr<Gauge> expBar_, preview_;
  std::shared_ptr<platform::Image> expFrame_, bookIcon_;
  std::shared_ptr<platform::Button> upBtn_, breakBtn_, eggBtn_;
  std::shared_ptr<platform::Check> selectAll_;
  std::shared_ptr<platform::List> list_;
  std::shared_ptr<CustomPages> pages_;
  std::shared_ptr<platform::Tween> blink_;
  std::string pageText_;
};

}  // namespace game
