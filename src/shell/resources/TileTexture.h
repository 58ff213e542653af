#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Texture.h"
#include "platform/media/DecodeWorker.h"

namespace game {

// A set of GPU pages of a fixed size, each cut into fixed-size tiles that are filled from picture files of one
// folder on demand. Many card heads share a few pages; a tile, once filled, stays for the run. A head is written
// into its page's pixels where they are, never through a copy of the page; a backend that drops the pixels
// after an upload gets them back from the heads' files. Heads are decoded on the decode worker: a tile is handed
// out at once, clear until its head arrives on a later loop turn (on a manual clock, before getTexture returns).
class TileTexture {
 public:
  // folder: below "res/", looked up storage first; extension without the dot.
  TileTexture(int pageWidth, int pageHeight, int tileWidth, int tileHeight, std::string folder, std::string extension);

  // The tile of a picture name, filled from its file on first use; the placeholder when the file is missing
  // or unreadable.
  platform::TexturePtr getTexture(const std::string& name);
  TileTexture(const TileTexture&) = delete;
  TileTexture& operator=(const TileTexture&) = delete;
  ~TileTexture();
  // Writes the heads decoded since the last call into their tiles (the loop calls it every turn).
  void deliver();
  size_t waiting() const { return waiting_.size(); }
  // The file a head is filled from (storage copy first); nullopt when there is none.
  std::optional<std::filesystem::path> fileOf(const std::string& name) const;
  // Stands in for a head until it is set.
  const platform::TexturePtr& defaultTexture() const { return placeholder_; }
  // True for the placeholder and every tile: textures that images share and nobody may dispose.
  bool owns(const platform::Texture* texture) const;

  int tileWidth() const { return tileW_; }
  int tileHeight() const { return tileH_; }
  size_t pageCount() const { return pages_.size(); }
  size_t tileCount() const { return tiles_.size(); }

 private:
  // The files a page's tiles were filled from, to rebuild its pixels.
  struct Fill {
    std::filesystem::path file;
    int x = 0, y = 0;
  };
  struct PageFills {
    std::vector<Fill> fills;
  };
  struct Waiting {
    std::string name;
    std::filesystem::path file;
    platform::TexturePtr tile;
    platform::media::DecodeTicket ticket;
  };
  platform::TexturePtr allocate();
  // An empty file: pixels that no file brings back after a lost context.
  // `interior`: the picture's opaque rectangles, found where it was decoded.
  void fill(const platform::TexturePtr& tile, const std::filesystem::path& file, const platform::media::Image& picture,
            const platform::media::OpaqueInterior& interior);
  // The decoded head into its tile; a damaged file logs its line and leaves the placeholder's grey there.
  void place(const Waiting& head, platform::media::Decoded decoded);
  std::vector<Waiting> waiting_;
  int hook_ = 0;
  int pageW_, pageH_, tileW_, tileH_;
  std::string folder_;
  std::string extension_;
  std::vector<platform::TexturePtr> pages_;
  std::vector<std::shared_ptr<PageFills>> fills_;  // beside pages_
  int usedInLastPage_ = 0;
  std::map<std::string, platform::TexturePtr> tiles_;
  std::map<std::string, bool> missing_;
  platform::TexturePtr placeholder_;
};

}  // namespace game
