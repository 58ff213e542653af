/*
 * Maps names to fonts and hands out a fallback for names it does not know. TrueType faces are
 * cached apart from the names, in files_, so several names can share one face, and a face outlives
 * its names. Changes to the name table raise generation_.
 */
#include "platform/text/FontRegistry.h"

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/display/Texture.h"

namespace platform {

FontRegistry::FontRegistry() : atlas_(std::make_shared<text::GlyphAtlas>()) {
  registerTrueType(kDefaultFontName, kCjkFontPath, 0);
}

FontRegistry::~FontRegistry() = default;

// A new face is given the registry's atlas, so atlas_ must exist before the first call.
std::shared_ptr<text::TrueTypeFont> FontRegistry::trueType(const std::string& path, long faceIndex) {
  const std::string key = path + "#" + std::to_string(faceIndex);
  auto& slot = files_[key];
  if (!slot) slot = std::make_shared<text::TrueTypeFont>(path, faceIndex, atlas_);
  return slot;
}

void FontRegistry::registerTrueType(const std::string& name, const std::string& path, long faceIndex) {
  fonts_[name] = trueType(path, faceIndex);
  ++generation_;
}

void FontRegistry::registerBitmapFont(const std::string& name, std::shared_ptr<text::BitmapFont> font) {
  if (!font) {
    log::warn("bitmap font '{}': nothing to register", name);
    return;
  }
  fonts_[name] = std::move(font);
  ++generation_;
}

std::string FontRegistry::registerBitmapFont(std::shared_ptr<Texture> texture, std::string_view xml, std::string name) {
  std::string error;
  auto data = text::parseBitmapFontXml(xml, &error);
  if (!data) {
    log::warn("bitmap font '{}' not registered: {}", name, error);
    return {};
  }
  if (!texture) {
    log::warn("bitmap font '{}' not registered: no texture", name.empty() ? data->face : name);
    return {};
  }
  // The name is settled before *data is moved from. Only one texture is passed on, so BitmapFont
  // drops glyphs on any page but 0.
  if (name.empty()) name = data->face;
  if (name.empty()) {
    log::warn("bitmap font without a face name not registered");
    return {};
  }
  registerBitmapFont(name, std::make_shared<text::BitmapFont>(std::move(*data), std::vector{std::move(texture)}));
  return name;
}

void FontRegistry::unregisterFont(const std::string& name) {
  if (fonts_.erase(name)) ++generation_;
}

bool FontRegistry::hasFont(const std::string& name) const { return fonts_.count(name) != 0; }

std::shared_ptr<text::Font> FontRegistry::getFont(const std::string& name) {
  if (auto it = fonts_.find(name); it != fonts_.end()) return it->second;
  // insert() reports success only the first time, which limits the log to one line per name. The
  // fallback is not stored under the name, so hasFont() stays false.
  if (warned_.insert(name).second) log::warn("font '{}' is not registered; using {}", name, kCjkFontPath);
  return trueType(kCjkFontPath, 0);
}

std::shared_ptr<text::BitmapFont> FontRegistry::getBitmapFont(const std::string& name) const {
  auto it = fonts_.find(name);
  return it == fonts_.end() ? nullptr : std::dynamic_pointer_cast<text::BitmapFont>(it->second);
}

}  // namespace platform
