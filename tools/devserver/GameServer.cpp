/*
 * Runs one io_context on a single thread that serves two listening sockets and delivers queued
 * pushes. Each accepted game connection owns a GameSession: received bytes are cut into frames and
 * handed to the session, and its replies are queued and written one after another. Pushes leave
 * the same way: a timer or another thread puts them in the queue, whose wake posts deliverPushes
 * to this thread. Connections and sessions are handled on that thread, so they carry no locks,
 * while the counters are atomic because stats() is read from outside.
 */
#include "devserver/GameServer.h"

#include <stdlib.h>  // before asio: keeps the sanitizer's allocator pairing straight

#include <algorithm>
#include <array>
#include <asio.hpp>
#include <chrono>
#include <ctime>
#include <deque>
#include <random>
#include <thread>

#include "devserver/GameSession.h"
#include "peer/GamePeer.h"
#include "peer/Listen.h"
#include "peer/PeerFrames.h"
#include "session/net/MsgKey.h"
#include "session/net/SocketRandom.h"

namespace devserver {

using asio::ip::tcp;

namespace {

// Limit of a frame's length field, which counts the guard, the id and the body but not its own two
// bytes, so a body has at most 32763 bytes.
constexpr size_t kMaxFrame = 32767;
constexpr size_t kMaxPolicyRequest = 1024;

// The pending read and write handlers hold the shared_ptr, so a connection lives until the last of
// them is gone.
struct GameConn : std::enable_shared_from_this<GameConn> {
  explicit GameConn(tcp::socket s) : sock(std::move(s)) {}
  tcp::socket sock;
  std::array<uint8_t, 16384> buf{};
  // Received bytes not yet consumed; the start of an unfinished frame stays here for the next
  // read.
  Bytes in;
  // Encoded frames in sending order. While writing is true the front one is in use by the socket
  // and must stay in place.
  std::deque<Bytes> out;
  bool writing = false;
  bool open = true;
  int number = 0;
  game::SocketRandom guard;
  std::unique_ptr<GameSession> session;
  std::vector<std::unique_ptr<asio::steady_timer>> timers;  // the scheduled pushes of its game entries
  std::vector<ScheduledPush> waiting;  // pushes of the last entry whose seconds start at a message not yet come
};

struct PolicyConn : std::enable_shared_from_this<PolicyConn> {
  explicit PolicyConn(tcp::socket s) : sock(std::move(s)) {}
  tcp::socket sock;
  std::array<uint8_t, 512> buf{};
  Bytes in;
  int number = 0;
};

std::string label(int32_t id) {
  std::string name(game::MsgKey::nameOf(id));
  return std::to_string(id) + (name.empty() ? "" : " " + name);
}

// The errors are dropped on purpose: the peer may have gone already, and then shutdown fails
// although the close is still wanted.
void shut(tcp::socket& s) {
  std::error_code ec;
  s.shutdown(tcp::socket::shutdown_both, ec);
  s.close(ec);
}

}  // namespace

struct GameServer::Impl {
  Impl(Accounts& a, const PackData& p, DevLog& l, Options o) : accounts(a), pack(p), log(l), options(std::move(o)) {
    // Settled once here, so every session is given the same opening time however late its client
    // connects.
    if (options.worldOpened <= 0) options.worldOpened = static_cast<int32_t>(std::time(nullptr));
    gameNumber = options.connectionBase;
    // The wake may come from another thread; posting moves the delivery to the server thread,
    // which owns the connections.
    queue.setWake([this] { asio::post(ctx, [this] { deliverPushes(); }); });
  }
  // The wake posts to ctx, so it is taken out before the members are destroyed.
  ~Impl() { queue.setWake(nullptr); }

  Accounts& accounts;
  const PackData& pack;
  DevLog& log;
  Options options;
  // Declared before the acceptors, which refer to it, so that it is destroyed after them.
  asio::io_context ctx;
  tcp::acceptor policy{ctx};
  tcp::acceptor game{ctx};
  std::thread thread;
  std::mt19937 random{std::random_device{}()};
  int policyNumber = 0;
  int gameNumber = 0;
  PushQueue queue;
  std::vector<std::weak_ptr<GameConn>> conns;

  std::atomic<int> policyAccepts{0};
  std::atomic<int> policyRequests{0};
  std::atomic<int> gameAccepts{0};
  std::atomic<int> framesIn{0};
  std::atomic<int> guardErrors{0};
  std::atomic<int> badFrames{0};

  bool listen(tcp::acceptor& a, int port, const char* what, std::string* error) {
    return peer::listen(a, options.host, port, what, error);
  }

  // Policy port.
  void acceptPolicy() {
    policy.async_accept([this](const std::error_code& ec, tcp::socket s) {
      if (ec) return;  // closed by stop()
      auto c = std::make_shared<PolicyConn>(std::move(s));
      c->number = ++policyNumber;
      ++policyAccepts;
      log.traffic("policy #" + std::to_string(c->number) + ": connected, policy text sent");
      std::string text = peer::GamePeer::POLICY_TEXT;
      // The write finishes after this handler returns, so its own handler shares the buffer and
      // keeps it alive.
      auto bytes = std::make_shared<Bytes>(text.begin(), text.end());
      bytes->push_back(0);
      asio::async_write(c->sock, asio::buffer(*bytes), [bytes, c](const std::error_code&, size_t) {});
      readPolicy(c);
      acceptPolicy();
    });
  }

  // Requests end with a zero byte and may arrive split or joined. If the first 10 of 23 bytes come
  // alone, no zero is found and they wait in the buffer for the rest.
  void readPolicy(const std::shared_ptr<PolicyConn>& c) {
    c->sock.async_read_some(asio::buffer(c->buf), [this, c](const std::error_code& ec, size_t n) {
      if (ec) {
        shut(c->sock);
        return;
      }
      c->in.insert(c->in.end(), c->buf.begin(), c->buf.begin() + static_cast<ptrdiff_t>(n));
      for (;;) {
        auto zero = std::find(c->in.begin(), c->in.end(), uint8_t(0));
        if (zero == c->in.end()) break;
        std::string request(c->in.begin(), zero);
        c->in.erase(c->in.begin(), zero + 1);
        if (request == "<policy-file-request/>") {
          ++policyRequests;
          log.traffic("policy #" + std::to_string(c->number) + ": <- policy request");
        } else {
          log.line("policy #" + std::to_string(c->number) + ": unexpected request of " +
                   std::to_string(request.size()) + " bytes; ignored");
        }
      }
      // Complete requests are gone by now, so this measures only the unfinished tail: 1024 bytes
      // may wait, 1025 close the connection.
      if (c->in.size() > kMaxPolicyRequest) {
        log.line("policy #" + std::to_string(c->number) + ": " + std::to_string(c->in.size()) +
                 " bytes without an end; closed");
        shut(c->sock);
        return;
      }
      readPolicy(c);
    });
  }

  // Game port.
  void acceptGame() {
    game.async_accept([this](const std::error_code& ec, tcp::socket s) {
      if (ec) return;
      auto c = std::make_shared<GameConn>(std::move(s));
      c->number = ++gameNumber;
      ++gameAccepts;
      c->session = std::make_unique<GameSession>(accounts, pack, log, c->number);
      c->session->setWorldOpened(options.worldOpened);
      c->session->setPushQueue(&queue);
      c->session->setCrossWorld(options.crossWorldId);
      c->session->setCrossAddress(options.crossHost, options.crossPort);
      // Weak, because the connection owns the session that stores this callback; a shared_ptr
      // would keep both alive for ever.
      std::weak_ptr<GameConn> weak = c;
      c->session->setOnEntry([this, weak](GameSession& s) {
        if (auto conn = weak.lock()) armPushes(*conn, s.user());
      });
      conns.erase(std::remove_if(conns.begin(), conns.end(), [](const auto& w) { return w.expired(); }), conns.end());
      conns.push_back(c);
      log.line("game #" + std::to_string(c->number) + ": connected");
      // Seeds 1 to 2^31 - 1: never 0, so a client that skipped the handshake is noticed.
      int32_t seed = std::uniform_int_distribution<int32_t>(1, INT32_MAX)(random);
      // The handshake below sends this same seed, so both sides can draw the same guard sequence.
      c->guard.srand(seed);
      send(c, c->session->start(seed, options.versionCode));
      readGame(c);
      acceptGame();
    });
  }

  // Pushes.
  void armPushes(GameConn& c, const std::string& user) {
    // A new entry on the same connection replaces the list, so pushes left waiting by the entry
    // before are not armed twice.
    c.waiting.clear();
    for (const auto& p : options.pushes) {
      if (pushevents::startsAt(p.event) == 0)
        arm(c, user, p);
      else
        c.waiting.push_back(p);
    }
  }

  // The pushes whose seconds start at this message of the client's, once after each entry.
  void armWaiting(GameConn& c, int32_t id) {
    if (c.waiting.empty() || !c.open || !c.session->inGame()) return;
    auto starts = [id](const ScheduledPush& p) { return pushevents::startsAt(p.event) == id; };
    for (const auto& p : c.waiting) {
      if (!starts(p)) continue;
      log.line("game #" + std::to_string(c.number) + ": push " + p.event + " in " + std::to_string(p.seconds) +
               " s, counted from message " + std::to_string(id));
      arm(c, c.session->user(), p);
    }
    // Removed after the loop, which still walks the list. A second message of the same id then
    // finds nothing to arm.
    c.waiting.erase(std::remove_if(c.waiting.begin(), c.waiting.end(), starts), c.waiting.end());
  }

  // Puts the push in the queue when the time is up instead of sending it here, so timed and
  // outside pushes share one path. The event name is copied because armWaiting erases its entry
  // soon after.
  void arm(GameConn& c, const std::string& user, const ScheduledPush& p) {
    auto timer = std::make_unique<asio::steady_timer>(ctx, std::chrono::seconds(p.seconds));
    timer->async_wait([this, user, event = p.event](const std::error_code& ec) {
      if (ec) return;  // the connection closed first
      auto deed = pushevents::deed(event);
      if (!deed) {
        log.line("push " + event + ": no such event; dropped");
        return;
      }
      queue.push(user, event, std::move(deed));
    });
    c.timers.push_back(std::move(timer));
  }

  // A push names a user, not a connection. The search runs from the newest connection back: with
  // the same user in the game on #3 and #5, #5 gets it.
  void deliverPushes() {
    for (auto& p : queue.take()) {
      std::shared_ptr<GameConn> to;
      for (auto it = conns.rbegin(); it != conns.rend() && !to; ++it)
        if (auto c = it->lock(); c && c->open && c->session->inGame() && c->session->user() == p.user) to = c;
      if (!to) {
        log.line("push " + p.what + " for \"" + p.user + "\": no connection in the game; dropped");
        continue;
      }
      auto messages = p.deed(*to->session);
      log.line("game #" + std::to_string(to->number) + ": push " + p.what + ", " + std::to_string(messages.size()) +
               " messages");
      send(to, messages);
    }
  }

  // Appends all messages before a write starts; if one is already running, its completion handler
  // goes on to these.
  void send(const std::shared_ptr<GameConn>& c, const std::vector<Message>& messages) {
    for (const auto& m : messages) {
      if (!c->open) return;
      log.traffic("game #" + std::to_string(c->number) + " -> " + label(m.id) + ", " +
                  std::to_string(m.payload.size()) + " bytes");
      c->out.push_back(peer::message(m.id, m.payload));
    }
    if (!c->writing && !c->out.empty()) flush(c);
  }

  // Writes one frame at a time, since overlapping writes on a socket could mix their bytes.
  // Appending to a deque leaves the reference to its front valid, so send may add frames
  // meanwhile.
  void flush(const std::shared_ptr<GameConn>& c) {
    c->writing = true;
    asio::async_write(c->sock, asio::buffer(c->out.front()), [this, c](const std::error_code& ec, size_t) {
      if (ec) {
        c->writing = false;
        close(c, "");
        return;
      }
      c->out.pop_front();
      if (c->out.empty() || !c->open)
        c->writing = false;
      else
        flush(c);
    });
  }

  // Both the read and the write handler can end here for one broken connection; the open flag lets
  // the first do the work and log the reason.
  void close(const std::shared_ptr<GameConn>& c, const std::string& why) {
    if (!c->open) return;
    c->open = false;
    for (auto& t : c->timers) t->cancel();
    log.line("game #" + std::to_string(c->number) + ": " + (why.empty() ? "closed" : why));
    shut(c->sock);
  }

  void readGame(const std::shared_ptr<GameConn>& c) {
    c->sock.async_read_some(asio::buffer(c->buf), [this, c](const std::error_code& ec, size_t n) {
      if (ec) {
        close(c, ec == asio::error::eof ? "the client closed the connection" : "read failed: " + ec.message());
        return;
      }
      c->in.insert(c->in.end(), c->buf.begin(), c->buf.begin() + static_cast<ptrdiff_t>(n));
      size_t at = 0;
      while (c->open && c->in.size() - at >= 2) {
        // Little-endian. The bytes 06 00 announce 6 more: guard, id and a body of 2, and the next
        // frame starts 8 bytes after this one.
        size_t len = c->in[at] | (c->in[at + 1] << 8);
        if (len < 4 || len > kMaxFrame) {
          close(c, "frame length " + std::to_string(len) + " is outside 4 to 32767; closed");
          ++badFrames;  // after the line, so whoever sees the count finds the line
          return;
        }
        if (c->in.size() - at - 2 < len) break;
        const uint8_t* d = &c->in[at + 2];
        // Guard and id are signed 16-bit values, so FF FF reads as -1.
        int32_t guard = static_cast<int16_t>(d[0] | (d[1] << 8));
        int32_t id = static_cast<int16_t>(d[2] | (d[3] << 8));
        Bytes body(d + 4, d + len);
        at += 2 + len;
        ++framesIn;
        // Drawn exactly once per complete frame, even when the guard turns out wrong; skipping a
        // draw would shift the comparison for later frames.
        int32_t want = c->guard.rand();
        log.traffic("game #" + std::to_string(c->number) + " <- " + label(id) + ", " + std::to_string(body.size()) +
                    " bytes");
        if (guard != want) {
          log.line("game #" + std::to_string(c->number) + ": message " + std::to_string(id) + " carries guard " +
                   std::to_string(guard) + ", expected " + std::to_string(want));
          ++guardErrors;
        }
        send(c, c->session->onMessage(id, body));
        // Runs after the session has answered, so the answer is queued before the timer starts.
        armWaiting(*c, id);
      }
      if (!c->open) return;
      // Consumed frames are cut off once, after the loop, because the offsets in the loop count
      // from the start of the buffer.
      c->in.erase(c->in.begin(), c->in.begin() + static_cast<ptrdiff_t>(at));
      readGame(c);
    });
  }
};

GameServer::GameServer(Accounts& accounts, const PackData& pack, DevLog& log, Options options)
    : impl_(std::make_unique<Impl>(accounts, pack, log, std::move(options))) {}

// The thread has to be joined before Impl goes, as its handlers use Impl and destroying a joinable
// std::thread ends the program.
GameServer::~GameServer() { stop(); }

bool GameServer::start(std::string* error) {
  if (impl_->thread.joinable()) return true;
  if (!impl_->listen(impl_->game, impl_->options.gamePort, "game port", error)) return false;
  if (!impl_->listen(impl_->policy, impl_->options.policyPort, "policy port", error)) {
    std::error_code ec;
    // Gives the first port back, so a failed start holds neither.
    impl_->game.close(ec);
    return false;
  }
  // Both accepts are pending before the thread starts, because run() returns at once when it has
  // no work.
  impl_->acceptPolicy();
  impl_->acceptGame();
  impl_->thread = std::thread([this] { impl_->ctx.run(); });
  return true;
}

void GameServer::stop() {
  if (!impl_->thread.joinable()) return;
  impl_->ctx.stop();
  // After the join no handler runs, so the acceptors can be closed from this thread.
  impl_->thread.join();
  std::error_code ec;
  impl_->policy.close(ec);
  impl_->game.close(ec);
}

// Asks the socket, so an option of 0 yields the port the system chose; 0 means that no port is
// bound.
int GameServer::gamePort() const {
  std::error_code ec;
  auto ep = impl_->game.local_endpoint(ec);
  return ec ? 0 : ep.port();
}

int GameServer::policyPort() const {
  std::error_code ec;
  auto ep = impl_->policy.local_endpoint(ec);
  return ec ? 0 : ep.port();
}

PushQueue& GameServer::pushes() { return impl_->queue; }

GameServer::Stats GameServer::stats() const {
  Stats s;
  s.policyAccepts = impl_->policyAccepts;
  s.policyRequests = impl_->policyRequests;
  s.gameAccepts = impl_->gameAccepts;
  s.framesIn = impl_->framesIn;
  s.guardErrors = impl_->guardErrors;
  s.badFrames = impl_->badFrames;
  return s;
}

}  // namespace devserver
