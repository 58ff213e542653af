#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

namespace platform::media {

// The playing time in ms of an MP3 (MPEG audio frames; ID3v2 tags skipped) or of a PCM WAV file, from its
// headers alone; nullopt when the bytes are neither.
std::optional<double> probeSoundDurationMs(const uint8_t* data, size_t size);

}  // namespace platform::media
