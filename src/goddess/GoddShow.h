/*
 * Declares a display object that keeps its widgets as shared members and hands them out through
 * read-only accessors, next to public methods for refresh, teardown and the button actions. It
 * shares the ISeleGold base with GoddUplever, and both override updata and removedata. The chosen
 * amount, the activation result and the preview figures are plain values kept beside the widgets,
 * so they can be read without parsing label text. Widget accessors return references to the
 * members themselves, so a caller that must outlast a teardown needs its own copy of the pointer.
 */
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "goddess/ISeleGold.h"
#include "platform/controls/Button.h"
#include "platform/controls/TextInput.h"
#include "platform/core/Timers.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"
#include "uikit/widgets/Gauge.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// Forward declarations are enough because these types appear here only inside shared_ptr, which
// accepts incomplete types. Code that creates or dereferences them needs the full headers.
class Card;
class SingleBuff;
class SingleSkill;

// The goddess screen's detail panel: the selected goddess's picture, name, level and stats, then either her
// activation conditions and the activate button, or her experience, the spar stepper with a live level-up
// preview, the level-up, refine and promotion buttons and the battle toggle.
class GoddShow : public platform::Sprite, public ISeleGold {
 public:
  // The picture area spans x 380 to 862 and y 40 to 608. GoddUplever passes the same 482 by 568 to
  // bigPicture as its own literals, so a new size here does not carry over to that view.
  static constexpr double PIC_X = 380, PIC_Y = 40, PIC_W = 482, PIC_H = 568;
  static constexpr double PULSE_SECONDS = 0.7;
  // GUARD_TOAST tells the player to wait one second, so its wording has to change together with
  // this value.
  static constexpr int64_t GUARD_MS = 1000;
  // Activation check results; a later failure overwrites an earlier one.
  static constexpr int32_t ACTIVATE_OK = 0, ACTIVATE_LEVEL = 1, ACTIVATE_SCORE = 2, ACTIVATE_FULL_LEVEL = 3;
  static constexpr const char* SPAR_DIALOG = "您的晶石不足，是否去提炼晶石？";
  static constexpr const char* CHOOSE_TOAST = "请选择本次升级消耗晶石数量！";
  static constexpr const char* GUARD_TOAST = "操作过于频繁,请稍息1秒后再操作！";
  static constexpr const char* LEVELUP_LABEL = "升级";
  static constexpr const char* FULL_LABEL = "已满阶";
  // The item whose goods tip the spar icon opens.
  static constexpr int32_t SPAR_ITEM = 10204;

  GoddShow();
  ~GoddShow() override;

  void updata() override;
  void upCardObj();
  void removedata() override;
  void dispose() override;

  // --- controls -------------------------------------------------------------------------------------------
  void plusSpar();
  void minusSpar();
  void maxSpar();
  void typeSpar(const std::string& text);
  void levelUp();
  void battle();
  void refine();
  void promote();

  // --- what tests look at ---------------------------------------------------------------------------------
  const std::shared_ptr<Card>& card() const { return _card; }
  int32_t chooseNum = 0;
  // Holds one code and not a set of failures: if ACTIVATE_LEVEL is stored first and ACTIVATE_SCORE
  // after it, a reader sees only 2.
  int32_t activateCondition = ACTIVATE_OK;
  int32_t times = 0;
  const std::shared_ptr<platform::Image>& picture() const { return pic_; }
  const std::shared_ptr<MyLabel>& nameLabel() const { return name_; }
  const std::shared_ptr<SingleBuff>& haloIcon() const { return halo_; }
  const std::shared_ptr<SingleSkill>& skillIcon() const { return skill_; }
  // Index i here and in statIcons() refers to the same row, so the two arrays must keep the same
  // order.
  const std::array<std::shared_ptr<MyLabel>, 7>& statLabels() const { return stats_; }
  const std::array<std::string, 7>& statIcons() const { return statIcons_; }
  const std::shared_ptr<MyLabel>& maxLevelLabel() const { return maxLevel_; }
  const std::shared_ptr<MyLabel>& expLabel() const { return expLab_; }
  const std::shared_ptr<Gauge>& expBar() const { return exp_; }
  const std::shared_ptr<Gauge>& previewBar() const { return preview_; }
  const std::shared_ptr<MyLabel>& previewLabel() const { return previewLab_; }
  const std::shared_ptr<MyLabel>& sparCount() const { return sparCount_; }
  const std::shared_ptr<platform::TextInput>& sparField() const { return field_; }
  const std::shared_ptr<platform::Sprite>& sparRow() const { return sparRow_; }
  const std::shared_ptr<platform::Image>& sparIcon() const { return sparIcon_; }
  const std::shared_ptr<platform::Button>& levelUpButton() const { return levelUp_; }
  const std::shared_ptr<platform::Button>& refineButton() const { return refine_; }
  const std::shared_ptr<platform::Button>& promoteButton() const { return promote_; }
  const std::shared_ptr<platform::Button>& battleButton() const { return battle_; }
  const std::string& battleFace() const { return battleFace_; }
  const std::shared_ptr<platform::Sprite>& activePart() const { return activated_; }
  const std::shared_ptr<platform::Sprite>& conditionPart() const { return conditions_; }
  const std::shared_ptr<MyLabel>& levelLine() const { return levelLine_; }
  const std::shared_ptr<MyLabel>& scoreLines() const { return scoreLines_; }
  const std::shared_ptr<MyLabel>& fullLevelBlock() const { return fullLevel_; }
  // There is no separate flag: a non-null pulse_ is the state. Ending a preview therefore means
  // resetting the pointer, since a tween that is stopped but still held would read as previewing.
  bool previewing() const { return static_cast<bool>(pulse_); }
  // The preview's level and surplus, and the requirement its bar measures against.
  int32_t previewLevel() const { return previewLevel_; }
  int64_t previewSurplus() const { return surplus_; }
  int64_t previewNeed() const { return previewNeed_; }

 private:
  void build();
  void showPreview();
  void stopPreview();
  void writeChoice();
  void setBattleFace(const std::string& face);
  void activationChecks();
  void showFullLevel();
  void sparDialog();
  void readSpar();
  void listen(bool on);
  void onBag(platform::Event&);
  void onUpdateGod(platform::Event&);
  void onUpdateSkill(platform::Event&);
  void onActiveInfo(platform::Event&);
  void onGuardTick(platform::Event&);
  // Levels are 32-bit but experience is 64-bit, because a sum over levels may pass 2,147,483,647.
  // Callers should keep the result in int64_t.
  int64_t total(int32_t level) const;
  int64_t need(int32_t level) const;
  int32_t maxLevel() const;
  int32_t sparPerItem() const;
  int32_t sparItemId() const;

  // Shared ownership keeps this card alive even if the model's selection moves on to another one.
  std::shared_ptr<Card> _card;
  std::shared_ptr<platform::Image> pic_;
  // An atlas request is cancelled by owner and name, as GoddUplever does, so the name has to be
  // remembered for as long as a request may be pending.
  std::string picName_;
  std::shared_ptr<MyLabel> name_;
  std::shared_ptr<SingleBuff> halo_;
  std::shared_ptr<SingleSkill> skill_;
  std::array<std::shared_ptr<MyLabel>, 7> stats_;
  std::array<std::shared_ptr<platform::Image>, 7> statIconImages_;
  std::array<std::string, 7> statIcons_;
  std::shared_ptr<MyLabel> maxLevel_;
  std::shared_ptr<platform::Sprite> activated_;
  std::shared_ptr<Gauge> exp_;
  std::shared_ptr<Gauge> preview_;
  std::shared_ptr<MyLabel> expLab_;
  std::shared_ptr<MyLabel> previewLab_;
  std::shared_ptr<platform::Sprite> sparRow_;
  std::shared_ptr<platform::Image> sparIcon_;
  std::shared_ptr<MyLabel> sparCount_;
  std::shared_ptr<platform::TextInput> field_;
  std::shared_ptr<platform::Button> levelUp_;
  std::shared_ptr<platform::Button> refine_;
  std::shared_ptr<platform::Button> promote_;
  std::shared_ptr<platform::Button> battle_;
  std::string battleFace_;
  std::shared_ptr<platform::Sprite> conditions_;
  std::shared_ptr<MyLabel> levelLine_;
  std::shared_ptr<MyLabel> scoreLines_;
  std::shared_ptr<MyLabel> fullLevel_;
  std::shared_ptr<platform::Tween> pulse_;
  // Sole owner of the timer, so destroying or resetting this pointer ends the timer's life. Its
  // type must be complete wherever that happens, hence the Timers.h include.
  std::unique_ptr<platform::Timer> guard_;
  int32_t previewLevel_ = 0;
  int64_t surplus_ = 0;
  // Zero until a preview has been worked out, so it must be checked before it is used as a
  // divisor.
  int64_t previewNeed_ = 0;
  bool pulseToSurplus_ = false;
  bool listening_ = false;
  bool built_ = false;
};

}  // namespace game
