#include <gtest/gtest.h>

#include "session/net/Order.h"
#include "tables/utils/Utils.h"

namespace game {
namespace {

using Bytes = std::vector<uint8_t>;

Order over(Bytes b) { return Order(std::move(b)); }

TEST(Order, OutgoingTextsCountTheirTerminator) {
  struct Case {
    std::string text;
    Bytes wire;
  } cases[] = {
      {"", {0x01, 0x00, 0x00}},
      {"中", {0x04, 0x00, 0xE4, 0xB8, 0xAD, 0x00}},
      {"ab", {0x03, 0x00, 'a', 'b', 0x00}},
  };
  for (const auto& c : cases) {
    Order o;
    o.writeLength(c.text, c.text.size());
    EXPECT_EQ(o.bytes(), c.wire) << c.text;
    EXPECT_TRUE(o.valid());
  }
}

TEST(Order, TextTooLongForItsCountMarksTheBodyBroken) {
  Order o;
  o.writeLength(std::string(65535, 'x'), 65535);
  EXPECT_FALSE(o.valid());
  EXPECT_EQ(o.length(), 0u);
}

TEST(Order, IncomingTextsEndAtTheirCountOrAZeroByte) {
  Order a = over({0x03, 0x00, 'a', 'b', 'c', 0x7F});
  EXPECT_EQ(a.readUTF(), "abc");
  EXPECT_EQ(a.position(), 5u);

  Order b = over({0x04, 0x00, 'a', 'b', 'c', 0x00});
  EXPECT_EQ(b.readUTF(), "abc");
  EXPECT_EQ(b.position(), 6u);

  Order c = over({0x04, 0x00, 'a', 0x00, 'z', 'z'});
  EXPECT_EQ(c.readUTF(), "a");
  EXPECT_EQ(c.bytesAvailable(), 0u);

  Bytes field = {'a', 'b', 'c'};
  field.resize(64, 0);
  field.push_back(0x55);
  Order d = over(field);
  EXPECT_EQ(d.readUTFBytes(64), "abc");
  EXPECT_EQ(d.position(), 64u);
  EXPECT_EQ(d.readUnsignedByte(), 0x55);
}

TEST(Order, TextPastTheEndThrowsAndReadsNothing) {
  Order o = over({0x05, 0x00, 'a', 'b'});
  EXPECT_THROW(o.readUTF(), platform::EofError);
  EXPECT_EQ(o.position(), 0u);
  EXPECT_THROW(o.readUTFBytes(5), platform::EofError);
}

TEST(Order, NumbersAreLittleEndianWithTheirSigns) {
  Order o = over({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x78, 0x56, 0x34, 0x12});
  EXPECT_EQ(o.readByte(), -1);
  EXPECT_EQ(o.readShort(), -1);
  EXPECT_EQ(o.readUnsignedInt(), 4294967295u);
  EXPECT_TRUE(o.readBoolean());
  EXPECT_EQ(o.readInt(), 0x12345678);
  EXPECT_THROW(o.readByte(), platform::EofError);

  Order w;
  w.writeByte(0x1FF);
  w.writeShort(0x12345);
  w.writeInt(-2);
  w.writeUnsignedInt(0x80000000u);
  EXPECT_EQ(w.bytes(), (Bytes{0xFF, 0x45, 0x23, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x80}));
}

TEST(Order, GuidsAreAnInt32AndAZero) {
  Order o;
  Utils::writeGuid(o, 123);
  EXPECT_EQ(o.bytes(), (Bytes{0x7B, 0, 0, 0, 0, 0, 0, 0}));
  o.setPosition(0);
  EXPECT_EQ(Utils::readerGuid(o), 123);
  EXPECT_EQ(o.bytesAvailable(), 0u);

  Order neg = over({0xFF, 0xFF, 0xFF, 0xFF, 9, 9, 9, 9});
  EXPECT_EQ(Utils::readerGuid(neg), -1);

  Order uid = over({1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF});
  Int64 v = Utils::readerInt64(uid);
  EXPECT_EQ(v.low, 1u);
  EXPECT_EQ(v.high, 0xFFFFFFFFu);
}

TEST(Order, HeadOfAnEmptyFrame) {
  Order o;
  o.setMsgHead(0x1234, 142);
  o.writeBody();
  EXPECT_EQ(o.bytes(), (Bytes{0x04, 0x00, 0x34, 0x12, 0x8E, 0x00}));
  EXPECT_EQ(o.orderLength, 4);
}

}  // namespace
}  // namespace game
