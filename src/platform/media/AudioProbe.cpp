/*
 * Works out how long a sound lasts by walking its headers, without decoding a sample. RIFF/WAVE is
 * tried first, where the data chunk's length over the byte rate gives the time; other bytes are
 * walked as MPEG frames whose durations are added up. The two walkers check the remaining size
 * before they call the small header readers, which do no bounds checks of their own.
 */
#include "platform/media/AudioProbe.h"

#include <cstring>

namespace platform::media {

namespace {

// The top byte is widened before its shift, since a set high bit would not fit a signed int.
uint32_t le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t{p[3]} << 24); }
uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

struct Frame {
  size_t length = 0;
  int samples = 0;
  int rate = 0;
};

// One MPEG audio frame header; length 0 when the four bytes are not one.
Frame parseFrame(const uint8_t* h) {
  static const int kBitrates[2][3][16] = {// MPEG-1: layer I, II, III
                                          {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},
                                           {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},
                                           {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0}},
                                          // MPEG-2 and 2.5
                                          {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0},
                                           {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
                                           {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0}}};
  static const int kRates[3][3] = {{44100, 48000, 32000}, {22050, 24000, 16000}, {11025, 12000, 8000}};
  Frame f;
  if (h[0] != 0xff || (h[1] & 0xe0) != 0xe0) return f;
  int version = (h[1] >> 3) & 3;    // 0: 2.5, 1: reserved, 2: 2, 3: 1
  int layerBits = (h[1] >> 1) & 3;  // 1: III, 2: II, 3: I
  int bitrateIndex = h[2] >> 4;
  int rateIndex = (h[2] >> 2) & 3;
  int padding = (h[2] >> 1) & 1;
  // Reserved values and the two bitrate indexes without a usable rate are refused here, so the
  // table lookups stay in range and the divisions below never see a zero rate.
  if (version == 1 || layerBits == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return f;
  int layer = 4 - layerBits;  // 1..3
  bool mpeg1 = version == 3;
  int kbps = kBitrates[mpeg1 ? 0 : 1][layer - 1][bitrateIndex];
  int rate = kRates[version == 3 ? 0 : version == 2 ? 1 : 2][rateIndex];
  int bps = kbps * 1000;
  if (layer == 1) {
    f.length = static_cast<size_t>((12 * bps / rate + padding) * 4);
    f.samples = 384;
  } else if (layer == 2 || mpeg1) {
    // MPEG-1 layer III at 128 kbps and 44100 Hz gives 144 * 128000 / 44100 = 417 bytes, or 418
    // with padding.
    f.length = static_cast<size_t>(144 * bps / rate + padding);
    f.samples = 1152;
  } else {
    f.length = static_cast<size_t>(72 * bps / rate + padding);
    f.samples = 576;
  }
  f.rate = rate;
  return f;
}

std::optional<double> probeMp3(const uint8_t* d, size_t size) {
  size_t pos = 0;
  if (size >= 10 && std::memcmp(d, "ID3", 3) == 0) {
    // Tag sizes carry seven bits a byte: 00 00 02 01 is 2 * 128 + 1 = 257, so frames are looked
    // for from byte 267, or 277 when a footer is flagged.
    size_t tag =
        (size_t{d[6] & 0x7fu} << 21) | (size_t{d[7] & 0x7fu} << 14) | (size_t{d[8] & 0x7fu} << 7) | (d[9] & 0x7fu);
    pos = 10 + tag + ((d[5] & 0x10) ? 10 : 0);
  }
  double ms = 0;
  size_t frames = 0;
  while (pos + 4 <= size) {
    Frame f = parseFrame(d + pos);
    if (f.length <= 4 || pos + f.length > size) {
      if (frames > 0 && f.length > 4) break;  // a cut-off last frame ends the stream
      ++pos;
      continue;
    }
    // Before the first frame, insist on a second header right behind it: random bytes rarely fake two.
    if (frames == 0 && pos + f.length != size) {
      if (pos + f.length + 4 > size || parseFrame(d + pos + f.length).length == 0) {
        ++pos;
        continue;
      }
    }
    // Each frame adds its own time (1152 samples at 44100 Hz are about 26.12 ms), so a changing
    // bitrate does not skew the sum.
    ms += f.samples * 1000.0 / f.rate;
    pos += f.length;
    ++frames;
  }
  if (frames == 0) return std::nullopt;
  return ms;
}

std::optional<double> probeWav(const uint8_t* d, size_t size) {
  if (size < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0) return std::nullopt;
  size_t pos = 12;
  uint32_t byteRate = 0;
  while (pos + 8 <= size) {
    const uint8_t* c = d + pos;
    size_t len = le32(c + 4);
    size_t body = pos + 8;
    if (std::memcmp(c, "fmt ", 4) == 0) {
      if (len < 16 || body + 16 > size) return std::nullopt;
      uint16_t format = le16(d + body);
      if (format != 1 && format != 3 && format != 0xfffe) return std::nullopt;  // PCM, float, extensible
      byteRate = le32(d + body + 8);
    } else if (std::memcmp(c, "data", 4) == 0) {
      if (byteRate == 0) return std::nullopt;
      // The length is capped at the bytes present, so a cut-off file reports what it holds. At
      // 176400 bytes a second, 88200 bytes are 500 ms.
      size_t avail = size - body;
      return static_cast<double>(len < avail ? len : avail) * 1000.0 / byteRate;
    }
    if (len > size - body) return std::nullopt;
    // Chunks are padded to an even length: one of 5 bytes is followed by a pad byte that its
    // length leaves out.
    pos = body + len + (len & 1);
  }
  return std::nullopt;
}

}  // namespace

std::optional<double> probeSoundDurationMs(const uint8_t* data, size_t size) {
  if (!data || size == 0) return std::nullopt;
  if (auto wav = probeWav(data, size)) return wav;
  // A RIFF file refused above ends here, as the MPEG scan could find chance frames in its payload.
  if (size >= 4 && std::memcmp(data, "RIFF", 4) == 0) return std::nullopt;
  return probeMp3(data, size);
}

}  // namespace platform::media
