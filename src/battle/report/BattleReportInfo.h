#pragma once
#include <memory>

#include "battle/report/BattleActionPacker.h"
#include "battle/report/BattleHeaderInfo.h"
#include "battle/report/BattleLayoutInfo.h"
#include "tables/csv/CsvRow.h"

namespace game {

class Order;

// One battle as the server computed it: head, stage row, layout of both sides and the action stream.
class BattleReportInfo {
 public:
  BattleReportInfo();

  std::shared_ptr<BattleHeaderInfo> reportHead;
  CsvRowPtr barrierInfo;
  std::shared_ptr<BattleLayoutInfo> battleLayoutInfo;
  std::shared_ptr<BattleActionPacker> pBattleReportContent;

  // Reads a whole report body. A body that ends inside a field leaves this report as it was and gives false.
  bool readFromProtocal(Order& body);
  // Makes this report a replay copy of the other: shared head and row, copied layout and actions.
  void clone(const BattleReportInfo& other);
};

}  // namespace game
