/*
 * Holds the ladder's shared state and derives the lists that the views show. Setters store a list
 * and then raise an event, in that order, because listeners read the model back. handleList() and
 * getEvalData() are more than getters: the first rewrites the stored opponents, the second records
 * the selection that the random pick uses.
 */
#include "arena/qualify/QualifyModel.h"

#include <algorithm>

#include "arena/qualify/QualifyMyData.h"
#include "cards/CardLayoutModel.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "session/records/Card.h"
#include "session/records/PlayerCtrl.h"
#include "tables/text/KeyWord.h"

namespace game {

QualifyMyData& QualifyMyData::Instance() { return platform::Singleton<QualifyMyData>::getInstance(); }

QualifyModel& QualifyModel::getInstance() { return platform::Singleton<QualifyModel>::getInstance(); }

QualifyModel::QualifyModel() {
  const std::string names = lan(1210);
  size_t start = 0;
  while (true) {
    const size_t comma = names.find(',', start);
    // Splits the text at its commas, so a name's position becomes its division code. The last name
    // has no comma after it and runs to the end of the text.
    typeArr.push_back(names.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
}

void QualifyModel::setTargetList(QualifyTargetList list) {
  targetList_ = std::move(list);
  raise(UPDATA_TARGET);
}

void QualifyModel::setEvaluateList(QualifyTargetList list) {
  evaluateList_ = std::move(list);
  raise(UPDATA_TARGET);
}

void QualifyModel::setRanklist(QualifyRankList list) {
  ranklist_ = std::move(list);
  raise(UPDATA_RANK);
}

const QualifyTargetList& QualifyModel::handleList() {
  const auto& player = PlayerCtrl::getInstance().playerData;
  const int32_t me = player.Player_ActorId;
  for (const auto& t : targetList_)
    if (t && t->actorId == me) return targetList_;
  auto own = std::make_shared<QualifyTargetData>();
  own->actorId = me;
  auto lead = ModenManager::getInstance().initCardLayoutModel().getLeadCardTeamByType(0);
  // Without a lead card the id stays 0 and the rest of the row is still filled.
  if (lead && lead->card) own->cardId = lead->card->Card_Id;
  own->level = player.Player_Level;
  own->name = player.Player_Name.value_or(std::string());
  const auto& my = QualifyMyData::Instance();
  own->order = my.order;
  own->score = my.score;
  targetList_.push_back(own);
  std::stable_sort(targetList_.begin(), targetList_.end(), [](const QualifyTargetPtr& a, const QualifyTargetPtr& b) {
    // Higher place numbers come first. Opponents at 2 and 5 with the player at 3 give 5, 3, 2, and
    // the padding below makes that null, null, 5, 3, 2. Lists of other sizes than three or four
    // are not padded.
    return (a ? a->order : 0) > (b ? b->order : 0);
  });
  if (targetList_.size() == 3)
    targetList_.insert(targetList_.begin(), 2, nullptr);
  else if (targetList_.size() == 4)
    targetList_.insert(targetList_.begin(), nullptr);
  return targetList_;
}

QualifyTargetList QualifyModel::getEvalData() {
  QualifyTargetList out;
  if (evaluateList_)
    for (const auto& t : *evaluateList_)
      if (t && t->flag == 0) out.push_back(t);
  // Kept apart from evaluateList_, so a new list from the server does not alter the selection
  // until this runs again.
  evalSelection_ = out;
  return out;
}

int32_t QualifyModel::getEvalDataActorId() {
  if (!evalSelection_ || evalSelection_->empty()) return 0;
  std::uniform_real_distribution<double> pick(0.0, static_cast<double>(evalSelection_->size()));
  // Cutting off the fraction gives an index: with three entries, 2.7 picks the last. The min
  // guards against a draw rounded up to the size itself. Entries cannot be null, since
  // getEvalData() leaves nulls out.
  auto index = std::min(static_cast<size_t>(pick(random_)), evalSelection_->size() - 1);
  return (*evalSelection_)[index]->actorId;
}

int32_t QualifyModel::getEvalWinCount() const {
  if (!evaluateList_) return 0;
  // Counts the rows with flag 1; those with flag 0 are the ones getEvalData() returns as still to
  // fight.
  return static_cast<int32_t>(
      std::count_if(evaluateList_->begin(), evaluateList_->end(), [](const auto& t) { return t && t->flag == 1; }));
}

QualifyRankPtr QualifyModel::getSelfRankData() const {
  const int32_t me = PlayerCtrl::getInstance().playerData.Player_ActorId;
  for (const auto& r : ranklist_)
    if (r && r->actorId == me) return r;
  // The player is not among the rows of the last board received, so callers must expect null.
  return nullptr;
}

}  // namespace game
