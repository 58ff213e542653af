// The output bound of a socket against the scripted game server: a server that floods the client and reads its
// answers, even slowly, is kept; one that stops reading is dropped once the client holds more than the bound.
#include <gtest/gtest.h>

#include "Pump.h"
#include "peer/GamePeer.h"
#include "platform/io/TcpSocket.h"
#include "support/AppFixture.h"
#include "support/LogCapture.h"

using platform::TcpSocket;

namespace {

constexpr size_t kMessage = 10;  // each message of the flood
constexpr size_t kAnswer = 40;   // the client's answer to each: a frame the peer reads

class TcpOutputBoundTest : public testsupport::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    peer::GamePeer::Options o;
    o.pushPolicy = false;
    o.keepFrames = false;
    server = std::make_unique<peer::GamePeer>(o);
    rec.listen(socket, {TcpSocket::CONNECT, TcpSocket::CLOSE, TcpSocket::IO_ERROR});
    socket.connect("127.0.0.1", server->gamePort());
    ASSERT_TRUE(iotest::pumpUntil([&] { return !rec.events.empty(); }));
    ASSERT_TRUE(socket.connected()) << rec.text(TcpSocket::IO_ERROR);
    // The client's side connects before the server's thread has taken the connection: what the server sends
    // before then goes to no one.
    ASSERT_TRUE(iotest::pumpUntil([&] { return server->gameAccepts() == 1; }));
  }
  void TearDown() override {
    socket.close();
    server.reset();
    AppFixture::TearDown();
  }
  // One answer frame, flushed on its own as the session flushes each request.
  void answer() {
    socket.writeShort(static_cast<int>(kAnswer - 2));
    socket.writeShort(0);
    socket.writeShort(701);
    for (size_t i = 6; i < kAnswer; ++i) socket.writeByte(static_cast<int>(i));
    size_t before = rec.events.size();
    socket.flush();
    EXPECT_EQ(rec.events.size(), before) << "an event was raised inside flush()";
  }

  std::unique_ptr<peer::GamePeer> server;
  TcpSocket socket;
  iotest::Recorder rec;
};

}  // namespace

// A flood of small messages, each answered at once: the answers together pass the bound several times over, while
// the server reads them in portions with a pause after each.
TEST_F(TcpOutputBoundTest, AServerThatReadsSlowlyButSteadilyIsNeverDropped) {
  testsupport::LogCapture logs;
  constexpr size_t kMessages = 300000;
  static_assert(kMessages * kAnswer > 2 * TcpSocket::MAX_UNSENT);
  server->readPaced(size_t(64) << 10, 1);
  size_t answered = 0;
  socket.addEventListener(TcpSocket::SOCKET_DATA, [&](platform::Event&) {
    while (socket.bytesAvailable() >= kMessage) {
      platform::ByteArray skip;
      socket.readBytes(skip, kMessage);
      answer();
      ++answered;
    }
  });
  server->send(peer::Bytes(kMessages * kMessage, 7));
  // The server's thread counts the bytes before it cuts them into frames: wait for both.
  ASSERT_TRUE(iotest::pumpUntil(
      [&] {
        return (server->bytesRead() == kMessages * kAnswer && server->frames() == kMessages) || !socket.connected();
      },
      std::chrono::seconds(60)))
      << server->bytesRead() << " bytes and " << server->frames() << " frames read, " << answered << " answered, "
      << socket.bytesAvailable() << " unread";
  EXPECT_TRUE(socket.connected()) << rec.text(TcpSocket::IO_ERROR);
  EXPECT_EQ(answered, kMessages);
  EXPECT_EQ(server->frames(), kMessages);
  EXPECT_EQ(rec.count(TcpSocket::IO_ERROR), 0u);
  EXPECT_EQ(logs.count("has not read"), 0u);
}

TEST_F(TcpOutputBoundTest, AServerThatStopsReadingIsDroppedPastTheBound) {
  testsupport::LogCapture logs;
  server->stopReading();
  const std::vector<uint8_t> chunk(size_t(32) << 10, 1);
  size_t flushed = 0;
  const size_t limit = size_t(256) << 20;  // kernel buffers take some MiB; the client must give up long before
  while (rec.count(TcpSocket::IO_ERROR) == 0 && flushed < limit) {
    socket.writeBytes(chunk.data(), chunk.size());
    size_t before = rec.events.size();
    socket.flush();
    EXPECT_EQ(rec.events.size(), before) << "an event was raised inside flush()";
    flushed += chunk.size();
    platform::App::instance().runOnce();
  }
  ASSERT_EQ(rec.count(TcpSocket::IO_ERROR), 1u);
  EXPECT_EQ(rec.text(TcpSocket::IO_ERROR), "the peer stopped reading");
  EXPECT_FALSE(socket.connected());
  EXPECT_GT(flushed, TcpSocket::MAX_UNSENT);
  EXPECT_EQ(logs.count("has not read"), 1u);
  // Flushing a closed socket does nothing.
  socket.writeBytes(chunk.data(), chunk.size());
  socket.flush();
  iotest::pumpTurns(3);
  EXPECT_EQ(rec.count(TcpSocket::IO_ERROR), 1u);
}
