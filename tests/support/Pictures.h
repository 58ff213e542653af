#pragma once
// Pictures built in memory for the tests of what is drawn and decoded.
#include <cstddef>

#include "platform/media/Image.h"

namespace testsupport {

// A white picture, opaque but for its `corner` x `corner` corners, the way a card head is drawn.
inline platform::media::Image cornersCut(int width, int height, int corner) {
  platform::media::Image img;
  img.width = width;
  img.height = height;
  img.rgba.assign(static_cast<size_t>(width) * height * 4, 0xFF);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if ((x < corner || x >= width - corner) && (y < corner || y >= height - corner))
        img.rgba[(static_cast<size_t>(y) * width + x) * 4 + 3] = 0;
  return img;
}

}  // namespace testsupport
