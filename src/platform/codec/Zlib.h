#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform::codec {

// zlib streams (RFC 1950). inflate returns nullopt for a corrupt or truncated stream, or when the result
// would pass maxOutput bytes (a guard against inflation bombs from peers).
std::optional<std::vector<uint8_t>> inflate(const uint8_t* data, size_t size, size_t maxOutput = 64u << 20);
std::vector<uint8_t> deflate(const uint8_t* data, size_t size, int level = 6);
// Raw deflate (RFC 1951, as inside zip entries).
std::optional<std::vector<uint8_t>> inflateRaw(const uint8_t* data, size_t size, size_t maxOutput = 64u << 20);
std::vector<uint8_t> deflateRaw(const uint8_t* data, size_t size, int level = 6);

// One decompression stream kept for many inputs (reset between them), for callers that inflate many small
// messages: a fresh stream per input costs two allocations and the set-up. Same checks and cap as inflate.
class Inflater {
 public:
  enum class Form { Zlib, Raw };
  explicit Inflater(Form form = Form::Zlib);
  ~Inflater();
  Inflater(Inflater&&) noexcept;
  Inflater& operator=(Inflater&&) noexcept;

  // Replaces out with the inflated bytes, reusing its capacity. False (out emptied) where inflate gives
  // nullopt. Bytes after the end of the stream are ignored.
  bool inflate(const uint8_t* data, size_t size, std::vector<uint8_t>& out, size_t maxOutput = 64u << 20);

 private:
  struct Stream;
  std::unique_ptr<Stream> stream_;
  Form form_;
};

}  // namespace platform::codec
