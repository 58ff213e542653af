/*
 * Turns an XML description into a sorted map of named textures that share one sheet. fromXml
 * checks the document and its entries, then passes the good ones to addRegion, which cuts the
 * region out of the sheet and files it by name; lookups read that map. A bad document yields no
 * atlas, whereas a bad entry costs just itself. Rectangles go in and out relative to the sheet,
 * though the textures hold root pixels.
 */
#include "platform/display/TextureAtlas.h"

#include <cmath>

#include "platform/codec/Xml.h"
#include "platform/core/Log.h"

namespace platform {

TextureAtlas::TextureAtlas(std::shared_ptr<Texture> sheet) : sheet_(std::move(sheet)) {}

// Needs no sheet, so a caller can learn which image to load first. A description without the
// attribute gives an empty string, not nullopt.
std::optional<std::string> TextureAtlas::imagePathOf(std::string_view xml) {
  auto doc = codec::parseXml(xml);
  if (!doc) return std::nullopt;
  auto root = doc->document_element();
  if (std::string_view(root.name()) != "TextureAtlas") return std::nullopt;
  return std::string(root.attribute("imagePath").as_string());
}

std::shared_ptr<TextureAtlas> TextureAtlas::fromXml(std::shared_ptr<Texture> sheet, std::string_view xml,
                                                    std::string* error) {
  std::string why;
  auto doc = codec::parseXml(xml, &why);
  auto fail = [&](std::string msg) -> std::shared_ptr<TextureAtlas> {
    log::warn("atlas: {}", msg);
    if (error) *error = std::move(msg);
    return nullptr;
  };
  if (!doc) return fail("description is not XML: " + why);
  auto root = doc->document_element();
  if (std::string_view(root.name()) != "TextureAtlas") return fail("root element is not TextureAtlas");
  if (!sheet) return fail("no sheet texture");
  auto atlas = std::make_shared<TextureAtlas>(sheet);
  atlas->imagePath_ = root.attribute("imagePath").as_string();
  double sw = sheet->region().width, sh = sheet->region().height;
  for (auto sub : root.children("SubTexture")) {
    std::string name = sub.attribute("name").as_string();
    double x = sub.attribute("x").as_double(), y = sub.attribute("y").as_double();
    double w = sub.attribute("width").as_double(), h = sub.attribute("height").as_double();
    bool finite = std::isfinite(x) && std::isfinite(y) && std::isfinite(w) && std::isfinite(h);
    // Missing numbers read as 0, so an entry without a width or height is dropped here. The test
    // uses stored sizes, unswapped for rotated entries.
    if (name.empty() || !finite || w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > sw + 1e-6 || y + h > sh + 1e-6) {
      log::warn("atlas '{}': entry '{}' ({},{} {}x{}) does not fit the {}x{} sheet; skipped", atlas->imagePath_, name,
                x, y, w, h, sw, sh);
      continue;
    }
    std::optional<Rectangle> frame;
    // Either size asks for a frame, but both must be positive: frameWidth alone leaves the height
    // 0, so the frame is ignored and the entry kept.
    if (sub.attribute("frameWidth") || sub.attribute("frameHeight")) {
      Rectangle f{sub.attribute("frameX").as_double(), sub.attribute("frameY").as_double(),
                  sub.attribute("frameWidth").as_double(), sub.attribute("frameHeight").as_double()};
      if (std::isfinite(f.x) && std::isfinite(f.y) && f.width > 0 && f.height > 0 && std::isfinite(f.width) &&
          std::isfinite(f.height))
        frame = f;
      else
        log::warn("atlas '{}': entry '{}' has a bad frame; ignored", atlas->imagePath_, name);
    }
    atlas->addRegion(name, {x, y, w, h}, frame, sub.attribute("rotated").as_bool());
  }
  return atlas;
}

void TextureAtlas::addRegion(const std::string& name, const Rectangle& region, std::optional<Rectangle> frame,
                             bool rotated) {
  if (textures_.count(name)) log::warn("atlas '{}': entry '{}' given twice; the last one counts", imagePath_, name);
  auto t = Texture::fromTexture(sheet_, region, frame, rotated);
  t->setName(name);
  // Replacing a name changes later lookups; holders of the earlier texture keep it through their
  // shared_ptr.
  textures_[name] = std::move(t);
}

void TextureAtlas::removeRegion(const std::string& name) { textures_.erase(name); }

std::shared_ptr<Texture> TextureAtlas::getTexture(const std::string& name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<Texture>> TextureAtlas::getTextures(const std::string& prefix) const {
  std::vector<std::shared_ptr<Texture>> out;
  // Names with a common prefix sit side by side in the map, so the walk starts at the first name
  // not below the prefix and stops at the first mismatch. Order is by character: walk_10 comes
  // before walk_2.
  for (auto it = textures_.lower_bound(prefix);
       it != textures_.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it)
    out.push_back(it->second);
  return out;
}

std::vector<std::string> TextureAtlas::getNames(const std::string& prefix) const {
  std::vector<std::string> out;
  for (auto it = textures_.lower_bound(prefix);
       it != textures_.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it)
    out.push_back(it->first);
  return out;
}

std::optional<Rectangle> TextureAtlas::getRegion(const std::string& name) const {
  auto t = getTexture(name);
  if (!t) return std::nullopt;
  // Undoes the shift into root pixels: with the sheet at (256,0), a region stored at (266,5) is
  // reported as (10,5).
  Rectangle r = t->region();
  if (sheet_) {
    r.x -= sheet_->region().x;
    r.y -= sheet_->region().y;
  }
  return r;
}

std::optional<Rectangle> TextureAtlas::getFrame(const std::string& name) const {
  auto t = getTexture(name);
  // An unknown name and a texture without a frame both come out as nullopt.
  if (!t) return std::nullopt;
  return t->frame();
}

void TextureAtlas::dispose() {
  if (sheet_) sheet_->dispose();
}

}  // namespace platform
