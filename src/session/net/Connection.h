#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "session/net/ConnectionEvent.h"
#include "session/net/FrameReader.h"
#include "session/net/Order.h"
#include "session/net/SocketRandom.h"

namespace platform {
class TcpSocket;
}

namespace game {

// The one TCP connection to the game server: frames outgoing bodies (length, guard value, id), reads incoming
// frames, and raises "connSuccess", "connFaild" and "receiveMessage". It never retries by itself; the session
// decides what a failure means. It also drives the wait indicator shown when a request goes unanswered.
class Connection : public platform::EventDispatcher {
 public:
  // Port of the socket-policy service in front of every game server; tests point it elsewhere.
  static inline int32_t policyPort = 843;
  static constexpr const char* POLICY_REQUEST = "<policy-file-request/>";
  // A request unanswered this long shows the wait indicator.
  static constexpr int64_t WAIT_INDICATOR_MS = 500;

  static Connection& getInstance();
  Connection();
  ~Connection() override;

  // Starts an attempt; an open connection is closed first without an event. The result comes later.
  void connect(const std::string& host, int32_t port);
  // Closes the socket if it is connected; raises nothing.
  void close();
  bool isConnected() const;

  // Frames the whole body under the id and sends it, arming the wait indicator (except for 157, 191, 288 and the web
  // check answer 289). Not connected: raises "connFaild" ("closeError") and writes nothing. No body: nothing happens.
  void sendOrder(int32_t id, const Order* body);
  void sendOrder(int32_t id, const Order& body) { sendOrder(id, &body); }
  // An empty message under the id, without touching the wait indicator.
  void sendMsg2(int32_t id);
  // Unframed bytes (the socket-policy request).
  void sendByteArray(const platform::ByteArray& bytes);
  // Seeds the guard values (the handshake's seed).
  void setHoldRand(int32_t seed);
  void dispathFaildEvent(const std::string& kind);

  // In-process seam, off by default (the headless replay): with a sink set the connection counts as connected,
  // every outgoing frame goes to the sink (id, body, whether it armed the wait indicator) instead of a socket,
  // and feed() hands bytes to the frame reader as if they came from the socket. An empty sink turns it off.
  using InProcessSink = std::function<void(int32_t id, const std::vector<uint8_t>& body, bool waits)>;
  void setInProcess(InProcessSink sink);
  void feed(const uint8_t* data, size_t size);

  const std::string& host() const { return host_; }
  int32_t port() const { return port_; }
  SocketRandom& random() { return random_; }
  const FrameReader& reader() const { return reader_; }
  // Empty frames and messages shorter than their head are reported in one line at most this often.
  static constexpr int64_t NOISE_REPORT_MS = 1000;

 private:
  void onConnect(platform::Event& e);
  void onClose(platform::Event& e);
  void onSocketData(platform::Event& e);
  void onIoError(platform::Event& e);
  void onSecurityError(platform::Event& e);
  bool deliver(std::shared_ptr<Order>&& order, uint64_t generation);
  void cancelWaitTimer();
  void writeFrame(int32_t id, const uint8_t* body, size_t size, bool waits);
  void readIncoming(const uint8_t* p, size_t n);
  void reportNoise();

  std::unique_ptr<platform::TcpSocket> socket_;
  std::string host_;
  int32_t port_ = 0;
  SocketRandom random_;
  InProcessSink inProcess_;
  FrameReader reader_;
  std::vector<uint8_t> chunk_;
  uint64_t generation_ = 0;  // bumped by every connect, so a reconnect inside a handler stops the old stream
  uint32_t waitTimer_ = 0;
  uint64_t noiseReported_ = 0;  // empty frames and short messages already reported
  int64_t noiseReportedAt_ = 0;
  bool noiseEverReported_ = false;
};

}  // namespace game
