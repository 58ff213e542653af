#pragma once
// Vertex and state types that display objects push to the renderer.
// A quad is 4 vertices: 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right (drawn as 0-1-2 and 1-3-2).
#include <array>
#include <cstdint>

namespace platform {

// Auto inherits the parent's mode. None ignores the source alpha (opaque backgrounds).
enum class BlendMode : uint8_t { Auto, Normal, None, Add, Multiply, Screen, Erase };

const char* blendModeName(BlendMode m);

// Straight (not premultiplied) colour; the shader premultiplies.
struct Rgba {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  static Rgba fromRgb(uint32_t rgb, float alpha = 1.f) {
    return {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb),
            uint8_t(alpha <= 0   ? 0
                    : alpha >= 1 ? 255
                                 : alpha * 255.f + 0.5f)};
  }
  uint32_t rgb() const { return (uint32_t(r) << 16) | (uint32_t(g) << 8) | b; }
  bool operator==(const Rgba&) const = default;
};

struct Vertex {
  float x = 0, y = 0;  // in the current target's logical space once transformed
  float u = 0, v = 0;  // root texture coordinates 0..1
  Rgba color;
};
static_assert(sizeof(Vertex) == 20, "vertex layout is uploaded as is");

using QuadVertices = std::array<Vertex, 4>;

// A shader effect applied while drawing a texture (filter passes). Kind None is the plain textured/coloured
// shader; others carry their parameters by value, so two equal effects batch together.
struct Effect {
  enum class Kind : uint8_t { None, ColorMatrix, Blur, Fill };
  Kind kind = Kind::None;
  // ColorMatrix: 4 x 5 row-major, offsets (column 5) in 0..1 units.
  std::array<float, 20> matrix{};
  // Blur: one direction per pass in texels (dx, dy) and the Gaussian sigma in texels.
  float dirX = 0, dirY = 0, sigma = 0;
  // Fill: texture alpha x strength (clamped to 1) becomes the alpha of this colour (glow and shadow).
  float r = 0, g = 0, b = 0, a = 1, strength = 1;
  bool operator==(const Effect&) const = default;
};

// Everything that must match for quads to share one draw call.
struct BatchState {
  const class TextureData* texture = nullptr;  // nullptr: flat colour
  BlendMode blend = BlendMode::Normal;
  bool smoothing = true;
  Effect effect;
  bool operator==(const BatchState& o) const {
    if (texture != o.texture || blend != o.blend || smoothing != o.smoothing || effect.kind != o.effect.kind)
      return false;
    return effect.kind == Effect::Kind::None || effect == o.effect;
  }
};

}  // namespace platform
