#pragma once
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
  std::function<void(CsvRowPtr stage, int kind)> requestReport;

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
};

}  // namespace game
