// Game entry tells the client its role's campaign and towers: the four campaign-info lists (146), the tower
// progress (163) and the progress of each difficulty in the player block.
#include <gtest/gtest.h>

#include "DevServerFixture.h"
#include "devserver/CampaignWorld.h"
#include "devserver/SessionScript.h"
#include "session/records/Player.h"

namespace devservertest {
namespace {

using devserver::Accounts;
using devserver::PackData;
using game::MsgKey;
using game::Order;

// The roles here are made straight through Accounts and the entry messages come from
// script::gameEntry, so no session, login or client connection takes part in these tests.
class DevServerCampaign : public testsupport::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    pack = PackData::load(packDir(), log);
  }
  // The second argument is an empty card list, so the role owns no starter cards. The result's
  // role is dereferenced unchecked, so the user must not already have a role in this fixture's
  // Accounts.
  devserver::Role newRole() {
    devserver::Role draft;
    draft.user = "100003";
    draft.userId = 100003;
    draft.name = "爬塔人";
    return *accounts.createRole(draft, {}).role;
  }
  // The returned pointers point into the caller's vector, so the vector has to outlive them and
  // must not be changed meanwhile. The messages keep the order in which the entry sends them.
  static std::vector<const devserver::Message*> of(const std::vector<devserver::Message>& entry, int32_t id) {
    std::vector<const devserver::Message*> out;
    for (const auto& m : entry)
      if (m.id == id) out.push_back(&m);
    return out;
  }
  devserver::DevLog log{[](const std::string&) {}};
  PackData pack;
  Accounts accounts;
};

// A role started past the camp choice's level has a camp, so the town does not ask for one on every entry; one
// started below it chooses later.
TEST_F(DevServerCampaign, ARoleStartedPastTheCampLevelHasChosenItsCamp) {
  struct Case {
    int32_t level;
    bool hasCamp;
  };
  // Levels 9 and 10 stand on both sides of the threshold: 9 still gives camp 0, 10 gives a camp.
  for (const Case c : {Case{1, false}, Case{9, false}, Case{10, true}, Case{20, true}}) {
    SCOPED_TRACE(c.level);
    // All four cases create the same user, so each needs Accounts of its own; in a shared one the
    // role of the first case would still be there.
    Accounts fresh;
    fresh.setNewRoleLevel(c.level);
    devserver::Role draft;
    draft.user = "100004";
    draft.userId = 100004;
    draft.name = "阵营人";
    const auto role = *fresh.createRole(draft, {}).role;
    EXPECT_EQ(role.level, c.level);
    EXPECT_EQ(role.camp != 0, c.hasCamp);
  }
}

TEST_F(DevServerCampaign, ANewRoleStartsAtTheFirstStageAndTheFootOfBothTowers) {
  auto entry = devserver::script::gameEntry(newRole(), pack, 1234567);
  auto lists = of(entry, MsgKey::MsgId_Battle_BarrierInfo);
  ASSERT_EQ(lists.size(), 4u);
  // The place of a list among the 146 messages is also its kind: list 2 has to open with the byte
  // 2.
  for (int32_t kind = 0; kind < 4; ++kind) {
    Order body(lists[static_cast<size_t>(kind)]->payload);
    EXPECT_EQ(body.readByte(), kind);
    EXPECT_EQ(body.readUTF(), "");
    EXPECT_EQ(body.bytesAvailable(), 0u);
  }
  auto towers = of(entry, MsgKey::MsgId_Battle_TowerInfo);
  ASSERT_EQ(towers.size(), 1u);
  // The trial tower comes first: a short, eight layer bytes, the resets, the revives and the
  // flags. The purgatory follows with a short, eight bytes and its flags, but without resets or
  // revives of its own.
  EXPECT_EQ(towers[0]->payload, peer::Body()
                                    .i16(0)
                                    .raw(peer::Bytes(8, 0))
                                    .i8(0)
                                    .i8(0)
                                    .str("")
                                    .i16(30)  // the purgatory's missing layers 1 to 3
                                    .raw(peer::Bytes(8, 0))
                                    .str("")
                                    .bytes());
  // The player record is taken from the fixed second place of the entry, so a message inserted
  // before it would break this reading.
  game::Player p;
  Order created(entry[1].payload);
  p.RefreshPlayer(created);
  EXPECT_EQ(p.Player_Barrier, 0);
  EXPECT_EQ(p.Player_EliteBarrier, 0);
  EXPECT_EQ(p.Player_HellBarrier, 0u);
}

TEST_F(DevServerCampaign, TheRolesStoredProgressComesBackAtTheNextEntry) {
  auto role = newRole();
  role.barrier = 12;
  role.eliteBarrier = 3;
  role.hellBarrier = 1;
  role.eliteEntries = "21";
  role.hellEntries = "1";
  role.perfectWins = "0110";
  role.boxStates = "12";
  // Slot 0 travels as the short and slots 1 to 8 as the layer bytes. The total agrees with the
  // layers: 50 + 50 + 12 = 112. For the purgatory it is the 30 of the missing layers plus the 1 in
  // slot 4, which makes 31.
  role.trialTower = {112, 50, 50, 12, 0, 0, 0, 0, 0};
  role.purgatoryTower = {31, 0, 0, 0, 1, 0, 0, 0, 0};
  role.towerResets = 2;
  role.towerRevives = 1;
  role.trialFlags = "101";
  role.purgatoryFlags = "1";
  // The role is stored and then read back, so the entry is built from what Accounts keeps and not
  // from the local copy.
  accounts.update(role);
  auto entry = devserver::script::gameEntry(*accounts.role(role.user), pack, 1234567);

  // The order is that of the kinds 0 to 3: elite entries, hell entries, perfect wins, box states.
  const char* digits[] = {"21", "1", "0110", "12"};
  auto lists = of(entry, MsgKey::MsgId_Battle_BarrierInfo);
  ASSERT_EQ(lists.size(), 4u);
  for (size_t kind = 0; kind < 4; ++kind) {
    Order body(lists[kind]->payload);
    EXPECT_EQ(body.readByte(), static_cast<int32_t>(kind));
    EXPECT_EQ(body.readUTF(), digits[kind]);
  }
  auto towers = of(entry, MsgKey::MsgId_Battle_TowerInfo);
  ASSERT_EQ(towers.size(), 1u);
  Order t(towers[0]->payload);
  EXPECT_EQ(t.readShort(), 112);
  for (int32_t layer : {50, 50, 12, 0, 0, 0, 0, 0}) EXPECT_EQ(t.readByte(), layer);
  EXPECT_EQ(t.readByte(), 2);
  EXPECT_EQ(t.readByte(), 1);
  EXPECT_EQ(t.readUTF(), "101");
  EXPECT_EQ(t.readShort(), 31);
  for (int32_t layer : {0, 0, 0, 1, 0, 0, 0, 0}) EXPECT_EQ(t.readByte(), layer);
  EXPECT_EQ(t.readUTF(), "1");
  // Nothing may remain: a surplus field would shift whatever the client reads next.
  EXPECT_EQ(t.bytesAvailable(), 0u);

  game::Player p;
  Order created(entry[1].payload);
  p.RefreshPlayer(created);
  EXPECT_EQ(p.Player_Barrier, 12);
  EXPECT_EQ(p.Player_EliteBarrier, 3);
  EXPECT_EQ(p.Player_HellBarrier, 1u);
}

}  // namespace
}  // namespace devservertest
