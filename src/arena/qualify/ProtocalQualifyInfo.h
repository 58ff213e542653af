#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "arena/qualify/QualifyData.h"
#include "session/net/IProtocal.h"

namespace game {

class Order;

// The qualifying ladder's messages 861 to 870. 864 and 870 are published to the model 500 ms after they
// arrive, each through its own pending list. A body whose count it cannot hold, or that ends inside a row,
// is logged and dropped with the model unchanged.
class ProtocalQualifyInfo : public IProtocal {
 public:
  static constexpr int64_t PUBLISH_DELAY_MS = 500;

  static ProtocalQualifyInfo& getInstance();
  ~ProtocalQualifyInfo() override;
  void init(MsgMap& map) override;

  void Qualitying_InOut(int32_t type);     // 861: 1 enters, 0 leaves
  void send_TopRank(int32_t type);         // 866
  void PkTarget(int32_t actorId);          // 867; 0 lets the server choose
  void ReqBattleReport(int32_t reportId);  // 868

  void Qualitying_MyData(Order& body);           // 862
  void Qualitying_PkRecord(Order& body);         // 863
  void Qualitying_TargetAll(Order& body);        // 864
  void Qualitying_TopRank(Order& body);          // 866
  void Qualitying_PkTarget(Order& body);         // 867
  void Qualitying_ReqBattleReport(Order& body);  // 868
  void Qualitying_RawTarget(Order& body);        // 870

 private:
  // A list waiting for its publication, with the id of the timeout set last for it.
  struct Pending {
    std::optional<QualifyTargetList> list;
    uint32_t lastTimeout = 0;
  };
  void hold(Pending& pending, QualifyTargetList list, bool evaluate);
  Pending targets_;
  Pending evaluates_;
  // Timeouts set before the last one stay pending; they check this before touching the handler.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
