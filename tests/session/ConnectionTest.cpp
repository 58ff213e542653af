/*
 * Runs the client's Connection against a local peer over real sockets and checks connecting,
 * framing, the wait indicator, message delivery and the limits on input and output. The peer is
 * told what to send on connect or as an answer, and it records the frames it gets. Most tests
 * start with connectSeeded, because the guard in each sent frame comes from a generator that the
 * handshake seeds. Socket results arrive only while the app loop runs, so tests pump until a
 * condition holds, and use advance to move the timers.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "SessionFixture.h"
#include "peer/GamePeer.h"
#include "peer/PeerFrames.h"
#include "platform/io/IoBudget.h"
#include "platform/io/TcpSocket.h"
#include "session/net/Connection.h"
#include "session/net/GameController.h"
#include "session/net/MsgKey.h"

namespace game {
namespace {

using peer::Bytes;
using peer::pumpUntil;

// Collects each connection result in outcomes: "success", or the failure's own type such as
// "closeError" or "ioError". Tests compare the whole list, so an extra or missing event also fails
// them.
class ConnectionTest : public sessiontest::SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    // The peer's address and ports are put into the client's settings before a test connects.
    GameConfig::ip = "127.0.0.1";
    GameConfig::port = server.gamePort();
    Connection::policyPort = server.policyPort();
    auto& c = conn();
    for (const char* type : {ConnectionEvent::CONN_SUCCESS, ConnectionEvent::CONN_FAILD})
      c.addEventListener(type, [this](platform::Event& e) {
        auto& ev = dynamic_cast<ConnectionEvent&>(e);
        outcomes.push_back(ev.type() == ConnectionEvent::CONN_SUCCESS ? "success" : ev.faildType);
      });
  }
  Connection& conn() { return Connection::getInstance(); }

  // A game connection seeded by the server's handshake.
  void connectSeeded(int32_t seed) {
    // The controller is created first, so that it is there when the handshake arrives.
    GameController::getInstance();
    server.onConnect({peer::handshake(seed, 3)});
    conn().connect("127.0.0.1", server.gamePort());
    // Being connected is not enough: until the generator holds the seed, a sent frame would carry
    // a guard the test cannot predict.
    ASSERT_TRUE(pumpUntil([&] { return conn().random().state() == seed && conn().isConnected(); }));
    log.waitIndicator.clear();  // the handshake's delivery hid the indicator
  }

  peer::GamePeer server;
  std::vector<std::string> outcomes;
};

TEST_F(ConnectionTest, PolicyAnswerLeadsToTheGamePort) {
  // One call makes two connections: the first success is the policy port's, and the client then
  // goes on to the game port by itself for the second.
  conn().connect("127.0.0.1", server.policyPort());
  ASSERT_TRUE(pumpUntil([&] { return outcomes.size() == 2 && server.gameAccepts() == 1; }));
  EXPECT_EQ(outcomes, (std::vector<std::string>{"success", "success"}));
  EXPECT_EQ(conn().port(), server.gamePort());
  EXPECT_EQ(platform::SocketSecurity::lastPolicyFile(), "xmlsocket://127.0.0.1:" + std::to_string(server.gamePort()));
  EXPECT_EQ(server.gameAccepts(), 1);
  EXPECT_TRUE(server.problems().empty());
}

TEST_F(ConnectionTest, FramesCarryTheGeneratorsValuesInOrder) {
  connectSeeded(12345);
  // A second generator with the same seed draws the same values as the connection's and so
  // predicts the guards.
  SocketRandom expected;
  expected.srand(12345);
  Order body;
  body.writeInt(0x01020304);
  conn().sendOrder(MsgKey::MsgId_Login_Timestamp, body);
  conn().sendMsg2(MsgKey::MsgId_Battle_BattleFinished);
  conn().sendOrder(MsgKey::MsgId_Entity_RestoreStamina, Order());
  ASSERT_TRUE(pumpUntil([&] { return server.received().size() == 3; }));
  auto got = server.received();
  // A frame is a 16-bit length, the low 16 bits of the guard, a 16-bit message id and the body,
  // with the low byte first. The length does not count itself: 2 for the guard, 2 for the id and 4
  // for the body make 8.
  auto lo = [](int32_t g) { return static_cast<uint8_t>(g); };
  auto hi = [](int32_t g) { return static_cast<uint8_t>(g >> 8); };
  // The three draws run from left to right, as separate declarators do. As arguments of one call
  // their order would be open.
  int32_t g0 = expected.rand(), g1 = expected.rand(), g2 = expected.rand();
  EXPECT_EQ(got[0].raw, (Bytes{0x08, 0x00, lo(g0), hi(g0), 0x56, 0x00, 4, 3, 2, 1}));
  EXPECT_EQ(got[1].raw, (Bytes{0x04, 0x00, lo(g1), hi(g1), 0x8E, 0x00}));
  // An Order without a body gives the same frame shape as sendMsg2: length 4, guard and id.
  EXPECT_EQ(got[2].raw, (Bytes{0x04, 0x00, lo(g2), hi(g2), 0xBF, 0x00}));
  EXPECT_TRUE(server.problems().empty());
  EXPECT_EQ(body.position(), 4u) << "the caller's body is left as it was";
}

TEST_F(ConnectionTest, SendWhileDisconnectedFailsAndDrawsNoGuard) {
  Order body;
  body.writeInt(1);
  // No connection has been made yet, and each send reports its own failure.
  conn().sendOrder(86, body);
  conn().sendMsg2(142);
  EXPECT_EQ(outcomes, (std::vector<std::string>{"closeError", "closeError"}));

  connectSeeded(777);
  conn().close();
  // The state is taken after the close, so only the refused send could move it. A draw for a frame
  // that never leaves would shift the guards of later ones.
  int32_t state = conn().random().state();
  conn().sendOrder(86, body);
  EXPECT_EQ(conn().random().state(), state);
  EXPECT_EQ(outcomes.back(), "closeError");
  EXPECT_TRUE(log.waitIndicator.empty());
}

TEST_F(ConnectionTest, WaitIndicatorShowsForUnansweredRequests) {
  connectSeeded(5);
  Order body;
  conn().sendOrder(86, body);
  // The delay ends between 496 and 512 ms: nothing is shown after the first step, and one more
  // frame of 16 ms brings the indicator up.
  advance(496);
  EXPECT_TRUE(log.waitIndicator.empty());
  advance(16);
  EXPECT_EQ(log.waitIndicator, (std::vector<bool>{true}));

  // A background request sent 100 ms after another cancels that one's timer.
  log.waitIndicator.clear();
  conn().sendOrder(86, body);
  advance(100);
  conn().sendOrder(MsgKey::MsgId_Battle_ClickBox, body);
  // This reaches 1100 ms after the first request, far past the time at which its timer would have
  // fired.
  advance(1000);
  EXPECT_TRUE(log.waitIndicator.empty());

  // sendMsg2 never arms it.
  conn().sendMsg2(142);
  advance(1000);
  EXPECT_TRUE(log.waitIndicator.empty());
}

TEST_F(ConnectionTest, AnAnswerHidesTheIndicatorAndCancelsItsTimer) {
  connectSeeded(5);
  // The answer has to be set up before the request goes out.
  server.expect(86, std::nullopt, {peer::timestamp(1, 2)});
  conn().sendOrder(86, Order());
  ASSERT_TRUE(pumpUntil([&] { return !log.waitIndicator.empty(); }));
  EXPECT_EQ(log.waitIndicator, (std::vector<bool>{false}));
  // Waiting past the delay shows that the timer is gone; otherwise a true would follow the false.
  advance(1000);
  EXPECT_EQ(log.waitIndicator, (std::vector<bool>{false}));
}

TEST_F(ConnectionTest, MessagesAreHandledOneByOneInOrder) {
  connectSeeded(9);
  std::vector<int32_t> seen;
  // Both frames leave the peer in one piece, so the second may already be there while the first is
  // handled. It must still wait for that handler to return.
  conn().addEventListener(ConnectionEvent::RECEIVE_MESSAGE, [&](platform::Event& e) {
    auto& ev = dynamic_cast<ConnectionEvent&>(e);
    seen.push_back(ev.msg->MsgId);
    if (ev.msg->MsgId == 500) {
      EXPECT_EQ(seen.size(), 1u) << "the second message was read before the first was handled";
      conn().sendOrder(86, Order());  // a request from inside a handler never shows the indicator
    }
  });
  server.send(peer::concat({peer::frame(500, {1}), peer::frame(501, {2})}));
  ASSERT_TRUE(pumpUntil([&] { return seen.size() == 2; }));
  EXPECT_EQ(seen, (std::vector<int32_t>{500, 501}));
  advance(1000);
  // Deliveries may log any number of hides, so the test checks only that no entry is a show.
  for (bool shown : log.waitIndicator) EXPECT_FALSE(shown);
}

// The connection may use one message object again for the next frame, but not while a handler
// still holds it. Both ways of holding are tried: 701 is moved out of the event and 702 is shared
// with it.
TEST_F(ConnectionTest, AMessageAHandlerKeepsIsNotReused) {
  connectSeeded(9);
  std::vector<std::shared_ptr<Order>> kept;
  std::vector<int32_t> seen;
  conn().addEventListener(ConnectionEvent::RECEIVE_MESSAGE, [&](platform::Event& e) {
    auto& ev = dynamic_cast<ConnectionEvent&>(e);
    seen.push_back(ev.msg->MsgId);
    // Each message starts at position 0, although the handler has read a byte from the one before.
    EXPECT_EQ(ev.msg->position(), 0u);
    ev.msg->readUnsignedByte();
    if (ev.msg->MsgId == 701) kept.push_back(std::move(ev.msg));  // taken out of the event
    // After 701 was moved away the event's pointer is null, so it has to be tested before the id
    // is read.
    if (ev.msg && ev.msg->MsgId == 702) kept.push_back(ev.msg);   // shared
  });
  // 703 and 704 come after both kept messages and would overwrite their bytes if the objects were
  // used again.
  server.send(peer::concat({peer::frame(700, {1}), peer::frame(701, {2, 3}), peer::frame(702, {4}),
                            peer::frame(703, {5}), peer::frame(704, {6})}));
  ASSERT_TRUE(pumpUntil([&] { return seen.size() == 5; }));
  EXPECT_EQ(seen, (std::vector<int32_t>{700, 701, 702, 703, 704}));
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0]->MsgId, 701);
  EXPECT_EQ(kept[0]->bytes(), (Bytes{2, 3}));
  EXPECT_EQ(kept[1]->MsgId, 702);
  EXPECT_EQ(kept[1]->bytes(), (Bytes{4}));
}

TEST_F(ConnectionTest, ConnectionLostMidFrameLeavesNothingForTheNext) {
  connectSeeded(9);
  std::vector<int32_t> seen;
  conn().addEventListener(ConnectionEvent::RECEIVE_MESSAGE,
                          [&](platform::Event& e) { seen.push_back(dynamic_cast<ConnectionEvent&>(e).msg->MsgId); });
  // The whole frame is 306 bytes, 6 of them before the body, and only 100 are sent. If those
  // stayed in the reader, the next connection's handshake would be taken for the missing 206.
  Bytes f = peer::frame(600, Bytes(300, 1));
  server.send(Bytes(f.begin(), f.begin() + 100));
  server.closeGame();
  ASSERT_TRUE(pumpUntil([&] { return !outcomes.empty() && outcomes.back() == "closeError"; }));
  server.onConnect({peer::handshake(9, 3), peer::frame(601, {7})});
  conn().connect("127.0.0.1", server.gamePort());
  ASSERT_TRUE(pumpUntil([&] { return seen.size() >= 2; }));
  // Id 1 is the second connection's handshake; the first one was delivered before the listener was
  // added.
  EXPECT_EQ(seen, (std::vector<int32_t>{1, 601}));
}

TEST_F(ConnectionTest, UnframeableStreamClosesTheConnectionWithAFailure) {
  connectSeeded(9);
  // connectSeeded leaves a "success" in the list, which would end the wait below at once.
  outcomes.clear();
  sessiontest::SessionFixture::LogCapture logs;
  // The first two bytes give the length 0x8000, which the reader does not accept.
  server.send({0x00, 0x80, 1, 2, 3});
  ASSERT_TRUE(pumpUntil([&] { return !outcomes.empty(); }));
  EXPECT_EQ(outcomes, (std::vector<std::string>{"ioError"}));
  EXPECT_FALSE(conn().isConnected());
  EXPECT_EQ(logs.count("unreadable stream"), 1u);
}

TEST_F(ConnectionTest, BodyTooLongForTheLengthFieldIsRefused) {
  connectSeeded(9);
  sessiontest::SessionFixture::LogCapture logs;
  Order big;
  // One byte over the limit is refused before a guard is drawn, so the generator stands still and
  // the next frame still has the guard the peer expects.
  big.setLength(Order::MAX_BODY + 1);
  int32_t state = conn().random().state();
  conn().sendOrder(300, big);
  EXPECT_EQ(conn().random().state(), state);
  EXPECT_EQ(logs.count("cannot be framed"), 1u);

  Order largest;
  largest.setLength(Order::MAX_BODY);
  conn().sendOrder(301, largest);
  // One received message is enough to wait for, since 300 never left the client.
  ASSERT_TRUE(pumpUntil([&] { return server.received().size() == 1; }));
  EXPECT_EQ(server.received()[0].id, 301);
  EXPECT_EQ(server.received()[0].body.size(), Order::MAX_BODY);
  EXPECT_TRUE(server.problems().empty());
  // 600 ms is past the indicator's delay, and a timer armed by the refused send would have shown
  // here as well.
  advance(600);
  EXPECT_EQ(log.waitIndicator, (std::vector<bool>{true})) << "only the sent request armed the indicator";
}

// A hostile server floods and never reads what the client sends: the client's unsent output stays bounded,
// and passing the bound closes the connection with a failure, which is the reconnect road.
TEST_F(ConnectionTest, AServerThatStopsReadingIsDroppedPastTheOutputBound) {
  connectSeeded(9);
  outcomes.clear();
  sessiontest::SessionFixture::LogCapture logs;
  server.stopReading();
  // 2000 frames of 106 bytes keep the client busy reading while its own output piles up.
  server.send(peer::concat(std::vector<Bytes>(2000, peer::frame(700, Bytes(100, 1)))));
  Order body;
  body.setLength(30000);
  size_t sent = 0;
  const size_t limit = size_t(256) << 20;  // kernel buffers take some MiB; the client must give up long before
  // The loop has to be turned after each send, as the socket writes and reports its failure there.
  // The limit of 256 MiB ends the test if no failure ever comes.
  while (outcomes.empty() && sent < limit) {
    conn().sendOrder(300, body);
    sent += body.length();
    platform::App::instance().runOnce();
  }
  ASSERT_TRUE(pumpUntil([&] { return !outcomes.empty(); }));
  EXPECT_EQ(outcomes.front(), "ioError");
  EXPECT_FALSE(conn().isConnected());
  // More than the bound can be sent, because the kernel's buffers take a part first and only the
  // rest counts as unsent.
  EXPECT_GT(sent, platform::TcpSocket::MAX_UNSENT);
  EXPECT_LT(sent, limit);
  EXPECT_EQ(logs.count("has not read"), 1u);
}

// Small messages back to back: each loop turn reads only its share, so frames keep coming while
// the flood is read, and every message is handled once, in order.
TEST_F(ConnectionTest, AFloodOfSmallMessagesLeavesFramesComingAndKeepsTheOrder) {
  connectSeeded(9);
  constexpr int32_t kMessages = 200000;  // 2 MB of frames: eight turns at the least
  Bytes flood;
  flood.reserve(size_t(kMessages) * 10);
  for (int32_t i = 0; i < kMessages; ++i) {
    // The payload is the message's own number, low byte first, so readInt gives it back and a
    // lost, doubled or swapped message shows at once. With 6 bytes before it, each frame is 10
    // bytes long.
    Bytes f = peer::frame(700, {uint8_t(i), uint8_t(i >> 8), uint8_t(i >> 16), uint8_t(i >> 24)});
    flood.insert(flood.end(), f.begin(), f.end());
  }
  int32_t next = 0;
  bool inOrder = true;
  conn().addEventListener(ConnectionEvent::RECEIVE_MESSAGE, [&](platform::Event& e) {
    auto& ev = dynamic_cast<ConnectionEvent&>(e);
    if (ev.msg->MsgId != 700) return;
    // Once a number is wrong the flag stays false, but next still counts, so the loop below can
    // end.
    inOrder = inOrder && ev.msg->readInt() == next;
    ++next;
  });
  int frames = 0;
  platform::App::instance().runtime().addEventListener(platform::App::ENTER_FRAME, [&](platform::Event&) { ++frames; });
  server.send(std::move(flood));
  int turns = 0, busiest = 0;
  // Real time limits the loop, so a stalled connection fails the check on the count instead of
  // hanging the run.
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (next < kMessages && std::chrono::steady_clock::now() < end) {
    int before = next;
    advance(16);
    ++turns;
    busiest = std::max(busiest, next - before);
  }
  ASSERT_EQ(next, kMessages);
  EXPECT_TRUE(inOrder);
  // Each turn drew exactly one frame, however much input was waiting.
  EXPECT_EQ(frames, turns);
  // A turn reads at most its byte share and the one read that passes it.
  EXPECT_LE(size_t(busiest) * 10, platform::IoBudget::TURN_BYTES + 65536);
  // The other way round, the turns taken must have room for all 2,000,000 bytes at that most per
  // turn, so the flood cannot have gone through in fewer.
  EXPECT_GE(size_t(turns) * (platform::IoBudget::TURN_BYTES + 65536), size_t(kMessages) * 10);
}

TEST_F(ConnectionTest, RunsOfEmptyFramesAreCountedAndReportedAtMostOncePerSecond) {
  connectSeeded(9);
  sessiontest::SessionFixture::LogCapture logs;
  std::vector<int32_t> seen;
  conn().addEventListener(ConnectionEvent::RECEIVE_MESSAGE,
                          [&](platform::Event& e) { seen.push_back(dynamic_cast<ConnectionEvent&>(e).msg->MsgId); });
  // A frame of length 0 is just its two length bytes. Message 600 behind the noise shows that the
  // reader gets through it.
  Bytes noise(20000, 0);  // 10000 frames of length 0
  server.send(peer::concat({noise, peer::frame(600, {1})}));
  ASSERT_TRUE(pumpUntil([&] { return seen.size() == 1; }));
  EXPECT_EQ(logs.count("empty frames"), 1u);
  // Three bytes are fewer than the four of guard and id, so this frame counts as a short message
  // and is not delivered.
  server.send(peer::concat({noise, peer::rawFrame({1, 2, 3}), peer::frame(601, {1})}));
  ASSERT_TRUE(pumpUntil([&] { return seen.size() == 2; }));
  EXPECT_EQ(logs.count("empty frames"), 1u) << "a second report within the second";
  advance(1000);
  server.send(peer::concat({noise, peer::frame(602, {1})}));
  ASSERT_TRUE(pumpUntil([&] { return seen.size() == 3; }));
  EXPECT_EQ(logs.count("empty frames"), 2u);
  // The totals run on across reports, so three runs of 10000 make 30000, whether a run was logged
  // or not.
  EXPECT_EQ(conn().reader().emptyFrames(), 30000u);
  EXPECT_EQ(conn().reader().shortMessages(), 1u);
}

}  // namespace
}  // namespace game
