/*
 * Builds the server's side of the wire format as plain byte vectors. Body and Block assemble
 * payloads, frame and message put flag and id in front, and rawFrame adds the length field that
 * every frame starts with. Numbers all pass through put, which fixes the little-endian order
 * whatever the host uses.
 */
#include "peer/PeerFrames.h"

#include <stdexcept>

#include "platform/codec/Zlib.h"

namespace peer {

namespace {
void put(Bytes& b, uint64_t v, int n) {
  for (int i = 0; i < n; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// A frame with exactly this many data bytes opens a run, so message never sends a single frame of
// that size.
constexpr size_t kRun = 16383;
}  // namespace

Body& Body::i8(int32_t v) {
  put(bytes_, static_cast<uint8_t>(v), 1);
  return *this;
}
Body& Body::i16(int32_t v) {
  put(bytes_, static_cast<uint16_t>(v), 2);
  return *this;
}
Body& Body::i32(int32_t v) {
  put(bytes_, static_cast<uint32_t>(v), 4);
  return *this;
}
Body& Body::u32(uint32_t v) {
  put(bytes_, v, 4);
  return *this;
}
Body& Body::str(const std::string& s) {
  // The count field keeps only 16 bits, so a string must not exceed 65535 bytes.
  put(bytes_, s.size(), 2);
  bytes_.insert(bytes_.end(), s.begin(), s.end());
  return *this;
}
Body& Body::raw(const Bytes& b) {
  bytes_.insert(bytes_.end(), b.begin(), b.end());
  return *this;
}

Block& Block::i32(size_t slot, int32_t v) {
  Bytes b;
  put(b, static_cast<uint32_t>(v), 4);
  values_[slot] = b;
  return *this;
}
Block& Block::u32(size_t slot, uint32_t v) {
  Bytes b;
  put(b, v, 4);
  values_[slot] = b;
  return *this;
}
Block& Block::str(size_t slot, const std::string& s) {
  Bytes b;
  put(b, s.size(), 2);
  b.insert(b.end(), s.begin(), s.end());
  values_[slot] = b;
  return *this;
}
Block& Block::uid(uint32_t low, uint32_t high) {
  Bytes b;
  put(b, low, 4);
  put(b, high, 4);
  values_[0] = b;
  return *this;
}
Block& Block::guid(size_t slot, int32_t v) {
  Bytes b;
  put(b, static_cast<uint32_t>(v), 4);
  put(b, 0, 4);
  values_[slot] = b;
  return *this;
}

// Writes the mask size in bytes, the mask words, four zero bytes, then the values. With 40 slots
// and values in 1 and 33, the size is 8 and both mask words are 0x2.
Bytes Block::bytes() const {
  size_t words = (slots_ + 31) / 32;
  std::vector<uint32_t> mask(words, 0);
  for (const auto& [slot, v] : values_) {
    if (slot >= slots_) throw std::out_of_range("slot beyond the record");
    mask[slot / 32] |= 1u << (slot % 32);
  }
  Bytes out;
  put(out, words * 4, 4);
  for (uint32_t w : mask) put(out, w, 4);
  put(out, 0, 4);
  // The map iterates in ascending slot order, which is the order of the mask bits, however the
  // setters were called.
  for (const auto& [slot, v] : values_) out.insert(out.end(), v.begin(), v.end());
  return out;
}

Bytes rawFrame(const Bytes& data) {
  if (data.size() > 32767) throw std::length_error("frame too long");
  Bytes out;
  out.reserve(2 + data.size());
  put(out, data.size(), 2);
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

// Always one frame: a payload above 32763 bytes makes rawFrame throw, where message would split
// it.
Bytes frame(int32_t id, const Bytes& payload, int32_t flag) {
  Bytes data;
  put(data, static_cast<uint16_t>(flag), 2);
  put(data, static_cast<uint16_t>(id), 2);
  data.insert(data.end(), payload.begin(), payload.end());
  return rawFrame(data);
}

Bytes compressedFrame(int32_t id, const Bytes& payload) {
  // Goes through message because even the deflated payload may need a run.
  return message(id, platform::codec::deflate(payload.data(), payload.size()), 1);
}

// Flag and id are part of the data being split, so they appear only in the first frame. A payload
// of 16379 bytes makes 16383 data bytes: a full first frame, then a closing frame of length 0. A
// payload of 40000 leaves 23621 after the first frame, which go out whole, followed by the 4-byte
// frame.
Bytes message(int32_t id, const Bytes& payload, int32_t flag) {
  Bytes data;
  put(data, static_cast<uint16_t>(flag), 2);
  put(data, static_cast<uint16_t>(id), 2);
  data.insert(data.end(), payload.begin(), payload.end());
  if (data.size() != kRun && data.size() <= 32767) return rawFrame(data);
  // A run: a first frame of exactly kRun bytes, middle frames of kRun bytes or more, and a shorter closing
  // frame; when the rest fits one frame it goes whole and an empty 4-byte frame closes the run.
  Bytes out = rawFrame(Bytes(data.begin(), data.begin() + kRun));
  size_t at = kRun;
  while (true) {
    size_t rest = data.size() - at;
    if (rest < kRun) {
      out = concat({out, rawFrame(Bytes(data.begin() + at, data.end()))});
      break;
    }
    if (rest <= 32767) {
      out = concat({out, rawFrame(Bytes(data.begin() + at, data.end())), rawFrame(Bytes{0, 0, 0, 0})});
      break;
    }
    // Reached when more than 32767 bytes remain, so at least 16385 are still left for the next
    // round.
    out = concat({out, rawFrame(Bytes(data.begin() + at, data.begin() + at + kRun))});
    at += kRun;
  }
  return out;
}

Bytes handshake(int32_t seed, int32_t worldId, std::optional<int32_t> versionCode) {
  Body b;
  b.i32(seed).i32(worldId);
  if (versionCode) b.i32(*versionCode);
  return frame(1, b);
}
Bytes switchState(int32_t state) { return frame(83, Body().i32(state)); }
Bytes loginResponse(int32_t code, const std::string& text) { return frame(84, Body().i32(code).str(text)); }
Bytes timestamp(int32_t first, int32_t second) { return frame(86, Body().i32(first).i32(second)); }
Bytes changeToCross(const std::string& host, int32_t port, uint32_t originWorld, int32_t activity) {
  return frame(124, Body().str(host).i32(port).u32(originWorld).i32(activity));
}
Bytes changeBack() { return frame(125, {}); }

Bytes concat(const std::vector<Bytes>& parts) {
  Bytes out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

}  // namespace peer
