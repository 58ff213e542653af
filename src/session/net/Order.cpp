/*
 * Encodes and decodes message fields on top of the platform byte array. Reads either return a
 * checked value or throw, and a text that cannot be encoded clears valid(), which the connection
 * tests before sending.
 */
#include "session/net/Order.h"

#include "platform/core/Log.h"
#include "session/net/TextLimits.h"

namespace game {

namespace {
std::string untilZero(std::string s) {
  size_t zero = s.find('\0');
  if (zero != std::string::npos) s.resize(zero);
  return s;
}
}  // namespace

void Order::writeLength(std::string_view text, size_t) {
  // The count includes the closing zero, so the longest text is 65534 bytes.
  if (text.size() + 1 > 0xFFFF) {
    platform::log::error("text of {} bytes does not fit a message string; body marked broken", text.size());
    valid_ = false;
    return;
  }
  // "abc" becomes count 4, three letters and a zero: six bytes in all.
  writeShort(static_cast<int>(text.size() + 1));
  writeBytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  writeByte(0);
}

std::string Order::readUTF() {
  size_t start = position();
  uint16_t n = readUnsignedShort();
  if (bytesAvailable() < n) {
    // Steps back to the count, so a failed read leaves the position where it began.
    setPosition(start);
    throw platform::EofError("string of " + std::to_string(n) + " bytes passes the end of the body");
  }
  // All n bytes are consumed even when a zero cuts the text short, which keeps later fields
  // aligned.
  return untilZero(platform::ByteArray::readUTFBytes(n));
}

std::string Order::readUTF(size_t maxChars) {
  std::string s = readUTF();
  textsCut_ += TextLimits::cut(s, maxChars);
  return s;
}

std::string Order::readMarkup(size_t maxChars) {
  std::string s = readUTF();
  textsCut_ += TextLimits::cutMarkup(s, maxChars);
  return s;
}

std::string Order::readUTFBytes(size_t n) { return untilZero(platform::ByteArray::readUTFBytes(n)); }

namespace {
// Both bounds are allowed. The number has already been read, so the position is past it when this
// throws.
int32_t inRange(int32_t v, int32_t lo, int32_t hi, const char* field) {
  if (v < lo || v > hi)
    throw RangeError(std::string(field) + " is " + std::to_string(v) + ", outside " + std::to_string(lo) + ".." +
                     std::to_string(hi));
  return v;
}
}  // namespace

int32_t Order::readIntIn(int32_t lo, int32_t hi, const char* field) { return inRange(readInt(), lo, hi, field); }
int32_t Order::readShortIn(int32_t lo, int32_t hi, const char* field) { return inRange(readShort(), lo, hi, field); }
int32_t Order::readByteIn(int32_t lo, int32_t hi, const char* field) { return inRange(readByte(), lo, hi, field); }

void Order::setMsgHead(int32_t type, int32_t id) {
  MsgType = type;
  MsgId = id;
  // The 4 covers type and id, two bytes each.
  writeShort(4);
  writeShort(type);
  writeShort(id);
}

void Order::writeBody() { orderLength = 4; }

}  // namespace game
