/*
 * Fills a shared table of replaceable functions with defaults, so that callers can use the hooks
 * before other subsystems put in their own. The card defaults turn a row's quality and vocation
 * into picture names, gold flags and star counts through the static mappings, while the rest go to
 * the CSV tables, the session's hooks or the screen manager. Some hooks call other hooks through
 * instance() at call time, so a replacement also changes the results of those built on it.
 */
#include "uikit/UiKitHooks.h"

#include <array>

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/tween/Juggler.h"
#include "session/SessionHooks.h"
#include "shell/screens/ScreenManager.h"
#include "shell/screens/StandInCtrl.h"
#include "shell/startup/Global.h"
#include "tables/csv/CsvManager.h"
#include "tables/managers/BuffMananger.h"

namespace game {

namespace log = platform::log;

namespace {

// A missing row counts as quality 0, which the mappings below treat as the plainest one.
int32_t qualityOf(const CsvRowPtr& row) { return row ? row->getInt32("Csv_Quality") : 0; }

// Starts the target invisible at beginPos, moves it up by dis and fades it in and out. When the
// move ends, the target is taken off its parent and then handed to callBack, which may therefore
// reuse it. The caller must have put it on the display list already, as nothing here adds it.
void middleMessageEffect(const platform::DisplayObjectPtr& target, platform::Point beginPos, double dis,
                         std::function<void(const platform::DisplayObjectPtr&)> callBack) {
  if (!target) return;
  auto& juggler = platform::Juggler::main();
  // Tweens left from an earlier run would fight the new ones over y and alpha.
  juggler.removeTweens(target.get());
  target->setAlpha(0);
  target->setPosition(beginPos.x, beginPos.y);
  auto move = juggler.tween(target, 2.0, {{"y", beginPos.y - dis}});
  auto fadeIn = juggler.tween(target, 0.3, {{"alpha", 1}});
  auto fadeOut = std::make_shared<platform::Tween>(target, 0.5);
  // The fade-out follows the fade-in and ends together with the move: 0.3 + 1.2 + 0.5 = 2.0 s.
  // Change one of these times and the others must follow, or the text is removed while still
  // visible or lingers unseen.
  fadeOut->fadeTo(0).setDelay(1.2);
  fadeIn->nextTween = fadeOut;
  // The completion handler adds no ownership of the target; if the target is gone by then,
  // callBack is not called.
  std::weak_ptr<platform::DisplayObject> weak = target;
  move->onComplete = [weak, callBack = std::move(callBack)] {
    auto t = weak.lock();
    if (!t) return;
    platform::Juggler::main().removeTweens(t.get());
    t->removeFromParent(false);
    if (callBack) callBack(t);
  };
}

}  // namespace

UiKitHooks& UiKitHooks::instance() { return platform::Singleton<UiKitHooks>::getInstance(); }

// Qualities 17 and 18 lie outside the run of their colour: they share the frame of 6 to 9, here
// and in bigFrameOf. A quality outside 0 to 18 gives an empty name.
std::string UiKitHooks::smallFrameOf(int32_t q) {
  if (q >= 0 && q <= 2) return "avatar.bai";
  if (q == 3) return "avatar.lv";
  if (q == 4) return "avatar.lvJin";
  if (q == 5) return "avatar.lan";
  if ((q >= 6 && q <= 9) || q == 17 || q == 18) return "avatar.lanJin";
  if (q == 10) return "avatar.zi";
  if (q >= 11 && q <= 14) return "avatar.ziJin";
  if (q == 15) return "avatar.cheng";
  if (q == 16) return "avatar.chengJin";
  return "";
}

std::string UiKitHooks::bigFrameOf(int32_t q) {
  if (q >= 0 && q <= 2) return "card.BGsec_hui";
  if (q == 3 || q == 4) return "card.BGsec_lv";
  if ((q >= 5 && q <= 9) || q == 17 || q == 18) return "card.BGsec_lan";
  if (q >= 10 && q <= 14) return "card.BGsec_zi";
  if (q == 15) return "card.BGsec_cheng";
  if (q == 16) return "card.BGsec_chengjin";
  return "";
}

std::string UiKitHooks::careerIconOf(int32_t vocation) {
  // The position is the vocation number, so the order matters and must match kNames below. Entry 0
  // is empty, which gives vocation 0 the same answer as a number out of range.
  static constexpr std::array<const char*, 12> kIcons = {"",
                                                         "card.ZhiYe_shengqi",
                                                         "card.ZhiYe_zhanshi",
                                                         "card.ZhiYe_fashi",
                                                         "card.ZhiYe_shushi",
                                                         "card.ZhiYe_shaman",
                                                         "card.ZhiYe_xiaode",
                                                         "card.ZhiYe_daozei",
                                                         "card.ZhiYe_lieren",
                                                         "card.ZhiYe_mushi",
                                                         "card.ZhiYe_DK",
                                                         "card.ZhiYe_Monk"};
  if (vocation < 0 || vocation >= static_cast<int32_t>(kIcons.size())) return "";
  return kIcons[static_cast<size_t>(vocation)];
}

std::string UiKitHooks::careerNameOf(int32_t vocation) {
  static constexpr std::array<const char*, 12> kNames = {"",       "圣骑", "战士", "法师", "术士", "萨满",
                                                         "德鲁伊", "盗贼", "猎人", "牧师", "死骑", "武僧"};
  if (vocation < 0 || vocation >= static_cast<int32_t>(kNames.size())) return "";
  return kNames[static_cast<size_t>(vocation)];
}

// True for just the qualities whose small frame name ends in "Jin", so a change to smallFrameOf's
// ranges has to be made here too.
bool UiKitHooks::isGoldQuality(int32_t q) {
  return q == 4 || (q >= 6 && q <= 9) || (q >= 11 && q <= 14) || (q >= 16 && q <= 18);
}

int32_t UiKitHooks::starsOf(int32_t q) {
  // Indexed by quality. The count starts again at 1 with each new frame colour: 5 to 9 give 1 to 5
  // stars, and 10 to 14 do the same. 17 and 18 carry the 5 to 9 run on with 6 and 7.
  static constexpr std::array<int32_t, 19> kStars = {0, 0, 1, 1, 2, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 6, 7};
  if (q < 0 || q >= static_cast<int32_t>(kStars.size())) return 0;
  return kStars[static_cast<size_t>(q)];
}

std::optional<HeadAvatarParam> UiKitHooks::defaultHeadAvatarParam(const CsvRowPtr& row) {
  if (!row) return std::nullopt;
  const int32_t q = qualityOf(row);
  return HeadAvatarParam{smallFrameOf(q), isGoldQuality(q), q, careerIconOf(row->getInt32("Csv_Vocation"))};
}

std::optional<AvatarParam> UiKitHooks::defaultAvatarParam(const CsvRowPtr& row) {
  if (!row) return std::nullopt;
  const int32_t q = qualityOf(row);
  return AvatarParam{bigFrameOf(q), careerIconOf(row->getInt32("Csv_Vocation")), isGoldQuality(q)};
}

UiKitHooks::UiKitHooks() {
  getHeadAvatarParam = &defaultHeadAvatarParam;
  getAvatarParam = &defaultAvatarParam;
  // Quality 5, for example, gives "avatar.lan_career".
  getCareerBg = [](int32_t q) { return smallFrameOf(q) + "_career"; };
  transformHeroListQuality = &starsOf;
  getItemParam = [](int32_t itemId) { return qualityOf(CsvManager::Instance().itemCsv().getRecord(itemId)); };
  getCardConfigById = [](int32_t cardId) { return CsvManager::Instance().cardCsv().getRecord(cardId); };
  getCareerName = &careerNameOf;
  // Counts over an empty collection until the card collection is wired.
  hasCardById = [](int32_t, int32_t num) { return num <= 0; };
  // Asking for 0 succeeds and asking for 1 fails, whatever the id.
  hasEvolueCardById = [](int32_t, int32_t num, double) { return num <= 0; };
  getCardNumById = [](int32_t, double) { return 0; };

  openCardList = [](const std::string& mode) {
    StandInCtrl::of(ScreenManager::CARDLIST_SCREEN).openView(std::string(mode));
  };
  clearCardListPreScreen = [] {};
  checkBagFull = [] { log::debug("bag-full dialog shown (no tutorial)"); };

  skillInfoById = [](int32_t id) {
    // The session's hook is looked up on each call, so it takes over from the table as soon as it
    // is set, even after this constructor has run.
    auto& session = SessionHooks::instance();
    return session.skillInfoById ? session.skillInfoById(id) : CsvManager::Instance().skillCsv().getRecord(id);
  };
  buffSkillInfoBySkillId = [](int32_t id) { return BuffMananger::getInstance().getBuffSkillInfoById(id); };
  // Over the two row lookups above, whatever fills them.
  getSkillNameById = [](int32_t id) {
    auto& hooks = UiKitHooks::instance();
    auto row = hooks.skillInfoById ? hooks.skillInfoById(id) : nullptr;
    return row ? row->getString("Csv_Name") : std::string();
  };
  getBuffInfoIdBySkillId = [](int32_t id) {
    auto& hooks = UiKitHooks::instance();
    auto row = hooks.buffSkillInfoBySkillId ? hooks.buffSkillInfoBySkillId(id) : nullptr;
    return row ? row->getInt32("Csv_BuffId") : 0;
  };
  playMiddleMessageEffect = &middleMessageEffect;

  gotoMainScene = [] { ScreenManager::getInstance().gotoMainScene(); };
  // The navigator pointer may still be null, in which case no screen counts as active.
  activeScreenID = [] { return Global::navigator ? Global::navigator->activeScreenID() : std::string(); };
}

}  // namespace game
