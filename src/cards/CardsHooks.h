#pragma once
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/HelpFriend.h"
#include "platform/display/DisplayObject.h"
#include "tables/csv/CsvRow.h"

namespace game {

class Card;
class EquipmentInfo;

// How the goddess's halo icon lays out her buffs in its callout (SingleBuff's viewX, viewY, buffSpaceX,
// buffSpaceY, onlyShowBuff, showBuffDi): position p at (viewX - buffSpaceX x floor(p / 3), viewY + buffSpaceY x
// (p mod 3)), so the front column is on the right.
struct GodBuffView {
  double viewX = 445, viewY = 121;
  double buffSpaceX = 150, buffSpaceY = 141;
  bool onlyShowBuff = true;
  bool showBuffDi = false;
};

// What the card side calls of the subsystems above it: the card growth screens' results, the equipment box
// and the help-battle friend. Each default works on its own; the owning subsystem fills its entries.
struct CardsHooks {
  static CardsHooks& instance();
  CardsHooks();

  template <class F, class... A>
  static void fire(const F& hook, A&&... args) {
    if (hook) hook(std::forward<A>(args)...);
  }

  // Card growth (CardStrengthCtrl, SkillSystemCtrl); the defaults write a log line.
  std::function<void()> showEvolutionSucceed;
  std::function<void(bool succ)> playEvolveEff;
  std::function<void(bool succ)> playChangeEff;
  std::function<void(bool succ)> breakThroughCardRushSuccess;
  std::function<void()> skillBeginUpAnimation;

  // EquipmentBoxCtrl.checkCardHasEquip: by default whether the card's worn list holds a piece.
  std::function<bool(double guid)> checkCardHasEquip;

  // FriendModel.helpFriend: the chosen help-battle friend; none until the friends feature fills it.
  std::function<std::optional<HelpFriend>()> helpFriend;

  // BattleSceneCtrl.requestReport: asks the battle router for a fight of a kind on a stage row ("barrier").
  // By default kind 0 sends the campaign request 141 (stage id, stage type) while no report is asked for
  // already; nothing without a stage; other kinds are logged.
  std::function<void(CsvRowPtr stage, int kind)> requestReport;
  // The formation screen before a fight: the pictures of the coming fight on the stage are decoded ahead.
  // Nothing by default.
  std::function<void(CsvRowPtr stage)> prefetchFight;

  // --- card list and card detail ---
  // CardStrengthCtrl: the card the strengthening screen opens on, its tab, its way back, and its open (the
  // defaults keep the card and tab for the placeholder and open it).
  std::function<void(const std::shared_ptr<Card>& card)> strengthSetSelectCard;
  std::function<void(int32_t tab)> strengthSelectTabIndex;
  std::function<void(const std::string& screenId)> strengthPreScreen;
  std::function<void()> strengthOpenView;
  // SkillSystemCtrl: the cards the skill screen accepts (main-role and hero cards of quality 5 or more) and
  // its open.
  std::function<std::vector<std::shared_ptr<Card>>()> skillCardListData;
  std::function<void()> skillOpenView;
  // EquipmentModel.getUserEquipDataByCardID: what the card wears; none until the equipment feature fills it.
  std::function<std::vector<std::shared_ptr<EquipmentInfo>>(double cardGuid)> userEquipByCard;
  // SingleEquipment and EquipInfoView: the icon of a worn piece and its read-only panel; null until the
  // equipment feature fills them, so the slots keep their type pictures and a tap opens nothing.
  std::function<platform::DisplayObjectPtr(const std::shared_ptr<EquipmentInfo>& equip)> singleEquipment;
  std::function<platform::DisplayObjectPtr(const std::shared_ptr<EquipmentInfo>& equip)> equipInfoView;

  // --- handbook ------------------------------------------------------------------------------------------------
  // SecretShopCtrl.preScreen(value, card): the controller (by registry name) and its data that the shop's close
  // opens again; by default kept here (shopReturn) for the shop to read.
  std::function<void(const std::string& ctrlName, const std::any& data)> shopPreScreen;
  // SecretShopCtrl.openView(tab): by default the shop's controller by name (its placeholder until it lands).
  std::function<void(int32_t tab)> shopOpenView;
  struct ShopReturn {
    std::string ctrlName;
    std::any data;
  };
  const std::optional<ShopReturn>& shopReturn() const { return shopReturn_; }

  // --- formation and team selection ------------------------------------------------------------------------
  // BarrierModel.getSelectBarrier: the campaign stage chosen on the campaign map; none by default.
  std::function<CsvRowPtr()> getSelectBarrier;
  // BarrierModel.checkCooling: true (after showing its dialog) while the battle cooldown runs; never by default.
  std::function<bool()> checkCooling;
  // FriendCtrl.requestUseAssist: 394 (int32 actor, int8 position) for the chosen help selection, else nothing.
  std::function<void()> requestUseAssist;
  // FriendCtrl.requestChangeAssistPos: 306 (int32 actor, int32 position); (0, 0) withdraws the friend. With isOpen
  // the answer is to be ignored, which the default does anyway (it reads no answers).
  std::function<void(int32_t actorId, int32_t pos, bool isOpen)> requestChangeAssistPos;
  // FriendModel.setSelectHelpInfo / getSelectHelpInfo: kept here by default; nullopt forgets it.
  std::function<void(std::optional<HelpSelection>)> setSelectHelpInfo;
  std::function<std::optional<HelpSelection>()> getSelectHelpInfo;
  // GoddessModel.getGodCardFlagsBattle: the goddess card chosen for battle; none by default.
  std::function<std::shared_ptr<Card>()> getGodCardFlagsBattle;
  // The goddess's active-skill icon (SingleSkill, touch-enabled) and halo icon (SingleBuff, whose touch opens the
  // callout of her buff layout as the view says) for a goddess card; none by default.
  std::function<platform::DisplayObjectPtr(const std::shared_ptr<Card>& goddess)> createGodSkillIcon;
  std::function<platform::DisplayObjectPtr(const std::shared_ptr<Card>& goddess, const GodBuffView& view)>
      createGodBuffIcon;
  // GuideCtrl.check(trigger): the tutorial re-examines its step; by default through the shell's tutorial hook.
  std::function<void(int32_t trigger)> guideCheck;

 private:
  std::optional<HelpSelection> helpSelection_;
  std::optional<ShopReturn> shopReturn_;
  bool reportAsked_ = false;
};

}  // namespace game
