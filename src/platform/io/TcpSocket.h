#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/ByteArray.h"
#include "platform/core/EventDispatcher.h"

namespace platform {

// A TCP client socket driven by the main loop (Asio, polled each turn). Every notification is an event
// raised on the loop thread, never inside a call of the caller:
//   CONNECT        the connection is up
//   CLOSE          the peer closed the connection (not raised by close())
//   SOCKET_DATA    bytes arrived; they are appended to the read buffer (bytesAvailable / read...)
//   IO_ERROR       connect refused, timed out, or the connection broke; data is the error text (std::string).
//                  Also raised when more than MAX_UNSENT flushed bytes are left that the socket has not taken: the
//                  peer has stopped reading, and the connection is closed rather than hold ever more output.
//   SECURITY_ERROR the address was refused before connecting (e.g. empty host or port outside 1..65535)
// Reads and writes are little-endian by default. Writes are buffered until flush().
class TcpSocket : public EventDispatcher {
 public:
  static constexpr const char* CONNECT = "connect";
  static constexpr const char* CLOSE = "close";
  static constexpr const char* SOCKET_DATA = "socketData";
  static constexpr const char* IO_ERROR = "ioError";
  static constexpr const char* SECURITY_ERROR = "securityError";

  static constexpr size_t MAX_UNSENT = size_t(4) << 20;

  TcpSocket();
  ~TcpSocket() override;

  // Starts an attempt; a connected or connecting socket is closed first (without an event).
  void connect(const std::string& host, int port);
  // Closes without raising anything; unread bytes and unsent writes are dropped.
  void close();
  bool connected() const;
  void setTimeout(int64_t ms);  // connect timeout; default 20000
  int64_t timeout() const;

  // The incoming bytes not yet read. Reads throw EofError when fewer bytes remain than asked.
  ByteArray& input();
  size_t bytesAvailable() const;
  int8_t readByte();
  uint8_t readUnsignedByte();
  int16_t readShort();
  uint16_t readUnsignedShort();
  int32_t readInt();
  uint32_t readUnsignedInt();
  // Appends n bytes (all available when 0) to out at out's end.
  void readBytes(ByteArray& out, size_t n = 0);

  void writeByte(int v);
  void writeShort(int v);
  void writeInt(int32_t v);
  void writeBytes(const uint8_t* p, size_t n);
  void writeBytes(const ByteArray& bytes, size_t offset = 0, size_t n = 0);
  void writeUTFBytes(const std::string& s);
  // Sends everything written since the last flush; a no-op when not connected. What the socket takes at once is
  // written at once; only the rest waits.
  void flush();

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

// The socket-permission facility: remembers the policy address named before a connect. Desktop sockets
// need no permission, so it only records the name for logging and tests.
class SocketSecurity {
 public:
  static void loadPolicyFile(const std::string& url);
  static const std::string& lastPolicyFile();
};

}  // namespace platform
