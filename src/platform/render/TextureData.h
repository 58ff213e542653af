#pragma once
// The pixels behind a texture: kept on the CPU so that any backend (or none) can use them, uploaded lazily by
// a GPU backend and uploaded again after a lost context. Display code uses platform::Texture (display/Texture.h);
// this is the root storage that textures and sub-textures share.
//   auto data = TextureData::fromImage(std::move(img), "logo");
//   TextureRegistry::totalBytes();  // bytes of every live texture, for memory reports
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/media/Image.h"

namespace platform {

// Whatever a backend keeps for a texture (a GL name, an FBO). Destroyed with the texture.
class BackendTexture {
 public:
  virtual ~BackendTexture() = default;
};

class TextureData {
 public:
  // Pixels are straight (not premultiplied) RGBA, as decoded.
  // `opaque` is what allOpaque(image) gives, when the caller has it already (found off the loop).
  static std::shared_ptr<TextureData> fromImage(media::Image image, std::string name = {},
                                                std::optional<bool> opaque = std::nullopt);
  // A texture whose content is drawn by the renderer (render textures, filter passes). No CPU pixels.
  static std::shared_ptr<TextureData> renderTarget(int width, int height, std::string name = {});
  ~TextureData();
  TextureData(const TextureData&) = delete;
  TextureData& operator=(const TextureData&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  bool isRenderTarget() const { return renderTarget_; }
  bool disposed() const { return disposed_; }

  // CPU pixels (empty for render targets, after dispose, or after a restorable upload dropped them).
  const media::Image& image() const { return image_; }
  bool hasPixels() const { return !image_.rgba.empty(); }
  // Replaces the pixels (same or new size); the backend uploads them again before the next draw.
  void setPixels(media::Image image);
  // Bumped whenever the pixels change; backends compare it with what they uploaded.
  uint64_t version() const { return version_; }

  // A rectangle of the texture's pixels.
  struct Region {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
  };
  // Writes straight RGBA pixels (rows `pitch` bytes apart) over a w x h region of the kept pixels, so that a
  // backend uploads that region only. When the pixels were dropped after an upload that is still current, the
  // region alone is kept until the backend takes it (pendingBlocks()). False, with nothing changed, outside the
  // texture or with neither. A restorer, if any, must give back the pixels with the region written.
  bool updatePixels(int x, int y, int w, int h, const uint8_t* rgba, size_t pitch);
  // Regions written over dropped pixels since the backend's copy, oldest first; cleared by markUploaded().
  struct Block {
    Region region;
    std::vector<uint8_t> rgba;  // straight, w * 4 bytes a row
  };
  const std::vector<Block>& pendingBlocks() const { return pending_; }
  // What changed since the backend's copy was at version dirtySince(): only dirtyRegion() needs uploading. Any
  // other copy (older, of another context, or after a whole change) takes the whole texture.
  uint64_t dirtySince() const { return dirtySince_; }
  const Region& dirtyRegion() const { return dirty_; }
  // The backend's copy now matches version().
  void markUploaded();
  // Every pixel given (by fromImage or setPixels) is fully opaque: a quad of it hides what is below. Kept when
  // the CPU pixels are dropped after an upload; false for render targets and once disposed.
  bool opaque() const { return opaque_ && !disposed_; }

  // With a restorer set, a GPU backend may free the CPU pixels once uploaded and call the restorer to get
  // them back after a lost context (e.g. by reading the file again). nullopt leaves the texture empty.
  void setRestorer(std::function<std::optional<media::Image>()> restorer) { restorer_ = std::move(restorer); }
  bool canDropPixels() const { return static_cast<bool>(restorer_); }
  void dropPixels();
  // Moves the CPU pixels out for an upload that consumes them (a texture with a restorer only; else an empty
  // image). The texture is then as after dropPixels().
  media::Image takePixels();
  // Gets the pixels back for a re-upload: the kept ones, or the restorer's. False when none can be had.
  bool restorePixels();

  // Frees pixels and the backend's copy; the texture then draws nothing.
  void dispose();

  BackendTexture* backend() const { return backend_.get(); }
  void setBackend(std::unique_ptr<BackendTexture> b) { backend_ = std::move(b); }
  void resetBackend() { backend_.reset(); }

  // Bumped whenever any texture's content may have changed: new pixels, a restore, a dispose, a texture gone (its
  // address may come back as another), a draw into a render target, a lost context. Frames that look the same
  // to the renderer are only the same picture while it stays put.
  static uint64_t contentEpoch();
  static void markContentChanged();
  // Whether `t` is a texture that has not been destroyed (held draw commands check their textures with it).
  static bool isLive(const TextureData* t);
  // Bumped whenever a texture is destroyed or disposed: only then may a held frame's commands name one that went.
  static uint64_t goneEpoch();

  // Bytes the texture holds on the GPU side (width x height x 4), 0 once disposed.
  size_t byteSize() const;

 private:
  TextureData() = default;
  int width_ = 0;
  int height_ = 0;
  std::string name_;
  bool renderTarget_ = false;
  bool disposed_ = false;
  bool opaque_ = false;
  media::Image image_;
  uint64_t version_ = 1;
  uint64_t dirtySince_ = kNoCopy;
  Region dirty_;
  std::vector<Block> pending_;
  static constexpr uint64_t kNoCopy = ~uint64_t{0};
  std::function<std::optional<media::Image>()> restorer_;
  std::unique_ptr<BackendTexture> backend_;
};

// Every live root texture, by name and size, for memory reports and leak hunting. Not a cache: it never keeps a
// texture alive.
namespace TextureRegistry {
struct Entry {
  std::string name;
  int width = 0;
  int height = 0;
  size_t bytes = 0;
  bool renderTarget = false;
};
std::vector<Entry> entries();
size_t count();
size_t totalBytes();
// The name given to the next unnamed texture made from pixels (the loader names a file before decoding it).
void setNextName(std::string name);
}  // namespace TextureRegistry

}  // namespace platform
