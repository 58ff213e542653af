/*
 * Holds the shared full war state and the lookups that derive from it. Most fields are plain
 * storage for other code; only the warrior board raises an event when set here.
 */
#include "campwar/fullwar/FullWarModel.h"

#include "cards/CardPartModen.h"
#include "session/models/ModenManager.h"
#include "tables/csv/CsvValue.h"
#include "tables/info/BattleBarrierInfo.h"
#include "tables/utils/Utils.h"

namespace game {

namespace {
constexpr size_t PORTRAIT_SLOT = 4;
}  // namespace

FullWarModel& FullWarModel::getInstance() { return ModenManager::getInstance().initFullWarModel(); }

FullWarModel::BarrierFace FullWarModel::getCardbyBarrieId(int32_t barrieId) {
  BarrierFace face;
  const CsvRowPtr row = BattleBarrierInfo::getRecord(barrieId);
  if (!row) return face;
  face.actorName = row->getString("Csv_SubName");
  const auto ids = csv::splitPipe(row->getString("Csv_MonsterGroup3"));
  // The slot counts from zero, so at least five ids are needed.
  if (ids.size() <= PORTRAIT_SLOT) {
    // Without its portrait card the barrier shows neither a face nor a name.
    face.actorName.clear();
    return face;
  }
  face.card = CardPartModen::getCardConfigById(csv::toInt32(csv::textToNumber(ids[PORTRAIT_SLOT])));
  // An unknown card also drops the name, so a face never has one without the other.
  if (!face.card) face.actorName.clear();
  return face;
}

CsvRowPtr FullWarModel::goldBoxCard(const CsvRowPtr& card) {
  if (!card) return nullptr;
  auto copy = std::make_shared<CsvRow>(*card);
  copy->set("isgoldBox", true);
  return copy;
}

void FullWarModel::setAttactWins(RankList rows) {
  // Stored before the event, so a listener that reads attactWins sees the new board.
  attactWins_ = std::move(rows);
  dispatchEventWith(WAR_RANK_UPDATA, false, attactWins_);
}

int32_t FullWarModel::usedAttacks() const {
  // 12 kills and 3 failures make 15; added in 64 bits, then clamped.
  return Utils::clampInt32(int64_t{selfData ? selfData->attacts : 0} + now_faill_num);
}

}  // namespace game
