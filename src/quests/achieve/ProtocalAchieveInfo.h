#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "quests/achieve/AchieveInfo.h"
#include "session/net/IProtocal.h"

namespace game {

class AchieveModel;

// Quests, seven-day tasks and the feedback form's messages: 261 to 270, 115 and 116. The server pushes every
// list and change; the client only claims (261, 266) and reports (115).
class ProtocalAchieveInfo : public IProtocal {
 public:
  static constexpr const char* SENT_OK = "发送成功";
  static constexpr const char* SENT_FAILED = "发送失败，请稍后再试";

  static ProtocalAchieveInfo& getInstance();
  void init(MsgMap& map) override;

  void submitQuest(int32_t questId);
  void submitActivity(int32_t questId);
  void SendGmBug(int32_t category, const std::string& summary, const std::string& description,
                 const std::string& contact);

  void backUpdateQuestList(Order& body);    // 262
  void backAddQuest(Order& body);           // 263
  void backUpdateQuest(Order& body);        // 264
  void backRemoveQuest(Order& body);        // 265
  void backUpdateDayList(Order& body);      // 267
  void backAddDayTask(Order& body);         // 268
  void backUpdateDayTask(Order& body);      // 269
  void backRemoveDayTask(Order& body);      // 270
  void backReportBugResponse(Order& body);  // 116

  // One quest row: form A carries progress values only in state 0, form B always.
  static AchieveInfoPtr readRow(Order& body, bool formB);

 private:
  static AchieveModel& model();
  // The finished-quest count: the held quests in state 1, stored for the badges.
  static void publishFinished();

  int32_t dayFinsh_ = 0;
};

}  // namespace game
