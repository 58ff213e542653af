/*
 * Gives display objects a texture to draw into by pushing the texture's data as the render target
 * of a shared RenderSupport. draw is a bundle of one object, and drawBundled keeps the target
 * pushed while its callback draws any number of them. cleared_ records whether the content has
 * been initialised, so the first use clears the target and later draws add to it.
 */
#include "platform/display/RenderTexture.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/FragmentFilter.h"
#include "platform/render/RenderSupport.h"

namespace platform {

namespace {

// Render-texture draws happen between frames; one support per renderer keeps its batch buffer.
RenderSupport* supportFor(Renderer& r) {
  // Holds one support at a time: a call with a different renderer replaces it.
  static Renderer* owner = nullptr;
  static std::unique_ptr<RenderSupport> support;
  if (owner != &r || !support) {
    support = std::make_unique<RenderSupport>(r);
    owner = &r;
  }
  return support.get();
}

Renderer* rendererOrWarn() {
  Renderer* r = Renderer::current();
  if (!r) log::warn("render texture: no renderer is running; draw dropped");
  return r;
}

}  // namespace

std::shared_ptr<RenderTexture> RenderTexture::create(int width, int height, std::string name) {
  if (width <= 0 || height <= 0 || width > 4096 || height > 4096) {
    log::warn("render texture: size {}x{} clamped to 1..4096", width, height);
    width = std::clamp(width, 1, 4096);
    height = std::clamp(height, 1, 4096);
  }
  // The constructor is private, which rules out make_shared here.
  std::shared_ptr<RenderTexture> t(new RenderTexture());
  t->data_ = TextureData::renderTarget(width, height, name);
  t->region_ = {0, 0, double(width), double(height)};
  t->name_ = std::move(name);
  return t;
}

void RenderTexture::draw(DisplayObject& object, const Matrix* matrix, double alpha) {
  drawBundled([&](const auto& drawOne) { drawOne(object, matrix, alpha); });
}

void RenderTexture::drawBundled(
    const std::function<void(const std::function<void(DisplayObject&, const Matrix*, double)>&)>& fn) {
  Renderer* r = rendererOrWarn();
  if (!r || disposed()) return;
  RenderSupport& s = *supportFor(*r);
  // Asks for a clear only if nothing has been drawn or cleared yet; otherwise the earlier content
  // is kept.
  s.pushRenderTarget(data_.get(), region_, !cleared_);
  cleared_ = true;
  fn([&](DisplayObject& object, const Matrix* matrix, double alpha) {
    if (!object.visible()) return;
    // A given matrix replaces the object's own transformation instead of being combined with it.
    s.pushState(matrix ? *matrix : object.transformationMatrix(), object.blendMode());
    float a = static_cast<float>(std::clamp(alpha, 0.0, 1.0));
    if (object.filter())
      object.filter()->renderObject(object, s, a);
    else
      object.render(s, a);
    s.popState();
  });
  s.popRenderTarget();
}

void RenderTexture::clear(uint32_t rgb, double alpha) {
  Renderer* r = rendererOrWarn();
  if (!r || disposed()) return;
  RenderSupport& s = *supportFor(*r);
  // The push carries the clear and its colour, so nothing needs to be drawn before the pop.
  s.pushRenderTarget(data_.get(), region_, true, Rgba::fromRgb(rgb, static_cast<float>(alpha)));
  s.popRenderTarget();
  cleared_ = true;
}

std::optional<media::Image> RenderTexture::readPixels() {
  Renderer* r = rendererOrWarn();
  if (!r || disposed()) return std::nullopt;
  // A texture not yet drawn into is cleared first, so the pixels read are defined.
  if (!cleared_) clear();
  r->setTarget(data_.get());
  auto img = r->readPixels(0, 0, data_->width(), data_->height());
  r->setTarget(nullptr);
  return img;
}

}  // namespace platform
