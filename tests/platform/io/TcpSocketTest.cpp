/*
 * Drives TcpSocket over loopback against peers that run on their own threads, covering reads,
 * buffered writes, closing, reconnecting, failures and lifetime. Tests attach a Recorder, start an
 * operation, then turn the app loop until the expected event shows up, since events are raised
 * from the loop and not inside the call that causes them. Timeouts run on the app clock, which the
 * tests move forward by hand. The peers' counters change on another thread, so they are waited for
 * rather than read once.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Pump.h"
#include "TcpPeer.h"
#include "platform/io/TcpSocket.h"
#include "support/AppFixture.h"

using platform::TcpSocket;

namespace {

const std::vector<std::string> kAll = {TcpSocket::CONNECT, TcpSocket::CLOSE, TcpSocket::SOCKET_DATA,
                                       TcpSocket::IO_ERROR, TcpSocket::SECURITY_ERROR};

class TcpSocketTest : public testsupport::AppFixture {
 protected:
  // Connects and runs the loop until CONNECT (or a failure).
  void connectTo(TcpSocket& s, iotest::Recorder& rec, int port) {
    // Comparing with a count taken here, not with an empty list, lets a test call this again to
    // reconnect when older events are already recorded.
    size_t before = rec.events.size();
    s.connect("127.0.0.1", port);
    EXPECT_EQ(rec.events.size(), before) << "an event was raised inside connect()";
    ASSERT_TRUE(iotest::pumpUntil([&] { return rec.events.size() > before; }));
    ASSERT_EQ(rec.events.back().type, TcpSocket::CONNECT) << rec.text(TcpSocket::IO_ERROR);
    ASSERT_TRUE(s.connected());
  }
  // Binding to port 0 makes the kernel pick a free port. The acceptor closes on return, so nothing
  // listens there and a connect is refused.
  int unusedPort() {
    asio::io_context ctx;
    asio::ip::tcp::acceptor a(ctx, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    return a.local_endpoint().port();
  }
};

}  // namespace

TEST_F(TcpSocketTest, ReadsLittleEndianValuesSplitAndJoined) {
  iotest::TcpPeer peer;
  TcpSocket s;
  iotest::Recorder rec;
  rec.listen(s, kAll);
  connectTo(s, rec, peer.port());
  EXPECT_EQ(s.timeout(), 20000);

  // An int split after its first byte cannot be read yet, and the failed read takes nothing.
  peer.send(std::vector<uint8_t>{0x78});
  ASSERT_TRUE(iotest::pumpUntil([&] { return s.bytesAvailable() == 1; }));
  EXPECT_THROW(s.readInt(), platform::EofError);
  EXPECT_EQ(s.bytesAvailable(), 1u);

  // The rest of it and several more values in one piece.
  peer.send(std::vector<uint8_t>{0x56, 0x34, 0x12, 0xFE, 0xFF, 0x34, 0x12, 0x80, 0xFF, 0xFF, 0xFF, 0xFF, 'h', 'i'});
  // One byte left from before plus fourteen new ones.
  ASSERT_TRUE(iotest::pumpUntil([&] { return s.bytesAvailable() == 15; }));
  // The low byte comes first: 78 56 34 12 reads as 0x12345678, FE FF as 0xFFFE, which is -2 when
  // signed, and a lone 0x80 as -128.
  EXPECT_EQ(s.readInt(), 0x12345678);
  EXPECT_EQ(s.readShort(), -2);
  EXPECT_EQ(s.readUnsignedShort(), 0x1234);
  EXPECT_EQ(s.readByte(), -128);
  EXPECT_EQ(s.readUnsignedInt(), 0xFFFFFFFFu);
  platform::ByteArray out;
  out.writeUTFBytes(">");
  s.readBytes(out);
  EXPECT_EQ(std::string(out.bytes().begin(), out.bytes().end()), ">hi");
  EXPECT_EQ(out.position(), 1u);  // appended at the end; the position stays
  EXPECT_EQ(s.bytesAvailable(), 0u);
  EXPECT_THROW(s.readUnsignedByte(), platform::EofError);

  // A long stream keeps arriving whole, in order, while the reader consumes it.
  std::vector<uint8_t> big(200000);
  // The period of 253 does not divide power-of-two block sizes, so swapped blocks show up: bytes
  // 65536 apart differ, as 65536 % 253 is 9.
  for (size_t i = 0; i < big.size(); ++i) big[i] = uint8_t(i % 253);
  peer.send(big);
  std::vector<uint8_t> got;
  // The condition itself consumes the bytes, so reading and arrival alternate instead of the whole
  // stream piling up first.
  ASSERT_TRUE(iotest::pumpUntil([&] {
    while (s.bytesAvailable() > 0) got.push_back(s.readUnsignedByte());
    return got.size() == big.size();
  }));
  EXPECT_EQ(got, big);
  EXPECT_TRUE(rec.allOnLoop());
  EXPECT_EQ(rec.count(TcpSocket::CLOSE) + rec.count(TcpSocket::IO_ERROR), 0u);
}

TEST_F(TcpSocketTest, WritesAreBufferedUntilFlush) {
  iotest::TcpPeer peer;
  TcpSocket s;
  iotest::Recorder rec;
  rec.listen(s, kAll);
  s.writeInt(99);
  s.flush();  // not connected: nothing is sent, and connect() drops it
  connectTo(s, rec, peer.port());

  s.writeInt(0x01020304);
  s.writeShort(-2);
  s.writeByte(0x7F);
  s.writeUTFBytes("ok");
  platform::ByteArray tail;
  tail.writeUTFBytes("xyz");
  // Offset 1 skips the "x", so only "yz" is sent.
  s.writeBytes(tail, 1);
  const uint8_t raw[] = {0xAA};
  s.writeBytes(raw, 1);
  // These turns give bytes sent too early a chance to reach the peer before the check that it has
  // none.
  iotest::pumpTurns(20);
  EXPECT_TRUE(peer.received().empty());
  s.flush();
  s.flush();  // nothing more to send
  // 0x01020304 goes out as 04 03 02 01 and -2 as FE FF. The 99 written before the connect must not
  // appear.
  const std::vector<uint8_t> want = {0x04, 0x03, 0x02, 0x01, 0xFE, 0xFF, 0x7F, 'o', 'k', 'y', 'z', 0xAA};
  // Waiting for at least this many bytes also ends when too many arrive, and the comparison then
  // reports them.
  ASSERT_TRUE(iotest::pumpUntil([&] { return peer.received().size() >= want.size(); }));
  EXPECT_EQ(peer.received(), want);
}

TEST_F(TcpSocketTest, PeerCloseRaisesCloseAndTheSocketReconnects) {
  iotest::TcpPeer peer;
  TcpSocket s;
  iotest::Recorder rec;
  rec.listen(s, kAll);
  connectTo(s, rec, peer.port());
  peer.sendAndClose("bye");
  ASSERT_TRUE(iotest::pumpUntil([&] { return rec.count(TcpSocket::CLOSE) > 0; }));
  EXPECT_FALSE(s.connected());
  EXPECT_EQ(rec.count(TcpSocket::IO_ERROR), 0u);
  EXPECT_EQ(rec.events[rec.events.size() - 2].type, TcpSocket::SOCKET_DATA);  // the data came first
  // Input received before the close stays readable after it.
  EXPECT_EQ(s.input().readUTFBytes(3), "bye");

  connectTo(s, rec, peer.port());
  // The client may see CONNECT before the peer's thread has counted the connection, hence the
  // wait.
  EXPECT_TRUE(iotest::pumpUntil([&] { return peer.accepted() == 2; }));
  s.writeUTFBytes("again");
  s.flush();
  ASSERT_TRUE(iotest::pumpUntil([&] { return peer.received().size() == 5; }));
  EXPECT_EQ(rec.count(TcpSocket::CLOSE), 1u);
}

TEST_F(TcpSocketTest, PolicyAnswerLeadsToTheGamePortFromAListener) {
  // The policy port answers the request; the listener moves on to the game port inside SOCKET_DATA.
  iotest::TcpPeer policy([](asio::ip::tcp::socket& c, const std::vector<uint8_t>&) {
    const std::string answer = "<cross-domain-policy/>";
    // The extra byte is the string's terminating zero, which ends the policy answer on the wire.
    asio::write(c, asio::buffer(answer.data(), answer.size() + 1));
  });
  iotest::TcpPeer game;
  TcpSocket s;
  iotest::Recorder rec;
  rec.listen(s, kAll);
  bool moved = false;
  s.addEventListener(TcpSocket::SOCKET_DATA, [&](platform::Event&) {
    // Later data must not trigger another connect, so the flag is set before the switch is made.
    if (moved) return;
    moved = true;
    s.connect("127.0.0.1", game.port());
  });
  platform::SocketSecurity::loadPolicyFile("xmlsocket://127.0.0.1:" + std::to_string(policy.port()));
  EXPECT_EQ(platform::SocketSecurity::lastPolicyFile(), "xmlsocket://127.0.0.1:" + std::to_string(policy.port()));
  connectTo(s, rec, policy.port());
  s.writeUTFBytes("<policy-file-request/>");
  s.writeByte(0);
  s.flush();
  // connectTo() already saw the first CONNECT, so the second is the game port's. The error branch
  // ends the wait at once on failure.
  ASSERT_TRUE(iotest::pumpUntil([&] { return rec.count(TcpSocket::CONNECT) == 2 || rec.count(TcpSocket::IO_ERROR); }));
  EXPECT_EQ(rec.count(TcpSocket::CONNECT), 2u);
  EXPECT_EQ(rec.count(TcpSocket::CLOSE), 0u);  // the switch raised nothing for the first connection
  EXPECT_EQ(rec.count(TcpSocket::IO_ERROR), 0u);
  EXPECT_EQ(s.bytesAvailable(), 0u);  // the policy answer was dropped with the old connection
  EXPECT_TRUE(iotest::pumpUntil([&] { return game.accepted() == 1; }));
}

TEST_F(TcpSocketTest, RefusedConnectIsAnIoError) {
  TcpSocket s;
  iotest::Recorder rec;
  rec.listen(s, kAll);
  s.connect("127.0.0.1", unusedPort());
  EXPECT_TRUE(rec.events.empty());
  ASSERT_TRUE(iotest::pumpUntil([&] { return !rec.events.empty(); }));
  EXPECT_EQ(rec.events.size(), 1u);
  EXPECT_EQ(rec.events[0].type, TcpSocket::IO_ERROR);
  EXPECT_FALSE(rec.text(TcpSocket::IO_ERROR).empty());
  EXPECT_FALSE(s.connected());
}

TEST_F(TcpSocketTest, UnknownHostIsAnIoError) {
  TcpSocket s;
  iotest::Recorder rec;
  rec.listen(s, kAll);
  // The .invalid domain is reserved and never resolves, but a resolver can take seconds to say so,
  // hence the longer wait.
  s.connect("no-such-host.invalid", 8084);
  ASSERT_TRUE(iotest::pumpUntil([&] { return !rec.events.empty(); }, std::chrono::seconds(30)));
  EXPECT_EQ(rec.events[0].type, TcpSocket::IO_ERROR);
}

TEST_F(TcpSocketTest, ConnectTimesOutOnTheAppClock) {
  // A listener whose accept queue is full: further connection attempts hang in the handshake.
  int lfd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(lfd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(::listen(lfd, 0), 0);
  // The port was left at 0 in the bind, so the one the kernel chose has to be read back.
  socklen_t len = sizeof addr;
  ::getsockname(lfd, reinterpret_cast<sockaddr*>(&addr), &len);
  std::vector<int> fillers;
  for (int i = 0; i < 3; ++i) {
    // Non-blocking, because a connect that finds the queue full would otherwise hang the test. The
    // results are ignored, and the descriptors stay open to the end so that the queue remains
    // full.
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    fillers.push_back(fd);
  }

  TcpSocket s;
  iotest::Recorder rec;
  rec.listen(s, kAll);
  s.setTimeout(3000);
  s.connect("127.0.0.1", ntohs(addr.sin_port));
  // 2900 ms is still inside the 3000 ms timeout; the next 200 ms bring the total to 3100 and past
  // it.
  advance(2900, 100);
  EXPECT_TRUE(rec.events.empty());
  advance(200, 100);
  ASSERT_EQ(rec.events.size(), 1u);
  EXPECT_EQ(rec.events[0].type, TcpSocket::IO_ERROR);
  EXPECT_NE(rec.text(TcpSocket::IO_ERROR).find("timed out"), std::string::npos);
  // Much more time must not bring a second event for the same attempt.
  advance(30000, 1000);
  EXPECT_EQ(rec.events.size(), 1u);
  for (int fd : fillers) ::close(fd);
  ::close(lfd);
}

TEST_F(TcpSocketTest, BadAddressIsASecurityErrorRaisedLater) {
  // The first case fails on its empty host, as port 843 is valid. The others have a good host and
  // a port just outside 1 to 65535.
  const std::pair<std::string, int> cases[] = {{"", 843}, {"127.0.0.1", 0}, {"127.0.0.1", 65536}, {"127.0.0.1", -1}};
  for (const auto& [host, port] : cases) {
    TcpSocket s;
    iotest::Recorder rec;
    rec.listen(s, kAll);
    s.connect(host, port);
    EXPECT_TRUE(rec.events.empty());
    iotest::pumpTurns(2);
    ASSERT_EQ(rec.events.size(), 1u) << host << ":" << port;
    EXPECT_EQ(rec.events[0].type, TcpSocket::SECURITY_ERROR);
  }
}

TEST_F(TcpSocketTest, CloseRaisesNothing) {
  iotest::TcpPeer peer;
  TcpSocket s;
  iotest::Recorder rec;
  rec.listen(s, kAll);
  s.close();  // never connected

  connectTo(s, rec, peer.port());
  s.writeUTFBytes("unsent");
  s.close();
  EXPECT_FALSE(s.connected());
  // The peer still writes to the connection the client has left; neither data nor a close may
  // surface.
  peer.sendAndClose("late data");
  iotest::pumpTurns(50);
  EXPECT_EQ(rec.events.size(), 1u);  // only the CONNECT
  EXPECT_EQ(s.bytesAvailable(), 0u);

  // Closing while the attempt is still under way.
  s.connect("127.0.0.1", peer.port());
  s.close();
  // 30 seconds is beyond the default timeout of 20000 ms, so a timer left over from the abandoned
  // attempt would show up as an event.
  advance(30000, 1000);
  EXPECT_EQ(rec.events.size(), 1u);
}

TEST_F(TcpSocketTest, SocketMayGoAwayAtAnyTime) {
  {
    iotest::TcpPeer peer;
    TcpSocket pending;
    // The socket is destroyed with its connect still under way. The turns that follow run whatever
    // was queued for it, which must not touch the dead object.
    pending.connect("127.0.0.1", peer.port());
  }
  iotest::pumpTurns(20);

  // Destroyed by its own listener.
  iotest::TcpPeer peer;
  auto s = std::make_unique<TcpSocket>();
  iotest::Recorder rec;
  rec.listen(*s, kAll);
  // The socket dies while its own event is being dispatched, so the code that raised the event
  // must not use it once the listener returns.
  s->addEventListener(TcpSocket::SOCKET_DATA, [&](platform::Event&) { s.reset(); });
  connectTo(*s, rec, peer.port());
  peer.send("x");
  ASSERT_TRUE(iotest::pumpUntil([&] { return !s; }));
  peer.sendAndClose("more");
  iotest::pumpTurns(20);

  // Left connected when the services are reset.
  TcpSocket open;
  open.connect("127.0.0.1", peer.port());
  iotest::pumpTurns(5);
  // The socket object outlives the services here, so it must end up disconnected and its
  // destructor must cope with their absence.
  platform::resetSingletonsForTests();
  EXPECT_FALSE(open.connected());
}
