/*
 * Translates between the server's messages and AchieveModel. init() ties each incoming message id
 * to a handler, which reads the body in wire order, changes the model and, for quests, stores the
 * claimable count afterwards. Outgoing claims change nothing locally; the model moves only when
 * the server pushes the result. The day task count is held here and copied to the model, whereas
 * the quest count comes from the model itself.
 */
#include "quests/achieve/ProtocalAchieveInfo.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/io/HttpClient.h"
#include "quests/achieve/AchieveModel.h"
#include "session/net/Connection.h"
#include "session/net/MsgKey.h"
#include "session/net/Order.h"
#include "session/net/TextLimits.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

namespace log = platform::log;
using K = MsgKey;

namespace {

constexpr size_t kRowA = 5;  // id and state: the least a row of form A takes

void sendId(int32_t msgId, int32_t questId) {
  Order body;
  body.writeInt(questId);
  Connection::getInstance().sendOrder(msgId, body);
}

std::vector<int32_t> readValues(Order& body) {
  // A negative count byte is taken as no values.
  const int n = std::max<int>(0, body.readByte());
  std::vector<int32_t> values;
  values.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) values.push_back(body.readInt());
  return values;
}

// A row count from the wire, at most what the rest of the body can hold.
int32_t rowCount(Order& body, int32_t msgId) {
  const int32_t n = body.readInt();
  if (n < 0) return 0;
  // Each row takes at least a 4-byte id and a 1-byte state, so 23 remaining bytes allow at most 4
  // rows. Checking this first keeps a huge count from driving the row loop.
  const size_t most = body.bytesAvailable() / kRowA;
  if (static_cast<size_t>(n) > most) {
    log::warn("quests: {} announces {} rows, its body holds at most {}; dropped", msgId, n, most);
    throw platform::EofError("row count passes the end of the body");
  }
  return n;
}

bool webAddress(const std::string& url) {
  std::string head = url.substr(0, 8);
  std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
  return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

}  // namespace

ProtocalAchieveInfo& ProtocalAchieveInfo::getInstance() {
  return platform::Singleton<ProtocalAchieveInfo>::getInstance();
}

AchieveModel& ProtocalAchieveInfo::model() { return AchieveModel::getInstance(); }

// The handlers capture this object, so it must outlive the map.
void ProtocalAchieveInfo::init(MsgMap& map) {
  map[K::MsgId_Common_ReportBugResponse] = [this](Order& o) { backReportBugResponse(o); };
  map[K::MsgId_Quest_UpdateQuestList] = [this](Order& o) { backUpdateQuestList(o); };
  map[K::MsgId_Quest_AddQuest] = [this](Order& o) { backAddQuest(o); };
  map[K::MsgId_Quest_UpdateQuest] = [this](Order& o) { backUpdateQuest(o); };
  map[K::MsgId_Quest_RemoveQuest] = [this](Order& o) { backRemoveQuest(o); };
  map[K::MsgId_Activity_UpdateQuestList] = [this](Order& o) { backUpdateDayList(o); };
  map[K::MsgId_Activity_AddQuest] = [this](Order& o) { backAddDayTask(o); };
  map[K::MsgId_Activity_UpdateQuest] = [this](Order& o) { backUpdateDayTask(o); };
  map[K::MsgId_Activity_RemoveQuest] = [this](Order& o) { backRemoveDayTask(o); };
}

void ProtocalAchieveInfo::submitQuest(int32_t questId) { sendId(K::MsgId_Quest_SubmitQuest, questId); }

void ProtocalAchieveInfo::submitActivity(int32_t questId) { sendId(K::MsgId_Activity_SubmitQuest, questId); }

void ProtocalAchieveInfo::SendGmBug(int32_t category, const std::string& summary, const std::string& description,
                                    const std::string& contact) {
  Order body;
  // The order of the writes is the message layout: the category, then three length-prefixed texts.
  body.writeInt(category);
  body.writeLength(summary);
  body.writeLength(description);
  body.writeLength(contact);
  Connection::getInstance().sendOrder(K::MsgId_Common_ReportBug, body);
}

AchieveInfoPtr ProtocalAchieveInfo::readRow(Order& body, bool formB) {
  auto row = std::make_shared<AchieveInfo>(body.readInt());
  row->Achieve_QuestState = body.readByte();
  // In form A a finished or claimed row ends after its state byte. Reading values there would eat
  // into the next row's id.
  if (formB || row->Achieve_QuestState == AchieveModel::ACHIEVE_UN_FINISH) row->setProgress(readValues(body));
  return row;
}

void ProtocalAchieveInfo::publishFinished() {
  auto& m = model();
  m.setAchieveFinsh(m.finishedHeld());
}

void ProtocalAchieveInfo::backUpdateQuestList(Order& body) {
  const int32_t n = rowCount(body, K::MsgId_Quest_UpdateQuestList);
  // Rows gather in a local list, so an error thrown while reading leaves the model's old list
  // untouched.
  AchieveModel::List list;
  for (int32_t i = 0; i < n; ++i) list.push_back(readRow(body, false));
  model().setAchieveList(std::move(list));
  publishFinished();
}

void ProtocalAchieveInfo::backAddQuest(Order& body) {
  auto row = readRow(body, true);
  model().addAchieveItem(std::move(row));
  publishFinished();
}

void ProtocalAchieveInfo::backUpdateQuest(Order& body) {
  const int32_t id = body.readInt();
  const int32_t state = body.readByte();
  // Stays unset when the message carries no values, and the held progress is then kept. A state 0
  // message with a zero count is different: it sets an empty list.
  std::optional<std::vector<int32_t>> values;
  if (state == AchieveModel::ACHIEVE_UN_FINISH) values = readValues(body);
  auto& m = model();
  auto held = m.getAchieveItemByQuestId(id);
  if (!held) {
    log::info("quests: change of quest {} that is not held; ignored", id);
    return;
  }
  // Goes through the model rather than writing the field, so that the claimable count follows.
  m.setQuestState(*held, state);
  if (values) held->setProgress(std::move(*values));
  // Stored before the events go out, so listeners to updateAchieveItem() read the new count.
  publishFinished();
  m.updateAchieveItem(held);
}

void ProtocalAchieveInfo::backRemoveQuest(Order& body) {
  const int32_t id = body.readInt();
  // An unknown id removes nothing and raises no event; the count is then stored again unchanged.
  model().removeAchieveItem(id);
  publishFinished();
}

void ProtocalAchieveInfo::backUpdateDayList(Order& body) {
  const int32_t day = body.readInt();
  const int32_t n = rowCount(body, K::MsgId_Activity_UpdateQuestList);
  AchieveModel::List list;
  int32_t finished = 0;
  for (int32_t i = 0; i < n; ++i) {
    auto row = readRow(body, false);
    // The rows do not carry their day; the message names it once for all of them.
    row->Achieve_DayCount = day;
    // Derives the sort key from the state just read, which getOneDayAchieve() orders by.
    row->setSortFromState();
    if (row->Achieve_QuestState == AchieveModel::ACHIEVE_FINISH) ++finished;
    list.push_back(std::move(row));
  }
  auto& m = model();
  // A full list restarts the count from its own rows, replacing what single updates had added up.
  dayFinsh_ = finished;
  m.setdayAchieveFinsh(dayFinsh_);
  const bool rows = !list.empty();
  m.setdayAchieveList(std::move(list));
  // An empty list still clears the held tasks and the count, but keeps the previous day number and
  // raises no event.
  if (!rows) return;
  // A day outside 1..7 is stored as 0. It is set before the event, so listeners see the day that
  // belongs to the new list.
  m.setIshappen(day >= 1 && day <= 7 ? day : 0);
  m.raiseDayTask();
}

void ProtocalAchieveInfo::backAddDayTask(Order& body) {
  auto row = readRow(body, true);
  row->setSortFromState();
  model().adddayAchieveItem(std::move(row));
}

void ProtocalAchieveInfo::backUpdateDayTask(Order& body) {
  const int32_t id = body.readInt();
  const int32_t state = body.readByte();
  std::optional<std::vector<int32_t>> values;
  if (state == AchieveModel::ACHIEVE_UN_FINISH) values = readValues(body);
  auto& m = model();
  auto held = m.getdayAchieveItemByQuestId(id);
  if (!held) {
    log::info("quests: change of day task {} that is not held; ignored", id);
    return;
  }
  held->Achieve_QuestState = state;
  // Must follow the state change, or the task would keep its old place in the day's order.
  held->setSortFromState();
  if (values) held->setProgress(std::move(*values));
  if (state == AchieveModel::ACHIEVE_FINISH) ++dayFinsh_;
  if (state == AchieveModel::ACHIEVE_HasFINISH) --dayFinsh_;
  m.setdayAchieveFinsh(dayFinsh_);
  m.updatedayAchieveItem(held);
}

void ProtocalAchieveInfo::backRemoveDayTask(Order& body) { model().removedayAchieveItem(body.readInt()); }

void ProtocalAchieveInfo::backReportBugResponse(Order& body) {
  const std::string url = body.readUTF(TextLimits::ADDRESS);
  // Only http and https addresses are posted to; anything else is logged and dropped without a
  // message to the player.
  if (!webAddress(url)) {
    log::warn("quests: 116 names \"{}\", not a web address; no acknowledgement sent", platform::urlForLog(url));
    return;
  }
  auto request = platform::HttpRequest::post(url, std::string_view{}, "application/x-www-form-urlencoded");
  // One handler serves all three outcomes and tells them apart by event type: COMPLETE shows
  // SENT_OK, either error shows SENT_FAILED.
  auto done = [](platform::Event& e) {
    const bool ok = e.type() == platform::HttpRequest::COMPLETE;
    if (!ok) log::warn("quests: the feedback acknowledgement failed");
    MessageCtrl::getInstance().showMessage(ok ? SENT_OK : SENT_FAILED);
  };
  request->addEventListener(platform::HttpRequest::COMPLETE, done);
  request->addEventListener(platform::HttpRequest::IO_ERROR, done);
  request->addEventListener(platform::HttpRequest::SECURITY_ERROR, done);
  // Started last, once the listeners are attached, so that no outcome is missed.
  request->start();
}

}  // namespace game
