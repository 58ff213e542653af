#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/controls/List.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"
#include "uikit/icons/EffectObject.h"
#include "uikit/widgets/CustomPages.h"
#include "uikit/widgets/Gauge.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class Card;
class CardUpAvatar;
class CardUpSmallHandlerListItemRenderer;

// Tab 0: the selected card levelled up by feeding it other cards. The candidates one page of 24 at a time, a
// select-all box, the preview of level, exp, attack, HP and gold, the checks before sending 204, and a rebuild
// on the server's changes.
class CardUpView : public platform::Sprite {
 public:
  using CardPtr = std::shared_ptr<Card>;
  static constexpr int PAGE_NUMS = 24;
  static constexpr int MAX_FEED = 50;
  static constexpr uint32_t COST_RED = 0xD12525, COST_GREEN = 0x23B53B;
  static constexpr const char* NO_TARGET_TOAST = "请先选择一张需要升级的卡牌";
  static constexpr const char* AT_LIMIT_TOAST = "卡牌已达等级上限,无法升级！";
  static constexpr const char* HIGH_QUALITY_TOAST = "全选功能不会选择高品质卡牌！";
  static constexpr const char* CHOOSE_TARGET_TOAST = "请选择需要升级的卡牌！";
  static constexpr const char* LEVEL_LIMIT_TOAST = "该卡牌等级已经达上限，无法升级";
  static constexpr const char* NO_FEED_TOAST = "请选择被吞噬卡牌！";
  static constexpr const char* EQUIPPED_TOAST = "被吞噬的卡牌中存在佩戴装备的卡牌，请将装备卸下后再吞噬！";
  static constexpr const char* SELL_LABEL = "出售卡牌";
  static constexpr const char* CLOSE_LABEL = "关闭";
  static constexpr const char* LEVEL_PREFIX = "Lv.";
  // The select-all state remembered when the target's frame is tapped, for every later tab.
  static inline bool _logCheck = false;

  CardUpView();
  ~CardUpView() override;

  // --- what the tutorial finds -----------------------------------------------------------------------------
  CardPtr getCurCard() const { return target_; }
  const std::shared_ptr<platform::Button>& getStrengthUpBtn() const { return upBtn_; }
  platform::DisplayObjectPtr getSelCardBtn() const;
  std::shared_ptr<CardUpSmallHandlerListItemRenderer> getUpCardFrom(int index);

  void playUpEff();
  void playLvUpEff();

  // --- actions, as the controls run them ---------------------------------------------------------------------
  void onLevelUp();
  void onFrameTap();
  void onSelectAllIcon();

  // --- parts, for callers that look at the tab ---------------------------------------------------------------
  const std::shared_ptr<platform::List>& list() const { return list_; }
  const std::shared_ptr<CustomPages>& pages() const { return pages_; }
  const std::shared_ptr<platform::Check>& selectAll() const { return selectAll_; }
  const std::shared_ptr<CardUpAvatar>& frame() const { return frame_; }
  const std::shared_ptr<MyLabel>& goldLabel() const { return gold_; }
  const std::shared_ptr<MyLabel>& costLabel() const { return cost_; }
  const std::shared_ptr<MyLabel>& levelValue() const { return level_; }
  const std::shared_ptr<MyLabel>& levelGain() const { return levelGain_; }
  const std::shared_ptr<MyLabel>& hpValue() const { return hp_; }
  const std::shared_ptr<MyLabel>& hpGain() const { return hpGain_; }
  const std::shared_ptr<MyLabel>& attackValue() const { return attack_; }
  const std::shared_ptr<MyLabel>& attackGain() const { return attackGain_; }
  const std::shared_ptr<Gauge>& expBar() const { return expBar_; }
  const std::shared_ptr<Gauge>& gainBar() const { return gainBar_; }
  const std::string& pageText() const { return pageText_; }
  const std::shared_ptr<EffectObject>& upEffect() const { return upEff_; }
  const std::shared_ptr<EffectObject>& levelEffect() const { return lvEff_; }
  // The candidates of every page, in feeding order.
  const std::vector<CardPtr>& candidates() const { return candidates_; }
  std::vector<CardPtr> pageCards() const;

  void dispose() override;

 private:
  void rebuild(bool keepScroll = true);
  void onListChange(platform::Event&);
  void onSelectAll(platform::Event&);
  void selectAllStep();
  void onPreview(platform::Event&);
  void onCardList(platform::Event&);
  void onPlayerData(platform::Event&);
  void onPage(platform::Event&);
  void onFrameTouch(platform::Event&);
  void onUpBtn(platform::Event&);
  void showGold();
  void showTarget();
  // The checks of the button from the high-quality question on.
  void checkFromQuality();
  void checkFromEquipment();
  void checkFromWaste();
  void send();
  void listen(bool on);

  CardPtr target_;
  std::vector<CardPtr> candidates_;
  // Cards of a sent request: never sent again before the server's changes rebuild the list.
  std::set<double> sent_;
  std::shared_ptr<CardUpAvatar> frame_;
  std::shared_ptr<platform::Sprite> stats_;
  std::shared_ptr<MyLabel> gold_, cost_, level_, levelGain_, hp_, hpGain_, attack_, attackGain_;
  std::shared_ptr<platform::Image> attackIcon_;
  std::shared_ptr<Gauge> expBar_, gainBar_;
  std::shared_ptr<platform::List> list_;
  std::shared_ptr<CustomPages> pages_;
  std::shared_ptr<platform::Check> selectAll_;
  std::shared_ptr<platform::Button> allIcon_, upBtn_;
  std::shared_ptr<EffectObject> upEff_, lvEff_;
  std::shared_ptr<platform::Tween> costFade_, gainFade_;
  std::string pageText_;
  int32_t _levelLogBase = 0, _levelLogAdd = 0;
  bool listening_ = false;
};

}  // namespace game
