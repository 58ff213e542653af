#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "growth/SkillSystemScreen.h"
#include "platform/controls/Button.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"
#include "tables/csv/CsvRow.h"
#include "uikit/widgets/Blink.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class Card;
class SkillItemEffect;
class SkillSysCardItem;

// The icon of one learnable buff skill: a frame and the buff row's picture.
class SkillSysBuffIcon : public platform::Sprite {
 public:
  SkillSysBuffIcon();
  void setIcon(const CsvRowPtr& row);
  const CsvRowPtr& row() const { return row_; }

 private:
  platform::DisplayObjectPtr pic_;
  CsvRowPtr row_;
};

// Tab 0: the chosen card, its five skills and learnable buffs, and the captain and buff re-roll and learn
// cycles. Offers not learnt are dropped when the panel goes.
class SkillSysDetailPanel : public platform::Sprite, public ISkillSystemSeleCard {
 public:
  static constexpr int64_t LEARN_DELAY_MS = 300;
  static constexpr const char* GREEN = "#00ff00";
  static constexpr const char* RED = "#ff0000";
  // The background, from the large-picture cache.
  static constexpr const char* BACKGROUND = "skillSysSceneBg";
  // The choose label's and the expand controls' pulse: 0.5 s each way down to 0.1.
  static constexpr double PULSE_SECONDS = 0.5, PULSE_LOWEST = 0.1;
  // The captain section's help: what a shared captain skill does.
  static constexpr const char* CAPTAIN_HELP =
      "若队伍中，有队员和队长的【队长技能】相同，则该技能效果翻倍！<br><br>"
      "（若5张上阵卡牌的队长技能全部相同，则最高可达5倍效果！）";

  explicit SkillSysDetailPanel(SkillSystemCtrl& ctrl);
  ~SkillSysDetailPanel() override;

  void seleCardChange() override;
  void refresh();
  void changeSkill();
  void changeBuff();

  // --- actions, as the controls run them ---------------------------------------------------------------
  void onCaptainReroll();
  void onBuffReroll();
  void onLearnCaptain();
  void onLearnBuff();
  void chooseCard();
  // Slides to the other section.
  void toggleSection();

  // --- parts, for callers that look at the tab -----------------------------------------------------------
  bool captainSectionShown() const { return captainShown_; }
  const std::shared_ptr<MyLabel>& priceLabel() const { return price_; }
  const std::shared_ptr<MyLabel>& stoneLabel() const { return stone_; }
  const std::shared_ptr<MyLabel>& captainNow() const { return capNow_; }
  const std::shared_ptr<MyLabel>& captainOffer() const { return capOffer_; }
  const std::shared_ptr<MyLabel>& buffNow() const { return buffNow_; }
  const std::shared_ptr<MyLabel>& buffOffer() const { return buffOffer_; }
  const std::vector<std::shared_ptr<MyLabel>>& names() const { return names_; }
  const std::shared_ptr<platform::Button>& captainReroll() const { return capReroll_; }
  const std::shared_ptr<platform::Button>& captainLearn() const { return capLearn_; }
  const std::shared_ptr<platform::Button>& buffReroll() const { return buffReroll_; }
  const std::shared_ptr<platform::Button>& buffLearn() const { return buffLearn_; }
  const std::shared_ptr<platform::Button>& chooseButton() const { return choose_; }
  const platform::DisplayObjectPtr& chooseLabel() const { return hint_; }
  const std::shared_ptr<platform::Image>& background() const { return bg_; }
  const std::shared_ptr<platform::Button>& captainHelp() const { return help_; }
  const std::shared_ptr<platform::Button>& captainExpand() const { return expandCap_; }
  const std::shared_ptr<platform::Button>& buffExpand() const { return expandBuff_; }
  const std::shared_ptr<SkillSysCardItem>& cardItem() const { return cardItem_; }
  const std::vector<std::shared_ptr<SkillSysBuffIcon>>& buffIcons() const { return icons_; }
  int32_t freeAllowance() const { return allowance_; }
  int32_t captainPrice() const { return priceValue_; }

  void dispose() override;

 private:
  void onBus(platform::Event&);
  void drawPrice();
  void drawStone();
  void learnLater(bool captain);
  void tipNames();
  std::vector<std::string> buffList() const;

  SkillSystemCtrl& ctrl_;
  std::shared_ptr<Card> card_;
  int32_t allowance_ = 0, priceValue_ = 0;
  bool goldPrice_ = false;
  bool captainShown_ = false;
  uint32_t shownCap_ = 0, shownBuff_ = 0;
  uint32_t timer_[2] = {0, 0};
  std::shared_ptr<SkillItemEffect> clip_[2];
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  std::shared_ptr<platform::Image> bg_;
  bool bgRequested_ = false;
  std::shared_ptr<platform::Button> choose_;
  platform::DisplayObjectPtr hint_;
  Blink chooseBlink_, expandBlink_[2];
  std::shared_ptr<platform::Button> help_;
  std::shared_ptr<SkillSysCardItem> cardItem_;
  std::vector<std::shared_ptr<MyLabel>> names_;
  std::shared_ptr<platform::Sprite> iconBox_;
  std::vector<std::shared_ptr<SkillSysBuffIcon>> icons_;
  std::shared_ptr<platform::Sprite> sections_;
  std::shared_ptr<platform::Tween> slide_;
  std::shared_ptr<MyLabel> price_, stone_, capNow_, capOffer_, buffNow_, buffOffer_;
  std::shared_ptr<platform::Button> capReroll_, capLearn_, buffReroll_, buffLearn_, expandCap_, expandBuff_;
};

}  // namespace game
