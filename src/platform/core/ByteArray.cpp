/*
 * Reads and writes typed values at one shared position in a byte vector. Reads pass through
 * need(), which throws before anything is consumed, and writes end in putN(), which grows the
 * buffer as required. The integer and floating-point calls go through getN() and putUint(), the
 * two places where the endian setting matters; raw bytes and text are copied as they are.
 */
#include "platform/core/ByteArray.h"

#include <cstring>

namespace platform {

void ByteArray::setLength(size_t n) {
  data_.resize(n);
  if (pos_ > n) pos_ = n;
}

void ByteArray::need(size_t n) const {
  // The position may have been set past the end, so that is tested first; otherwise the unsigned
  // subtraction would wrap to a huge count. Subtracting also avoids the overflow that pos_ + n
  // could hit with a large n.
  if (pos_ > data_.size() || data_.size() - pos_ < n)
    throw EofError("read of " + std::to_string(n) + " bytes at " + std::to_string(pos_) + " passes the end (" +
                   std::to_string(data_.size()) + ")");
}

uint64_t ByteArray::getN(size_t n) {
  need(n);
  uint64_t v = 0;
  const uint8_t* p = data_.data() + pos_;
  // The bytes 01 02 give 0x0201 in little-endian order and 0x0102 in big-endian order. n must be
  // at most 8 to fit the result.
  if (endian_ == Endian::Little)
    for (size_t i = 0; i < n; ++i) v |= uint64_t(p[i]) << (8 * i);
  else
    for (size_t i = 0; i < n; ++i) v = (v << 8) | p[i];
  pos_ += n;
  return v;
}

void ByteArray::putN(const uint8_t* p, size_t n) {
  // An empty write leaves the length alone, even with the position past the end.
  if (n == 0) return;
  // A position past the end leaves a gap, which resize fills with zeros.
  if (pos_ > data_.size()) data_.resize(pos_);
  if (pos_ + n > data_.size()) data_.resize(pos_ + n);
  std::memcpy(data_.data() + pos_, p, n);
  pos_ += n;
}

void ByteArray::put8(uint8_t v) { putN(&v, 1); }

void ByteArray::putUint(uint64_t v, size_t n) {
  uint8_t b[8];
  for (size_t i = 0; i < n; ++i) {
    // For n = 2 in big-endian order the shifts are 1 then 0, so the high byte is stored first.
    size_t shift = endian_ == Endian::Little ? i : n - 1 - i;
    b[i] = static_cast<uint8_t>(v >> (8 * shift));
  }
  putN(b, n);
}

int8_t ByteArray::readByte() { return static_cast<int8_t>(getN(1)); }
uint8_t ByteArray::readUnsignedByte() { return static_cast<uint8_t>(getN(1)); }
int16_t ByteArray::readShort() { return static_cast<int16_t>(getN(2)); }
uint16_t ByteArray::readUnsignedShort() { return static_cast<uint16_t>(getN(2)); }
int32_t ByteArray::readInt() { return static_cast<int32_t>(getN(4)); }
uint32_t ByteArray::readUnsignedInt() { return static_cast<uint32_t>(getN(4)); }
int64_t ByteArray::readInt64() { return static_cast<int64_t>(getN(8)); }

float ByteArray::readFloat() {
  uint32_t u = static_cast<uint32_t>(getN(4));
  float f;
  std::memcpy(&f, &u, 4);
  return f;
}

double ByteArray::readDouble() {
  uint64_t u = getN(8);
  double d;
  std::memcpy(&d, &u, 8);
  return d;
}

std::string ByteArray::readUTFBytes(size_t n) {
  need(n);
  std::string s(reinterpret_cast<const char*>(data_.data() + pos_), n);
  pos_ += n;
  return s;
}

std::string ByteArray::readUTF() {
  size_t start = pos_;
  uint16_t n = readUnsignedShort();
  try {
    return readUTFBytes(n);
  } catch (const EofError&) {
    // The length was already consumed; going back lets the caller retry the whole field once more
    // bytes have arrived.
    pos_ = start;
    throw;
  }
}

std::vector<uint8_t> ByteArray::readRaw(size_t n) {
  need(n);
  std::vector<uint8_t> out(data_.begin() + pos_, data_.begin() + pos_ + n);
  pos_ += n;
  return out;
}

void ByteArray::readBytes(ByteArray& out, size_t offset, size_t n) {
  if (n == 0) n = bytesAvailable();
  need(n);
  // putN() writes at out's own position and moves it, so that position is lent to offset and then
  // put back.
  size_t keep = out.pos_;
  out.pos_ = offset;
  out.putN(data_.data() + pos_, n);
  out.pos_ = keep;
  pos_ += n;
}

void ByteArray::writeShort(int v) { putUint(static_cast<uint16_t>(v), 2); }
void ByteArray::writeInt(int32_t v) { putUint(static_cast<uint32_t>(v), 4); }
void ByteArray::writeUnsignedInt(uint32_t v) { putUint(v, 4); }
void ByteArray::writeInt64(int64_t v) { putUint(static_cast<uint64_t>(v), 8); }

void ByteArray::writeFloat(float v) {
  uint32_t u;
  std::memcpy(&u, &v, 4);
  putUint(u, 4);
}

void ByteArray::writeDouble(double v) {
  uint64_t u;
  std::memcpy(&u, &v, 8);
  putUint(u, 8);
}

void ByteArray::writeUTFBytes(std::string_view s) { putN(reinterpret_cast<const uint8_t*>(s.data()), s.size()); }

void ByteArray::writeUTF(std::string_view s) {
  // Checked before anything is written, so a refused text leaves no stray length behind.
  if (s.size() > 0xFFFF) throw std::length_error("text of " + std::to_string(s.size()) + " bytes is too long");
  writeShort(static_cast<int>(s.size()));
  writeUTFBytes(s);
}

void ByteArray::writeBytes(const uint8_t* p, size_t n) { putN(p, n); }

void ByteArray::writeBytes(const ByteArray& src, size_t offset, size_t n) {
  if (offset > src.length()) return;
  if (n == 0 || n > src.length() - offset) n = src.length() - offset;
  // src may be this buffer
  std::vector<uint8_t> tmp(src.data_.begin() + offset, src.data_.begin() + offset + n);
  putN(tmp.data(), tmp.size());
}

}  // namespace platform
