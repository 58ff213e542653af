#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace peer {

using Bytes = std::vector<uint8_t>;

// A message body as the game server writes it: little-endian numbers, strings as a uint16 byte count and the
// bytes (no terminator).
class Body {
 public:
  Body& i8(int32_t v);
  Body& i16(int32_t v);
  Body& i32(int32_t v);
  Body& u32(uint32_t v);
  Body& str(const std::string& s);
  Body& raw(const Bytes& b);
  const Bytes& bytes() const { return bytes_; }
  operator const Bytes&() const { return bytes_; }  // NOLINT: a body goes wherever bytes do

 private:
  Bytes bytes_;
};

// An attribute-mask block for a record of `slots` slots: the mask covers every slot; values follow by slot.
class Block {
 public:
  explicit Block(size_t slots) : slots_(slots) {}
  Block& i32(size_t slot, int32_t v);
  Block& u32(size_t slot, uint32_t v);
  Block& str(size_t slot, const std::string& s);
  Block& uid(uint32_t low, uint32_t high);  // slot 0
  Block& guid(size_t slot, int32_t v);      // int32 value, int32 0
  Bytes bytes() const;

 private:
  size_t slots_;
  std::map<size_t, Bytes> values_;
};

// One frame from the server: int16 N, then N bytes of int16 flag, int16 id and the payload.
Bytes frame(int32_t id, const Bytes& payload, int32_t flag = 0);
// The same message with its payload deflated (flag 1).
Bytes compressedFrame(int32_t id, const Bytes& payload);
// A frame of exactly these data bytes (flag and id included by the caller), for framing cases.
Bytes rawFrame(const Bytes& data);
// A message of any size in frames that the client joins: single frame when possible, else a run.
Bytes message(int32_t id, const Bytes& payload, int32_t flag = 0);

// The session's own server messages.
Bytes handshake(int32_t seed, int32_t worldId, std::optional<int32_t> versionCode = std::nullopt);
Bytes switchState(int32_t state);
Bytes loginResponse(int32_t code, const std::string& text);
Bytes timestamp(int32_t first, int32_t second);
Bytes changeToCross(const std::string& host, int32_t port, uint32_t originWorld, int32_t activity);
Bytes changeBack();

Bytes concat(const std::vector<Bytes>& parts);

}  // namespace peer
