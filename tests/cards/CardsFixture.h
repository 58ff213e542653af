/*
 * Gives the card tests a client whose state is filled through its own message handlers. Card specs
 * are encoded into the bytes of a card-list message, wrapped in an Order and handed straight to
 * GameController, so no socket is needed; connectTo is there for tests that do want a scripted
 * server. The tables are small texts with rows chosen for the edge cases, and many expected
 * numbers in the tests follow from them. SetUp must have run before a message is dispatched, since
 * it wires the card side and loads those tables.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/CardLayoutModel.h"
#include "cards/CardPartModen.h"
#include "cards/CardsWiring.h"
#include "peer/GamePeer.h"
#include "peer/PeerFrames.h"
#include "peer/Pump.h"
#include "session/SessionFixture.h"
#include "session/models/ModenManager.h"
#include "session/net/GameController.h"
#include "session/records/Attr.h"

namespace cardstest {

using game::Attr;
using peer::Block;
using peer::Body;
using peer::Bytes;

// One card record: uid low half = guid, then the fields the card rules read.
struct CardSpec {
  int32_t guid = 0;
  int32_t id = 0;
  int32_t level = 1;
  uint32_t lock = 0;
  int32_t exp = 0;
  int32_t captainSkill = 0;
};

// The guid is written twice, once as the low half of the uid and once as Card_Guid, and the two
// must agree. Fields that are not written here, such as hp or attack, are not part of the record.
inline Bytes cardRecord(const CardSpec& c) {
  return Block(33)
      .uid(static_cast<uint32_t>(c.guid), 1)
      .u32(Attr::Card_Id, static_cast<uint32_t>(c.id))
      .guid(Attr::Card_Guid, c.guid)
      .u32(Attr::Card_CaptainSkill, static_cast<uint32_t>(c.captainSkill))
      .u32(Attr::Card_Lock, c.lock)
      .i32(Attr::Card_Level, c.level)
      .i32(Attr::Card_Exp, c.exp)
      .bytes();
}

inline Bytes cardListBody(const std::vector<CardSpec>& cards) {
  Body b;
  // The count goes first and the records follow without separators, so it must match their number.
  // An empty vector yields a count of 0 and nothing else.
  b.i32(static_cast<int32_t>(cards.size()));
  for (const auto& c : cards) b.raw(cardRecord(c));
  return b.bytes();
}

// The card rows the cases need: id 1Q0T reads as quality Q... spelled out per row.
inline const char* kCardTable =
    "Id,Name,Quality,Type,Flags,Vocation,Level,DropLevel,DevourExp,Leadership,MaxHP,GrowMaxHP,PhysicalAttack,"
    "GrowPhysicalAttack,SpellAttack,GrowSpellAttack,ActiveSkill,BuffSkill,EvolveCardId,TEvolveCardId,SEvolveCardId,"
    "EvolveNeedGold,EvolveNeedCardList,EvolveNeedItemList,TEvolveNeedItemList,SEvolveNeedHonour\n"
    "key,nstr,i8,i8,i8,i8,i16,i16,i32,i16,i32,i32,i32,i32,i32,i32,i32,str,i32,i32,i32,i32,str,str,str,str\n"
    "101,白骑,2,0,1,1,40,1,100,10,400,1000,100,500,80,400,201,1011|2022,102,103,0,500,10101|2|10102|1,20001|1,20001|2|"
    "20002,1\n"
    "102,绿骑,3,0,1,1,40,1,100,12,500,1200,120,600,90,450,201,1015|1019|2024,0,0,0,0,,,,\n"
    "103,蓝骑,5,1,2,2,50,1,100,8,600,1400,140,700,100,500,202,1013,0,0,0,0,10101|2|10102,20001|1|20002|1,,\n"
    "104,蓝骑六,17,1,2,2,50,1,100,8,600,0,140,0,100,0,201,,0,0,0,0,,,,\n"
    "105,蓝骑七,18,2,3,3,50,1,100,8,600,0,140,0,100,0,201,,0,0,0,0,,,,\n"
    "106,紫骑,10,0,1,4,60,1,100,8,600,0,140,0,100,0,201,,0,0,0,0,,,,\n"
    "107,橙骑,16,0,1,5,99,1,100,8,600,0,140,0,100,0,201,,0,0,0,0,,,,\n"
    "108,经验书,2,3,0,0,1,1,500,0,1,0,0,0,0,0,0,,0,0,0,0,,,,\n"
    "109,白龙,2,4,0,0,1,1,0,0,1,0,0,0,0,0,0,,0,0,0,0,,,,\n"
    "110,白怪,2,2,0,0,30,0,100,0,1,0,0,0,0,0,0,,0,0,0,0,,,,\n"
    "111,橙怪,15,0,1,0,99,1,100,0,1,0,0,0,0,0,0,,0,0,0,0,,,,\n";

// Levels 1 to 99: CardExp 10 x level, CardTotalExp the sum below the level; skill totals 100 x (level - 1).
inline std::string expTable() {
  // The first line names the columns and the second gives their types; a new column needs an entry
  // in both and in the row built below.
  std::string t =
      "Level,BagSize,CardExp,CardTotalExp,GreenSkillTotalExp,BlueSkillTotalExp,BlueSkillExp\n"
      "key,i16,i32,i32,i32,i32,i32\n";
  int32_t total = 0;
  for (int32_t l = 1; l <= 99; ++l) {
    // The total is written before this level's own cost is added, so it equals 5 x level x (level
    // - 1): 0 at level 1, 450 at level 10, 4350 at level 30.
    t += std::to_string(l) + ",60," + std::to_string(10 * l) + "," + std::to_string(total) + "," +
         std::to_string(50 * (l - 1)) + "," + std::to_string(100 * (l - 1)) + ",100\n";
    total += 10 * l;
  }
  return t;
}

// A clean process with the card side wired and the fixture tables loaded.
// Connects the client to the scripted game server through its policy port and waits for the handshake.
inline bool connectTo(peer::GamePeer& server) {
  game::GameConfig::ip = "127.0.0.1";
  game::Connection::policyPort = server.policyPort();
  game::GameController::getInstance();
  // The handshake is scripted before the client connects, so it is ready when the connection
  // arrives.
  server.onConnect({peer::handshake(777, 3)});
  game::Connection::getInstance().connect("127.0.0.1", server.gamePort());
  auto& conn = game::Connection::getInstance();
  // The value 777 from the handshake turns up as the state of the client's random generator, which
  // proves that the handshake was processed and not just that a connection exists.
  return peer::pumpUntil([&] { return conn.random().state() == 777 && conn.isConnected(); });
}

class CardsFixture : public sessiontest::SessionFixture {
 protected:
  void SetUp() override {
    // The base set-up comes first, then the wiring, then the tables; tests rely on all three being
    // done when their body starts.
    SessionFixture::SetUp();
    game::CardsWiring::install();
    loadTables({
        {"card", kCardTable},
        {"exp", expTable()},
        {"coef",
         "Name,Param1\nstr,i32\nGreenHeroCardExp,30\nBlueHeroCardExp,50\nPurpleHeroCardExp,80\n"
         "OrangeHeroCardExp,120\nCardDevourGold,50\n"},
        {"skill", "Id,Name,Attribute\nkey,nstr,i8\n201,斩,0\n202,火球,1\n"},
        {"RushCfg", "Id,PhysicalAttack,SpellAttack\nkey,i32,i32\n0,0,0\n2,50,70\n"},
        {"item", "ItemId,Name,Quality\nkey,nstr,i8\n20001,石,3\n20002,晶,4\n"},
    });
  }

  // Runs the handler synchronously, so a test can check the models on the next line. The id is set
  // on the Order separately because the payload does not carry it.
  void dispatch(int32_t id, const Bytes& payload) {
    game::Order o(payload);
    o.MsgId = id;
    game::GameController::getInstance().dispatchMessageData(o);
  }
  // Filling again with the same guid brings in the new values, which lets one test run many cases
  // on card 1. Pointers from card() should be fetched again afterwards.
  void fill(const std::vector<CardSpec>& cards) { dispatch(207, cardListBody(cards)); }

  // Repeated calls must reach the same model, whatever the name suggests: tests set a feed target
  // through one call and read the preview through the next.
  game::CardPartModen& cards() { return game::ModenManager::getInstance().initCardPartModel(); }
  game::CardLayoutModel& layout() { return game::ModenManager::getInstance().initCardLayoutModel(); }
  std::shared_ptr<game::Card> card(double guid) { return cards().getCardByGuid(guid); }

  // Guids of a list in order.
  static std::vector<double> guids(const game::CardPartModen::CardList& list) {
    // A missing element becomes -1, so positions and length are kept in the comparison.
    std::vector<double> out;
    for (const auto& c : list) out.push_back(c ? c->Card_Guid : -1);
    return out;
  }

  // Events raised on a model, with their parameters.
  std::vector<std::any>& listenOn(platform::EventDispatcher& source, const std::string& type) {
    // The listener and the caller both keep a reference to this slot. That works because std::map
    // does not move its entries when others are added; a vector or an erased entry would leave
    // them dangling. Two sources listened to under the same type share one slot.
    auto& slot = modelEvents[type];
    source.addEventListener(type, [&slot](platform::Event& e) { slot.push_back(e.data()); });
    return slot;
  }
  std::map<std::string, std::vector<std::any>> modelEvents;
};

}  // namespace cardstest
