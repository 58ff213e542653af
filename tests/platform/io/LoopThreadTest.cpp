/*
 * Runs an HTTP request, a socket echo and a timer side by side and notes for each callback whether
 * it came on the loop thread. The HTTP server has a thread of its own, while the client side moves
 * forward only as the test pumps the loop.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "Pump.h"
#include "TcpPeer.h"
#include "platform/io/HttpClient.h"
#include "platform/io/TcpSocket.h"
#include "support/AppFixture.h"

// HTTP, socket and timer callbacks all run on the loop thread, whatever threads the libraries use inside.
class LoopThreadTest : public testsupport::AppFixture {};

TEST_F(LoopThreadTest, EveryCallbackRunsOnTheLoopThread) {
  httplib::Server http;
  http.Get("/x",
           [](const httplib::Request&, httplib::Response& res) { res.set_content(std::string(50000, 'x'), "a/b"); });
  int port = http.bind_to_any_port("127.0.0.1");
  std::thread server([&] { http.listen_after_bind(); });
  ASSERT_TRUE(iotest::pumpUntil([&] { return http.is_running(); }));
  iotest::TcpPeer peer(
      [](asio::ip::tcp::socket& c, const std::vector<uint8_t>& d) { asio::write(c, asio::buffer(d)); });

  std::vector<bool> onLoop;
  // Shared by the HTTP and socket listeners, it adds one entry per event.
  auto note = [&](platform::Event&) { onLoop.push_back(app().isLoopThread()); };
  auto req = platform::HttpRequest::get("http://localhost:" + std::to_string(port) + "/x");
  for (auto* t : {platform::HttpRequest::PROGRESS, platform::HttpRequest::COMPLETE, platform::HttpRequest::IO_ERROR})
    req->addEventListener(t, note);
  platform::TcpSocket sock;
  bool echoed = false;
  for (auto* t : {platform::TcpSocket::CONNECT, platform::TcpSocket::SOCKET_DATA, platform::TcpSocket::IO_ERROR})
    sock.addEventListener(t, note);
  sock.addEventListener(platform::TcpSocket::CONNECT, [&](platform::Event&) {
    sock.writeUTFBytes("ping");
    sock.flush();
  });
  // The four bytes of "ping" may come back in pieces. Nothing is read out, so the count grows
  // until all have arrived.
  sock.addEventListener(platform::TcpSocket::SOCKET_DATA,
                        [&](platform::Event&) { echoed = sock.bytesAvailable() >= 4; });
  bool timerRan = false;
  app().timers().setTimeout(
      [&] {
        timerRan = true;
        onLoop.push_back(app().isLoopThread());
      },
      0);

  req->start();
  sock.connect("localhost", peer.port());  // by name: resolved on Asio's own thread
  EXPECT_TRUE(iotest::pumpUntil([&] { return !req->running() && echoed && timerRan; }));
  EXPECT_EQ(req->status(), 200);
  // At least one PROGRESS, COMPLETE, CONNECT and SOCKET_DATA plus the timer make five.
  EXPECT_GE(onLoop.size(), 5u);
  EXPECT_TRUE(std::all_of(onLoop.begin(), onLoop.end(), [](bool b) { return b; }));

  platform::resetSingletonsForTests();
  // join() waits for the listening call to return, so stop() must come first.
  http.stop();
  server.join();
}
