#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Thrown by every ByteArray read that would pass the end. Readers of peer or file data catch it at the
// message (or file) boundary, log, and drop what they were reading.
class EofError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class Endian { Little, Big };

// A growable byte buffer with a read/write position; little-endian unless told otherwise.
// Writes at the position overwrite and extend; reads advance the position and never pass the end.
class ByteArray {
 public:
  ByteArray() = default;
  explicit ByteArray(std::vector<uint8_t> bytes) : data_(std::move(bytes)) {}
  ByteArray(const uint8_t* p, size_t n) : data_(p, p + n) {}

  Endian endian() const { return endian_; }
  void setEndian(Endian e) { endian_ = e; }

  size_t length() const { return data_.size(); }
  // Shrinking moves the position back to the new end when it was past it.
  void setLength(size_t n);
  size_t position() const { return pos_; }
  void setPosition(size_t p) { pos_ = p; }
  size_t bytesAvailable() const { return pos_ < data_.size() ? data_.size() - pos_ : 0; }
  void clear() {
    data_.clear();
    pos_ = 0;
  }

  const uint8_t* data() const { return data_.data(); }
  uint8_t* data() { return data_.data(); }
  const std::vector<uint8_t>& bytes() const { return data_; }
  std::vector<uint8_t>& bytes() { return data_; }

  int8_t readByte();
  uint8_t readUnsignedByte();
  bool readBoolean() { return readUnsignedByte() != 0; }
  int16_t readShort();
  uint16_t readUnsignedShort();
  int32_t readInt();
  uint32_t readUnsignedInt();
  int64_t readInt64();
  float readFloat();
  double readDouble();
  // n raw bytes as text (no decoding); throws when fewer remain.
  std::string readUTFBytes(size_t n);
  // uint16 length then that many bytes.
  std::string readUTF();
  // Copies n bytes (all remaining when n is 0) into out at out's position.
  void readBytes(ByteArray& out, size_t offset = 0, size_t n = 0);
  std::vector<uint8_t> readRaw(size_t n);

  void writeByte(int v) { put8(static_cast<uint8_t>(v)); }
  void writeBoolean(bool v) { put8(v ? 1 : 0); }
  void writeShort(int v);
  void writeInt(int32_t v);
  void writeUnsignedInt(uint32_t v);
  void writeInt64(int64_t v);
  void writeFloat(float v);
  void writeDouble(double v);
  void writeUTFBytes(std::string_view s);
  // uint16 length then the bytes; throws std::length_error when the text is over 65535 bytes.
  void writeUTF(std::string_view s);
  void writeBytes(const uint8_t* p, size_t n);
  void writeBytes(const ByteArray& src, size_t offset = 0, size_t n = 0);

 private:
  std::vector<uint8_t> data_;
  size_t pos_ = 0;
  Endian endian_ = Endian::Little;
  void need(size_t n) const;
  void put8(uint8_t v);
  void putN(const uint8_t* p, size_t n);
  uint64_t getN(size_t n);
  void putUint(uint64_t v, size_t n);
};

}  // namespace platform
