/*
 * Hands messages straight to the GameController, without a socket, and checks that each id reaches
 * its handler class or is logged and dropped. The handler table in SMsgNo is built by the first
 * dispatch, and MsgKey names the ids. A message that fails must not stop the next one.
 */
#include <gtest/gtest.h>

#include <set>

#include "SessionFixture.h"
#include "platform/core/Singleton.h"
#include "session/net/GameController.h"
#include "session/net/MsgKey.h"
#include "session/net/SMsgNo.h"
#include "session/protocal/ProtocalLoginState.h"

namespace game {
namespace {

class Dispatch : public sessiontest::SessionFixture {
 protected:
  // Sets the id by hand, which otherwise comes from the frame.
  Order message(int32_t id, std::vector<uint8_t> payload = {}) {
    Order o(std::move(payload));
    o.MsgId = id;
    return o;
  }
};

TEST(MsgKeyTable, HoldsEveryIdOnceInOrder) {
  auto all = MsgKey::all();
  EXPECT_EQ(all.size(), 493u);
  std::set<int32_t> ids;
  std::set<std::string_view> names;
  for (const auto& e : all) {
    ids.insert(e.id);
    names.insert(e.name);
    EXPECT_EQ(e.name.substr(0, 5), "MsgId");
  }
  // Sets drop duplicates, so sizes equal to the list's prove that each id and each name occurs
  // once.
  EXPECT_EQ(ids.size(), 493u);
  EXPECT_EQ(names.size(), 493u);
  EXPECT_EQ(*ids.begin(), 1);
  EXPECT_EQ(*ids.rbegin(), 1046);
  EXPECT_EQ(MsgKey::MsgId_Battle_BattleReport, 145);
  EXPECT_EQ(MsgKey::MsgId_Equip_AddGrid, 669);
  EXPECT_EQ(MsgKey::MsgId_Qualifying_AttrChange, 873);
  EXPECT_EQ(MsgKey::nameOf(1046), "MsgId_Lottery_CurCount");
  EXPECT_EQ(MsgKey::nameOf(15), "");
  // These constants are not called what they hold: _unit is "_uint" and _double is "_Number".
  EXPECT_EQ(MsgKey::_unit, "_uint");
  EXPECT_EQ(MsgKey::_double, "_Number");
}

TEST_F(Dispatch, FirstMessageBuildsTheTableOfEveryHandlerClass) {
  EXPECT_FALSE(SMsgNo::built());
  // Id 2 has no handler, yet dispatching it is enough to build the table.
  Order o = message(2);
  GameController::getInstance().dispatchMessageData(o);
  EXPECT_TRUE(SMsgNo::built());
  EXPECT_EQ(SMsgNo::size(), 215u);
  EXPECT_TRUE(SMsgNo::getMsg(1046) != nullptr);
  EXPECT_TRUE(platform::Singleton<ProtocalLoginState>::exists());
  // Every handled id is a named id.
  for (int32_t id = 0; id <= 1100; ++id) {
    if (SMsgNo::getMsg(id)) {
      EXPECT_FALSE(MsgKey::nameOf(id).empty()) << id;
    }
  }
}

TEST_F(Dispatch, IdsReachTheirClassOrAreLoggedAndDropped) {
  LogCapture logs;
  auto& gc = GameController::getInstance();
  Order blessing = message(253);
  gc.dispatchMessageData(blessing);
  EXPECT_EQ(logs.count("协议253未处理"), 0u);  // a handler class holds it
  Order unknown = message(2);
  gc.dispatchMessageData(unknown);
  EXPECT_EQ(logs.count("协议2未处理"), 1u);
}

TEST_F(Dispatch, ShortBodyIsDroppedAndTheNextMessageStillArrives) {
  LogCapture logs;
  auto& gc = GameController::getInstance();
  // The message needs two int32 values and gets one. It is dropped whole, and the interval stays
  // 0.
  Order tooShort = message(MsgKey::MsgId_Login_Timestamp, {1, 0, 0, 0});
  gc.dispatchMessageData(tooShort);
  EXPECT_EQ(logs.count("shorter than its fields"), 1u);
  EXPECT_EQ(GameConfig::clientServerTimeInterval, 0);
  // The values are 10 and 25, and the interval is their difference, 15.
  Order whole = message(MsgKey::MsgId_Login_Timestamp, {10, 0, 0, 0, 25, 0, 0, 0});
  gc.dispatchMessageData(whole);
  EXPECT_EQ(GameConfig::clientServerTimeInterval, 15);
}

TEST_F(Dispatch, SecondControllerIsRefused) {
  // The first controller has to exist before the constructor has a reason to throw.
  GameController::getInstance();
  EXPECT_THROW(GameController second, std::logic_error);
}

}  // namespace
}  // namespace game
