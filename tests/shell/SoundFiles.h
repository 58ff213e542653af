#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace shelltest {

// A PCM WAV of ms milliseconds (16-bit mono, 8000 Hz); the audio engine reads it whatever the file is called.
inline std::string wavBytes(int ms) {
  const uint32_t data = static_cast<uint32_t>(ms) * 16;
  std::string v;
  auto put = [&](uint32_t x, int n) {
    for (int i = 0; i < n; ++i) v.push_back(static_cast<char>(static_cast<uint8_t>(x >> (8 * i))));
  };
  v += "RIFF";
  put(36 + data, 4);
  v += "WAVEfmt ";
  put(16, 4);
  put(1, 2);
  put(1, 2);
  put(8000, 4);
  put(16000, 4);
  put(2, 2);
  put(16, 2);
  v += "data";
  put(data, 4);
  v.append(data, '\0');
  return v;
}

}  // namespace shelltest
