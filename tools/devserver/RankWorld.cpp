/*
 * Computes leaderboards and call-board notices from the role and fixed rules, and keeps no state
 * between calls. onMessage() reads the sub-board and has board() write all rows, with values()
 * adding the part that differs by board. entry() stands apart from that path, but its notices name
 * the same made-up players, by id and name, as the board rows do.
 */
#include "devserver/RankWorld.h"

#include <algorithm>
#include <string>

#include "devserver/GameSession.h"
#include "session/net/MsgKey.h"

namespace devserver {

namespace rankworld {

namespace {

using game::MsgKey;
using peer::Body;

// Compares message ids by their order: boards up to and including the elite barrier one carry a
// gender byte, later ones do not. A wrong answer here would shift all fields after it.
bool hasGender(int32_t id) { return id <= MsgKey::MsgId_Ranking_EliteBarrier; }

// The board's value ints of the player at a place.
void values(Body& b, const Role& role, int32_t id, int32_t place, int32_t subBoard) {
  // Turns a place into a factor that falls down the board: 12 at place 1, 8 at the role's place 5
  // and 1 at place 12.
  const int32_t down = kBoardRows + 1 - place;
  switch (id) {
    case MsgKey::MsgId_Ranking_Level:
      // Ranked about the role's own level, which its row carries.
      b.i32(std::max(1, role.level + kOwnPlace - place));
      break;
    case MsgKey::MsgId_Ranking_Honour:
      // This board has two values a row, where the others have one: 13 and 12000 at place 1.
      b.i32(1 + down).i32(1000 * down);
      break;
    case MsgKey::MsgId_Ranking_FightPower:
      b.i32(5000 * down);
      break;
    case MsgKey::MsgId_Ranking_EliteBarrier:
      b.i32(5 * down);
      break;
    case MsgKey::MsgId_Ranking_CardQuanlity:
    case MsgKey::MsgId_Ranking_Equipment:
      // The sub-board shifts the whole board: sub-board 2 shows 320 at place 1 and 210 at place
      // 12.
      b.i32(100 * subBoard + 10 * down);
      break;
    case MsgKey::MsgId_Ranking_Lottery:
      b.i32(3 * down);
      break;
    default:  // the trial tower
      b.i32(20 * down);
      break;
  }
}

}  // namespace

Message board(const Role& role, int32_t id, int32_t subBoard) {
  Body b;
  b.i8(kOwnPlace).i8(2).i32(kBoardRows);
  for (int32_t place = 1; place <= kBoardRows; ++place) {
    const bool own = place == kOwnPlace;
    // Alliance players at odd places, tribe players at even ones.
    const int32_t camp = own ? role.camp : (place % 2 ? 1 : 2);
    // Others get ids 90001 to 90012 by place.
    b.i8(place).i32(own ? role.actorId : 90000 + place);
    b.str(own ? role.name : (camp == 1 ? "联盟勇士" : "部落勇士") + std::to_string(place));
    if (hasGender(id)) b.i8(own ? role.gender : place % 2);
    b.i8(camp);
    values(b, role, id, place, subBoard);
    b.i8(place % 3);
  }
  return {id, b.bytes()};
}

std::vector<Message> entry(const Role& role) {
  const int32_t board = MsgKey::MsgId_CallBoard_Update;
  std::vector<Message> out;
  // The first byte is the notice's kind and decides the fields after its first three, so each body
  // is written out separately.
  Body ranking;
  ranking.i8(0).i8(1).i32(0).str(role.name).i32(role.actorId).str("部落勇士2").i32(90002).i32(role.level).i32(1);
  out.push_back({board, ranking.bytes()});
  Body arena;
  arena.i8(14).i8(1).i32(0).i32(7).i32(90001).str("联盟勇士1").i32(90002).str("部落勇士2").i8(1);
  out.push_back({board, arena.bytes()});
  Body shop;
  shop.i8(20).i8(1).i32(600).i32(90003).str("联盟勇士3").i32(3001).str("神秘礼包").i32(1);
  out.push_back({board, shop.bytes()});
  Body tower;
  tower.i8(26).i8(1).i32(0).i32(90004).str("部落勇士4").i32(50);
  out.push_back({board, tower.bytes()});
  Body towerPos;
  towerPos.i8(27).i8(1).i32(0).str("联盟勇士1").i32(90001).str(role.name).i32(role.actorId).i32(30).i32(240);
  out.push_back({board, towerPos.bytes()});
  return out;
}

std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body) {
  auto role = session.role();
  if (!role) return {};
  int32_t subBoard = 0;
  // The byte is taken as signed, so 0xFF reads as -1. An empty body means sub-board 0, and further
  // bytes are ignored.
  if (!body.empty()) subBoard = static_cast<int8_t>(body[0]);
  // The request's id is also the answer's id.
  return {board(*role, id, subBoard)};
}

}  // namespace rankworld

}  // namespace devserver
