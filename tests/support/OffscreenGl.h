#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <set>
#include <string>

#include "platform/display/DisplayRuntime.h"
#include "platform/display/Stage.h"
#include "platform/media/Image.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Window.h"
#include "support/GlContext.h"
#include "support/Paths.h"

namespace testsupport {

// A hidden window on SDL's offscreen driver with a GL renderer, for tests that draw the stage and read it back.
struct OffscreenGl {
  std::unique_ptr<platform::Window> window;
  std::shared_ptr<platform::GlRenderer> gl;

  // False (with the reason) where no offscreen GL context can be made; the test then skips.
  bool open(std::string* why) {
    keepGlDriverLoaded();
    platform::WindowOptions o;
    o.videoDriver = "offscreen";
    o.hidden = true;
    o.vsync = false;
    window = platform::Window::create(o, why);
    if (!window) return false;
    gl = platform::GlRenderer::create(why);
    return static_cast<bool>(gl);
  }
  bool isOpen() const { return window && gl; }
  // A display runtime drawing on the window, its stage filled with the colour.
  std::unique_ptr<platform::DisplayRuntime> makeRuntime(uint32_t stageColour) const {
    platform::DisplayRuntime::Options ro;
    ro.deviceWidth = window->drawableWidth();
    ro.deviceHeight = window->drawableHeight();
    auto rt = std::make_unique<platform::DisplayRuntime>(gl, ro);
    rt->stage()->setColor(stageColour);
    return rt;
  }
  void close() {
    gl.reset();
    window.reset();
  }
};

// A fixture drawn on offscreen GL: the test skips where no context can be made; the stage is filled with a dark
// colour so that drawn parts stand out.
template <class Base>
class OnOffscreenGl : public Base {
 protected:
  void SetUp() override {
    std::string why;
    if (!gl.open(&why)) GTEST_SKIP() << "no offscreen GL here: " << why;
    Base::SetUp();
  }
  void TearDown() override {
    if (!gl.isOpen()) return;
    Base::TearDown();
    gl.close();
  }
  std::unique_ptr<platform::DisplayRuntime> makeRuntime() override { return gl.makeRuntime(0x101418); }
  OffscreenGl gl;
};

// The number of different colours inside a box of the picture.
inline size_t colours(const platform::media::Image& img, const platform::Rectangle& r) {
  std::set<uint32_t> seen;
  for (int y = std::max(0, static_cast<int>(r.y)); y < std::min(img.height, static_cast<int>(r.y + r.height)); ++y)
    for (int x = std::max(0, static_cast<int>(r.x)); x < std::min(img.width, static_cast<int>(r.x + r.width)); ++x) {
      const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
      seen.insert(static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2]);
    }
  return seen.size();
}

// Writes the picture as "<build>/tests/<folder>/<name>" and prints where.
inline std::filesystem::path saveScreenshot(const platform::media::Image& shot, const std::string& folder,
                                            const std::string& name) {
  const auto file = binaryDir() / "tests" / folder / name;
  std::filesystem::create_directories(file.parent_path());
  auto png = platform::media::encodePng(shot);
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  std::cout << "screenshot: " << file.string() << "\n";
  return file;
}

}  // namespace testsupport
