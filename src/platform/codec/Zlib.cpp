/*
 * Compresses and expands zlib and raw deflate data in memory. Both formats share one path each way
 * and differ only in the sign of the window bits passed to zlib. Inflater keeps its zlib state
 * between calls and resets it for each input, while the free inflate functions build a temporary
 * Inflater per call. Expansion grows the output step by step and gives up once it passes the
 * caller's cap.
 */
#include "platform/codec/Zlib.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "platform/core/Log.h"

namespace platform::codec {

namespace {

// Positive windowBits add the zlib header and checksum, negative ones give bare deflate data. A
// level out of range falls back to zlib's default.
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
    // zlib counts input in a uInt, so larger data is fed in pieces and only the last one carries
    // Z_FINISH. Empty input still makes one pass, which produces a valid empty stream.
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

struct Inflater::Stream {
  z_stream zs{};
  bool ready = false;
  ~Stream() {
    // inflateEnd is due only after a successful init, which ready records.
    if (ready) inflateEnd(&zs);
  }
};

Inflater::Inflater(Form form) : form_(form) {}
Inflater::~Inflater() = default;
Inflater::Inflater(Inflater&&) noexcept = default;
Inflater& Inflater::operator=(Inflater&&) noexcept = default;

bool Inflater::inflate(const uint8_t* data, size_t size, std::vector<uint8_t>& out, size_t maxOutput) {
  out.clear();
  if (size > UINT_MAX) {
    log::warn("inflate: input of {} bytes is too large", size);
    return false;
  }
  // Created on first use, and again after a move has left this object without a stream.
  if (!stream_) stream_ = std::make_unique<Stream>();
  z_stream& zs = stream_->zs;
  if (!stream_->ready) {
    // The z_stream must not move once initialised; it lives behind the pointer for that.
    if (inflateInit2(&zs, form_ == Form::Zlib ? MAX_WBITS : -MAX_WBITS) != Z_OK) {
      log::error("inflate: zlib init failed");
      return false;
    }
    stream_->ready = true;
  } else if (inflateReset(&zs) != Z_OK) {
    log::error("inflate: zlib reset failed");
    return false;
  }
  zs.next_in = const_cast<Bytef*>(data);
  zs.avail_in = static_cast<uInt>(size);
  // One byte of room past the cap tells "exactly the cap" from "more than the cap".
  const size_t limit = maxOutput == SIZE_MAX ? maxOutput : maxOutput + 1;
  // The first buffer is four times the input, at least 1024 bytes and never above the limit: 100
  // bytes in give 1024, 1000 give 4000.
  const size_t guess = std::min(limit, std::max<size_t>(size * 4, 1024));
  size_t have = 0;
  int rc = Z_OK;
  while (rc != Z_STREAM_END) {
    if (have == out.size()) {
      // With a cap of 1000 the limit is 1001. A full buffer of 1001 bytes ends the loop, and the
      // test after it rejects the result, while exactly 1000 bytes pass.
      if (out.size() >= limit) break;
      out.resize(std::min(limit, std::max(guess, out.size() * 2)));
    }
    size_t room = std::min<size_t>(out.size() - have, UINT_MAX);
    zs.next_out = out.data() + have;
    zs.avail_out = static_cast<uInt>(room);
    rc = ::inflate(&zs, Z_NO_FLUSH);
    have += room - zs.avail_out;
    // Other codes end the attempt too, such as a stream that asks for a preset dictionary.
    if (rc != Z_OK && rc != Z_STREAM_END) {
      // Z_BUF_ERROR here means the input ran out before the end of the stream.
      log::warn("inflate: corrupt or truncated stream ({})", zs.msg ? zs.msg : std::to_string(rc));
      out.clear();
      return false;
    }
  }
  if (have > maxOutput) {
    log::warn("inflate: output passes the cap of {} bytes", maxOutput);
    out.clear();
    return false;
  }
  // Cuts off the unused tail left by growing in steps.
  out.resize(have);
  return true;
}

namespace {

std::optional<std::vector<uint8_t>> inflateOnce(Inflater::Form form, const uint8_t* data, size_t size,
                                                size_t maxOutput) {
  Inflater inflater(form);
  std::vector<uint8_t> out;
  if (!inflater.inflate(data, size, out, maxOutput)) return std::nullopt;
  return out;
}

}  // namespace

std::optional<std::vector<uint8_t>> inflate(const uint8_t* data, size_t size, size_t maxOutput) {
  return inflateOnce(Inflater::Form::Zlib, data, size, maxOutput);
}

std::optional<std::vector<uint8_t>> inflateRaw(const uint8_t* data, size_t size, size_t maxOutput) {
  return inflateOnce(Inflater::Form::Raw, data, size, maxOutput);
}

std::vector<uint8_t> deflate(const uint8_t* data, size_t size, int level) {
  return deflateWith(MAX_WBITS, data, size, level);
}

std::vector<uint8_t> deflateRaw(const uint8_t* data, size_t size, int level) {
  return deflateWith(-MAX_WBITS, data, size, level);
}

}  // namespace platform::codec
