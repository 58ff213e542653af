/*
 * Feeds hand-built attribute blocks to Player and Card records and checks which fields change and
 * how many bytes stay unread. A block is a mask length in bytes, the mask words, one ignored
 * int32, then a value for each set bit in rising slot order. Block builds the mask from the slots
 * it is given, while Body writes raw values, so a test can also state a broken or odd layout.
 * RefreshPlayer and RefreshCard take the bytes from an Order, whose read position moves on with
 * them.
 */
#include <gtest/gtest.h>

#include "peer/PeerFrames.h"
#include "session/records/Attr.h"
#include "session/records/Card.h"
#include "session/records/Player.h"
#include "support/AppFixture.h"

namespace game {
namespace {

using peer::Block;
using peer::Body;
using peer::Bytes;

Order body(const Bytes& b) { return Order(b); }

class AttrBlock : public testsupport::AppFixture {};

// A player slot is not an attribute id: AttrList turns slot 1 into id 33 and slot 64 into id 96,
// so Player_Name with id 36 is slot 4. For cards the tests below use the id itself as the slot.
TEST_F(AttrBlock, TypeTableFollowsTheAttributeIds) {
  EXPECT_EQ(Attr::AttrType[Attr::Entity_Uid], "_Number");
  EXPECT_EQ(Attr::AttrType[Attr::Card_Guid], "_Number");
  EXPECT_EQ(Attr::AttrType[Attr::Card_Id], "_uint");
  EXPECT_EQ(Attr::AttrType[Attr::Card_Level], "_int");
  EXPECT_EQ(Attr::AttrType[Attr::Player_Name], "_String");
  EXPECT_EQ(Attr::AttrType[Attr::Player_GoddessActStarTimes], "_uint");
  EXPECT_EQ(Attr::Player_GoddessActStarTimes, 96);
  EXPECT_EQ(Attr::name(36), "Player_Name");
  EXPECT_EQ(Player::AttrList[1], 33);
  EXPECT_EQ(Player::AttrList[64], 96);
}

TEST_F(AttrBlock, OneMaskBitReadsOneValueAndLeavesTheRest) {
  Player p;
  // The slots are added as 10, 9, 4, and level and name still land in their own fields.
  Order first = body(Block(65).u32(10, 7).i32(9, 30).str(4, "名字").bytes());
  p.RefreshPlayer(first);
  EXPECT_EQ(p.Player_Level, 30);
  EXPECT_EQ(p.Player_Name, std::optional<std::string>("名字"));

  // Mask length 4, one word with bit 1, the int32, then exactly one uint32.
  Order second = body(Body().i32(4).u32(2).i32(0).u32(0xFFFFFFFFu).i8(0x55));
  p.RefreshPlayer(second);
  // The unsigned value with all 32 bits set comes out as -1 in this field.
  EXPECT_EQ(p.Player_UserId, -1);
  EXPECT_EQ(p.Player_Level, 30);
  EXPECT_EQ(p.Player_Name, std::optional<std::string>("名字"));
  EXPECT_EQ(second.bytesAvailable(), 1u);
}

TEST_F(AttrBlock, MaskLengthIsReadInWholeWords) {
  // The mask length counts bytes and is divided by 4 without remainder: 6 gives one word, and the
  // two odd bytes are not skipped but belong to what follows.
  struct Case {
    int32_t maskLength;
    Bytes rest;      // after the mask length
    size_t left;     // bytes left unread
    int32_t userId;  // slot 1 afterwards
  } cases[] = {
      {0, Body().i32(99).u32(5), 4, 0},              // no word; the int32 is still read
      {6, Body().u32(2).i32(0).u32(5).i8(1), 1, 5},  // one word; the next 4 bytes are the ignored int32
      {8, Body().u32(2).u32(0).i32(0).u32(6), 0, 6},
  };
  for (const auto& c : cases) {
    Player p;
    Order o = body(Body().i32(c.maskLength).raw(c.rest));
    p.RefreshPlayer(o);
    EXPECT_EQ(o.bytesAvailable(), c.left) << c.maskLength;
    EXPECT_EQ(p.Player_UserId, c.userId) << c.maskLength;
  }
}

// Slot 40 is bit 8 of the second mask word and slot 64 is bit 0 of the third, so a mask of one
// word has no bit for either, and their earlier values have to survive.
TEST_F(AttrBlock, OneWordCannotReachTheLaterPlayerSlots) {
  Player p;
  Order full = body(Block(65).i32(40, 11).i32(64, 12).bytes());
  p.RefreshPlayer(full);
  EXPECT_EQ(p.Player_ArenaTimes, 11);  // slot 40, id 72
  // A one-word mask with every bit set carries slots 0 to 31 only.
  Body b;
  b.i32(4).u32(0xFFFFFFFFu).i32(0).u32(1).u32(0);  // slot 0: uid
  for (int slot = 1; slot < 32; ++slot) {
    // Slots 4 and 11 are text; the other slots from 1 to 31 take four bytes. One wrong width here
    // would shift each value after it and break the checks on the last slot and the unread bytes.
    if (slot == 4 || slot == 11)
      b.str("");
    else
      b.i32(slot);
  }
  Order o = body(b);
  p.RefreshPlayer(o);
  EXPECT_EQ(o.bytesAvailable(), 0u);
  EXPECT_EQ(p.Player_LastLogoff, 31);
  EXPECT_EQ(p.Player_ArenaTimes, 11);
  EXPECT_EQ(p.Player_GoddessActStarTimes, 12);
}

// Mask 0b101 carries slots 0 and 2. Slot 0 keeps both halves as low and high, while slot 2 keeps
// only its first int32, here -5, and reads past the second.
TEST_F(AttrBlock, CardSlotsZeroAndTwoAreEightBytesEach) {
  Card c;
  Order o = body(Body().i32(4).u32(0b101).i32(0).u32(7).u32(9).i32(-5).u32(0xDEADBEEF));
  c.RefreshCard(o);
  EXPECT_EQ(o.bytesAvailable(), 0u);
  ASSERT_TRUE(c.Entity_Uid);
  EXPECT_EQ(c.Entity_Uid->low, 7u);
  EXPECT_EQ(c.Entity_Uid->high, 9u);
  EXPECT_EQ(c.Card_Guid, -5);
}

TEST_F(AttrBlock, LaterBlocksChangeOnlyWhatTheyCarry) {
  Card c;
  Block all(33);
  all.uid(1, 2).u32(1, 1101).guid(2, 55);
  // Each slot holds ten times its number, so an expected value names its slot: 80 is slot 8 and
  // 320 is slot 32.
  for (int slot = 3; slot <= 32; ++slot) all.i32(static_cast<size_t>(slot), slot * 10);
  Order first = body(all.bytes());
  c.RefreshCard(first);
  Order second = body(Block(33).i32(Attr::Card_Level, 99).bytes());
  c.RefreshCard(second);
  EXPECT_EQ(c.Card_Level, 99);
  // The server level follows the level whenever a block carries it.
  EXPECT_EQ(c._Card_Server_Level, 99);
  EXPECT_EQ(c.Card_Exp, 80);
  EXPECT_EQ(c.Card_RushLevel, 320);
  EXPECT_EQ(c.Card_Id, 1101);
  EXPECT_EQ(c.Card_Guid, 55);
  ASSERT_TRUE(c.Entity_Uid);
  EXPECT_EQ(c.Entity_Uid->high, 2u);
}

TEST_F(AttrBlock, FirstBlockWithoutSlotZeroLeavesNoUid) {
  Card c;
  Order o = body(Block(33).i32(Attr::Card_Level, 3).bytes());
  c.RefreshCard(o);
  EXPECT_FALSE(c.Entity_Uid);
  // An empty mask still needs the ignored int32 after it; nothing else is read and the level stays
  // 3.
  Order none = body(Body().i32(0).i32(0));
  c.RefreshCard(none);
  EXPECT_EQ(c.Card_Level, 3);
}

// All values are read before the first field is set. In the first case slot 9 is complete with 31
// and only slot 10 is cut, yet the level stays 30. The cases share one player, so a partial write
// by one would also show in the next.
TEST_F(AttrBlock, BlockLongerThanItsBodyChangesNothing) {
  Player p;
  Order first = body(Block(65).i32(9, 30).str(4, "old").bytes());
  p.RefreshPlayer(first);
  Bytes cut = Block(65).i32(9, 31).i32(10, 5).bytes();
  cut.resize(cut.size() - 2);
  struct Case {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"value cut", cut},
      {"text cut", Body().i32(4).u32(1u << 4).i32(0).i16(10).raw({'a', 'b'})},
      {"mask cut", Body().i32(400).u32(1)},
      {"negative mask", Body().i32(-4).i32(0)},
      {"no ignored int", Body().i32(4).u32(0)},
  };
  for (const auto& c : cases) {
    Order o = body(c.bytes);
    EXPECT_THROW(p.RefreshPlayer(o), platform::EofError) << c.what;
    EXPECT_EQ(p.Player_Level, 30) << c.what;
    EXPECT_EQ(p.Player_Name, std::optional<std::string>("old")) << c.what;
  }
}

// The type name picks how a value is read and the slot picks where in DataArray it goes. "_Number"
// also depends on the slot: slot 0 gives an Int64, slot 2 a double made from the first int32.
TEST_F(AttrBlock, ReadDataGoesByTypeNameAndSlot) {
  Player p;
  Order o = body(Body().u32(0xFFFFFFFEu).i32(-3).str("x").u32(1).u32(2).i32(8).i32(0));
  p.ReadData(o, "_uint", 1);
  p.ReadData(o, "_int", 2);
  p.ReadData(o, "_String", 3);
  p.ReadData(o, "_Number", 0);
  p.ReadData(o, "_Number", 2);
  EXPECT_EQ(o.bytesAvailable(), 0u);
  EXPECT_EQ(std::get<uint32_t>(p.DataArray[1]), 0xFFFFFFFEu);
  EXPECT_EQ(std::get<std::string>(p.DataArray[3]), "x");
  EXPECT_EQ(std::get<Int64>(p.DataArray[0]).high, 2u);
  EXPECT_EQ(std::get<double>(p.DataArray[2]), 8);
  // The bytes are used up by now, so this error comes from the unknown type name and not from a
  // read past the end.
  EXPECT_THROW(p.ReadData(o, "_object", 1), std::invalid_argument);
}

}  // namespace
}  // namespace game
