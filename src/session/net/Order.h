#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ByteArray.h"

namespace game {

// A number from a peer outside the range its field may hold. The dispatcher drops the message with the reason.
class RangeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The body of one message in either direction: a little-endian byte buffer with a read position and the
// message id. Reads past the end throw platform::EofError; the dispatcher catches it at the message boundary.
class Order : public platform::ByteArray {
 public:
  // What the 16-bit length of an outgoing frame can carry besides the guard value and the id.
  static constexpr size_t MAX_BODY = 32763;

  Order() = default;
  explicit Order(std::vector<uint8_t> bytes) : platform::ByteArray(std::move(bytes)) {}
  Order(const uint8_t* p, size_t n) : platform::ByteArray(p, n) {}

  int32_t MsgId = 0;
  int32_t MsgType = 0;
  int32_t orderLength = 0;

  // An outgoing text: uint16 of the UTF-8 byte count plus one, the bytes, one zero byte. The second argument
  // is what callers pass along (the text's length); the bytes depend on the text alone. A text too long for
  // the count marks the body broken instead of writing a wrong count.
  void writeLength(std::string_view text, size_t length = 0);
  // An incoming text: uint16 n, then n bytes; the text ends early at a zero byte among them.
  std::string readUTF();
  // The same, cut after maxChars characters (TextLimits names them by field); the bytes past them are read and
  // dropped, so the fields after the text stay in place. readMarkup counts only the characters rich text shows.
  std::string readUTF(size_t maxChars);
  std::string readMarkup(size_t maxChars);
  // Texts of this body that were longer than their fields.
  int textsCut() const { return textsCut_; }
  // Exactly n bytes; the text ends at the first zero byte among them.
  std::string readUTFBytes(size_t n);

  // A count, amount or level of the game: well inside int32, so that the sums and differences of a few of them,
  // or one of them and a table's value, never overflow.
  static constexpr int32_t MAX_COUNT = 100'000'000;
  // Numbers that feed arithmetic, checked where they are read: an int32, int16 or int8 in [lo, hi], else
  // RangeError naming the field.
  int32_t readIntIn(int32_t lo, int32_t hi, const char* field);
  int32_t readShortIn(int32_t lo, int32_t hi, const char* field);
  int32_t readByteIn(int32_t lo, int32_t hi, const char* field);
  // A count of the game: readIntIn(0, MAX_COUNT, field).
  int32_t readCount(const char* field) { return readIntIn(0, MAX_COUNT, field); }

  // Writes the head of a frame with an empty body: int16 4, int16 type, int16 id (writeBody then ends it).
  void setMsgHead(int32_t type, int32_t id);
  void writeBody();

  // False once a write could not be encoded; the connection refuses to send such a body.
  bool valid() const { return valid_; }

 private:
  bool valid_ = true;
  int textsCut_ = 0;
};

}  // namespace game
