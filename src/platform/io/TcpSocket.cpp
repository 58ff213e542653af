#include "platform/io/TcpSocket.h"

#include <array>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/io/IoService.h"

namespace platform {

namespace {

using asio::ip::tcp;

// Unread input beyond this means the reader has stopped keeping up; the connection is dropped.
constexpr size_t kMaxUnread = size_t(64) << 20;
// Unsent output beyond this means the peer has stopped reading; the connection is dropped.
constexpr size_t kMaxUnsent = TcpSocket::MAX_UNSENT;

struct SocketCore : std::enable_shared_from_this<SocketCore> {
  TcpSocket* owner = nullptr;
  std::unique_ptr<tcp::socket> sock;
  std::unique_ptr<tcp::resolver> resolver;
  uint64_t gen = 0;  // bumped by every close, so handlers of an earlier attempt do nothing
  bool connected = false;
  bool waiting = false;  // for the socket to take more output
  uint32_t timer = 0;
  int client = 0;
  int64_t timeoutMs = 20000;
  std::string host;
  int port = 0;
  ByteArray input;
  ByteArray output;
  // Flushed output the socket has not taken yet: pending[sent..]. Only these bytes count against the bound.
  std::vector<uint8_t> pending;
  size_t sent = 0;
  std::array<uint8_t, 65536> buf{};

  void raise(const char* type, std::any data = {}) {
    if (owner) owner->dispatchEventWith(type, false, std::move(data));
  }

  void clearTimer() {
    if (timer && App::exists()) App::instance().timers().clear(timer);
    timer = 0;
  }

  // Ends the current attempt or connection without any event.
  void shut() {
    ++gen;
    connected = false;
    waiting = false;
    pending.clear();
    sent = 0;
    clearTimer();
    std::error_code ec;
    if (sock) sock->close(ec);
    if (resolver) resolver->cancel();
  }

  // The io_context is going away: its objects must go first.
  void release() {
    shut();
    sock.reset();
    resolver.reset();
    client = 0;
  }

  void fail(const std::string& why) {
    log::warn("socket {}:{}: {}", host, port, why);
    shut();
    raise(TcpSocket::IO_ERROR, why);
  }

  // Like fail(), for a caller outside the I/O poll: the event is raised from the poll, never inside the call.
  void failLater(const std::string& why, const std::string& event) {
    log::warn("socket {}:{}: {}", host, port, why);
    shut();
    auto self = shared_from_this();
    uint64_t closed = gen;
    asio::post(IoService::instance().context(), [self, closed, event] {
      if (closed == self->gen) self->raise(TcpSocket::IO_ERROR, event);
    });
  }

  size_t unsent() const { return pending.size() - sent; }

  void onConnected(uint64_t g) {
    if (g != gen) return;
    clearTimer();
    connected = true;
    std::error_code ec;
    sock->set_option(tcp::no_delay(true), ec);  // small request messages go out at once
    sock->non_blocking(true, ec);               // flush() hands bytes over without waiting
    read();
    raise(TcpSocket::CONNECT);
  }

  void read() {
    auto self = shared_from_this();
    uint64_t g = gen;
    sock->async_read_some(asio::buffer(buf), [self, g](const std::error_code& ec, size_t n) {
      if (g != self->gen) return;
      if (ec == asio::error::eof) {
        self->shut();
        self->raise(TcpSocket::CLOSE);
        return;
      }
      if (ec) {
        self->fail("read failed: " + ec.message());
        return;
      }
      self->append(n);
    });
  }

  void append(size_t n) {
    auto& bytes = input.bytes();
    size_t pos = input.position();
    if (pos > 0 && pos >= bytes.size() / 2) {  // drop what was read, so a long session does not grow the buffer
      bytes.erase(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(std::min(pos, bytes.size())));
      input.setPosition(0);
    }
    if (input.bytesAvailable() + n > kMaxUnread) {
      fail("too much unread data");
      return;
    }
    bytes.insert(bytes.end(), buf.begin(), buf.begin() + static_cast<ptrdiff_t>(n));
    IoService::instance().spend(n);
    uint64_t g = gen;
    read();  // before the listeners: one that throws must not stall the connection
    if (g == gen) raise(TcpSocket::SOCKET_DATA, n);
  }

  // Hands the socket as much pending output as it takes now; what is left goes when it can take more.
  // From flush() (outside the poll) failures are raised later; from the poll's wait at once.
  void send(bool inPoll) {
    while (sent < pending.size()) {
      std::error_code ec;
      size_t n = sock->write_some(asio::buffer(pending.data() + sent, pending.size() - sent), ec);
      if (ec == asio::error::would_block || ec == asio::error::try_again) break;
      if (ec) {
        std::string why = "write failed: " + ec.message();
        if (inPoll)
          fail(why);
        else
          failLater(why, why);
        return;
      }
      sent += n;
    }
    if (sent == pending.size()) {
      pending.clear();
      sent = 0;
      return;
    }
    if (sent >= pending.size() / 2) {  // keep the buffer to what is still unsent
      pending.erase(pending.begin(), pending.begin() + static_cast<ptrdiff_t>(sent));
      sent = 0;
    }
    if (waiting) return;
    waiting = true;
    auto self = shared_from_this();
    uint64_t g = gen;
    sock->async_wait(tcp::socket::wait_write, [self, g](const std::error_code& ec) {
      if (g != self->gen) return;
      self->waiting = false;
      if (ec) {
        self->fail("write failed: " + ec.message());
        return;
      }
      self->send(true);
    });
  }
};

}  // namespace

struct TcpSocket::Impl {
  std::shared_ptr<SocketCore> core = std::make_shared<SocketCore>();
};

TcpSocket::TcpSocket() : impl_(std::make_unique<Impl>()) { impl_->core->owner = this; }

TcpSocket::~TcpSocket() {
  auto& c = *impl_->core;
  c.owner = nullptr;
  if (c.client && IoService::exists()) IoService::instance().removeClient(c.client);
  c.release();
}

void TcpSocket::connect(const std::string& host, int port) {
  auto core = impl_->core;
  close();
  core->host = host;
  core->port = port;
  IoService& io = IoService::instance();
  if (!core->client) {
    std::weak_ptr<SocketCore> weak = core;
    core->client = io.addClient([weak] {
      if (auto c = weak.lock()) c->release();
    });
  }
  uint64_t g = core->gen;
  if (host.empty() || port < 1 || port > 65535) {
    asio::post(io.context(), [core, g] {
      if (g != core->gen) return;
      log::warn("socket address refused: \"{}\" port {}", core->host, core->port);
      core->raise(SECURITY_ERROR, std::string("invalid address"));
    });
    return;
  }
  if (!core->sock) core->sock = std::make_unique<tcp::socket>(io.context());
  if (!core->resolver) core->resolver = std::make_unique<tcp::resolver>(io.context());

  int64_t ms = core->timeoutMs;
  core->timer = App::instance().timers().setTimeout(
      [core, g, ms] {
        if (g != core->gen) return;
        core->timer = 0;
        std::string why = "connect timed out after " + std::to_string(ms) + " ms";
        log::warn("socket {}:{}: {}", core->host, core->port, why);
        core->shut();
        // Like every other notification, raised from the I/O poll.
        uint64_t closed = core->gen;
        asio::post(IoService::instance().context(), [core, closed, why] {
          if (closed == core->gen) core->raise(TcpSocket::IO_ERROR, why);
        });
      },
      ms);

  std::error_code ec;
  auto address = asio::ip::make_address(host, ec);
  if (!ec) {
    core->sock->async_connect(tcp::endpoint(address, static_cast<uint16_t>(port)), [core, g](const std::error_code& e) {
      if (g != core->gen) return;
      if (e)
        core->fail("connect failed: " + e.message());
      else
        core->onConnected(g);
    });
    return;
  }
  core->resolver->async_resolve(
      host, std::to_string(port), [core, g](const std::error_code& e, const tcp::resolver::results_type& results) {
        if (g != core->gen) return;
        if (e) {
          core->fail("cannot resolve host: " + e.message());
          return;
        }
        asio::async_connect(*core->sock, results, [core, g](const std::error_code& e2, const tcp::endpoint&) {
          if (g != core->gen) return;
          if (e2)
            core->fail("connect failed: " + e2.message());
          else
            core->onConnected(g);
        });
      });
}

void TcpSocket::close() {
  auto& c = *impl_->core;
  c.shut();
  c.input.clear();
  c.output.clear();
}

bool TcpSocket::connected() const { return impl_->core->connected; }

void TcpSocket::setTimeout(int64_t ms) {
  if (ms > 0) impl_->core->timeoutMs = ms;
}

int64_t TcpSocket::timeout() const { return impl_->core->timeoutMs; }

ByteArray& TcpSocket::input() { return impl_->core->input; }
size_t TcpSocket::bytesAvailable() const { return impl_->core->input.bytesAvailable(); }
int8_t TcpSocket::readByte() { return impl_->core->input.readByte(); }
uint8_t TcpSocket::readUnsignedByte() { return impl_->core->input.readUnsignedByte(); }
int16_t TcpSocket::readShort() { return impl_->core->input.readShort(); }
uint16_t TcpSocket::readUnsignedShort() { return impl_->core->input.readUnsignedShort(); }
int32_t TcpSocket::readInt() { return impl_->core->input.readInt(); }
uint32_t TcpSocket::readUnsignedInt() { return impl_->core->input.readUnsignedInt(); }

void TcpSocket::readBytes(ByteArray& out, size_t n) {
  auto& in = impl_->core->input;
  if (n == 0) n = in.bytesAvailable();
  auto bytes = in.readRaw(n);  // throws EofError when short, reading nothing
  out.bytes().insert(out.bytes().end(), bytes.begin(), bytes.end());
}

void TcpSocket::writeByte(int v) { impl_->core->output.writeByte(v); }
void TcpSocket::writeShort(int v) { impl_->core->output.writeShort(v); }
void TcpSocket::writeInt(int32_t v) { impl_->core->output.writeInt(v); }
void TcpSocket::writeBytes(const uint8_t* p, size_t n) { impl_->core->output.writeBytes(p, n); }
void TcpSocket::writeBytes(const ByteArray& bytes, size_t offset, size_t n) {
  impl_->core->output.writeBytes(bytes, offset, n);
}
void TcpSocket::writeUTFBytes(const std::string& s) { impl_->core->output.writeUTFBytes(s); }

void TcpSocket::flush() {
  auto& c = *impl_->core;
  if (!c.connected || c.output.length() == 0) return;
  if (c.pending.empty()) {
    c.pending.swap(c.output.bytes());
    c.sent = 0;
  } else {
    c.pending.insert(c.pending.end(), c.output.bytes().begin(), c.output.bytes().end());
  }
  c.output.clear();
  c.send(false);
  if (!c.connected || c.unsent() <= kMaxUnsent) return;
  c.failLater("the peer has not read " + std::to_string(c.unsent()) + " bytes of output (bound " +
                  std::to_string(kMaxUnsent) + "); connection closed",
              "the peer stopped reading");
}

namespace {
std::string& policyFile() {
  static std::string s;
  return s;
}
}  // namespace

void SocketSecurity::loadPolicyFile(const std::string& url) {
  policyFile() = url;
  log::debug("socket policy location {}", url);
}

const std::string& SocketSecurity::lastPolicyFile() { return policyFile(); }

}  // namespace platform
