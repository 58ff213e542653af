// The picture decoders over arbitrary files. Half the inputs are taken as they are; the other half become a
// well-formed start (signature, header of a size and layout the input chooses) followed by the input's bytes
// deflated as the rows, so that the row filters and the layouts are reached, not only the header checks. Where
// the common path and the general decoder both decode a picture of a fixed palette-free layout, their pixels
// must agree.
#include <stb_image.h>
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/core/Log.h"
#include "platform/media/Image.h"
#include "platform/media/PngDecoder.h"

namespace {

void putBe32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void putChunk(std::vector<uint8_t>& out, const char* type, const uint8_t* body, size_t n) {
  putBe32(out, static_cast<uint32_t>(n));
  const size_t at = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), body, body + n);
  putBe32(out, static_cast<uint32_t>(crc32(0, out.data() + at, static_cast<uInt>(n + 4))));
}

// Input: width, height, layout, then the rows as the deflate stream's content.
std::vector<uint8_t> wellFormedStart(const uint8_t* data, size_t size) {
  static const uint8_t kColours[] = {0, 2, 3, 4, 6};
  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (size < 4) return out;
  const uint8_t colour = kColours[data[3] % 5];
  const uint8_t depth = (data[3] & 0x80) ? 16 : 8;
  const uint8_t ihdr[13] = {0,
                            0,
                            0,
                            static_cast<uint8_t>(1 + data[1] % 64),
                            0,
                            0,
                            0,
                            static_cast<uint8_t>(1 + data[2] % 64),
                            colour == 3 ? uint8_t{8} : depth,
                            colour,
                            0,
                            0,
                            0};
  putChunk(out, "IHDR", ihdr, sizeof ihdr);
  data += 4;
  size -= 4;
  if (colour == 3) {
    uint8_t plte[256 * 3];
    for (size_t i = 0; i < sizeof plte; ++i) plte[i] = static_cast<uint8_t>(i * 7);
    putChunk(out, "PLTE", plte, sizeof plte);
  }
  std::vector<uint8_t> packed(compressBound(static_cast<uLong>(size)));
  uLongf n = packed.size();
  if (compress2(packed.data(), &n, data, static_cast<uLong>(size), 1) != Z_OK) return out;
  // In two pieces, cut where the input's first byte says.
  const size_t cut = n ? (data[-4] * n) / 256 : 0;
  putChunk(out, "IDAT", packed.data(), cut);
  putChunk(out, "IDAT", packed.data() + cut, n - cut);
  putChunk(out, "IEND", nullptr, 0);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::log::setLevel(platform::log::Level::Error);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::vector<uint8_t> file = (data[0] & 1) ? wellFormedStart(data, size) : std::vector<uint8_t>(data + 1, data + size);
  auto direct = platform::media::decodePlainPng(file.data(), file.size(), 256);
  // The general decoder takes the rows' memory before it finds them missing: headers of huge pictures are
  // left to the unit tests, so that a run stays small and quick.
  int w = 0, h = 0, comp = 0;
  if (stbi_info_from_memory(file.data(), static_cast<int>(file.size()), &w, &h, &comp) &&
      static_cast<int64_t>(w) * h > (int64_t{1} << 20))
    return 0;
  std::string error;
  auto decoded = platform::media::decodeImage(file, &error);
  if (decoded && decoded->rgba.size() != static_cast<size_t>(decoded->width) * decoded->height * 4) __builtin_trap();
  if (!decoded && error.empty()) __builtin_trap();
  // Beside the general decoder: only where it leaves nothing unset (no palette).
  if (direct && file.size() > 25 && file[25] != 3) {
    stbi_uc* px = stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &w, &h, &comp, 4);
    if (px) {
      if (w != direct->width || h != direct->height || std::memcmp(px, direct->rgba.data(), direct->rgba.size()) != 0)
        __builtin_trap();
      stbi_image_free(px);
    }
  }
  return 0;
}
