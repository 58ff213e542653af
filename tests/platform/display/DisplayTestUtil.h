#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayRuntime.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/render/NullRenderer.h"
#include "support/AppFixture.h"

namespace displaytest {

// A null-backed display runtime attached to the test app on the manual clock.
class DisplayFixture : public testsupport::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    renderer = std::make_shared<platform::NullRenderer>();
    runtime = std::make_unique<platform::DisplayRuntime>(renderer);
    runtime->attach(app());
  }
  void TearDown() override {
    runtime.reset();
    AppFixture::TearDown();
  }
  platform::Stage& stage() { return *runtime->stage(); }
  // Queues a touch and runs one display frame.
  void touch(int id, platform::TouchPhase phase, double x, double y) {
    runtime->touchProcessor().enqueue(id, phase, x, y);
    advance(16);
  }

  std::shared_ptr<platform::NullRenderer> renderer;
  std::unique_ptr<platform::DisplayRuntime> runtime;
};

inline std::shared_ptr<platform::Texture> colorTexture(int w, int h, uint32_t rgb, const std::string& name = {}) {
  return platform::Texture::fromColor(w, h, rgb, 1.f, name);
}

// An atlas of `count` 16 x 16 cells named prefix0, prefix1 ... on a 256 x 256 sheet.
inline std::shared_ptr<platform::TextureAtlas> gridAtlas(const std::string& prefix, int count,
                                                         uint32_t rgb = 0xFFFFFF) {
  auto atlas = std::make_shared<platform::TextureAtlas>(colorTexture(256, 256, rgb, prefix + "sheet"));
  for (int i = 0; i < count; ++i)
    atlas->addRegion(prefix + std::to_string(i), {double((i % 16) * 16), double((i / 16) * 16), 16, 16});
  return atlas;
}

}  // namespace displaytest
