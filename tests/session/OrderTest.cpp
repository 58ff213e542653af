/*
 * Checks the byte layout that Order reads and writes: little-endian numbers, counted and
 * fixed-width texts, guids and the message head. It also fixes how bad input behaves: reading past
 * the end throws, a number out of range throws RangeError, an overlong incoming text is cut, and
 * an overlong outgoing text marks the body invalid. Most tests wrap literal bytes with over() and
 * follow both the value and the read position, since one wrong step would shift each field behind
 * it.
 */
#include <gtest/gtest.h>

#include "session/net/Order.h"
#include "session/net/TextLimits.h"
#include "tables/utils/Utils.h"

namespace game {
namespace {

using Bytes = std::vector<uint8_t>;

Order over(Bytes b) { return Order(std::move(b)); }

// The 16-bit count includes the closing zero byte: the one character of the second case takes 3
// UTF-8 bytes, so its count is 4, and an empty text still has count 1.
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
  // 65535 bytes plus the terminator make 65536, one more than a 16-bit count can hold. Neither the
  // count nor any text is written, so the body stays empty.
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

  // A zero byte inside the counted range ends the text, but all four counted bytes are consumed,
  // so the next field would start in the right place.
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
  // The count had been read before the text turned out too short, so the position must go back
  // over it to 0.
  EXPECT_EQ(o.position(), 0u);
  EXPECT_THROW(o.readUTFBytes(5), platform::EofError);
}

// A text longer than its field is cut where it is read, at a whole character; the rest of its bytes are read
// past, so the next field is read where it stands.
TEST(Order, LongTextsAreCutToTheirFieldAndTheNextFieldStaysInPlace) {
  auto wire = [](const std::string& text) {
    // Lays out a 16-bit count without a terminator, the text, and then the int 42, which proves
    // that the following field is still read at its own place.
    Bytes b = {static_cast<uint8_t>(text.size() & 0xFF), static_cast<uint8_t>(text.size() >> 8)};
    b.insert(b.end(), text.begin(), text.end());
    for (uint8_t v : {0x2A, 0, 0, 0}) b.push_back(v);
    return b;
  };
  std::string cjk;
  for (int i = 0; i < 21000; ++i) cjk += "龙";
  // One tag is 22 bytes long, so the loop ends at 2273 tags or 50006 bytes. The kept part is the
  // byte bound rounded down to whole tags, so no tag is cut in the middle.
  std::string font;
  while (font.size() < 50000) font += "<font color='#ff0000'>";
  struct Case {
    const char* what;
    std::string text;
    // The limit counts characters, not bytes. In markup a tag counts none and an entity one, so a
    // closing tag right after the last allowed character is still kept.
    size_t chars;
    bool markup;
    std::string kept;
    int cut;
  } cases[] = {
      {"a short name stands", "星河", 8, false, "星河", 0},
      {"65535 ASCII bytes", std::string(65535, 'a'), 8, false, "aaaaaaaa", 1},
      {"63000 bytes of CJK", cjk, 8, false, "龙龙龙龙龙龙龙龙", 1},
      {"a sequence broken off counts a character a byte",
       "\x80\x80\x80\x80"
       "ab",
       3, false, "\x80\x80\x80", 1},
      {"tags count no character", "<font color='#ff0000'>礼包</font>多", 2, true, "<font color='#ff0000'>礼包</font>",
       1},
      {"an entity counts one", "&lt;b&gt;x", 3, true, "&lt;b&gt;", 1},
      {"a '<' that opens nothing counts one", "a<b<c", 3, true, "a<b", 1},
      {"50 KB of tags are cut at the byte bound", font, 12, true, font.substr(0, TextLimits::MARKUP_BYTES / 22 * 22),
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Order o = over(wire(c.text));
    EXPECT_EQ(c.markup ? o.readMarkup(c.chars) : o.readUTF(c.chars), c.kept);
    EXPECT_EQ(o.readInt(), 42);
    EXPECT_EQ(o.textsCut(), c.cut);
  }
}

// Numbers that feed arithmetic are checked as they are read: outside their field's range the message goes.
TEST(Order, NumbersOutsideTheirRangeAreRefusedWithTheirField) {
  Order o = over({0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x00, 0x00, 0x80, 0x05, 0x00, 0x00, 0x00});
  try {
    o.readCount("challenges used");
    ADD_FAILURE() << "2^31 - 1 is no count";
  } catch (const RangeError& e) {
    EXPECT_NE(std::string(e.what()).find("challenges used is 2147483647"), std::string::npos) << e.what();
  }
  EXPECT_THROW(o.readIntIn(-10, 10, "offset"), RangeError) << "-2^31";
  // Both refused numbers were consumed before the throw, four bytes each, so this read lands on
  // the 5. That differs from a text past the end, which leaves the position alone.
  EXPECT_EQ(o.readCount("count"), 5);
}

TEST(Order, NumbersAreLittleEndianWithTheirSigns) {
  // The reads take 1 + 2 + 4 + 1 + 4 = 12 bytes, so the last readByte finds nothing. The boolean
  // byte is 2, which shows that a value other than 1 also reads as true.
  Order o = over({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x78, 0x56, 0x34, 0x12});
  EXPECT_EQ(o.readByte(), -1);
  EXPECT_EQ(o.readShort(), -1);
  EXPECT_EQ(o.readUnsignedInt(), 4294967295u);
  EXPECT_TRUE(o.readBoolean());
  EXPECT_EQ(o.readInt(), 0x12345678);
  EXPECT_THROW(o.readByte(), platform::EofError);

  Order w;
  // Values wider than their field lose the upper bits: 0x1FF is written as FF and 0x12345 as 45
  // 23.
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

  // The second word is skipped whatever it holds, and the first keeps its sign. readerInt64 below
  // keeps both words, low one first, as unsigned values.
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
  // The length 4 counts the two 16-bit fields behind it and not itself. 142 is 8E 00 on the wire.
  EXPECT_EQ(o.bytes(), (Bytes{0x04, 0x00, 0x34, 0x12, 0x8E, 0x00}));
  EXPECT_EQ(o.orderLength, 4);
}

}  // namespace
}  // namespace game
