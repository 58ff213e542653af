/*
 * Moves messages between the session and the game server, through a TCP socket or an in-process
 * sink. connect() registers the socket listeners and starts an attempt; arriving bytes pass
 * through readIncoming() to the frame reader, which calls deliver() for each finished message, and
 * that raises the event listeners act on. Sends go through writeFrame(), except the empty messages
 * of sendMsg2() and raw byte arrays. generation_ ties a running read to the stream it began with:
 * connect() and setInProcess() bump it, and deliver() then tells the reader to stop.
 */
#include "session/net/Connection.h"

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/io/TcpSocket.h"
#include "session/SessionHooks.h"
#include "session/net/MsgKey.h"
#include "shell/config/GameConfig.h"

namespace game {

namespace log = platform::log;
using platform::Listener;
using platform::TcpSocket;

Connection& Connection::getInstance() { return platform::Singleton<Connection>::getInstance(); }

Connection::Connection() = default;

Connection::~Connection() {
  // The timer's callback and the socket's listeners hold a plain pointer to this object, so both
  // go before the members do.
  cancelWaitTimer();
  if (socket_) socket_->removeEventListeners();
}

void Connection::connect(const std::string& host, int32_t port) {
  if (!socket_) socket_ = std::make_unique<TcpSocket>();
  host_ = host;
  port_ = port;
  socket_->addEventListener(TcpSocket::CONNECT, Listener::bind(this, &Connection::onConnect));
  socket_->addEventListener(TcpSocket::CLOSE, Listener::bind(this, &Connection::onClose));
  socket_->addEventListener(TcpSocket::SOCKET_DATA, Listener::bind(this, &Connection::onSocketData));
  socket_->addEventListener(TcpSocket::IO_ERROR, Listener::bind(this, &Connection::onIoError));
  socket_->addEventListener(TcpSocket::SECURITY_ERROR, Listener::bind(this, &Connection::onSecurityError));
  if (socket_->connected()) socket_->close();
  // The old stream ends here. Without the reset, a half-received frame would be completed with the
  // first bytes of the new connection.
  ++generation_;
  reader_.reset();
  log::info("连接 {}:{} ......", host, port);
  platform::SocketSecurity::loadPolicyFile("xmlsocket://" + host + ":" + std::to_string(port));
  socket_->connect(host, port);
}

void Connection::close() {
  if (socket_ && socket_->connected()) socket_->close();
}

bool Connection::isConnected() const { return inProcess_ || (socket_ && socket_->connected()); }

void Connection::setInProcess(InProcessSink sink) {
  inProcess_ = std::move(sink);
  // A switch of transport counts as a new stream, so a read still running stops after its current
  // message.
  ++generation_;
  reader_.reset();
}

void Connection::feed(const uint8_t* data, size_t size) {
  if (!inProcess_) return;
  readIncoming(data, size);
}

void Connection::sendOrder(int32_t id, const Order* body) {
  if (!isConnected()) {
    log::warn("sendMsg : 连接服务器断开 {}:{} (message {})", host_, port_, id);
    dispathFaildEvent(ConnectionEvent::CLOSE_ERROR);
    return;
  }
  if (!body) return;
  // The limit of 32763 plus 4 bytes of guard value and id gives 32767, the largest value a signed
  // 16-bit length holds.
  if (!body->valid() || body->length() > Order::MAX_BODY) {
    log::error("message {}: body of {} bytes cannot be framed (at most {}); not sent", id, body->length(),
               Order::MAX_BODY);
    return;
  }
  // One timer serves all requests, so every framed send drops the previous wait, even a send that
  // starts none of its own.
  cancelWaitTimer();
  // The answer to the server's web check (289) gets no reply: waiting for one would leave the indicator up.
  const bool waits = id != MsgKey::MsgId_Battle_ClickBox && id != MsgKey::MsgId_Entity_RestoreStamina &&
                     id != MsgKey::MsgId_Chat_RequestLastChatList && id != MsgKey::MsgId_Chat_HttpCheck;
  if (waits) {
    waitTimer_ = platform::App::instance().timers().setTimeout(
        [this] {
          // The timer has fired, so its id is forgotten before the hook runs and cancelWaitTimer()
          // will not clear a spent one.
          waitTimer_ = 0;
          SessionHooks::fire(SessionHooks::instance().setLoadMcstate, true);
        },
        WAIT_INDICATOR_MS);
  }
  log::debug("send: msgno:{} length:{}", id, body->length());
  if (auto& show = SessionHooks::instance().showMsg)
    show("发送: msgno:" + std::to_string(id) + " length:" + std::to_string(body->length()));
  writeFrame(id, body->data(), body->length(), waits);
}

void Connection::sendMsg2(int32_t id) {
  if (!isConnected()) {
    dispathFaildEvent(ConnectionEvent::CLOSE_ERROR);
    return;
  }
  if (inProcess_) {
    inProcess_(id, {}, false);
    return;
  }
  Order head;
  head.setMsgHead(random_.rand(), id);
  // Adds no bytes: the six written by setMsgHead() are already the whole frame.
  head.writeBody();
  socket_->writeBytes(head);
  socket_->flush();
}

// The length counts the guard value and the id but not itself: a 10-byte body is announced as 14
// and takes 16 bytes on the wire. Each frame for the socket draws one guard value; frames for the
// sink draw none.
void Connection::writeFrame(int32_t id, const uint8_t* body, size_t size, bool waits) {
  if (inProcess_) {
    inProcess_(id, std::vector<uint8_t>(body, body + size), waits);
    return;
  }
  Order frame;
  frame.writeShort(static_cast<int>(size + 4));
  frame.writeShort(random_.rand());
  frame.writeShort(id);
  frame.writeBytes(body, size);
  socket_->writeBytes(frame);
  socket_->flush();
}

void Connection::sendByteArray(const platform::ByteArray& bytes) {
  if (!socket_) return;
  socket_->writeBytes(bytes);
  socket_->flush();
}

void Connection::setHoldRand(int32_t seed) { random_.srand(seed); }

// Every failure arrives as the same event type, so listeners tell them apart by faildType.
void Connection::dispathFaildEvent(const std::string& kind) {
  ConnectionEvent e(ConnectionEvent::CONN_FAILD);
  e.faildType = kind;
  dispatchEvent(e);
}

void Connection::onConnect(platform::Event&) {
  std::string line = "连接 " + host_ + ":" + std::to_string(port_) + " 成功!";
  log::info("{}", line);
  SessionHooks::fire(SessionHooks::instance().showMsg, line);
  ConnectionEvent e(ConnectionEvent::CONN_SUCCESS);
  dispatchEvent(e);
}

void Connection::onClose(platform::Event&) {
  log::info("game server {}:{} closed the connection", host_, port_);
  dispathFaildEvent(ConnectionEvent::CLOSE_ERROR);
}

void Connection::onIoError(platform::Event&) { dispathFaildEvent(ConnectionEvent::IO_ERROR); }

void Connection::onSecurityError(platform::Event&) { dispathFaildEvent(ConnectionEvent::SECURITY_ERROR); }

void Connection::onSocketData(platform::Event&) {
  auto& in = socket_->input();
  // On the policy port the answer only marks the moment to move on: connect() replaces host_ and
  // port_, so data from the game port takes the path below.
  if (port_ == policyPort) {
    in.clear();  // the policy answer; nothing in it is used
    connect(GameConfig::ip, GameConfig::port);
    return;
  }
  if (!socket_->connected()) return;
  // Take the bytes out of the socket's buffer: a handler may reconnect, which empties that buffer.
  size_t start = in.position();
  // chunk_ was emptied after the previous read, so the swap hands the socket an empty buffer and
  // copies nothing.
  chunk_.swap(in.bytes());
  in.setPosition(0);
  // Bytes before the read position were already consumed: with position 3 in a 10-byte buffer, 7
  // bytes go on. The min keeps a position past the end from producing a wrapped size.
  const uint8_t* p = chunk_.data() + std::min(start, chunk_.size());
  size_t n = chunk_.size() - std::min(start, chunk_.size());
  readIncoming(p, n);
  chunk_.clear();
}

void Connection::readIncoming(const uint8_t* p, size_t n) {
  // Copied before reading, so that deliver() compares against the stream these bytes came from,
  // whatever a handler changes meanwhile.
  uint64_t generation = generation_;
  auto result = reader_.feed(
      p, n, [this, generation](std::shared_ptr<Order>&& order) { return deliver(std::move(order), generation); });
  reportNoise();
  // The generation test keeps a failure of an old stream from closing a newer connection.
  if (result == FrameReader::Result::Broken && generation == generation_) {
    log::error("game server {}:{} sent an unreadable stream ({}); connection closed", host_, port_, reader_.error());
    if (socket_) socket_->close();
    dispathFaildEvent(ConnectionEvent::IO_ERROR);
  }
}

bool Connection::deliver(std::shared_ptr<Order>&& order, uint64_t generation) {
  log::debug("收到数据: msg:{} length:{}", order->MsgId, order->length());
  if (auto& show = SessionHooks::instance().showMsg)
    show("收到数据: msg:" + std::to_string(order->MsgId) + " length:" + std::to_string(order->length()));
  int32_t id = order->MsgId;  // a handler may take the order out of the event
  ConnectionEvent e(ConnectionEvent::RECEIVE_MESSAGE);
  e.msg = std::move(order);
  // An exception from a listener stops here; otherwise it would unwind through the reader and lose
  // the messages left in this chunk.
  try {
    dispatchEvent(e);
  } catch (const std::exception& ex) {
    log::error("message {}: handling failed: {}", id, ex.what());
  }
  order = std::move(e.msg);  // back to the reader, which reuses it unless a handler kept it
  // Any received message ends the wait, whatever its id, since replies are not matched to
  // requests.
  cancelWaitTimer();
  SessionHooks::fire(SessionHooks::instance().setLoadMcstate, false);
  // A handler may have reconnected, or its send may have closed a connection whose peer stopped reading.
  return generation == generation_ && isConnected();
}

// The reader's counters only grow, so the difference from the last report is what is new: 5
// reported and 12 now logs 7. A report held back by the interval leaves noiseReported_ alone, and
// its count joins the next one.
void Connection::reportNoise() {
  uint64_t noise = reader_.emptyFrames() + reader_.shortMessages();
  if (noise == noiseReported_) return;
  int64_t now = platform::App::instance().now();
  if (noiseEverReported_ && now - noiseReportedAt_ < NOISE_REPORT_MS) return;
  log::warn("game server {}:{}: {} empty frames or messages shorter than their head ignored (so far {} and {})", host_,
            port_, noise - noiseReported_, reader_.emptyFrames(), reader_.shortMessages());
  noiseReported_ = noise;
  noiseReportedAt_ = now;
  noiseEverReported_ = true;
}

void Connection::cancelWaitTimer() {
  // The exists() test covers teardown, when the App may be gone before this object. An id of 0
  // means no timer is armed.
  if (waitTimer_ && platform::App::exists()) platform::App::instance().timers().clear(waitTimer_);
  waitTimer_ = 0;
}

}  // namespace game
