#include "platform/codec/Zlib.h"

#include <zlib.h>

#include <climits>

#include "platform/core/Log.h"

namespace platform::codec {

namespace {

// windowBits: 15 for a zlib stream, -15 for raw deflate.
std::optional<std::vector<uint8_t>> inflateWith(int windowBits, const uint8_t* data, size_t size, size_t maxOutput) {
  if (size > UINT_MAX) {
    log::warn("inflate: input of {} bytes is too large", size);
    return std::nullopt;
  }
  z_stream zs{};
  if (inflateInit2(&zs, windowBits) != Z_OK) {
    log::error("inflate: zlib init failed");
    return std::nullopt;
  }
  std::vector<uint8_t> out;
  zs.next_in = const_cast<Bytef*>(data);
  zs.avail_in = static_cast<uInt>(size);
  uint8_t chunk[16384];
  int rc = Z_OK;
  while (rc != Z_STREAM_END) {
    zs.next_out = chunk;
    zs.avail_out = sizeof chunk;
    rc = ::inflate(&zs, Z_NO_FLUSH);
    if (rc != Z_OK && rc != Z_STREAM_END) {
      // Z_BUF_ERROR here means the input ran out before the end of the stream.
      log::warn("inflate: corrupt or truncated stream ({})", zs.msg ? zs.msg : std::to_string(rc));
      inflateEnd(&zs);
      return std::nullopt;
    }
    size_t got = sizeof chunk - zs.avail_out;
    if (out.size() + got > maxOutput) {
      log::warn("inflate: output passes the cap of {} bytes", maxOutput);
      inflateEnd(&zs);
      return std::nullopt;
    }
    out.insert(out.end(), chunk, chunk + got);
  }
  inflateEnd(&zs);
  return out;
}

std::vector<uint8_t> deflateWith(int windowBits, const uint8_t* data, size_t size, int level) {
  z_stream zs{};
  if (level < Z_DEFAULT_COMPRESSION || level > Z_BEST_COMPRESSION) level = Z_DEFAULT_COMPRESSION;
  if (deflateInit2(&zs, level, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    log::error("deflate: zlib init failed");
    return {};
  }
  std::vector<uint8_t> out;
  uint8_t chunk[16384];
  const uint8_t* p = data;
  size_t left = size;
  int rc = Z_OK;
  do {
    uInt n = left > UINT_MAX ? UINT_MAX : static_cast<uInt>(left);
    zs.next_in = const_cast<Bytef*>(p);
    zs.avail_in = n;
    p += n;
    left -= n;
    int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
    do {
      zs.next_out = chunk;
      zs.avail_out = sizeof chunk;
      rc = ::deflate(&zs, flush);
      out.insert(out.end(), chunk, chunk + (sizeof chunk - zs.avail_out));
    } while (zs.avail_out == 0);
  } while (left > 0);
  deflateEnd(&zs);
  if (rc != Z_STREAM_END) {
    log::error("deflate: stream did not finish ({})", rc);
    return {};
  }
  return out;
}

}  // namespace

std::optional<std::vector<uint8_t>> inflate(const uint8_t* data, size_t size, size_t maxOutput) {
  return inflateWith(MAX_WBITS, data, size, maxOutput);
}

std::optional<std::vector<uint8_t>> inflateRaw(const uint8_t* data, size_t size, size_t maxOutput) {
  return inflateWith(-MAX_WBITS, data, size, maxOutput);
}

std::vector<uint8_t> deflate(const uint8_t* data, size_t size, int level) {
  return deflateWith(MAX_WBITS, data, size, level);
}

std::vector<uint8_t> deflateRaw(const uint8_t* data, size_t size, int level) {
  return deflateWith(-MAX_WBITS, data, size, level);
}

}  // namespace platform::codec
