// Equipment on the dev server: the veteran's items in all three places at game entry, and the workshop's
// requests answered item by item as the client reads them, refusals included.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "DevServerFixture.h"
#include "devserver/EquipmentWorld.h"
#include "devserver/GameSession.h"
#include "devserver/SessionScript.h"
#include "session/net/MsgKey.h"

namespace devservertest {
namespace {

using devserver::Message;
using devserver::OwnedEquip;
using devserver::Role;
using game::MsgKey;
using peer::Body;

class EquipmentWorld : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    // The web login names the account, which makes it a veteran.
    auto web = accounts.login("vetsmith", std::string(40, 'a'));
    ASSERT_TRUE(web);
    send(MsgKey::MsgId_Login_Login, loginBody(web->userId));
    ASSERT_FALSE(send(MsgKey::MsgId_Login_CreateActor, createBody("老铁匠")).empty());
    ASSERT_TRUE(session->inGame());
  }
  Role role() { return *accounts.role(session->role()->user); }
  size_t at(int32_t pos) {
    const auto r = role();
    return static_cast<size_t>(
        std::count_if(r.equipment.begin(), r.equipment.end(), [pos](const OwnedEquip& e) { return e.pos == pos; }));
  }
  int32_t hammers() {
    for (const auto& [id, n] : role().items)
      if (id == devserver::equipmentworld::kHammer) return n;
    return 0;
  }
};

TEST_F(EquipmentWorld, TheVeteranHoldsItemsInAllThreePlacesAndGameEntrySendsThem) {
  const Role vet = role();
  EXPECT_EQ(at(1), 3u);
  EXPECT_EQ(at(2), 3u);
  // Two on a card of the formation, a weapon and a helmet on each card the box screen lists.
  size_t inFormation = 0;
  for (const auto& e : vet.equipment)
    if (e.pos == 3) {
      const auto wearer =
          std::find_if(vet.cards.begin(), vet.cards.end(), [&](const auto& c) { return c.guid == e.cardGuid; });
      ASSERT_NE(wearer, vet.cards.end());
      const auto& dressed = devserver::equipmentworld::kDressedCards;
      const bool listed = std::find(std::begin(dressed), std::end(dressed), wearer->cardId) != std::end(dressed);
      EXPECT_TRUE(wearer->formationPos >= 0 || listed) << wearer->cardId;
      inFormation += !listed;
    }
  EXPECT_EQ(inFormation, 2u);
  EXPECT_GT(at(3), inFormation);
  EXPECT_EQ(hammers(), devserver::equipmentworld::kVeteranHammers);
  auto entry = devserver::script::gameEntry(vet, pack, 1000);
  auto sync =
      std::find_if(entry.begin(), entry.end(), [](const Message& m) { return m.id == MsgKey::MsgId_EquipSync; });
  ASSERT_NE(sync, entry.end());
  EXPECT_EQ(sync->payload.size(), 4 + 33 * vet.equipment.size());
  EXPECT_TRUE(
      std::any_of(entry.begin(), entry.end(), [](const Message& m) { return m.id == MsgKey::MsgId_TechStatus; }));
}

TEST_F(EquipmentWorld, WorkshopRequestsAreAnsweredItemByItem) {
  const int32_t S = MsgKey::MsgId_EquipSync, B = MsgKey::MsgId_Item_Update, T = MsgKey::MsgId_TechStatus,
                U = MsgKey::MsgId_Entity_UpdateEntity, G = MsgKey::MsgId_EquipGet, L = MsgKey::MsgId_EquipSell,
                D = MsgKey::MsgId_EquipDecompose, M = MsgKey::MsgId_EquipCreateNew;
  const int32_t money = role().money;
  struct Row {
    const char* what;
    int32_t id;
    peer::Bytes body;
    std::vector<int32_t> answers;
  } rows[] = {
      {"technician 1 makes one item from a hammer and calls technician 2", M, Body().i32(1).i8(0).bytes(), {S, B, T}},
      {"locked technician 4 makes nothing", M, Body().i32(4).i8(0).bytes(), {S, B}},
      {"technician 4 summoned for its price", T, {}, {U, T}},
      {"summoned already: the states as they are", T, {}, {T}},
      {"one-key make: technicians 1, 2 and 4", M, Body().i32(0).i8(1).bytes(), {S, B, T}},
      {"one-key sale: the grey item", L, Body().i32(0).i8(1).bytes(), {L, U}},
      {"one-key sale with nothing grey left: refused", L, Body().i32(0).i8(1).bytes(), {L}},
      {"one-key decomposition of the output: the white and green items",
       D,
       Body().i32(0).i8(2).bytes(),
       {D, D, D, D, U}},
      {"one-key pick-up: the blue and purple items left", G, Body().i32(0).i8(1).bytes(), {G, G}},
      {"pick-up of an empty output area: refused", G, Body().i32(0).i8(1).bytes(), {G}},
      {"a short make request: the bag as it stands", M, Body().i32(1).bytes(), {B}},
  };
  for (const auto& r : rows) EXPECT_EQ(ids(send(r.id, r.body)), r.answers) << r.what;
  const Role after = role();
  EXPECT_EQ(at(1), 0u);
  EXPECT_EQ(after.techStates, (std::array<int32_t, 5>{1, 0, 1, 0, 1})) << "2 and 4 made and passed it on";
  EXPECT_EQ(after.money, money - devserver::equipmentworld::kSummonPrice);
  EXPECT_EQ(hammers(), devserver::equipmentworld::kVeteranHammers - 4);
  EXPECT_GT(after.equipPower, devserver::equipmentworld::kVeteranPower);
  // Every box item stands in its own cell.
  std::vector<int32_t> cells;
  for (const auto& e : after.equipment)
    if (e.pos == 2) cells.push_back(e.index);
  std::sort(cells.begin(), cells.end());
  EXPECT_EQ(std::adjacent_find(cells.begin(), cells.end()), cells.end());
}

// A make by a technician calls the next one, and every technician but the first leaves after its make, so
// technicians 2, 3 and 5 come in turn; 670 after each make tells the client. The veteran has recharged past the
// one-key make's threshold.
TEST_F(EquipmentWorld, TheTechniciansPassTheMakeDownTheirChain) {
  EXPECT_GE(role().pay, 500);
  struct Make {
    int32_t technician;
    std::array<int32_t, 5> after;
  } makes[] = {{1, {1, 1, 0, 0, 0}}, {2, {1, 0, 1, 0, 0}}, {3, {1, 0, 0, 1, 0}},
               {4, {1, 0, 0, 0, 1}}, {5, {1, 0, 0, 0, 0}}, {1, {1, 1, 0, 0, 0}}};
  for (const auto& m : makes) {
    const auto out = send(MsgKey::MsgId_EquipCreateNew, Body().i32(m.technician).i8(0).bytes());
    ASSERT_EQ(out.size(), 3u) << "technician " << m.technician;
    ASSERT_EQ(out[2].id, MsgKey::MsgId_TechStatus);
    peer::Bytes states(m.after.begin(), m.after.end());
    EXPECT_EQ(out[2].payload, states) << "after technician " << m.technician;
  }
  // A technician who is not there makes nothing and changes no state.
  EXPECT_EQ(ids(send(MsgKey::MsgId_EquipCreateNew, Body().i32(3).i8(0).bytes())),
            (std::vector<int32_t>{MsgKey::MsgId_EquipSync, MsgKey::MsgId_Item_Update}));
  EXPECT_EQ(role().techStates, (std::array<int32_t, 5>{1, 1, 0, 0, 0}));
}

// From step 3 on one attempt in three fails: unprotected it loses a level, protected it keeps it; every attempt
// takes the step's diamonds (and the protection's), answered with the level the item has now.
TEST_F(EquipmentWorld, RefiningFailsOneTimeInThreeFromStepThreeAndProtectionKeepsTheLevel) {
  int32_t guid = 0;
  for (const auto& e : role().equipment)
    if (e.equipId == 30601) guid = e.guid;
  ASSERT_NE(guid, 0);
  const int32_t money = role().money;
  struct Try {
    int32_t protect, result, level, price;
  } tries[] = {
      {1, 1, 4, 240 + 90},  // red (quality 6) at step 3: 10 x 6 x 4, protection 5 x 3 x 6
      {0, 1, 5, 300},      {1, 0, 5, 360 + 150}, {0, 1, 6, 360}, {0, 1, 7, 420}, {0, 0, 6, 480},
  };
  int32_t spent = 0;
  for (const auto& t : tries) {
    const auto out = send(MsgKey::MsgId_EquipRush, Body().i32(guid).i8(t.protect).bytes());
    ASSERT_EQ(ids(out), (std::vector<int32_t>{MsgKey::MsgId_EquipRush, MsgKey::MsgId_Entity_UpdateEntity}));
    EXPECT_EQ(out[0].payload, Body().i8(t.result).i32(guid).i8(t.level).bytes());
    spent += t.price;
    EXPECT_EQ(role().money, money - spent);
  }
}

}  // namespace
}  // namespace devservertest
