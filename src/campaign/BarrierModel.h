#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "session/models/IModenDispose.h"
#include "tables/csv/CsvRow.h"

namespace game {

// The one model of the story campaign: which dungeons and stages of a difficulty are reachable and passed, the
// player's choice of dungeon and stage, the campaign-info lists of message 146, the auto-fight flag, and the
// battle cooldown that every fighting feature consults. Stage rows are the "barrier" table's own rows: the
// lists write `Fuben_IsPass` and `Barrier_IsPass` onto them for the screens to read.
class BarrierModel : public platform::EventDispatcher, public IModenDispose {
 public:
  static constexpr int32_t NO_PASS = 0;
  static constexpr int32_t HAS_PASS = 1;
  static constexpr int32_t Fuben_Type_Common = 1;
  static constexpr int32_t Fuben_Type_Special = 2;
  static constexpr int32_t Fuben_Type_World = 3;
  static constexpr int32_t Fuben_Type_Hell = 5;

  // Campaign-info kinds (146).
  static constexpr int32_t ENTER_ELITE = 0;
  static constexpr int32_t ENTER_HELL = 1;
  static constexpr int32_t PERFECT_WIN = 2;
  static constexpr int32_t PERFECT_BOX = 3;

  // Events on the model, except Funben_Item_select (global bus).
  static constexpr const char* Select_Barrier_Change = "Select_Barrier_Change";  // CsvRowPtr
  static constexpr const char* Select_Fuben_Change = "Select_Fuben_Change";      // CsvRowPtr
  static constexpr const char* Funben_Item_select = "Fuben_Item_select";         // int32_t dungeon Csv_Id
  static constexpr const char* MISSION_INFO_UPDATE = "mission_info_update";
  static constexpr const char* Select_Box_Change = "Select_Box_Change";
  static constexpr const char* Refresh_Barrier = "Refresh_Barrier";

  // Derived fields written onto stage rows.
  static constexpr const char* FUBEN_IS_PASS = "Fuben_IsPass";
  static constexpr const char* BARRIER_IS_PASS = "Barrier_IsPass";

  // An end of the cooldown further ahead than this (and than the last cooldown set) is not this run's.
  static constexpr int64_t COOLDOWN_GUARD_S = 90;

  // --- stage table ----------------------------------------------------------------------------------------
  // One entry row per reachable dungeon of the difficulty (its first stage), sorted by Csv_Index; records the
  // count of the difficulty.
  std::vector<CsvRowPtr> getFubenListByDifficultyType(int32_t difficulty);
  // The open stages of the dungeon in curFubenType, with their Barrier_IsPass, sorted by Csv_Index.
  std::vector<CsvRowPtr> getBarrierListByFubenId(int32_t fubenId);
  bool checkBarrierIsFinish(int32_t fubenId, int32_t difficulty);
  int32_t isPassBarrier(int32_t difficulty, int64_t index) const;
  int32_t isPassFuben(int32_t difficulty, int64_t index) const { return isPassBarrier(difficulty, index); }
  bool canOpenBarrier(int32_t difficulty, int64_t index) const;
  std::string getFubenNameByBarrierId(int64_t index, int32_t difficulty);
  // The length of the last dungeon list of the difficulty; none before the first list of this run.
  std::optional<int32_t> getFubenCount(int32_t difficulty) const;

  // --- choices --------------------------------------------------------------------------------------------
  void setSelectFuben(const CsvRowPtr& row);
  CsvRowPtr getSelectFuben(int32_t difficulty) const;
  void setSelectBarrier(const CsvRowPtr& row);
  CsvRowPtr getSelectBarrier() const { return selectBarrier_; }

  // --- campaign-info lists --------------------------------------------------------------------------------
  void setEnterNumList(std::vector<std::string> list, int32_t kind);
  // The list of the kind, or null when none arrived.
  const std::vector<std::string>* getEnterNumList(int32_t kind) const;
  // The digit at a position of a kind's list; 0 for a missing kind, a position out of range or a non-digit.
  int32_t entryAt(int32_t kind, int64_t position) const;
  bool isWanShen(int64_t stageId) const;

  // --- battle cooldown ------------------------------------------------------------------------------------
  // Sets the cooldown to ms from now (whole seconds kept) and stores its end.
  void setCooldown(int64_t ms);
  // The last cooldown set in this run, in whole seconds.
  int64_t cooldown() const { return cooldown_; }
  // True (after its dialog) while the cooldown runs.
  bool checkCooling();
  // Seconds left, or 90 when none are.
  int64_t diffTime();

  // True when the card collection holds as many cards as it can; shows nothing.
  bool checkBag() const;

  void dispose() override {}

  int32_t curFubenType = Fuben_Type_Common;
  bool curFubenIsAuto = false;
  int32_t maxEnterNum = 2;

 private:
  // The stored end, once checked against the guard; and now, both in whole seconds.
  int64_t guardedEnd(int64_t now);
  static int64_t nowSeconds();
  static std::optional<int64_t> progressOf(int32_t difficulty);

  CsvRowPtr selectBarrier_;
  std::map<int32_t, CsvRowPtr> selectFuben_;
  std::map<int32_t, std::vector<std::string>> enterNum_;
  std::map<int32_t, int32_t> fubenCount_;
  int64_t cooldown_ = 0;
};

}  // namespace game
