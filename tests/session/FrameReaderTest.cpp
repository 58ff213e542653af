/*
 * Checks how FrameReader turns a byte stream into Order messages: it splits the stream at length
 * prefixes, joins runs of large frames, inflates payloads under flag 1, and drops or refuses bad
 * input. The tests build wire bytes with the peer helpers or data(), feed them in one or more
 * pieces, and compare what the sink received. An unfinished frame or run carries over from one
 * feed to the next until reset() clears it. Reader supplies the sink that accepts everything; two
 * tests pass their own to inspect or stop the flow.
 */
#include <gtest/gtest.h>

#include <random>

#include "peer/PeerFrames.h"
#include "platform/codec/Zlib.h"
#include "session/net/FrameReader.h"

namespace game {
namespace {

using peer::Bytes;

struct Got {
  int32_t id;
  Bytes payload;
};

struct Reader {
  FrameReader reader;
  std::vector<Got> got;
  FrameReader::Result feed(const Bytes& b) {
    // The sink copies id and bytes at once, so the checks do not depend on how long the Order
    // lives. Returning true asks for the next message.
    return reader.feed(b.data(), b.size(), [this](std::shared_ptr<Order>&& o) {
      got.push_back({o->MsgId, o->bytes()});
      return true;
    });
  }
};

// Frame data of n bytes: flag 0, the id, then a counting payload.
Bytes data(size_t n, int32_t id = 7) {
  // n must be at least 4, because the flag and id are written without a check. The low 16 bits of
  // the id go in low byte first, so 7 becomes 07 00. The payload steps by 7 modulo 256, so a lost
  // or shifted byte shows up in the comparison.
  Bytes d(n);
  d[0] = 0;
  d[1] = 0;
  d[2] = static_cast<uint8_t>(id);
  d[3] = static_cast<uint8_t>(id >> 8);
  for (size_t i = 4; i < n; ++i) d[i] = static_cast<uint8_t>(i * 7);
  return d;
}

TEST(FrameReader, FramesArriveInAnyPieces) {
  Bytes stream = peer::concat({peer::frame(10, {1, 2, 3}), peer::frame(11, {}), peer::frame(12, {9})});
  // Cuts run from 1 to size - 1, so both pieces are non-empty and the split falls once at every
  // inner position: within a length prefix, within a header, within a payload and between frames.
  for (size_t cut = 1; cut < stream.size(); ++cut) {
    Reader r;
    r.feed(Bytes(stream.begin(), stream.begin() + static_cast<ptrdiff_t>(cut)));
    r.feed(Bytes(stream.begin() + static_cast<ptrdiff_t>(cut), stream.end()));
    ASSERT_EQ(r.got.size(), 3u) << "cut at " << cut;
    EXPECT_EQ(r.got[0].id, 10);
    EXPECT_EQ(r.got[0].payload, (Bytes{1, 2, 3}));
    EXPECT_EQ(r.got[1].id, 11);
    EXPECT_TRUE(r.got[1].payload.empty());
    EXPECT_EQ(r.got[2].payload, (Bytes{9}));
  }
  Reader bytewise;
  for (uint8_t b : stream) bytewise.feed({b});
  EXPECT_EQ(bytewise.got.size(), 3u);
}

TEST(FrameReader, RunsAreJoinedByTheirFrameSizes) {
  // A first frame of exactly 16383 bytes opens a run. Later frames of that size or larger keep it
  // open and a shorter one ends it: 16383 + 16383 + 100 = 32866. First frames of 16382 or 20000
  // bytes are whole messages by themselves.
  struct Case {
    std::vector<size_t> frames;
    size_t message;  // flag, id and payload
  } cases[] = {
      {{16383, 4}, 16383}, {{16383, 16383, 100}, 32866},      {{16383, 20000, 4}, 36383}, {{4}, 4}, {{20000}, 20000},
      {{16382}, 16382},    {{16383, 16383, 16383, 4}, 49149},
  };
  for (const auto& c : cases) {
    Bytes stream, whole;
    for (size_t i = 0; i < c.frames.size(); ++i) {
      // Later frames have no flag or id of their own. Each is filled with its index, so frames
      // joined in the wrong order would fail the payload comparison.
      Bytes d = i == 0 ? data(c.frames[i]) : Bytes(c.frames[i], static_cast<uint8_t>(i));
      // A later frame of 4 bytes closes the run and adds nothing, so {16383, 4} gives 16383 and
      // not 16387. As the first frame, 4 bytes are a complete message with an empty payload.
      if (i == 0 || c.frames[i] != 4) whole.insert(whole.end(), d.begin(), d.end());
      stream = peer::concat({stream, peer::rawFrame(d)});
    }
    Reader r;
    EXPECT_EQ(r.feed(stream), FrameReader::Result::Done);
    ASSERT_EQ(r.got.size(), 1u) << c.message;
    EXPECT_EQ(r.got[0].id, 7);
    EXPECT_EQ(r.got[0].payload.size() + 4, c.message);
    EXPECT_EQ(r.got[0].payload, Bytes(whole.begin() + 4, whole.end()));
    EXPECT_FALSE(r.reader.joining());
  }
}

TEST(FrameReader, CompressedPayloadsAreInflated) {
  Bytes payload(5000);
  for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<uint8_t>(i % 13);
  Reader r;
  r.feed(peer::concat({peer::compressedFrame(188, payload), peer::frame(189, payload)}));
  ASSERT_EQ(r.got.size(), 2u);
  EXPECT_EQ(r.got[0].id, 188);
  EXPECT_EQ(r.got[0].payload, payload);
  EXPECT_EQ(r.got[1].payload, payload);

  // A compressed payload joined over a run of frames.
  Bytes big(200000);
  // Random bytes hardly compress, so the deflated form stays too large for one frame, whose signed
  // 16-bit length ends at 32767. The fixed seed gives the same bytes on each run.
  std::mt19937 noise(7);
  for (auto& b : big) b = static_cast<uint8_t>(noise());
  Bytes deflated = platform::codec::deflate(big.data(), big.size());
  ASSERT_GT(deflated.size(), 32767u);
  Reader run;
  run.feed(peer::message(181, deflated, 1));
  ASSERT_EQ(run.got.size(), 1u);
  EXPECT_EQ(run.got[0].payload, big);
}

TEST(FrameReader, BadMessagesAreDroppedAndTheStreamGoesOn) {
  Bytes notZlib = {0x01, 0x00, 0x05, 0x00, 'n', 'o', 't', 'z'};
  Bytes stream = peer::concat({
      peer::rawFrame({0x01, 0x02, 0x03}),  // shorter than flag and id
      {0x00, 0x00},                        // empty frame
      peer::rawFrame(notZlib),             // flag 1, does not inflate
      peer::frame(42, {5}),
  });
  Reader r;
  EXPECT_EQ(r.feed(stream), FrameReader::Result::Done);
  ASSERT_EQ(r.got.size(), 1u);
  EXPECT_EQ(r.got[0].id, 42);
  // The count covers the 3-byte frame and the one that does not inflate. The empty frame is
  // skipped without being counted.
  EXPECT_EQ(r.reader.dropped(), 2u);
}

TEST(FrameReader, NegativeLengthBreaksTheStream) {
  Reader r;
  // The bytes 00 80 are the little-endian signed length -32768. Frame 1 has already been delivered
  // by then, and frame 2 behind the bad length is not read.
  EXPECT_EQ(r.feed(peer::concat({peer::frame(1, {}), {0x00, 0x80}, peer::frame(2, {})})), FrameReader::Result::Broken);
  ASSERT_EQ(r.got.size(), 1u);
  EXPECT_FALSE(r.reader.error().empty());
  // After a reset the reader reads a fresh stream.
  EXPECT_EQ(r.feed(peer::frame(3, {})), FrameReader::Result::Done);
  // The test itself calls no reset(), so the feed that follows a Broken one must already start at
  // a frame boundary.
  EXPECT_EQ(r.got.back().id, 3);
}

TEST(FrameReader, EndlessRunBreaksTheStreamAtItsBound) {
  Reader r;
  Bytes part = peer::rawFrame(data(16383));
  Bytes middle = peer::rawFrame(Bytes(30000, 1));
  FrameReader::Result result = r.feed(part);
  size_t fed = 16383;
  // Each middle frame is larger than 16383 bytes, so the run stays open. The check on fed ends the
  // loop even if the reader keeps answering Done; the reader has to break by the feed that carries
  // the total past MAX_MESSAGE.
  while (result == FrameReader::Result::Done && fed <= FrameReader::MAX_MESSAGE) {
    result = r.feed(middle);
    fed += 30000;
  }
  EXPECT_EQ(result, FrameReader::Result::Broken);
  EXPECT_TRUE(r.got.empty());
}

TEST(FrameReader, ResetDropsAPartialFrameAndRun) {
  Reader r;
  Bytes f = peer::frame(9, Bytes(100, 1));
  // 50 bytes cover the length prefix and the header but not the 100-byte payload, so the reader is
  // left waiting inside a frame.
  r.feed(Bytes(f.begin(), f.begin() + 50));
  EXPECT_TRUE(r.reader.frameIncomplete());
  r.reader.reset();
  r.feed(peer::frame(10, {1}));
  ASSERT_EQ(r.got.size(), 1u);
  EXPECT_EQ(r.got[0].id, 10);

  // This frame is complete, but its size of 16383 opens a run, so the reader holds it back until a
  // shorter frame comes. reset() has to discard that held data as well.
  r.feed(peer::rawFrame(data(16383)));
  EXPECT_TRUE(r.reader.joining());
  r.reader.reset();
  r.feed(peer::frame(11, {}));
  EXPECT_EQ(r.got.back().id, 11);
}

TEST(FrameReader, EveryMessageArrivesAsAFreshOrderAndKeptOnesStayIntact) {
  Bytes small(20), large(100000);
  for (size_t i = 0; i < small.size(); ++i) small[i] = static_cast<uint8_t>(i + 1);
  for (size_t i = 0; i < large.size(); ++i) large[i] = static_cast<uint8_t>(i * 31);
  Bytes notZlib = {0x01, 0x00, 0x05, 0x00, 'n', 'o', 't', 'z'};
  Bytes stream = peer::concat({
      peer::frame(1, small),
      peer::compressedFrame(2, large),
      peer::rawFrame(notZlib),
      peer::frame(3, Bytes(small.begin(), small.begin() + 5)),
      peer::compressedFrame(4, small),
      peer::frame(5, {}),
      peer::frame(6, small),
  });
  FrameReader reader;
  std::vector<std::shared_ptr<Order>> kept;
  std::vector<Got> got;
  auto sink = [&](std::shared_ptr<Order>&& o) {
    // Whatever the handler of the message before did to its order, this one starts clean.
    EXPECT_EQ(o->position(), 0u);
    EXPECT_EQ(o->endian(), platform::Endian::Little);
    EXPECT_EQ(o->MsgType, 0);
    EXPECT_TRUE(o->valid());
    got.push_back({o->MsgId, o->bytes()});
    // From here the sink spoils the order on purpose: position, byte order, type and validity. If
    // the reader reused it without cleaning, the expectations above would fail on the next
    // message.
    o->setPosition(o->length());
    o->setEndian(platform::Endian::Big);
    o->MsgType = 9;
    o->writeLength(std::string(70000, 'x'));  // too long: marks the body broken
    // Copying the pointer keeps orders 1 and 4 alive while later messages are read, so the reader
    // must not write into them again. The overlong text added no bytes, which is why their bodies
    // still equal the input at the end.
    if (o->MsgId == 1 || o->MsgId == 4) kept.push_back(o);
    return true;
  };
  EXPECT_EQ(reader.feed(stream.data(), stream.size(), sink), FrameReader::Result::Done);
  ASSERT_EQ(got.size(), 6u);
  EXPECT_EQ(got[0].payload, small);
  EXPECT_EQ(got[1].payload, large);
  EXPECT_EQ(got[2].id, 3);
  EXPECT_EQ(got[2].payload, Bytes(small.begin(), small.begin() + 5));
  EXPECT_EQ(got[3].payload, small);
  EXPECT_TRUE(got[4].payload.empty());
  EXPECT_EQ(got[5].payload, small);
  EXPECT_EQ(reader.dropped(), 1u);
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0]->MsgId, 1);
  EXPECT_EQ(kept[0]->bytes(), small);
  EXPECT_EQ(kept[1]->MsgId, 4);
  EXPECT_EQ(kept[1]->bytes(), small);
}

TEST(FrameReader, SinkCanStopTheStream) {
  FrameReader reader;
  int seen = 0;
  Bytes stream = peer::concat({peer::frame(1, {}), peer::frame(2, {}), peer::frame(3, {})});
  // The sink returns true for the first message and false for the second, so feed stops there and
  // the third is not delivered.
  auto result = reader.feed(stream.data(), stream.size(), [&](std::shared_ptr<Order>&&) { return ++seen < 2; });
  EXPECT_EQ(result, FrameReader::Result::Stopped);
  EXPECT_EQ(seen, 2);
}

}  // namespace
}  // namespace game
