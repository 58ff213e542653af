#pragma once
#include <cstdint>
#include <vector>

#include "devserver/SessionScript.h"

namespace devserver {

class GameSession;

// The camp choice and the camp war as the game server plays them. The choice (364) is answered with the camp
// and the record's update; the push "campwar" opens the cross-server camp war (118 activity 6 state 1, kind 1)
// and "homecampwar" the home server's (activity 2, kind 0). Entering either (561) gives a hall of both camps and
// two rounds of fights between others and the role and byes, with the role's own fights, streaks, statistics and
// a camp's fury at 100 with its blessing.
namespace campwarworld {

constexpr const char* kPush = "campwar";
constexpr int32_t kActivity = 6;
constexpr int32_t kHomeActivity = 2;
constexpr int32_t kEventMs = 1800000;
constexpr int32_t kMaxInspires = 5;
constexpr int32_t kDiamondPrice = 20;
constexpr int32_t kGoldPrice = 2000;
// The other members of the hall: actor id, camp, level, name.
struct Member {
  int32_t actorId;
  int32_t camp;
  int32_t level;
  const char* name;
};
constexpr Member kMembers[] = {{890001, 2, 40, "部落勇士甲"},
                               {890002, 2, 35, "部落勇士乙"},
                               {890003, 2, 30, "部落勇士丙"},
                               {890004, 1, 42, "联盟勇士甲"},
                               {890005, 1, 33, "联盟勇士乙"}};

// 118 activity 6 state 1: the cross-server camp war opens now.
std::vector<Message> open(GameSession& session);
// 118 activity 2 state 1: the home server's camp war opens now.
std::vector<Message> openHome(GameSession& session);
// The session's entry for 364, 561, 562 and 563.
std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body);
// Forgets every world's event (tests).
void reset();

}  // namespace campwarworld

}  // namespace devserver
