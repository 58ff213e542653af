#pragma once
// The PNG layout nearly every picture of ours has (8 bits per channel, not interlaced: grey, grey and alpha,
// RGB, RGBA, or a palette with its transparency), decoded straight into the RGBA rows of the Image: pictures
// are decoded while a screen opens, and the general decoder's own buffer and the copy out of it cost as much
// again as the rows themselves.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/media/Image.h"

namespace platform::media {

// nullopt when the file is of another layout or damaged in any way: the general decoder then decodes it or
// reports why it cannot. Both sides are checked against `maxSide` before anything is allocated.
std::optional<Image> decodePlainPng(const uint8_t* data, size_t size, int maxSide);

}  // namespace platform::media
