#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "devserver/SessionScript.h"

namespace devserver {
class GameSession;
}

namespace devserver::friendworld {

// One dev player of the fixed cast beside the run's real roles: friends, an application and help-battle
// strangers that every role meets.
struct CastMember {
  int32_t actorId;
  const char* name;
  int32_t level;
  int32_t cardId;
  int32_t captainSkill;
  int32_t flags;     // 1 an application, 2 a friend, 0 a help-battle stranger
  bool refusesHelp;  // 306 naming this player is answered with 0
  bool offline;      // 398 asking for this player's details is answered with 0
};

const std::vector<CastMember>& cast();

// After game entry: the friend and application lists (389) and the help-battle strangers (395).
std::vector<Message> entry();

// 306: 310 with 1, or 0 for the refusing cast member or a player nobody has.
Message setAssist(const Bytes& body, std::string& problem);

// 381: the cast members of that name or id (an empty search result when none).
Message findFriends(const Bytes& body, std::string& problem);

// 412: the cast's strangers as recommendations.
Message recommend();

// 382 to 385, 387 and 388 for a cast member, as the server answers them: 391 (an accepted application, a gift
// sent or taken, with the taken stamina as a player update) or 392. An application to a cast stranger is
// accepted later: its 391 comes as a push after the request.
std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body);

// 398: the details of a cast member or a real role, with its cards and worn equipment; 0 for an offline cast
// member or a player nobody has.
Message detail(GameSession& session, const Bytes& body, std::string& problem);

// 154: the sparring invitation; nobody here spars, so 155 says why.
Message inviteFight(const Bytes& body, std::string& problem);

}  // namespace devserver::friendworld
