#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/codec/Json.h"
#include "platform/codec/Xml.h"
#include "platform/core/ByteArray.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/media/Audio.h"
#include "platform/render/Geom.h"
#include "shell/resources/AssetFile.h"

namespace game {

class TileTexture;
class ResAssetManager;

// Animation placement texts of "xml/Animotion.xml", unconverted (a missing attribute is "").
struct AnimationInfo {
  std::string x, y, width, height, fps, interval;
};

// A clip that can pause between its loops; positionAnimation sets it when the placement gives one.
class AnimationIntervalTarget {
 public:
  virtual ~AnimationIntervalTarget() = default;
  virtual void setInterval(double interval) = 0;
};

// The process-wide registry of loaded resources and the place where resource files are found: below "res/" in
// the storage directory first (patched copies), then in the application directory. A resource is known by its
// file name without folder and extension, one namespace across all folders.
class Assets {
 public:
  Assets() = delete;
  using ProgressFn = std::function<void(double)>;
  using CompleteFn = std::function<void(const std::any& param)>;

  // File lookup
  static std::optional<AssetFile> getResFile(const std::string& path, bool isRoot = true);
  static std::vector<AssetFile> getAllResByDir(const std::vector<std::string>& dirs);
  static std::optional<AssetFile> getCacheResFile(const std::string& name, const std::string& folder);
  static std::optional<AssetFile> getSkillResFile(const std::string& name, bool isXML = false);

  // Starts a new load queue over the items; complete gets param (empty when none). A queue with nothing to
  // load completes before this returns. The queue is returned for a caller that may cancel it (a screen closed
  // before its pictures arrived).
  static std::shared_ptr<ResAssetManager> enqueue(ProgressFn progress, CompleteFn complete, std::any param,
                                                  bool isrefresh, std::vector<AssetItem> items);

  // Lookups; nullptr (or empty) when absent.
  static platform::TexturePtr getTexture(const std::string& name);
  static platform::TexturePtr getTexture(const std::string& name, const std::string& atlas);
  static platform::TexturePtr getTexture(const std::string& name, const std::vector<std::string>& atlases);
  static std::vector<platform::TexturePtr> getTextures(const std::string& atlas = "", const std::string& prefix = "");
  static std::vector<platform::TexturePtr> getTextures(const std::vector<std::string>& atlases,
                                                       const std::string& prefix);
  static std::shared_ptr<platform::TextureAtlas> getTextureAtlas(const std::string& name);
  static std::shared_ptr<platform::codec::XmlDocument> getXml(const std::string& name);
  static std::shared_ptr<const platform::codec::Json> getObject(const std::string& name);
  static std::shared_ptr<platform::ByteArray> getByteArray(const std::string& name);
  static std::shared_ptr<platform::media::Sound> getSound(const std::string& name);
  static std::optional<platform::Rectangle> getPosition(const std::string& screen, const std::string& item);
  static std::optional<AnimationInfo> getAnimation(const std::string& screen, const std::string& item);
  static platform::TexturePtr getCircleCardHead(const std::string& name);
  static platform::TexturePtr getBuffSkillIcon(const std::string& name);

  // Placement from the layout tables.
  static void positionDisplay(platform::DisplayObject* display, const std::string& screen, const std::string& item);
  static void positionAnimation(platform::DisplayObject* display, const std::string& screen, const std::string& item);

  // Registration; each logs a line and replaces an entry of the same name without disposing it.
  static void addTexture(const std::string& name, platform::TexturePtr texture);
  static void addTextureAtlas(const std::string& name, std::shared_ptr<platform::TextureAtlas> atlas);
  static void addSound(const std::string& name, std::shared_ptr<platform::media::Sound> sound);
  static void addXml(const std::string& name, std::shared_ptr<platform::codec::XmlDocument> document);
  static void addObject(const std::string& name, platform::codec::Json value);
  static void addByteArray(const std::string& name, std::shared_ptr<platform::ByteArray> bytes);
  // Merges a "ScreenList" or "AnimationList" document into the layout tables.
  static void addScreenPositions(const platform::codec::XmlDocument& document);
  static void addAnimations(const platform::codec::XmlDocument& document);

  // Removal
  static void removeTexture(const std::string& name, bool dispose = true);
  // Takes a sheet out of the loose textures once an atlas or a bitmap font holds it. Its loaded marks stay: the
  // picture is still loaded, and a later queue with refresh off must not decode it into a second, loose copy.
  static void detachTexture(const std::string& name);
  static void removeXml(const std::string& name, bool dispose = true);
  static void removeTextureAtlas(const std::string& name, bool dispose = true);
  static void removeSubT(const std::string& name, bool dispose = true, const std::string& extension = ".png");

  // Loaded marks: name + "." + lower-case extension.
  static bool hasRes(const std::string& key);
  static void markRes(const std::string& key);
  static void clearRes(const std::string& key);

  // Card heads from two tiled-texture sets.
  static TileTexture& getTileTextureSmall();
  static TileTexture& getTileTextureBig();
  static void setSmallCardHead(platform::Image& image, const std::string& name);
  static void setBigCardHead(platform::Image& image, const std::string& name);
  static void setFubenCardHead(platform::Image& image, const std::string& name);

  // "[ResAssetManager]" lines to the trace log and the native log.
  static void log(const std::string& message);

  // Test support: every name of a table.
  static std::vector<std::string> textureNames();
  static std::vector<std::string> atlasNames();
};

}  // namespace game
