#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/render/Geom.h"
#include "tables/csv/CsvRow.h"

namespace game {

// The small-portrait assets of a card row (CardPartModen.getHeadAvatarParam).
struct HeadAvatarParam {
  std::string cardBg;
  bool isGold = false;
  int32_t quality = 0;
  std::string cardCareer;
};

// The big-portrait assets of a card row (CardPartModen.getAvatarParam).
struct AvatarParam {
  std::string cardBg;
  std::string cardCareer;
  bool isGold = false;
};

// What the UI kit calls of the subsystems around it that are not built yet: the card collection's lookups,
// the card list and card strengthening controllers, the tutorial, the battle's skill lookups and message effect,
// and the screen manager. Every hook has a working default (the card lookups over the tables and an empty
// collection until the card collection fills them,
// the card screens through the shell's stand-in controllers, the effect on the main juggler) or logs the call;
// the owning subsystem puts its own call in when it is wired.
struct UiKitHooks {
  static UiKitHooks& instance();
  UiKitHooks();

  // --- card collection ----------------------------------------------------------------------------------------
  std::function<std::optional<HeadAvatarParam>(const CsvRowPtr& row)> getHeadAvatarParam;
  std::function<std::optional<AvatarParam>(const CsvRowPtr& row)> getAvatarParam;
  std::function<std::string(int32_t quality)> getCareerBg;
  std::function<int32_t(int32_t quality)> transformHeroListQuality;
  // The item row's Csv_Quality; 0 for an id without a row.
  std::function<int32_t(int32_t itemId)> getItemParam;
  std::function<CsvRowPtr(int32_t cardId)> getCardConfigById;
  std::function<std::string(int32_t vocation)> getCareerName;
  std::function<bool(int32_t id, int32_t num)> hasCardById;
  std::function<bool(int32_t id, int32_t num, double guid)> hasEvolueCardById;
  std::function<int32_t(int32_t id, double guid)> getCardNumById;

  // --- card list and card strengthening -----------------------------------------------------------------------
  std::function<void(const std::string& mode)> openCardList;  // CardListCtrl.openView
  std::function<void()> clearCardListPreScreen;               // CardListCtrl.preScreen(null)

  // --- tutorial -----------------------------------------------------------------------------------------------
  std::function<void()> checkBagFull;  // GuideCtrl.checkBagFull

  // --- battle -------------------------------------------------------------------------------------------------
  std::function<CsvRowPtr(int32_t skillId)> skillInfoById;           // SkillManager.getSkillInfoById
  std::function<CsvRowPtr(int32_t skillId)> buffSkillInfoBySkillId;  // SkillManager.getBuffSkillInfoBySkillId
  std::function<std::string(int32_t skillId)> getSkillNameById;      // SkillManager.getSkillNameById
  std::function<int32_t(int32_t skillId)> getBuffInfoIdBySkillId;    // SkillManager.getBuffInfoIdBySkillId
  // AnimationUtils.playMiddleMessageEffect: fade in while rising `dis` px over 2 s, then hand the target back.
  std::function<void(const platform::DisplayObjectPtr& target, platform::Point beginPos, double dis,
                     std::function<void(const platform::DisplayObjectPtr&)> callBack)>
      playMiddleMessageEffect;

  // --- application shell --------------------------------------------------------------------------------------
  std::function<void()> gotoMainScene;  // ScreenManager.gotoMainScene
  // The id of the screen shown ("" when none).
  std::function<std::string()> activeScreenID;

  // The defaults of the card lookups, for hooks that wrap them.
  static std::optional<HeadAvatarParam> defaultHeadAvatarParam(const CsvRowPtr& row);
  static std::optional<AvatarParam> defaultAvatarParam(const CsvRowPtr& row);
  static std::string smallFrameOf(int32_t quality);
  static std::string bigFrameOf(int32_t quality);
  static std::string careerIconOf(int32_t vocation);
  static std::string careerNameOf(int32_t vocation);
  static bool isGoldQuality(int32_t quality);
  static int32_t starsOf(int32_t quality);
};

}  // namespace game
