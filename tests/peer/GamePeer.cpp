/*
 * Plays a scripted game server: two loopback listeners share one asio context, and a single thread
 * runs all of their handlers. On the game port, bytes go from readGame, which cuts frames and
 * checks guards, to handle, which gathers replies, to write, which queues them. Connection state
 * is touched only by handlers on that thread, so public calls that act on a socket post their work
 * there. The script, the records and the counters are shared with the test's thread under one
 * mutex, while read pacing uses atomics. Options must be set before start, because handlers read
 * them without the lock.
 */
#include "peer/GamePeer.h"

#include <algorithm>
#include <array>
#include <asio.hpp>
#include <atomic>
#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "peer/Listen.h"
#include "session/net/SocketRandom.h"

namespace peer {

using asio::ip::tcp;

namespace {

uint16_t u16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// One accepted socket of either port. Pending handlers hold a shared_ptr to it, so it lives as
// long as an operation is outstanding, even after a newer connection has become current.
struct Conn : std::enable_shared_from_this<Conn> {
  explicit Conn(tcp::socket s) : sock(std::move(s)), pause(sock.get_executor()) {}
  tcp::socket sock;
  asio::steady_timer pause;
  std::array<uint8_t, 65536> buf{};
  // Received bytes that do not yet make a whole frame or policy request wait here for the next
  // read.
  Bytes in;
  // The front element is the buffer of the write in progress, so it must stay in place until that
  // write completes.
  std::deque<Bytes> out;
  bool writing = false;
  bool open = true;
  int number = 0;
  game::SocketRandom check;
  bool seeded = false;
  // Set once a frame has carried the expected generator value; from then on a mismatch is a
  // problem rather than a frame sent before the handshake was read.
  bool synced = false;
};

}  // namespace

struct GamePeer::Impl {
  Options options;
  // Declared before the guard and the acceptors that are built on it, so it is constructed before
  // them and destroyed after them.
  asio::io_context ctx;
  asio::executor_work_guard<asio::io_context::executor_type> guard = asio::make_work_guard(ctx);
  tcp::acceptor policy = listenOnFreePort(ctx, "policy port");
  tcp::acceptor game = listenOnFreePort(ctx, "game port");
  std::thread thread;

  mutable std::mutex m;
  std::vector<Bytes> connectFrames;
  struct Expectation {
    int32_t id;
    std::optional<Bytes> body;
    std::vector<Bytes> replies;
  };
  std::deque<Expectation> expectations;
  std::map<int32_t, Responder> responders;
  std::vector<Received> received;
  std::vector<std::string> problems;
  int gameAccepts = 0;
  int policyAccepts = 0;
  int policyRequests = 0;
  std::shared_ptr<Conn> current;
  std::atomic<bool> reading{true};
  std::atomic<size_t> readBytes{65536};
  std::atomic<int> readPauseMs{0};
  size_t frameCount = 0;
  uint64_t byteCount = 0;

  void start() {
    acceptPolicy();
    acceptGame();
    thread = std::thread([this] { ctx.run(); });
  }

  // Takes m, which is not recursive, so a caller must not already hold it; handle appends to
  // problems directly for that reason.
  void problem(std::string s) {
    std::lock_guard<std::mutex> l(m);
    problems.push_back(std::move(s));
  }

  // Seeds the guard check from a handshake among the outgoing frames.
  static void noteOutgoing(Conn& c, const Bytes& bytes) {
    // Only whole frames within this one buffer are examined, so a handshake must be passed to
    // write in one piece to seed the check.
    size_t at = 0;
    while (bytes.size() - at >= 2) {
      size_t n = u16(&bytes[at]);
      if (n > 32767 || bytes.size() - at - 2 < n) return;
      const uint8_t* d = &bytes[at + 2];
      // Flag 0 and id 1 mark the handshake, and 8 bytes are the least that hold flag, id and the
      // four-byte seed.
      if (n >= 8 && u16(d) == 0 && u16(d + 2) == 1) {
        // Little-endian: 78 56 34 12 gives 0x12345678. The top byte is widened to unsigned first,
        // since shifting a large int by 24 could overflow.
        int32_t seed = static_cast<int32_t>(d[4] | (d[5] << 8) | (d[6] << 16) | (uint32_t(d[7]) << 24));
        c.check.srand(seed);
        c.seeded = true;
        c.synced = false;
      }
      at += 2 + n;
    }
  }

  // The check is seeded before the handshake leaves, so no answer to it can arrive first. A flush
  // is started only when none runs, because overlapping async_write calls on one socket could mix
  // their bytes.
  void write(const std::shared_ptr<Conn>& c, Bytes bytes) {
    if (!c->open || bytes.empty()) return;
    noteOutgoing(*c, bytes);
    c->out.push_back(std::move(bytes));
    if (!c->writing) flush(c);
  }

  // Sends the front buffer and calls itself until the queue is empty. After an error the
  // connection counts as closed, and whatever is still queued is never sent.
  void flush(const std::shared_ptr<Conn>& c) {
    c->writing = true;
    asio::async_write(c->sock, asio::buffer(c->out.front()), [this, c](const std::error_code& ec, size_t) {
      if (ec) {
        c->open = false;
        c->writing = false;
        return;
      }
      c->out.pop_front();
      if (c->out.empty())
        c->writing = false;
      else
        flush(c);
    });
  }

  // Each accept arms the next one; an accept error ends the chain.
  void acceptPolicy() {
    policy.async_accept([this](const std::error_code& ec, tcp::socket s) {
      if (ec) return;
      auto c = std::make_shared<Conn>(std::move(s));
      {
        std::lock_guard<std::mutex> l(m);
        ++policyAccepts;
      }
      if (options.pushPolicy) write(c, policyBytes());
      readPolicy(c);
      acceptPolicy();
    });
  }

  static Bytes policyBytes() {
    std::string text = POLICY_TEXT;
    Bytes b(text.begin(), text.end());
    b.push_back(0);
    return b;
  }

  // Requests end with a zero byte. One read may bring several or only part of one, so complete
  // requests are cut off the front and the remainder is kept.
  void readPolicy(const std::shared_ptr<Conn>& c) {
    c->sock.async_read_some(asio::buffer(c->buf), [this, c](const std::error_code& ec, size_t n) {
      if (ec) return;
      c->in.insert(c->in.end(), c->buf.begin(), c->buf.begin() + static_cast<ptrdiff_t>(n));
      for (;;) {
        auto zero = std::find(c->in.begin(), c->in.end(), uint8_t(0));
        if (zero == c->in.end()) break;
        std::string request(c->in.begin(), zero);
        c->in.erase(c->in.begin(), zero + 1);
        if (request == "<policy-file-request/>") {
          {
            std::lock_guard<std::mutex> l(m);
            ++policyRequests;
          }
          // With pushPolicy the text already went out on accept, so a request is then only
          // counted.
          if (!options.pushPolicy) write(c, policyBytes());
        } else {
          problem("policy port: unexpected request \"" + request + "\"");
        }
      }
      readPolicy(c);
    });
  }

  void acceptGame() {
    game.async_accept([this](const std::error_code& ec, tcp::socket s) {
      if (ec) return;
      auto c = std::make_shared<Conn>(std::move(s));
      std::vector<Bytes> frames;
      {
        std::lock_guard<std::mutex> l(m);
        c->number = ++gameAccepts;
        current = c;
        frames = connectFrames;
      }
      // Written before the first read is started, so these frames precede any reply on this
      // connection.
      for (auto& f : frames) write(c, f);
      readGame(c);
      acceptGame();
    });
  }

  void readGame(const std::shared_ptr<Conn>& c) {
    // Returning here ends the read chain for good, as nothing else restarts it.
    if (!reading) return;
    const size_t most = std::min(c->buf.size(), readBytes.load());
    c->sock.async_read_some(asio::buffer(c->buf.data(), most), [this, c](const std::error_code& ec, size_t n) {
      if (ec) {
        c->open = false;
        return;
      }
      {
        std::lock_guard<std::mutex> l(m);
        byteCount += n;
      }
      c->in.insert(c->in.end(), c->buf.begin(), c->buf.begin() + static_cast<ptrdiff_t>(n));
      size_t at = 0;
      while (c->in.size() - at >= 2) {
        size_t len = u16(&c->in[at]);
        // Four bytes are the least that hold guard and id. On a bad length the frame boundary is
        // lost, so all buffered input is dropped and the next read is parsed as a fresh frame
        // start.
        if (len < 4 || len > 32767) {
          problem("game port: frame length " + std::to_string(len));
          c->in.clear();
          at = 0;
          break;
        }
        if (c->in.size() - at - 2 < len) break;
        const uint8_t* d = &c->in[at + 2];
        Received r;
        // For len 10 the guard and id take 2 bytes each, body gets the remaining 6, and raw gets
        // 12 because it begins at the length field.
        r.guard = static_cast<int16_t>(u16(d));
        r.id = static_cast<int16_t>(u16(d + 2));
        r.body.assign(d + 4, d + len);
        r.raw.assign(d - 2, d + len);
        r.connection = c->number;
        at += 2 + len;
        if (c->seeded) {
          // Draws from a copy, so a frame sent before the client read the handshake uses up no
          // value. If the generator would give A then B, an early frame with another guard leaves
          // A expected; the frame carrying A commits the copy, and B is required next.
          game::SocketRandom next = c->check;
          int32_t want = next.rand();
          if (c->synced || r.guard == want) {
            // From the first frame drawn after the handshake on, every frame must carry the next value.
            c->check = next;
            c->synced = true;
            r.checked = true;
            r.guardOk = want == r.guard;
            if (!r.guardOk)
              problem("message " + std::to_string(r.id) + ": guard " + std::to_string(r.guard) + ", expected " +
                      std::to_string(want));
          }
        }
        handle(c, r);
      }
      // Removes the parsed frames in one step, leaving a partial frame at the front for the next
      // read.
      c->in.erase(c->in.begin(), c->in.begin() + static_cast<ptrdiff_t>(at));
      if (int ms = readPauseMs; ms > 0) {
        c->pause.expires_after(std::chrono::milliseconds(ms));
        c->pause.async_wait([this, c](const std::error_code& e) {
          if (!e) readGame(c);
        });
        return;
      }
      readGame(c);
    });
  }

  // Replies of the standing responder go out before those of a matching expectation; one frame can
  // trigger both.
  void handle(const std::shared_ptr<Conn>& c, const Received& r) {
    std::vector<Bytes> replies;
    Responder standing;
    {
      std::lock_guard<std::mutex> l(m);
      ++frameCount;
      if (options.keepFrames) received.push_back(r);
      auto it = responders.find(r.id);
      if (it != responders.end()) standing = it->second;
    }
    if (standing) replies = standing(r);  // unlocked: a responder may use the peer
    {
      std::lock_guard<std::mutex> l(m);
      // Only the front expectation is compared. A frame with another id leaves the queue untouched
      // without a problem, and a wrong body is reported while the expectation keeps waiting.
      if (!expectations.empty() && expectations.front().id == r.id) {
        auto& e = expectations.front();
        if (!e.body || *e.body == r.body) {
          replies.insert(replies.end(), e.replies.begin(), e.replies.end());
          expectations.pop_front();
        } else {
          problems.push_back("message " + std::to_string(r.id) + ": body differs from the expected one");
        }
      }
    }
    for (auto& b : replies) write(c, std::move(b));
  }

  // The thread is joined before the acceptors are closed, so no handler can be using them at the
  // same time.
  void stop() {
    guard.reset();
    ctx.stop();
    if (thread.joinable()) thread.join();
    std::error_code ec;
    policy.close(ec);
    game.close(ec);
    current.reset();
  }
};

GamePeer::GamePeer() : GamePeer(Options{}) {}

GamePeer::GamePeer(Options options) : impl_(std::make_unique<Impl>()) {
  impl_->options = options;
  impl_->start();
}

GamePeer::~GamePeer() { impl_->stop(); }

// The listeners were opened on port 0, so the number the system chose is read back from the
// socket.
int GamePeer::policyPort() const { return impl_->policy.local_endpoint().port(); }
int GamePeer::gamePort() const { return impl_->game.local_endpoint().port(); }

void GamePeer::onConnect(std::vector<Bytes> frames) {
  std::lock_guard<std::mutex> l(impl_->m);
  impl_->connectFrames = std::move(frames);
}

void GamePeer::expect(int32_t id, std::optional<Bytes> body, std::vector<Bytes> replies) {
  std::lock_guard<std::mutex> l(impl_->m);
  impl_->expectations.push_back({id, std::move(body), std::move(replies)});
}

// A second call for the same id replaces the first responder, and an empty function leaves the id
// without a standing answer.
void GamePeer::respond(int32_t id, Responder fn) {
  std::lock_guard<std::mutex> l(impl_->m);
  impl_->responders[id] = std::move(fn);
}

// The current connection is looked up when the posted work runs, not at the call; if no client has
// connected by then, the bytes are dropped.
void GamePeer::send(Bytes bytes) {
  asio::post(impl_->ctx, [this, bytes = std::move(bytes)]() mutable {
    std::shared_ptr<Conn> c;
    {
      std::lock_guard<std::mutex> l(impl_->m);
      c = impl_->current;
    }
    if (c) impl_->write(c, std::move(bytes));
  });
}

void GamePeer::closeGame() {
  asio::post(impl_->ctx, [this] {
    std::shared_ptr<Conn> c;
    {
      std::lock_guard<std::mutex> l(impl_->m);
      c = impl_->current;
    }
    if (!c) return;
    std::error_code ec;
    // Cleared first so later writes are dropped; a waiting read then completes with an error and
    // ends its chain.
    c->open = false;
    c->sock.shutdown(tcp::socket::shutdown_both, ec);
    c->sock.close(ec);
  });
}

// A read already waiting still takes one more chunk (at most 64 KiB); cancelling it would cancel writes too.
void GamePeer::stopReading() { impl_->reading = false; }

void GamePeer::readPaced(size_t bytes, int pauseMs) {
  // At least one byte, since a zero-length read completes at once without taking any input.
  impl_->readBytes = std::max<size_t>(bytes, 1);
  impl_->readPauseMs = pauseMs;
}

std::vector<GamePeer::Received> GamePeer::received() const {
  std::lock_guard<std::mutex> l(impl_->m);
  return impl_->received;
}

std::vector<GamePeer::Received> GamePeer::received(int32_t id) const {
  std::lock_guard<std::mutex> l(impl_->m);
  std::vector<Received> out;
  for (const auto& r : impl_->received)
    if (r.id == id) out.push_back(r);
  return out;
}

// Counts the kept frames, so it stays 0 when keepFrames is false, unlike frames().
size_t GamePeer::count(int32_t id) const { return received(id).size(); }

size_t GamePeer::frames() const {
  std::lock_guard<std::mutex> l(impl_->m);
  return impl_->frameCount;
}

uint64_t GamePeer::bytesRead() const {
  std::lock_guard<std::mutex> l(impl_->m);
  return impl_->byteCount;
}

int GamePeer::gameAccepts() const {
  std::lock_guard<std::mutex> l(impl_->m);
  return impl_->gameAccepts;
}

int GamePeer::policyAccepts() const {
  std::lock_guard<std::mutex> l(impl_->m);
  return impl_->policyAccepts;
}

int GamePeer::policyRequests() const {
  std::lock_guard<std::mutex> l(impl_->m);
  return impl_->policyRequests;
}

size_t GamePeer::pendingExpectations() const {
  std::lock_guard<std::mutex> l(impl_->m);
  return impl_->expectations.size();
}

std::vector<std::string> GamePeer::problems() const {
  std::lock_guard<std::mutex> l(impl_->m);
  return impl_->problems;
}

}  // namespace peer
