#pragma once
// Where a frame's fill goes: the frame drawn once more on the null backend with its calls recorded, and the
// pixels of each call summed by texture (and by render target), the largest first. With QUOR_FILL_QUADS set in
// the environment every quad is printed as well.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/DisplayRuntime.h"
#include "platform/render/FillCounter.h"
#include "platform/render/NullRenderer.h"

namespace benchsupport {

// What a frame filled, by texture (the largest first): where the fill of the busiest frame goes.
inline std::vector<std::pair<std::string, double>> fillByTexture(platform::DisplayRuntime& runtime,
                                                                 platform::NullRenderer& renderer) {
  renderer.setRecordCalls(true);
  renderer.setRecordVertices(true);
  runtime.invalidate();  // drawn whether or not it changed, held as the frame was (so cut as it was)
  runtime.render();
  std::map<std::string, double> by;
  platform::FillCounter f;
  f.setProjection(renderer.projectionRegion(), renderer.projectionViewport());
  for (const auto& call : renderer.calls()) {
    const auto* t = call.target;
    f.setTarget(t ? t->width() : static_cast<int>(renderer.projectionViewport().width),
                t ? t->height() : static_cast<int>(renderer.projectionViewport().height));
    f.setScissor(call.scissor ? &*call.scissor : nullptr);
    const std::string name = call.state.texture ? call.state.texture->name() : "(flat colour)";
    by[(t ? "[into " + t->name() + "] " : "") + (name.empty() ? "(unnamed)" : name) + ", " +
       std::to_string(call.quads) + " quads"] += f.area(call.vertices.data(), call.quads);
    if (std::getenv("QUOR_FILL_QUADS"))
      for (size_t q = 0; q < call.quads; ++q)
        std::printf("    %s quad %zu: %.0f,%.0f - %.0f,%.0f uv %.3f,%.3f - %.3f,%.3f\n", name.c_str(), q,
                    call.vertices[q * 4].x, call.vertices[q * 4].y, call.vertices[q * 4 + 3].x,
                    call.vertices[q * 4 + 3].y, call.vertices[q * 4].u, call.vertices[q * 4].v,
                    call.vertices[q * 4 + 3].u, call.vertices[q * 4 + 3].v);
  }
  renderer.clearCalls();
  renderer.setRecordVertices(false);
  renderer.setRecordCalls(false);
  std::vector<std::pair<std::string, double>> out(by.begin(), by.end());
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  return out;
}

inline void printFill(const std::vector<std::pair<std::string, double>>& detail, double stageArea, size_t most = 8) {
  for (size_t i = 0; i < detail.size() && i < most; ++i)
    std::printf("  %-56s %9.0f px (%.2f x the stage)\n", detail[i].first.c_str(), detail[i].second,
                detail[i].second / stageArea);
}

}  // namespace benchsupport
