/*
 * Keeps a book of quests and day tasks for each user in memory and answers claims from it. entry()
 * makes or reuses the book and turns it into the messages of game entry; onMessage() finds the
 * same book and moves its rows from claimable to claimed. entry() has to come first, since a
 * message from a user without a book is dropped. One mutex guards the map and the books in it.
 * Nothing here is saved, so claims last as long as the process does.
 */
#include "devserver/QuestWorld.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "devserver/GameSession.h"
#include "session/net/MsgKey.h"

namespace devserver::questworld {

using game::MsgKey;
using peer::Body;

namespace {

// A quest or day task as the role holds it. State 0 is under way, 1 can be claimed and 2 is
// claimed.
struct Held {
  int32_t id = 0;
  int32_t state = 0;
  int32_t progress = 0;
};

// One user's quests and day tasks. The day and phase are set when the book is made and stay as
// they are until it is made afresh.
struct Book {
  std::vector<Held> quests;
  std::vector<Held> days;
  int32_t day = 1;
  int32_t phase = 0;
};

std::mutex mutex;
// Callers hold the mutex for as long as they use the map or a reference into it.
std::map<std::string, Book>& books() {
  static std::map<std::string, Book> all;
  return all;
}

// Form A: the progress values only for an open quest.
void rowA(Body& b, const Held& q) {
  b.i32(q.id).i8(q.state);
  // An open row is longer than the others: id, state, a 1 and the progress. States 1 and 2 end
  // after the state byte, so a reader must look at the state to find where the next row starts.
  if (q.state == 0) b.i8(1).i32(q.progress);
}

Book fresh(int32_t day, int32_t phase) {
  Book book;
  for (const Quest& q : kStartQuests) book.quests.push_back({q.id, q.state, q.progress});
  book.day = day;
  book.phase = phase;
  for (int32_t d = 1; d <= 7; ++d)
    for (int32_t k = 0; k < kDaySteps; ++k) {
      // Tasks of one day lie seven ids apart: day 3 holds 11003, 11010, 11017, 11024 and 11031.
      // The whole event runs from 11001 to 11035.
      const int32_t id = kFirstDayTask + (d - 1) + 7 * k;
      // Past days: the first task claimed, the second left to claim; today: one to claim, the others under way.
      int32_t state = 0;
      // On day 3, for example, 11001 is claimed, 11008 can be claimed and 11015 is still open.
      // Days to come keep state 0 throughout.
      if (d < day) state = k == 0 ? 2 : k == 1 ? 1 : 0;
      if (d == day && k == 0) state = 1;
      // The step doubles as the progress, which rowA() sends for open tasks alone.
      book.days.push_back({id, state, k});
    }
  return book;
}

struct Ranked {
  const char* name;
  int32_t cardId;
  uint32_t data;
  uint32_t data1;
};
// Season 1: level, fight power, tower stages, spending, kills, military rank (level and camp).
constexpr Ranked kSeasonOne[6][3] = {
    {{"星落", 1109, 45, 0}, {"暗影刺客", 1204, 41, 0}, {"烈焰法师", 1101, 38, 0}},
    {{"铁壁守卫", 1104, 152000, 0}, {"星落", 1109, 139500, 0}, {"月下独酌", 1201, 120800, 0}},
    {{"烈焰法师", 1101, 120, 0}, {"星落", 1109, 100, 0}, {"暗影刺客", 1204, 87, 0}},
    {{"月下独酌", 1201, 3000, 0}, {"铁壁守卫", 1104, 1800, 0}, {"星落", 1109, 960, 0}},
    {{"暗影刺客", 1204, 512, 0}, {"烈焰法师", 1101, 388, 0}, {"铁壁守卫", 1104, 260, 0}},
    {{"星落", 1109, 12, 1}, {"暗影刺客", 1204, 10, 2}, {"月下独酌", 1201, 9, 1}},
};
// Seasons 2 and 3: collection scores and egg counts.
constexpr Ranked kLater[] = {{"月下独酌", 1201, 880, 0}, {"星落", 1109, 640, 0}, {"铁壁守卫", 1104, 410, 0}};

Message rankings(int32_t phase) {
  Body b;
  // Each season adds to the ones before: phase 2 shows six categories, phase 3 nine and phase 4
  // twelve. Any other phase gives an empty body.
  const int32_t categories = phase == 2 ? 6 : phase == 3 ? 9 : phase == 4 ? 12 : 0;
  for (int32_t k = 0; k < categories; ++k) {
    // Each category opens with its row count; the number of categories is not written.
    b.u32(3);
    for (int32_t r = 0; r < 3; ++r) {
      // The first six categories have rows of their own, and those after them share one table. The
      // test also keeps k within the six rows of kSeasonOne.
      const Ranked& e = k < 6 ? kSeasonOne[k][r] : kLater[r];
      b.str(e.name).u32(static_cast<uint32_t>(e.cardId)).u32(e.data).u32(e.data1);
    }
  }
  return {MsgKey::MsgId_ServerStart_RankingInfo, b.bytes()};
}

// The web server's address as the pack's "config.xml" names it (its ports follow the servers that run).
std::string webBase(const PackData& pack) {
  DevLog quiet;
  // Stays in force when the file cannot be read, has no "url" or holds something other than a
  // string there.
  std::string base = "http://127.0.0.1";
  if (auto config = readPackJson(pack.root / "config.xml", quiet))
    if (auto it = config->find("url"); it != config->end() && it->is_string()) base = it->get<std::string>();
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base;
}

}  // namespace

// A world's first day has age 0 and gives day 1; from age 6 on it stays at day 7.
int32_t eventDay(int32_t age) { return std::clamp(age + 1, 1, 7); }

// Ages 0 to 13 give phase 2, 14 to 20 phase 3, 21 to 27 phase 4, and from 28 on the event is over.
int32_t rankingPhase(int32_t age) { return age >= 28 ? 0 : std::max(2, age / 7 + 1); }

std::vector<Message> entry(const Role& role, int32_t now, int32_t worldOpened) {
  // Whole days only: two and a half days count as 2. A world that opens later than now counts as 0
  // days old.
  const int32_t age = std::max(0, (now - worldOpened) / 86400);
  Book book;
  {
    std::lock_guard<std::mutex> lock(mutex);
    // A role's first entry starts its book afresh (a new role of a name used before in this run included).
    auto& held = books()[role.user];
    // The role must still carry its last login from before this entry, or a first entry goes
    // unnoticed. An empty list means the lookup above has just created the book, because a claim
    // never leaves the list shorter.
    if (role.lastLogin == 0 || held.quests.empty()) held = fresh(eventDay(age), rankingPhase(age));
    // Copied so that the messages are built after the lock is released.
    book = held;
  }
  std::vector<Message> out;
  Body quests;
  quests.i32(static_cast<int32_t>(book.quests.size()));
  for (const Held& q : book.quests) rowA(quests, q);
  out.push_back({MsgKey::MsgId_Quest_UpdateQuestList, quests.bytes()});
  Body days;
  days.i32(book.day).i32(static_cast<int32_t>(book.days.size()));
  for (const Held& q : book.days) rowA(days, q);
  out.push_back({MsgKey::MsgId_Activity_UpdateQuestList, days.bytes()});
  out.push_back({MsgKey::MsgId_ServerCombineTime_Info, Body().i32(0).bytes()});
  out.push_back({MsgKey::MsgId_Common_UpdateActivityState, Body().i32(3).i32(1).bytes()});
  out.push_back({MsgKey::MsgId_Common_UpdateActivityState, Body().i32(4).i32(0).bytes()});
  out.push_back(
      {MsgKey::MsgId_ServerStart_OpenTime,
       Body().i8(book.phase).u32(static_cast<uint32_t>(worldOpened)).u32(static_cast<uint32_t>(now)).bytes()});
  return out;
}

std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body, int32_t now) {
  (void)now;
  const std::string user = session.user();
  // Held to the end of the function, because the book below is a reference into the shared map.
  // Nothing called from here may come back into entry() or onMessage(), as the mutex is not
  // recursive.
  std::lock_guard<std::mutex> lock(mutex);
  // Looked up with find, since indexing would create an empty book for a user who never entered.
  auto it = books().find(user);
  if (it == books().end()) {
    session.note("quests: message " + std::to_string(id) + " before game entry; dropped");
    return {};
  }
  Book& book = it->second;
  BodyReader r(body);
  switch (id) {
    case MsgKey::MsgId_Quest_SubmitQuest: {
      int32_t questId = 0;
      if (!r.i32(questId)) {
        session.note("quests: 261 without its quest id; dropped");
        return {};
      }
      auto q = std::find_if(book.quests.begin(), book.quests.end(), [&](const Held& h) { return h.id == questId; });
      if (q == book.quests.end()) {
        session.note("quests: claim of quest " + std::to_string(questId) + " that is not held; removed");
        // The client is told to remove the row, which brings its list back in line with the book.
        return {{MsgKey::MsgId_Quest_RemoveQuest, Body().i32(questId).bytes()}};
      }
      Body again;
      if (q->state != 1) {
        session.note("quests: claim of quest " + std::to_string(questId) + " in state " + std::to_string(q->state) +
                     "; refused");
        // A refusal sends the row as the book has it, so the client shows the true state again.
        // This also makes a repeated claim of a daily quest harmless.
        rowA(again, *q);
        return {{MsgKey::MsgId_Quest_UpdateQuest, again.bytes()}};
      }
      session.note("quests: quest " + std::to_string(questId) + " claimed");
      // A daily quest stays claimed for the day; a main quest or achievement gives way to the next one.
      if (questId / 1000 == 2) {
        q->state = 2;
        rowA(again, *q);
        return {{MsgKey::MsgId_Quest_UpdateQuest, again.bytes()}};
      }
      const Held next{questId + 1, 0, 0};
      // Erasing invalidates q, so the answers below use questId and next instead.
      book.quests.erase(q);
      book.quests.push_back(next);
      // The removal goes ahead of the addition. The added row is written by hand in the layout
      // rowA() gives an open quest with progress 0.
      return {{MsgKey::MsgId_Quest_RemoveQuest, Body().i32(questId).bytes()},
              {MsgKey::MsgId_Quest_AddQuest, Body().i32(next.id).i8(0).i8(1).i32(0).bytes()}};
    }
    case MsgKey::MsgId_Activity_SubmitQuest: {
      int32_t questId = 0;
      if (!r.i32(questId)) {
        session.note("quests: 266 without its task id; dropped");
        return {};
      }
      auto q = std::find_if(book.days.begin(), book.days.end(), [&](const Held& h) { return h.id == questId; });
      if (q == book.days.end()) {
        session.note("quests: claim of day task " + std::to_string(questId) + " that is not held; removed");
        return {{MsgKey::MsgId_Activity_RemoveQuest, Body().i32(questId).bytes()}};
      }
      // A claimed day task stays in the book with state 2 and no successor takes its place.
      if (q->state == 1) {
        q->state = 2;
        session.note("quests: day task " + std::to_string(questId) + " claimed");
      } else {
        session.note("quests: claim of day task " + std::to_string(questId) + " in state " + std::to_string(q->state) +
                     "; refused");
      }
      Body row;
      // Accepted and refused claims share this answer: the row in whatever state it now has.
      rowA(row, *q);
      return {{MsgKey::MsgId_Activity_UpdateQuest, row.bytes()}};
    }
    case MsgKey::MsgId_Common_ReportBug: {
      int32_t category = 0;
      std::string summary, description, contact;
      // The fields are read in wire order and the first failure stops the reading. A text whose
      // length is 0 fails as well, so such a report is dropped whole.
      if (!(r.i32(category) && r.text(summary) && r.text(description) && r.text(contact))) {
        session.note("quests: 115 shorter than its category and three texts; dropped");
        return {};
      }
      // The texts are read to check the message's form and then discarded; just the category is
      // logged.
      session.note("quests: feedback of category " + std::to_string(category) + " received");
      return {{MsgKey::MsgId_Common_ReportBugResponse, Body().str(webBase(session.pack()) + kAckPage).bytes()}};
    }
    case MsgKey::MsgId_ServerStart_RankingInfo:
      return {rankings(book.phase)};
    default:
      return {};
  }
}

}  // namespace devserver::questworld
