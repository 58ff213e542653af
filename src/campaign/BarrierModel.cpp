/*
 * Derives what is passed and open by comparing stage indexes with the player's progress number for
 * the difficulty, and writes the results onto shared table rows. Choices and campaign-info lists
 * are kept in memory and reported by events, while the end of the battle cooldown goes to the
 * cookie store as an absolute time. The dungeon list must be asked for before getFubenCount has an
 * answer, and curFubenType must be set before the stage list is requested.
 */
#include "campaign/BarrierModel.h"

#include <algorithm>

#include "cards/CardPartModen.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "session/models/ModenManager.h"
#include "session/records/PlayerCtrl.h"
#include "shell/events/GameDispatcher.h"
#include "shell/settings/CookiesManager.h"
#include "shell/settings/CookiesType.h"
#include "tables/csv/CsvManager.h"
#include "tables/text/KeyWord.h"
#include "uikit/alert/Alert.h"

namespace game {

namespace {

int64_t indexOf(const CsvRowPtr& row) { return row->getInt("Csv_Index"); }
int32_t difficultyOf(const CsvRowPtr& row) { return static_cast<int32_t>(row->getInt("Csv_Difficulty")); }
int64_t dungeonOf(const CsvRowPtr& row) { return row->getInt("Csv_InstanceId"); }

void sortByIndex(std::vector<CsvRowPtr>& rows) {
  std::stable_sort(rows.begin(), rows.end(),
                   [](const CsvRowPtr& a, const CsvRowPtr& b) { return indexOf(a) < indexOf(b); });
}

}  // namespace

// --- stage table ------------------------------------------------------------------------------------------

std::optional<int64_t> BarrierModel::progressOf(int32_t difficulty) {
  const Player& p = PlayerCtrl::getInstance().playerData;
  switch (difficulty) {
    case Fuben_Type_Common:
      return p.Player_Barrier;
    case Fuben_Type_Special:
      return p.Player_EliteBarrier;
    case Fuben_Type_Hell:
      return static_cast<int64_t>(p.Player_HellBarrier);
    default:
      return std::nullopt;
  }
}

int32_t BarrierModel::isPassBarrier(int32_t difficulty, int64_t index) const {
  if (!PlayerCtrl::exists()) return NO_PASS;
  const auto progress = progressOf(difficulty);
  // Progress is the index of the stage to fight next: at progress 5, stage 4 is passed, stage 5 is
  // open but not passed, and stage 6 is closed.
  return progress && index < *progress ? HAS_PASS : NO_PASS;
}

bool BarrierModel::canOpenBarrier(int32_t difficulty, int64_t index) const {
  // Without player data everything counts as open, while isPassBarrier counts nothing as passed.
  if (!PlayerCtrl::exists()) return true;
  const auto progress = progressOf(difficulty);
  return progress && index <= *progress;
}

std::vector<CsvRowPtr> BarrierModel::getFubenListByDifficultyType(int32_t difficulty) {
  // The table reuses its result array: copy it before walking.
  const std::vector<CsvRowPtr> rows = CsvManager::Instance().barrierCsv().findRows(
      [difficulty](const CsvRowPtr& row) { return difficultyOf(row) == difficulty; });
  std::vector<CsvRowPtr> taken;
  std::vector<int64_t> dungeons;
  for (const auto& row : rows) {
    const int32_t pass = isPassBarrier(difficulty, indexOf(row));
    // The mark concerns this row's own stage. For a dungeon's entry row that is its first stage,
    // not the dungeon as a whole.
    row->set(FUBEN_IS_PASS, int64_t{pass});
    const int64_t dungeon = dungeonOf(row);
    // The first row met for a dungeon becomes its entry; later stages of the same dungeon are
    // marked but not listed.
    if (std::find(dungeons.begin(), dungeons.end(), dungeon) == dungeons.end()) {
      dungeons.push_back(dungeon);
      taken.push_back(row);
    }
    // The first unpassed stage ends the walk, so the rows must come in ascending order of index.
    // At progress 3, with stages 1 and 2 in dungeon A, 3 and 4 in B and 5 in C, the walk stops at
    // 3 and lists A and B.
    if (pass == NO_PASS) break;
  }
  sortByIndex(taken);
  // BarrierCtrl::getFilterList compares the other tabs with this length, so it is recorded before
  // that trimming.
  fubenCount_[difficulty] = static_cast<int32_t>(taken.size());
  return taken;
}

std::optional<int32_t> BarrierModel::getFubenCount(int32_t difficulty) const {
  auto it = fubenCount_.find(difficulty);
  if (it == fubenCount_.end()) return std::nullopt;
  return it->second;
}

std::vector<CsvRowPtr> BarrierModel::getBarrierListByFubenId(int32_t fubenId) {
  // Read once, so the filter and the marking below use the same difficulty.
  const int32_t difficulty = curFubenType;
  std::vector<CsvRowPtr> rows = CsvManager::Instance().barrierCsv().findRows(
      [this, fubenId, difficulty](const CsvRowPtr& row) {
        return dungeonOf(row) == fubenId && difficultyOf(row) == difficulty && canOpenBarrier(difficulty, indexOf(row));
      },
      [this, difficulty](const CsvRowPtr& row) {
        row->set(BARRIER_IS_PASS, int64_t{isPassBarrier(difficulty, indexOf(row))});
      });
  sortByIndex(rows);
  return rows;
}

// Looks for a stage that is open yet unpassed; with a player present, that can only be the one
// whose index equals the progress. A dungeon with no open stage therefore also answers true.
bool BarrierModel::checkBarrierIsFinish(int32_t fubenId, int32_t difficulty) {
  const auto& open = CsvManager::Instance().barrierCsv().findRows([this, fubenId, difficulty](const CsvRowPtr& row) {
    return dungeonOf(row) == fubenId && difficultyOf(row) == difficulty && canOpenBarrier(difficulty, indexOf(row)) &&
           isPassBarrier(difficulty, indexOf(row)) == NO_PASS;
  });
  return open.empty();
}

std::string BarrierModel::getFubenNameByBarrierId(int64_t index, int32_t difficulty) {
  const auto& rows = CsvManager::Instance().barrierCsv().findRows(
      [index, difficulty](const CsvRowPtr& row) { return indexOf(row) == index && difficultyOf(row) == difficulty; });
  return rows.empty() ? std::string() : rows.front()->getString("Csv_Name");
}

// --- choices ----------------------------------------------------------------------------------------------

void BarrierModel::setSelectFuben(const CsvRowPtr& row) {
  // Listeners are told before the choice is stored, so they should take the row from the event:
  // getSelectFuben still returns the earlier one. A null row is announced too but leaves the
  // stored choice as it was.
  dispatchEventWith(Select_Fuben_Change, false, row);
  if (!row) return;
  selectFuben_[difficultyOf(row)] = row;
  GameDispatcher::getInstance().dispatch(Funben_Item_select, static_cast<int32_t>(row->getInt("Csv_Id")));
}

CsvRowPtr BarrierModel::getSelectFuben(int32_t difficulty) const {
  auto it = selectFuben_.find(difficulty);
  return it == selectFuben_.end() ? nullptr : it->second;
}

void BarrierModel::setSelectBarrier(const CsvRowPtr& row) {
  // Stored before the event, because BarrierCtrl's entry check reads the choice back from here.
  // World stages are stored silently and so do not set off the campaign's checks.
  selectBarrier_ = row;
  if (row && difficultyOf(row) != Fuben_Type_World) dispatchEventWith(Select_Barrier_Change, false, row);
}

// --- campaign-info lists ----------------------------------------------------------------------------------

void BarrierModel::setEnterNumList(std::vector<std::string> list, int32_t kind) { enterNum_[kind] = std::move(list); }

const std::vector<std::string>* BarrierModel::getEnterNumList(int32_t kind) const {
  auto it = enterNum_.find(kind);
  return it == enterNum_.end() ? nullptr : &it->second;
}

int32_t BarrierModel::entryAt(int32_t kind, int64_t position) const {
  const auto* list = getEnterNumList(kind);
  if (!list || position < 0 || position >= static_cast<int64_t>(list->size())) return 0;
  const std::string& entry = (*list)[static_cast<size_t>(position)];
  // An entry counts if it is exactly one digit: "2" gives 2, while an empty entry or "12" gives 0.
  if (entry.size() != 1 || entry[0] < '0' || entry[0] > '9') return 0;
  return entry[0] - '0';
}

// Stage ids map to list positions by subtracting 10000, so 10007 reads position 7. Smaller ids
// give a negative position, which entryAt turns into 0, hence false.
bool BarrierModel::isWanShen(int64_t stageId) const { return entryAt(PERFECT_WIN, stageId - 10000) == 1; }

// --- battle cooldown --------------------------------------------------------------------------------------

int64_t BarrierModel::nowSeconds() { return platform::App::instance().wallNow() / 1000; }

void BarrierModel::setCooldown(int64_t ms) {
  // The division drops the fraction, so 2500 ms becomes 2 seconds. cooldown_ must be set before
  // the end is computed from it, and guardedEnd later uses it as the longest wait it accepts.
  cooldown_ = ms / 1000;
  CookiesManager::getInstance().setObject(CookiesType::COOLING_DOWEN, nowSeconds() + cooldown_);
}

int64_t BarrierModel::guardedEnd(int64_t now) {
  auto& cookies = CookiesManager::getInstance();
  int64_t end = 0;
  // A missing or non-numeric entry leaves the end at 0, which lies in the past and means no
  // cooldown.
  if (auto stored = cookies.getObject(CookiesType::COOLING_DOWEN)) {
    if (stored->isInt())
      end = stored->asInt();
    else if (stored->isReal())
      end = static_cast<int64_t>(stored->asReal());
  }
  // An end no cooldown of this run explains (an earlier run's, or a clock set back) is dropped; a longer
  // cooldown of this run keeps its own length.
  const int64_t left = end - now;
  // With 200 seconds left and no cooldown set in this run, the end becomes now. After a cooldown
  // of 120 seconds, 120 left is kept, but 170 left is cut to 120. Up to 90 seconds left is
  // accepted whatever its origin.
  if (left > COOLDOWN_GUARD_S && left > cooldown_) {
    end = now + cooldown_;
    cookies.setObject(CookiesType::COOLING_DOWEN, end);
  }
  return end;
}

bool BarrierModel::checkCooling() {
  const int64_t now = nowSeconds();
  const int64_t end = guardedEnd(now);
  if (now >= end) return false;
  const int64_t left = end - now;
  // The time is split into minutes and seconds: 75 seconds left is shown as 1 and 15.
  Alert::show(lan(1293, left / 60, left % 60), "提示", 0);
  return true;
}

int64_t BarrierModel::diffTime() {
  const int64_t now = nowSeconds();
  const int64_t left = guardedEnd(now) - now;
  // A result of 90 may mean 90 seconds left or none at all, so checkCooling is the one to ask
  // whether a cooldown is running.
  return left > 0 ? left : COOLDOWN_GUARD_S;
}

bool BarrierModel::checkBag() const {
  const auto& cards = ModenManager::getInstance().initCardPartModel();
  return cards.getCardNum() >= cards.getCardMaxSize();
}

}  // namespace game
