#pragma once
#include <vector>

#include "platform/render/Geom.h"
#include "platform/render/RenderTypes.h"

namespace benchsupport {

// A quad whose world matrix and texture coordinates are already known: what the tree walk has to work out.
struct Flat {
  platform::Matrix world;
  float w, h;
  float u0, v0, u1, v1;
  platform::Rgba color;
};

// The floor of the display benchmarks: the vertices of the quads written with nothing else to decide.
// `out` holds four vertices a quad.
inline void writeVertices(const std::vector<Flat>& flat, platform::Vertex* out) {
  platform::Vertex* v = out;
  for (const Flat& f : flat) {
    const auto& m = f.world;
    const float xs[4] = {0, f.w, 0, f.w}, ys[4] = {0, 0, f.h, f.h};
    const float us[4] = {f.u0, f.u1, f.u0, f.u1}, vs[4] = {f.v0, f.v0, f.v1, f.v1};
    for (int i = 0; i < 4; ++i, ++v) {
      v->x = static_cast<float>(m.a * xs[i] + m.c * ys[i] + m.tx);
      v->y = static_cast<float>(m.b * xs[i] + m.d * ys[i] + m.ty);
      v->u = us[i];
      v->v = vs[i];
      v->color = f.color;
    }
  }
}

}  // namespace benchsupport
