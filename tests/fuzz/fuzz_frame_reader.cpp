// The frame reader over arbitrary server bytes, cut into two reads at a point the input chooses.
#include <cstddef>
#include <cstdint>

#include "platform/core/Log.h"
#include "session/net/FrameReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::log::setLevel(platform::log::Level::Error);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  size_t cut = data[0] % size;
  game::FrameReader reader;
  size_t total = 0;
  auto sink = [&](std::shared_ptr<game::Order>&& order) {
    total += order->length();
    // A handler reads the body field by field; reads past the end must throw, never overrun.
    try {
      while (order->bytesAvailable() > 0) order->readUTF();
    } catch (const platform::EofError&) {
    }
    return true;
  };
  const uint8_t* p = data + 1;
  size_t n = size - 1;
  if (cut > n) cut = n;
  if (reader.feed(p, cut, sink) == game::FrameReader::Result::Broken) reader.reset();
  reader.feed(p + cut, n - cut, sink);
  (void)total;
  return 0;
}
