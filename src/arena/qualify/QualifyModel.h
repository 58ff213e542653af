#pragma once
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "arena/qualify/QualifyData.h"
#include "platform/core/EventDispatcher.h"

namespace game {

// The qualifying ladder as the server last described it: the division's opponents, the placement opponents,
// the last division board and the fight records. Its events carry nothing; listeners read the model.
class QualifyModel : public platform::EventDispatcher {
 public:
  static constexpr int32_t SCORE = 2000;
  static constexpr const char* UPDATA_MYDATA = "updata_myData";
  static constexpr const char* UPDATA_TARGET = "updata_target";
  static constexpr const char* UPDATA_RANK = "updata_rank";
  static constexpr const char* UPDATA_NOTICE = "updata_notice";

  static QualifyModel& getInstance();
  QualifyModel();

  // Division names by code, 0 to 6.
  std::vector<std::string> typeArr;

  const QualifyTargetList& targetList() const { return targetList_; }
  void setTargetList(QualifyTargetList list);
  const std::optional<QualifyTargetList>& evaluateList() const { return evaluateList_; }
  void setEvaluateList(QualifyTargetList list);
  const QualifyRankList& ranklist() const { return ranklist_; }
  void setRanklist(QualifyRankList list);
  int32_t totalSize = 0;
  std::vector<QualifyRecordData> recordList;

  // The division's opponents with the player's own row merged in, sorted by place, first place last, padded
  // in front to five entries when three or four rows stand (null entries).
  const QualifyTargetList& handleList();
  // The placement opponents still to fight, in order; kept as the placement selection.
  QualifyTargetList getEvalData();
  // One opponent of the placement selection, drawn at random; 0 when there is none.
  int32_t getEvalDataActorId();
  int32_t getEvalWinCount() const;
  QualifyRankPtr getSelfRankData() const;
  // Makes the placement pick repeatable.
  void seed(uint32_t value) { random_.seed(value); }

  void raise(const char* type) { dispatchEventWith(type); }

 private:
  QualifyTargetList targetList_;
  std::optional<QualifyTargetList> evaluateList_;
  QualifyRankList ranklist_;
  std::optional<QualifyTargetList> evalSelection_;
  std::mt19937 random_{std::random_device{}()};
};

}  // namespace game
