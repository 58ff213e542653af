#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/display/Image.h"
#include "platform/display/Texture.h"

namespace game {

// One request for a cached picture.
struct RequestNode {
  const void* requester = nullptr;
  std::weak_ptr<platform::Image> image;  // set when the requester is an image
  bool isImage = false;
  std::string cacheSubDir;
  std::any param;
  std::string atlasName;
  std::function<void(const platform::TexturePtr&, const std::any&)> completeFunc;
};

// One cached picture.
struct AtlasNode {
  static constexpr int LoadState_Loading = 1;
  static constexpr int LoadState_Finished = 2;
  static constexpr int LoadState_Init = 3;

  std::string atlasName;
  int loadState = LoadState_Init;
  platform::TexturePtr textureAtlas;
  double resSize = 0;
  std::map<const void*, RequestNode> _requestDic;
  // References held by each requester; the count is their sum.
  std::map<const void*, int32_t> refs;
  uint64_t generation = 0;

  int32_t _ref() const;
};

// Large single pictures below textures/1x/cache/<folder>/, loaded on demand, shared by reference count and
// dropped when the estimated total passes the budget. Every request is paired with one cancel by the same
// requester; a requester only ever gives back references it took.
class CacheMgr {
 public:
  using Callback = std::function<void(const platform::TexturePtr& texture, const std::any& param)>;
  static constexpr double MAX_SIZE = 31457280;  // 30 MiB of width x height x 4

  static CacheMgr& getInstance();

  // The callback gets the texture (null when the picture does not exist) and param, at once when the picture
  // is loaded, else when its load completes. An image requester without a callback gets the texture set.
  void requestAtlas(const void* requester, const std::string& name, const std::string& folder, Callback callback = {},
                    std::any param = {});
  void requestAtlas(const std::shared_ptr<platform::Image>& image, const std::string& name, const std::string& folder,
                    Callback callback = {}, std::any param = {});
  // Gives back one reference of the requester and drops its pending request for the name.
  void cancelAtlas(const void* requester, const std::string& name);
  void cancelAtlas(const std::shared_ptr<platform::Image>& image, const std::string& name) {
    cancelAtlas(static_cast<const void*>(image.get()), name);
  }

  double totalSize() const { return _totalSize; }
  const AtlasNode* node(const std::string& name) const;
  // True when the cache holds this texture for one of its pictures.
  bool holds(const platform::Texture* texture) const;

 private:
  void request(RequestNode req);
  void startLoad(const std::string& name, const std::string& folder);
  void onLoaded(const std::string& name, uint64_t generation);
  void runHandler(RequestNode& req, const platform::TexturePtr& texture);
  void checkSize();

  std::map<std::string, std::shared_ptr<AtlasNode>> _usingAltasNodeList;
  double _totalSize = 0;
  uint64_t nextGeneration_ = 1;
};

}  // namespace game
