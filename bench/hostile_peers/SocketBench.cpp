// A game server that floods and never reads: the client's peak RSS growth while it keeps sending, printed
// beside the bytes it tried to send and the bound of its unsent output (the floor). And a flood of a million
// small messages: how many loop turns it is read over and the longest turn, beside the 16 ms of a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "../common/SelfCheck.h"
#include "Rss.h"
#include "peer/GamePeer.h"
#include "peer/PeerFrames.h"
#include "peer/Pump.h"
#include "platform/core/App.h"
#include "platform/core/Singleton.h"
#include "platform/io/TcpSocket.h"
#include "session/net/Connection.h"
#include "session/net/ConnectionEvent.h"

namespace {

using game::Connection;
using game::ConnectionEvent;

constexpr double kMiB = 1024.0 * 1024.0;

bool connectTo(peer::GamePeer& server) {
  platform::resetSingletonsForTests();
  platform::App::instance().useManualClock();
  auto& conn = Connection::getInstance();
  conn.connect("127.0.0.1", server.gamePort());
  return peer::pumpUntil([&] { return conn.isConnected(); });
}

void BM_ServerThatNeverReads(benchmark::State& state) {
  size_t sent = 0;
  uint64_t growth = 0;
  bool dropped = false;
  for (auto _ : state) {
    peer::GamePeer server;
    server.stopReading();
    if (!connectTo(server)) {
      state.SkipWithError("no connection");
      return;
    }
    auto& conn = Connection::getInstance();
    conn.addEventListener(ConnectionEvent::CONN_FAILD, [&](platform::Event&) { dropped = true; });
    game::Order body;
    body.setLength(30000);
    const size_t limit = size_t(1) << 30;
    hostile::resetPeak();
    uint64_t before = hostile::statusBytes("VmRSS:");
    while (!dropped && sent < limit) {
      conn.sendOrder(300, body);
      sent += body.length();
      platform::App::instance().runOnce();
    }
    peer::pumpUntil([&] { return dropped; });
    growth = hostile::statusBytes("VmHWM:") - before;
    platform::resetSingletonsForTests();
  }
  state.counters["tried_MiB"] = static_cast<double>(sent) / kMiB;
  state.counters["rss_growth_MiB"] = static_cast<double>(growth) / kMiB;
  state.counters["floor_unsent_bound_MiB"] = static_cast<double>(platform::TcpSocket::MAX_UNSENT) / kMiB;
  state.counters["dropped"] = dropped ? 1 : 0;
  benchsupport::SelfCheck::get().expect(dropped, "the connection to a server that never reads was kept");
}
BENCHMARK(BM_ServerThatNeverReads)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FloodOfSmallMessages(benchmark::State& state) {
  const int32_t messages = static_cast<int32_t>(state.range(0));
  int32_t handled = 0;
  int turns = 0;
  double longest = 0;
  for (auto _ : state) {
    peer::GamePeer server;
    if (!connectTo(server)) {
      state.SkipWithError("no connection");
      return;
    }
    auto& conn = Connection::getInstance();
    conn.addEventListener(ConnectionEvent::RECEIVE_MESSAGE, [&](platform::Event& e) {
      if (dynamic_cast<ConnectionEvent&>(e).msg->MsgId == 700) ++handled;
    });
    peer::Bytes flood;
    flood.reserve(size_t(messages) * 6);
    peer::Bytes one = peer::frame(700, {});
    for (int32_t i = 0; i < messages; ++i) flood.insert(flood.end(), one.begin(), one.end());
    server.send(std::move(flood));
    // The clock starts with the first message, so waiting for the peer's first bytes does not count.
    peer::pumpUntil([&] { return handled > 0; });
    while (handled < messages) {
      auto start = std::chrono::steady_clock::now();
      platform::App::instance().runOnce();
      longest = std::max(longest,
                         std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      ++turns;
    }
    platform::resetSingletonsForTests();
  }
  benchsupport::SelfCheck::get().expect(handled == messages, "the flood's messages were not all handled");
  state.counters["messages"] = handled;
  state.counters["turns"] = turns;
  state.counters["longest_turn_ms"] = longest;
  state.counters["floor_frame_ms"] = 16;
}
BENCHMARK(BM_FloodOfSmallMessages)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
