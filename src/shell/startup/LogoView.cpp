/*
 * Shows a centred logo on the native stage and later fades it out. The constructor loads or draws
 * the picture and scales it to the viewport; addToStage attaches it, and removeFromStage starts a
 * tween whose completion releases the texture and detaches the view.
 */
#include "shell/startup/LogoView.h"

#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/media/Image.h"
#include "platform/tween/Juggler.h"
#include "platform/tween/Tween.h"
#include "shell/resources/Assets.h"

namespace game {

platform::TexturePtr LogoView::logoTexture() {
  // The packaged picture "logo.png" of the application directory, else a plain plate drawn here.
  auto& files = platform::Files::instance();
  if (!files.appDir().empty()) {
    // Captures nothing, so the texture can keep it as its restorer after this function has
    // returned.
    auto read = []() -> std::optional<platform::media::Image> {
      auto bytes = platform::Files::instance().readBytes(platform::Files::Root::App, "logo.png");
      return bytes ? platform::media::decodeImage(*bytes) : std::nullopt;
    };
    if (auto img = read()) {
      auto texture = platform::Texture::fromImage(std::move(*img), LOGO_NAME);
      // Read again if the GPU loses it, so its pixels need not stay in memory once uploaded.
      if (texture && texture->root()) texture->root()->setRestorer(read);
      return texture;
    }
    // An absent file falls through to the plate silently; only one that exists but gave no image
    // is reported.
    if (files.exists(platform::Files::Root::App, "logo.png"))
      platform::log::warn("logo.png cannot be decoded; a plain logo is shown");
  }
  constexpr int w = 320, h = 120;
  platform::media::Image img;
  img.width = w;
  img.height = h;
  img.rgba.resize(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &img.rgba[(static_cast<size_t>(y) * w + x) * 4];
      // With 320 by 120 pixels the band covers x 41 to 279 and y 41 to 79; the rest is the light
      // plate.
      const bool band = y > h / 3 && y < 2 * h / 3 && x > w / 8 && x < 7 * w / 8;
      p[0] = band ? 0x30 : 0xF0;
      p[1] = band ? 0x60 : 0xF0;
      p[2] = band ? 0xA0 : 0xF0;
      p[3] = 0xFF;
    }
  }
  return platform::Texture::fromImage(std::move(img), LOGO_NAME);
}

LogoView::LogoView(std::shared_ptr<platform::DisplayObjectContainer> nativeStage, const platform::Rectangle& viewport)
    : nativeStage_(nativeStage), viewport_(viewport) {
  setTouchable(false);
  bitmap_ = std::make_shared<platform::Image>(logoTexture());
  bitmap_->setSmoothing(true);
  // The picture is sized for a 960 by 640 screen, and each axis scales on its own. In a 1920 wide
  // viewport a 320 wide logo becomes 640, and its x offset is (1920 - 640) / 2 = 640.
  const double w = bitmap_->width() * viewport.width / 960.0;
  const double h = bitmap_->height() * viewport.height / 640.0;
  bitmap_->setWidth(w);
  bitmap_->setHeight(h);
  // The difference is cut to a whole number before it is halved.
  bitmap_->setX(viewport.x + (static_cast<int64_t>(viewport.width - w) >> 1));
  bitmap_->setY(viewport.y + (static_cast<int64_t>(viewport.height - h) >> 1));
  addChild(bitmap_);
}

void LogoView::addToStage() {
  // The stage is held weakly; if it is gone, nothing is added.
  if (auto stage = nativeStage_.lock())
    stage->addChild(std::static_pointer_cast<platform::DisplayObject>(shared_from_this()));
}

void LogoView::removeFromStage() {
  setAlpha(1);
  auto self = std::static_pointer_cast<LogoView>(shared_from_this());
  auto tween = std::make_shared<platform::Tween>(self, FADE_SECONDS);
  tween->fadeTo(0);
  // The callback holds the logo weakly, so it does not itself keep the view alive and does nothing
  // once the view is gone.
  std::weak_ptr<LogoView> weak = self;
  tween->onComplete = [weak] {
    if (auto logo = weak.lock()) logo->onFaded();
  };
  platform::Juggler::main().add(tween);
}

void LogoView::onFaded() {
  // Dropping the tween and leaving the parent may release the last other references, so this one
  // keeps the object alive until the end.
  auto keep = shared_from_this();
  platform::Juggler::main().removeTweens(this);
  if (bitmap_ && bitmap_->texture()) bitmap_->texture()->dispose();
  if (Assets::getTextureAtlas(LOGO_NAME)) Assets::removeTextureAtlas(LOGO_NAME);
  removeFromParent();
}

}  // namespace game
