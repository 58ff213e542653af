// The equipment messages against the scripted game server: every request byte for byte with its refusals, the
// sync list into the three places and the cards' slots, the answers that move, charge, recast, refine, lock,
// pick up, sell and decompose items, and bodies that cannot hold their fields dropped before anything changes.
#include <gtest/gtest.h>

#include "EquipmentFixture.h"
#include "peer/GamePeer.h"
#include "peer/PeerFrames.h"
#include "shell/events/GameDispatcher.h"
#include "support/LogCapture.h"

namespace equiptest {
namespace {

using game::EquipmentModel;

// Connects to the scripted server on top of the tables and cards. Tests either dispatch a body
// directly, which is handled within the call, or send it from the server and pump until the effect
// shows.
class EquipmentMessages : public EquipmentFixture {
 protected:
  void SetUp() override {
    EquipmentFixture::SetUp();
    ASSERT_TRUE(cardstest::connectTo(server));
  }
  peer::GamePeer server;
};

constexpr uint32_t kHighGuid = 0x80000005u;  // the top bit set
// The same 32 bits as a signed number, -2147483643, which is how the model and the request methods
// hold the guid.
const int32_t kHigh = static_cast<int32_t>(kHighGuid);

TEST_F(EquipmentMessages, RequestsGoOutByteForByte) {
  // Making an item is refused without a hammer (item 20802) in the bag, so some are put there
  // first.
  bag({{20802, 3}});
  auto& p = protocal();
  p.equipmentMadeByHammer(4);
  p.equipmentMadeByHammer(0, 1);
  p.equipmentGet(kHigh);
  p.equipmentSell(0, 1);
  p.equipmentDecompose(0, 2);
  p.equipmentLock(7, 1);
  p.equipmentOnOff(kHigh, 11, 3, 0, 0);
  // The box is empty here, so checkNullBox gives cell 0, the second-last byte of the expected
  // take-off body.
  p.equipmentOnOff(8, 12, 2, box().checkNullBox(), 1);
  p.equipmentRecharge(9);
  p.equipmentCost(12);
  p.callTech();
  p.equipRecast(10, 1);
  p.rushEquip(11, 1);
  // 673 is the last request sent and the connection keeps the order, so once it has arrived all
  // the others have too.
  ASSERT_TRUE(peer::pumpUntil([&] { return server.count(673) == 1; }));
  const std::vector<std::pair<int32_t, std::vector<Bytes>>> cases = {
      {675, {Body().i32(4).i8(0).bytes(), Body().i32(0).i8(1).bytes()}},
      {662, {Body().u32(kHighGuid).i8(0).bytes()}},
      {663, {Body().i32(0).i8(1).bytes()}},
      {664, {Body().i32(0).i8(2).bytes()}},
      {665, {Body().i32(7).i8(1).bytes()}},
      {667,
       {Body().u32(kHighGuid).i32(11).i32(0).i8(3).i8(0).i8(0).bytes(),
        Body().i32(8).i32(12).i32(0).i8(2).i8(0).i8(1).bytes()}},
      {668, {Body().i32(9).bytes()}},
      {669, {Body().i32(12).bytes()}},
      {670, {Bytes{}}},
      {671, {Body().i32(10).i8(1).bytes()}},
      {673, {Body().i32(11).i8(1).bytes()}},
  };
  for (const auto& [id, bodies] : cases) {
    auto got = server.received(id);
    // An assertion, not an expectation: the loop below indexes got by the expected count.
    ASSERT_EQ(got.size(), bodies.size()) << id;
    for (size_t i = 0; i < bodies.size(); ++i) EXPECT_EQ(got[i].body, bodies[i]) << id << " #" << i;
  }
  // The lengths are pinned as plain numbers, apart from the Body helper: 4 + 1 = 5 bytes, and 3 x
  // 4 + 3 = 15.
  EXPECT_EQ(server.received(675)[0].body.size(), 5u);
  EXPECT_EQ(server.received(667)[0].body.size(), 15u);
}

TEST_F(EquipmentMessages, MakingWithoutAHammerAndTakingOffIntoAFullBoxAreRefusedBeforeSending) {
  protocal().equipmentMadeByHammer(1);
  EXPECT_TRUE(toasted("铁锤数量不足，无法继续制造"));

  // With a single open cell, the item of guid 1 fills the box and leaves no room for the one card
  // 11 wears.
  player().Player_EquipGridNum = 1;
  dispatch(666, sync({{.guid = 1, .pos = 2}, {.id = 30002, .guid = 2, .card = 11, .pos = 3}}));
  // The last argument picks the kind: 1 takes off, 0 wears. The take-off ends in a dialog.
  protocal().equipmentOnOff(2, 11, 2, 0, 1);
  EXPECT_EQ(dialog(), "背包已满，无法卸下！");
  game::Alert::close();
  protocal().equipmentOnOff(1, 12, 3, 0, 0);  // wearing needs no free cell
  // One 667 request with the wearing body shows that the refused take-off was not sent. The hammer
  // request, refused earlier, would have arrived before it.
  ASSERT_TRUE(peer::pumpUntil([&] { return server.count(667) == 1; }));
  EXPECT_EQ(server.count(675), 0u);
  EXPECT_EQ(server.received(667)[0].body, Body().i32(1).i32(12).i32(0).i8(3).i8(0).i8(0).bytes());
}

TEST_F(EquipmentMessages, ASyncListFillsThePlacesTheSlotsAndTheKnownGuids) {
  // One item for each place, plus a worn one whose card 99 is not in the collection. The second
  // record sets its fields to values that can be told apart, so a swapped read shows.
  server.send(peer::message(666, sync({{.guid = 1, .pos = 1},
                                       {.id = 30002,
                                        .guid = kHighGuid,
                                        .card = 11,
                                        .level = 3,
                                        .power = 7,
                                        .lock = 1,
                                        .pos = 3,
                                        .index = 0,
                                        .attrType = 2,
                                        .recastVal = 35,
                                        .rushLevel = 1},
                                       {.id = 30003, .guid = 3, .pos = 2, .index = 4},
                                       {.id = 30004, .guid = 4, .card = 99, .pos = 3}})));
  // The frame arrives through the socket, so the test pumps until all four guids are known before
  // it looks at the lists.
  ASSERT_TRUE(peer::pumpUntil([&] { return model().guidArr.size() == 4; }));
  auto& m = model();
  EXPECT_EQ(guidsOf(m.outputEquipData), std::vector<int32_t>{1});
  EXPECT_EQ(guidsOf(m.equipmentData), std::vector<int32_t>{3});
  EXPECT_EQ(guidsOf(m.userEquipData), (std::vector<int32_t>{kHigh, 4}));
  EXPECT_EQ(m.guidArr, (std::vector<int32_t>{1, kHigh, 3, 4}));
  const auto& worn = m.userEquipData[0];
  EXPECT_EQ(worn->card_guid, 11);
  EXPECT_EQ(worn->level, 3);
  EXPECT_EQ(worn->power, 7);
  EXPECT_EQ(worn->lock, 1);
  EXPECT_EQ(worn->rushLevel, 1);
  // Recast type 2 stores its value as physical attack, and recastVal() reads it back from there:
  // both give 35.
  EXPECT_EQ(worn->physicalAttack, 35);
  EXPECT_EQ(worn->recastVal(), 35);
  EXPECT_EQ(m.equipmentData[0]->index, 4);
  // The worn record is the card's slot of its type; a card the collection lacks gets nothing.
  EXPECT_EQ(slot(11, 1), worn);
  EXPECT_EQ(m.getUserEquipDataByCardID(11), EquipmentModel::EquipList{worn});
  EXPECT_TRUE(box().checkCardHasEquip(11));
  EXPECT_FALSE(box().checkCardHasEquip(12));
  EXPECT_TRUE(game::CardsHooks::instance().checkCardHasEquip(11));
  EXPECT_EQ(box().getUserEquipData(kHigh), worn);
}

TEST_F(EquipmentMessages, AListSentAgainLeavesOneCopyOfEachItemWhereTheNewRecordPutsIt) {
  // The starting places: 1 in the output, 2 worn by card 11, 3 in the box by the default place.
  dispatch(666, sync({{.guid = 1, .pos = 1}, {.id = 30002, .guid = 2, .card = 11, .pos = 3}, {.guid = 3}}));
  dispatch(666, sync({{.guid = 1, .pos = 2, .index = 1},
                      {.id = 30002, .guid = 2, .pos = 2},
                      {.id = 77777, .guid = 5},  // no table row: dropped, the rest still handled
                      {.guid = 4}}));
  auto& m = model();
  EXPECT_TRUE(m.outputEquipData.empty());
  // Item 3 is not in the second list and keeps its place at the front. Each item that is in it is
  // taken out of its old place and appended in list order.
  EXPECT_EQ(guidsOf(m.equipmentData), (std::vector<int32_t>{3, 1, 2, 4}));
  EXPECT_TRUE(m.userEquipData.empty());
  // Moving item 2 to the box also empties the helmet slot of card 11; otherwise its HP would still
  // count.
  EXPECT_EQ(slot(11, 1), nullptr);
  // Known guids keep their order and the new 4 goes to the end. Guid 5, whose id has no table row,
  // is not remembered.
  EXPECT_EQ(m.guidArr, (std::vector<int32_t>{1, 2, 3, 4}));
}

TEST_F(EquipmentMessages, BodiesThatCannotHoldTheirFieldsAreDroppedWhole) {
  dispatch(666, sync({{.guid = 1}}));
  // The count says two records, but the second lacks its last byte. Guid 2 must not appear either,
  // although its own record is whole.
  Bytes cut = sync({{.guid = 2}, {.guid = 3}});
  cut.pop_back();
  const Bytes record = Item{.guid = 1}.bytes();
  // Each body is too short, too long or has a count that does not fit it. The count 0x7FFFFFFF
  // times 33 bytes exceeds 32 bits, so a length check done in 32 bits would wrap.
  const std::vector<std::pair<int32_t, Bytes>> bad = {
      {666, cut},
      {666, Body().u32(0x7FFFFFFF).raw(Item{.guid = 4}.bytes()).bytes()},
      {667, record},  // no kind byte: one short
      {668, Body().i8(1).u32(1).i8(5).bytes()},
      {671, Body().u32(1).i8(0).i8(1).i8(2).bytes()},
      {672, Body().i8(3).u32(1).i8(4).bytes()},
      {672, Body().i8(-1).bytes()},
      {673, Body().i8(1).u32(1).bytes()},
      {662, Body().u32(1).i8(1).bytes()},
      {670, Body().i8(1).i8(1).bytes()},
  };
  for (const auto& [id, body] : bad) dispatch(id, body);
  auto& m = model();
  EXPECT_EQ(guidsOf(m.equipmentData), std::vector<int32_t>{1});
  // The dropped 668 and 672 bodies name guid 1 with level 5 and cell 4. Level 1 and cell 0 show
  // that neither was applied in part.
  EXPECT_EQ(m.equipmentData[0]->level, 1);
  EXPECT_EQ(m.equipmentData[0]->index, 0);
  EXPECT_EQ(m.guidArr, std::vector<int32_t>{1});
  // The short 670 body holds two states of five and would have set this second one to 1.
  EXPECT_EQ(m.techData[1].state, 0);
  // A list of none changes nothing.
  dispatch(666, sync({}));
  EXPECT_EQ(m.guidArr, std::vector<int32_t>{1});
}

TEST_F(EquipmentMessages, WearingTakingOffAndMovingWithinTheBox) {
  dispatch(666, sync({{.id = 30002, .guid = 2, .pos = 2, .index = 3}, {.guid = 5, .pos = 2, .index = 1}}));
  auto& m = model();
  // Kind 0: worn by card 11, out of the box and of the known guids.
  Item wear{.id = 30002, .guid = 2, .card = 11, .level = 2, .pos = 3};
  dispatch(667, Body().i8(0).raw(wear.bytes()).bytes());
  ASSERT_EQ(m.userEquipData.size(), 1u);
  EXPECT_EQ(slot(11, 1), m.userEquipData[0]);
  EXPECT_EQ(guidsOf(m.equipmentData), std::vector<int32_t>{5});
  EXPECT_EQ(m.guidArr, std::vector<int32_t>{5});
  // Kind 1 naming another level leaves the slot as it is.
  Item off{.id = 30002, .guid = 2, .level = 1, .pos = 2, .index = 6};
  // A take-off answer carries two more i32 after the record. The first is the card the item came
  // from and ends up in takeOffCardGuid.
  dispatch(667, Body().i8(1).raw(off.bytes()).i32(11).i32(0).bytes());
  EXPECT_NE(slot(11, 1), nullptr);
  EXPECT_TRUE(m.userEquipData.empty());
  ASSERT_EQ(guidsOf(m.equipmentData), (std::vector<int32_t>{5, 2}));
  EXPECT_EQ(m.equipmentData[1]->takeOffCardGuid, 11);
  EXPECT_EQ(m.equipmentData[1]->index, 6);
  // Wear again, then a matching take-off empties the slot.
  dispatch(667, Body().i8(0).raw(wear.bytes()).bytes());
  off.level = 2;
  dispatch(667, Body().i8(1).raw(off.bytes()).i32(11).i32(0).bytes());
  EXPECT_EQ(slot(11, 1), nullptr);
  // Kind 2 moves a box cell.
  dispatch(667, Body().i8(2).raw(Item{.guid = 5, .index = 9}.bytes()).bytes());
  EXPECT_EQ(box().getBoxEquipData(5)->index, 9);
  // Moves several cells at once: a count byte, then a guid and its new cell for each item.
  dispatch(672, Body().i8(2).u32(5).i8(8).u32(2).i8(7).bytes());
  EXPECT_EQ(box().getBoxEquipData(5)->index, 8);
  EXPECT_EQ(box().getBoxEquipData(2)->index, 7);
}

TEST_F(EquipmentMessages, ChargingRecastingAndRefiningAnswers) {
  dispatch(666, sync({{.id = 30002, .guid = 2, .card = 11, .pos = 3}, {.guid = 5, .pos = 2}}));
  // The listeners are set up after the sync list, so they hold only what the answers below raise.
  auto& power = listen(EquipmentModel::EQUIP_POWER);
  auto& refresh = listen(EquipmentModel::REFRESH_CARD_VALUE);
  auto& recast = listen(EquipmentModel::EQUIP_RECAST);
  auto& rush = listen(EquipmentModel::EQUIP_RUSH);

  dispatch(668, Body().i8(0).bytes());  // refused: no event
  // Result byte, guid, new level, new energy. Item 2 is worn, item 5 lies in the box, and the
  // result byte (1 or 2) is passed on in the event.
  dispatch(668, Body().i8(1).u32(2).i8(4).u32(30).bytes());
  dispatch(668, Body().i8(2).u32(5).i8(3).u32(9).bytes());
  ASSERT_EQ(power.size(), 2u);
  EXPECT_EQ(std::any_cast<EquipmentModel::EquipResult>(power[0]).guid, 2);
  EXPECT_EQ(std::any_cast<EquipmentModel::EquipResult>(power[1]).result, 2);
  // Only the charge of the worn item changes a card's values, so the refresh event comes once for
  // two charges.
  EXPECT_EQ(refresh.size(), 1u);
  EXPECT_EQ(box().getUserEquipData(2)->level, 4);
  EXPECT_EQ(box().getUserEquipData(2)->power, 30);
  EXPECT_EQ(box().getBoxEquipData(5)->level, 3);

  auto worn = box().getUserEquipData(2);
  dispatch(671, Body().u32(2).i8(0).i8(0).bytes());  // refused: the event only
  // After the guid come a kind byte and a result byte. Kind 0 stores the offered stat and value in
  // the recastEnd fields and leaves the item's own recast alone.
  dispatch(671, Body().u32(2).i8(0).i8(1).i8(3).u32(12).bytes());
  EXPECT_EQ(worn->recastEndAttrType, 3);
  EXPECT_EQ(worn->recastEndVal, 12);
  EXPECT_EQ(worn->attrType, 0);
  // Kind 1 puts the offer in force: 12 becomes the item's spell attack and the pending fields are
  // cleared.
  dispatch(671, Body().u32(2).i8(1).i8(1).i8(3).u32(12).bytes());
  EXPECT_EQ(worn->recastEndAttrType, 0);
  EXPECT_EQ(worn->spellAttack, 12);
  // The refused answer counts as well: its event carries result 0, so a listener can tell that the
  // recast has ended.
  EXPECT_EQ(recast.size(), 3u);
  EXPECT_EQ(std::any_cast<EquipmentModel::EquipResult>(recast[0]).result, 0);

  // Result byte, guid, then the refine level as the server now has it.
  dispatch(673, Body().i8(0).u32(2).i8(3).bytes());
  EXPECT_TRUE(toasted("精炼失败！"));
  EXPECT_EQ(worn->rushLevel, 3);                     // the server's level stands after a failure
  dispatch(673, Body().i8(1).u32(5).i8(1).bytes());  // a box item: no event
  ASSERT_EQ(rush.size(), 1u);
  EXPECT_EQ(std::any_cast<EquipmentModel::EquipResult>(rush[0]).result, 0);
}

TEST_F(EquipmentMessages, OutputAnswersKeepTheListsTrueWhileTheWorkshopIsClosed) {
  dispatch(666, sync({{.guid = 1, .pos = 1}, {.guid = 2, .pos = 1}, {.guid = 3, .pos = 1}, {.guid = 4, .pos = 2}}));
  auto& m = model();
  // A pick-up answer holds the guid, a result byte and the box cell. Result 0 leaves the item in
  // the output, where the next answer finds it.
  dispatch(662, Body().u32(1).i8(0).i8(5).bytes());  // refused
  dispatch(662, Body().u32(1).i8(1).i8(5).bytes());
  // Item 1 is no longer in the output, so cell 6 is ignored and the item stays in cell 5.
  dispatch(662, Body().u32(1).i8(1).i8(6).bytes());  // already picked up: nothing
  dispatch(663, Body().u32(2).i8(1).bytes());
  dispatch(664, Body().u32(3).i8(1).bytes());
  // A decomposed item may lie in the output (3) or in the box (4); the answer names the guid
  // alone, so both places are searched.
  dispatch(664, Body().u32(4).i8(1).bytes());
  EXPECT_TRUE(m.outputEquipData.empty());
  ASSERT_EQ(guidsOf(m.equipmentData), std::vector<int32_t>{1});
  EXPECT_EQ(m.equipmentData[0]->pos, 2);
  EXPECT_EQ(m.equipmentData[0]->index, 5);
  EXPECT_EQ(m.indexOut, 1);
  // Picking up, selling and decomposing each remove the guid from the known ones, even though the
  // picked-up item 1 remains in the box.
  EXPECT_TRUE(m.guidArr.empty());

  dispatch(665, Body().u32(1).i8(1).bytes());
  EXPECT_EQ(m.equipmentData[0]->lock, 1);
  // Five state bytes, one for each entry of techData, in order and without a count.
  dispatch(670, Body().i8(1).i8(1).i8(0).i8(1).i8(0).bytes());
  std::vector<int32_t> states;
  for (const auto& t : m.techData) states.push_back(t.state);
  EXPECT_EQ(states, (std::vector<int32_t>{1, 1, 0, 1, 0}));
}

// Energies and recast values past any the game has (uint32 values with the top bit read as negative ints, or
// above the game's counts): each message is dropped with its field named, the items before stay, and the card's life sum comes from the sound record that follows (a recast value of 2^32 - 1 was held as
// -1, one of 2^31 - 1 on a second worn item wrapped the sum).
TEST_F(EquipmentMessages, ACounterOutOfRangeDropsItsMessageWithTheField) {
  dispatch(666, sync({{.id = 30002, .guid = 2, .card = 11, .pos = 3}}));
  // line is the middle of the expected log line, naming the field and the value as a signed int:
  // 0xFFFFFFFF reads as -1 and 0x80000000 as -2147483648. 100'000'001 is one above the upper
  // limit.
  struct Case {
    int32_t id;
    Bytes body;
    const char* line;
  } cases[] = {
      {666, sync({{.guid = 5, .attrType = 1, .recastVal = 0xFFFFFFFFu}}), "recast value is -1"},
      {666, sync({{.id = 30003, .guid = 6, .card = 12, .pos = 3, .attrType = 1, .recastVal = 0x7FFFFFFFu}}),
       "recast value is 2147483647"},
      {666, sync({{.guid = 7, .power = 0x80000000u}}), "power is -2147483648"},
      {666, sync({{.guid = 8, .attrType = 2, .recastVal = 100'000'001}}), "recast value is 100000001"},
      {667, Body().i8(0).raw(Item{.guid = 2, .card = 11, .power = 0xFFFFFFFFu, .pos = 3}.bytes()).bytes(),
       "power is -1"},
      {668, Body().i8(1).u32(2).i8(4).u32(0xFFFFFFFFu).bytes(), "power is -1"},
      {671, Body().u32(2).i8(0).i8(1).i8(1).u32(0x80000000u).bytes(), "recast value is -2147483648"},
  };
  // Capturing starts before the frames are sent, so no drop message is missed.
  testsupport::LogCapture logs;
  std::vector<Bytes> frames;
  for (const auto& c : cases) frames.push_back(peer::message(c.id, c.body));
  // A sound record sent last. It proves that the connection survives the dropped messages, and its
  // arrival marks the point where all of them have been handled.
  frames.push_back(
      peer::message(666, sync({{.id = 30002, .guid = 9, .card = 12, .pos = 3, .attrType = 1, .recastVal = 50}})));
  // All frames go out as one block, so a message dropped with the wrong length would spoil the
  // ones behind it.
  server.send(peer::concat(frames));
  ASSERT_TRUE(peer::pumpUntil([&] { return model().knowsGuid(9); }));
  for (const auto& c : cases)
    EXPECT_EQ(logs.count("message " + std::to_string(c.id) + ": " + c.line + ", outside 0..100000000; dropped"), 1u)
        << c.id << " " << c.line;
  auto& m = model();
  // Guids 5 to 8 were not taken in. Guid 2 is still known, although a wear answer that got through
  // would have removed it.
  EXPECT_EQ(m.guidArr, (std::vector<int32_t>{2, 9}));
  const auto worn = box().getUserEquipData(2);
  ASSERT_TRUE(worn);
  EXPECT_EQ(worn->power, 0);
  EXPECT_EQ(worn->recastEndVal, 0);
  const auto sums = box().checkEquipRecast(card(12).get());
  ASSERT_TRUE(sums);
  // The helmet's 100 HP plus the recast of 50. The dropped gloves of guid 6 would have gone to
  // this same card and added their own HP and recast.
  EXPECT_EQ((*sums)[0], 100 + 50);
  EXPECT_EQ(card(12)->Card_Client_EquipHp(), 150);
}

}  // namespace
}  // namespace equiptest
