#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "equipment/EquipmentModel.h"
#include "shell/modulebase/AModuleCtrl.h"

namespace game {

class Card;
class EquipmentBoxScreen;
class EquipmentInfo;

// The box side of equipment: the sums that worn items add to a card, the stat lines of the popups, the
// decomposition rule, the price of box cells, the lookups by guid and the refreshes the equipment answers ask
// of the box screen ("EQUIPMENT_BOX_SCREEN"), which all do nothing while it is closed.
class EquipmentBoxCtrl : public AModuleCtrl {
 public:
  static constexpr const char* SCREEN_ID = "EQUIPMENT_BOX_SCREEN";
  using EquipPtr = std::shared_ptr<EquipmentInfo>;
  using Sums = std::array<int64_t, 10>;

  // One stat of an item: its label, the base value and the growth at the item's level.
  struct StatLine {
    std::string name;
    int64_t value = 0;
    int64_t _value = 0;
  };
  using StatLists = std::array<std::vector<StatLine>, 10>;

  // The ten stats in sum order: label text, base and growth columns, recast type.
  struct Stat {
    int32_t label;
    const char* base;
    const char* growth;
    int32_t recastType;
  };
  static const std::array<Stat, 10> stats;
  // The order of the stat lines of the popup, the tooltip and the recast panel.
  static constexpr std::array<int, 10> lineOrder = {0, 2, 3, 4, 5, 8, 9, 6, 7, 1};

  static EquipmentBoxCtrl& getInstance();
  EquipmentBoxCtrl();

  void openView(std::any data = {}) override;
  void moduleViewInitSucceed() override;
  void addEvent() override;
  void removeEvent() override;
  void dispose() override;
  // The box screen while it is shown.
  std::shared_ptr<EquipmentBoxScreen> screen() const { return screen_.lock(); }
  // Sorts in place, the highest equipment quality first.
  static void sortByQuality(EquipmentModel::EquipList& list);
  EquipmentModel& getEquipModel() const;
  void setselectCard(const std::shared_ptr<Card>& card, int32_t index);

  static void check(StatLists& arr, const EquipmentInfo& data);
  static void checkRecast(StatLists& arr, const EquipmentInfo& data);
  std::vector<StatLine> getEquipmentCvsAttribute(const EquipmentInfo& equipInfo) const;
  // Fills equipAttribute_one with the item's recast line ("label：value"), none without a recast value.
  void updateEquipmentAttribute(const EquipmentInfo* data);
  std::vector<std::string> equipAttribute_one;

  // The ten sums of the card's worn items; writes the equipment HP and attack into the card.
  std::optional<Sums> checkEquipRecast(Card* card) const;

  void decomposeEquip(const EquipPtr& data);
  bool canDecompose(int32_t quality) const;
  // Diamonds to open every locked cell from the open count up to cell end - 1.
  int32_t getBoxExpend(int32_t end) const;
  // The price of one cell.
  static int32_t cellPrice(int32_t index, int32_t defaultBoxNum = 10);
  int32_t checkNullBox() const { return 0; }

  EquipPtr getBoxEquipData(int32_t guid) const;
  EquipPtr getUserEquipData(int32_t guid) const;
  void removeBoxEquipById(int32_t guid);
  void removeUserEquipById(int32_t guid);
  void addSingleUserEquip();
  void refreshUserEquipProperty(const EquipPtr& data);
  void refreshBoxEquipProperty(const EquipPtr& data);
  void refreshRefineInitData(const EquipPtr& data);
  void sortEquipment(int32_t guid, int32_t index);
  void refreshRecastInitData(const EquipPtr& data);
  void refreshRecastEndData(int32_t attrType, int32_t recastVal);
  bool checkCardHasEquip(double cardGuid) const;

 private:
  void onPlayerData(platform::Event&);
  // The open count and the energy from the player record, then the screen's labels.
  void readPlayer();

  std::weak_ptr<EquipmentBoxScreen> screen_;
  bool listening_ = false;
};

}  // namespace game
