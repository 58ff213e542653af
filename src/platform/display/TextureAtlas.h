#pragma once
// Named regions of one sheet, from the XML form:
//   <TextureAtlas imagePath="ui.png">
//     <SubTexture name="btn_up" x="0" y="0" width="80" height="30" [frameX="-2" frameY="-1" frameWidth="84"
//                 frameHeight="32"] [rotated="true"]/>
//   </TextureAtlas>
//   auto atlas = TextureAtlas::fromXml(sheet, xmlText);
//   atlas->getTexture("btn_up");  atlas->getTextures("walk_");  // sorted by name
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Texture.h"

namespace platform {

class TextureAtlas {
 public:
  explicit TextureAtlas(std::shared_ptr<Texture> sheet);
  // nullptr (with a log line) when the text is not an atlas description. Entries that fall outside the sheet or
  // have a non-positive size are logged and skipped.
  static std::shared_ptr<TextureAtlas> fromXml(std::shared_ptr<Texture> sheet, std::string_view xml,
                                               std::string* error = nullptr);
  // The "imagePath" attribute of a description, or nullopt when the text is not one.
  static std::optional<std::string> imagePathOf(std::string_view xml);

  // nullptr when unknown. Each call returns the same texture object for a name.
  std::shared_ptr<Texture> getTexture(const std::string& name) const;
  // Every texture whose name starts with prefix, sorted by name.
  std::vector<std::shared_ptr<Texture>> getTextures(const std::string& prefix = {}) const;
  std::vector<std::string> getNames(const std::string& prefix = {}) const;
  std::optional<Rectangle> getRegion(const std::string& name) const;
  std::optional<Rectangle> getFrame(const std::string& name) const;

  void addRegion(const std::string& name, const Rectangle& region, std::optional<Rectangle> frame = {},
                 bool rotated = false);
  void removeRegion(const std::string& name);
  size_t size() const { return textures_.size(); }

  const std::shared_ptr<Texture>& texture() const { return sheet_; }
  const std::string& imagePath() const { return imagePath_; }
  // Disposes the sheet (every region stops drawing).
  void dispose();

 private:
  std::shared_ptr<Texture> sheet_;
  std::string imagePath_;
  std::map<std::string, std::shared_ptr<Texture>> textures_;
};

}  // namespace platform
