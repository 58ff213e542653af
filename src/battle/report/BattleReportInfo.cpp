/*
 * Assembles a battle report from its body, and makes copies of it for replay. The parts are read
 * in body order, head, layout, actions, and the head supplies the settings the other two need.
 */
#include "battle/report/BattleReportInfo.h"

#include "platform/core/ByteArray.h"
#include "platform/core/Log.h"
#include "session/net/Order.h"
#include "tables/info/BattleBarrierInfo.h"

namespace game {

BattleReportInfo::BattleReportInfo()
    : reportHead(std::make_shared<BattleHeaderInfo>()),
      battleLayoutInfo(std::make_shared<BattleLayoutInfo>()),
      pBattleReportContent(std::make_shared<BattleActionPacker>()) {}

bool BattleReportInfo::readFromProtocal(Order& body) {
  // Read into fresh parts and keep them only when the whole body was read.
  auto head = std::make_shared<BattleHeaderInfo>();
  auto layout = std::make_shared<BattleLayoutInfo>();
  auto actions = std::make_shared<BattleActionPacker>();
  try {
    head->ReadData(body);
    // These three come from the head and must be set before the layout is read: they steer the
    // formation lookup, the mirroring and the choice of fields.
    layout->setFormationType(head->type);
    layout->isLeft = head->isLeft;
    layout->ver = head->ver;
    layout->ReadData(body, head->crtCount);
    actions->isLeft = head->isLeft;
    actions->readData(body);
  } catch (const platform::EofError&) {
    platform::log::warn("battle report: body of {} bytes ends inside the record or field at {}; dropped", body.length(),
                        body.position());
    return false;
  }
  reportHead = std::move(head);
  barrierInfo = BattleBarrierInfo::getRecord(reportHead->barrierId);
  battleLayoutInfo = std::move(layout);
  pBattleReportContent = std::move(actions);
  return true;
}

void BattleReportInfo::clone(const BattleReportInfo& other) {
  if (&other == this) return;
  reportHead = other.reportHead;
  barrierInfo = other.barrierInfo;
  auto layout = std::make_shared<BattleLayoutInfo>();
  // BattleLayoutInfo::clone leaves the formation type alone, so it is set here from the shared
  // head.
  layout->setFormationType(reportHead->type);
  layout->clone(*other.battleLayoutInfo);
  battleLayoutInfo = std::move(layout);
  auto actions = std::make_shared<BattleActionPacker>();
  actions->clone(*other.pBattleReportContent);
  pBattleReportContent = std::move(actions);
}

}  // namespace game
