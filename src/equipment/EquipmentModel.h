#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "session/models/IModenDispose.h"

namespace game {

class Card;
class EquipmentInfo;
class EquipmentOutPutItem;
class EquipTechItem;
class MyLabel;
class SingleEmptyBox;
class SingleEquipment;

// The player's equipment as the client knows it: the workshop's output area, the box and what every card
// wears, the box and workshop settings and the five technicians. Only the equipment answers change the lists;
// nothing empties them, also across a reconnect.
class EquipmentModel : public platform::EventDispatcher, public IModenDispose {
 public:
  using EquipPtr = std::shared_ptr<EquipmentInfo>;
  using EquipList = std::vector<EquipPtr>;

  // Position codes of a record.
  static constexpr int32_t POS_OUTPUT = 1;
  static constexpr int32_t POS_BOX = 2;
  static constexpr int32_t POS_WORN = 3;

  // Events of the equipment answers on the global bus, and their parameter.
  static constexpr const char* EQUIP_POWER = "MsgKey.MsgId_EquipPower";
  static constexpr const char* EQUIP_RECAST = "MsgKey.MsgId_EquipRecast";
  static constexpr const char* EQUIP_RUSH = "MsgKey.MsgId_EquipRush";
  static constexpr const char* REFRESH_CARD_VALUE = "refreshCardValue";
  struct EquipResult {
    int32_t result = 0;
    int32_t guid = 0;  // the charged item (only the charge answer names it)
  };

  struct Tech {
    std::string name;
    int32_t state = 0;  // 1 available, 0 locked
  };
  // A row of the equipment stat panel: icon texture, short name, tip text, and the stat it shows.
  struct CardInfoRow {
    const char* className;
    const char* textName;
    const char* tipName;
    int stat;
  };
  static constexpr std::array<CardInfoRow, 10> cardInfoData = {{
      {"card.AttackIcon", "物攻", "装备物攻加成", 2},
      {"card.MagicIcon", "法攻", "装备法攻加成", 3},
      {"card.DefIcon", "物防", "装备物防加成", 4},
      {"card.SpellDefenseIcon", "法防", "装备法防加成", 5},
      {"card.CritIcon", "暴击", "装备暴击加成", 6},
      {"card.ResilienceIcon", "韧性", "装备韧性加成", 7},
      {"card.HitIcon", "命中", "装备命中加成", 8},
      {"card.DodgeIcon", "闪避", "装备闪避加成", 9},
      {"card.hp", "生命", "装备生命加成", 0},
      {"card.treat", "治疗", "装备治疗加成", 1},
  }};

  EquipmentModel();
  ~EquipmentModel() override;
  void dispose() override {}

  int32_t itemNum = 20;
  int32_t allBoxNum = 50;
  int32_t defaultBoxNum = 10;
  int32_t openBoxNum = 10;
  int32_t totalPower = 0;
  std::shared_ptr<Card> defaultCard;
  int32_t Npc4 = 0;
  int32_t recastExpendGold = 0;
  int32_t indexOut = 0;
  // The pending re-index of the output area's cells, 0 for none.
  uint32_t timeOut = 0;

  EquipList outputEquipData;
  EquipList equipmentData;
  EquipList userEquipData;
  std::vector<int32_t> guidArr;
  std::array<Tech, 5> techData;
  // The workshop's cells while it is shown, in the order of the records they show.
  std::vector<std::shared_ptr<EquipmentOutPutItem>> outputEquipmentClass;
  std::vector<std::shared_ptr<EquipTechItem>> techItemClass;
  // The box screen's parts while it is shown: a cell record per grid position, the icon records of the box
  // items in grid order, the worn icons and the six worn slots of the chosen card, the stat panel's labels.
  std::vector<std::shared_ptr<SingleEmptyBox>> boxClass;
  std::vector<std::shared_ptr<SingleEquipment>> equipmentClass;
  std::vector<std::shared_ptr<SingleEquipment>> userEquipClass;
  std::vector<std::shared_ptr<SingleEmptyBox>> userEquipBotton;
  std::vector<std::shared_ptr<MyLabel>> cardInfoClass;

  // The worn records of that card, in list order.
  EquipList getUserEquipDataByCardID(double cardGuid) const;

  bool knowsGuid(int32_t guid) const;
  // Takes the guid out of guidArr; an unknown guid changes nothing.
  void forgetGuid(int32_t guid);
  // The first record of the list with that guid, or null.
  static EquipPtr find(const EquipList& list, int32_t guid);
  // Takes the first record with that guid out of the list; the record, or null.
  static EquipPtr take(EquipList& list, int32_t guid);
};

}  // namespace game
