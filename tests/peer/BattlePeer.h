#pragma once
#include <vector>

#include "battle/report/BattleFile.h"
#include "peer/GamePeer.h"
#include "peer/PeerFrames.h"

namespace peer {

// Scripts the game server from a battle file: the server frames before the first client message go out at
// once (a fight the server starts unasked), and each later run of server frames answers the client message
// before it, which must come with the file's body. Header-only: only targets that link the battle library
// include it.
inline void scriptBattle(GamePeer& server, const game::BattleFile& file) {
  size_t i = 0;
  for (; i < file.frames.size() && file.frames[i].fromServer; ++i)
    server.send(message(file.frames[i].id, file.frames[i].body));
  while (i < file.frames.size()) {
    const auto& asked = file.frames[i++];
    std::vector<Bytes> replies;
    for (; i < file.frames.size() && file.frames[i].fromServer; ++i)
      replies.push_back(message(file.frames[i].id, file.frames[i].body));
    server.expect(asked.id, asked.body, std::move(replies));
  }
}

}  // namespace peer
