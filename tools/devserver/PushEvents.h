#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/PushQueue.h"

namespace devserver {

// A named event pushed this long after each game entry, or after the first message of the client's that the
// event waits for (pushevents::startsAt) (--push EVENT:SECONDS).
struct ScheduledPush {
  std::string event;
  int32_t seconds = 0;
};

// The events the game server pushes by name.
namespace pushevents {

// A resource fight (kind 4) sent unasked; its end (142) is answered with the role's entity update (188).
constexpr const char* kResFight = "resfight";
// The enemies of that fight.
constexpr int32_t kResFightEnemies[] = {5001, 5002, 5003};
constexpr int32_t kMaxSeconds = 86400;
// The world boss event of the role's world opens (118 type 1 state 1).
constexpr const char* kWorldBoss = "worldboss";
// The cross-server camp war opens (118 type 6 state 1).
constexpr const char* kCampWar = "campwar";
// The cross-server switch (124) to the cross world for the qualifying (activity 2000).
constexpr const char* kQualify = "qualify";
// A cast member speaks on the world channel, with a chat-window tip (103).
constexpr const char* kChat = "chat";
// The cross-server boss event opens (118 type 5 state 1).
constexpr const char* kBurnBoss = "burnboss";
// The home server's camp war opens (118 type 2 state 1).
constexpr const char* kHomeCampWar = "homecampwar";
// A ladder player beats the role's first arena target: the announcement (548) and the replaced target (549). Its
// seconds count from the ladder's entry (542), so the news comes while the ladder is shown however long the way
// to it took.
constexpr const char* kLadder = "ladder";
// The full war's current opponents lost against are replaced (483, then 481).
constexpr const char* kWarReplace = "warreplace";
// The full war's watch message (484).
constexpr const char* kWarWatch = "warwatch";
// The role's formation 0 as the formation answer (309).
constexpr const char* kFormation = "formation";

std::vector<std::string> names();
// The deed of a named event; empty for a name it does not know.
PushQueue::Deed deed(const std::string& event);
// The client's message whose first arrival after a game entry starts the event's seconds; 0: the entry does.
int32_t startsAt(const std::string& event);
// "EVENT:SECONDS" with a known event and 0 to 86400 seconds; nothing, with the reason, otherwise.
std::optional<ScheduledPush> parse(std::string_view text, std::string& problem);

}  // namespace pushevents

}  // namespace devserver
