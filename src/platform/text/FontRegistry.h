#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/Singleton.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/Font.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/TrueTypeFont.h"

namespace platform {

class Texture;

// Font names to fonts: TTF/TTC faces by file, and bitmap fonts. "SourceSansPro", the family every text uses
// unless it names another, is the CJK font we ship; so is any name nobody registered (one log line per name).
class FontRegistry {
 public:
  static constexpr const char* kDefaultFontName = "SourceSansPro";
  static constexpr const char* kCjkFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

  // Inline: every text field asks for it several times a frame.
  static FontRegistry& getInstance() { return Singleton<FontRegistry>::getInstance(); }
  FontRegistry();
  ~FontRegistry();
  FontRegistry(const FontRegistry&) = delete;
  FontRegistry& operator=(const FontRegistry&) = delete;

  // Faces of the same file share their glyphs.
  void registerTrueType(const std::string& name, const std::string& path, long faceIndex = 0);
  // From a description (see BitmapFont.h) over a texture or an atlas sub-texture; the name defaults to the
  // description's face. Returns the registered name, empty (with a log line) when the description is unusable.
  std::string registerBitmapFont(std::shared_ptr<Texture> texture, std::string_view xml, std::string name = {});
  void registerBitmapFont(const std::string& name, std::shared_ptr<text::BitmapFont> font);
  void unregisterFont(const std::string& name);
  bool hasFont(const std::string& name) const;
  // Never null: unknown names get the CJK font.
  std::shared_ptr<text::Font> getFont(const std::string& name);
  std::shared_ptr<text::BitmapFont> getBitmapFont(const std::string& name) const;

  const std::shared_ptr<text::GlyphAtlas>& atlas() const { return atlas_; }
  // Bumped whenever a name changes meaning, so text laid out before can tell it is stale.
  uint64_t generation() const { return generation_; }

 private:
  std::shared_ptr<text::TrueTypeFont> trueType(const std::string& path, long faceIndex);

  std::shared_ptr<text::GlyphAtlas> atlas_;
  std::map<std::string, std::shared_ptr<text::TrueTypeFont>> files_;  // "path#face"
  std::map<std::string, std::shared_ptr<text::Font>, std::less<>> fonts_;
  std::set<std::string, std::less<>> warned_;
  uint64_t generation_ = 1;
};

}  // namespace platform
