/*
 * Serves pictures by name from nodes that count references per requester. A request takes a
 * reference, then is answered at once from a finished node or parks in it until the load ends; the
 * first one on an idle node starts that load through Assets. The completion enters onLoaded, which
 * records texture and size, answers the parked requests and lets checkSize drop unreferenced nodes
 * once the budget is reached. Cancelling frees no memory by itself: the node stays ready for reuse
 * until such a sweep.
 */
#include "shell/resources/CacheMgr.h"

#include <numeric>

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "shell/resources/Assets.h"

namespace game {

// Adds up in 64 bits and caps at INT32_MAX, so large counts cannot wrap to a negative number that
// checkSize would take for unused.
int32_t AtlasNode::_ref() const {
  int64_t sum = 0;
  for (const auto& [who, n] : refs) sum += n;
  return static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
}

CacheMgr& CacheMgr::getInstance() { return platform::Singleton<CacheMgr>::getInstance(); }

void CacheMgr::requestAtlas(const void* requester, const std::string& name, const std::string& folder,
                            Callback callback, std::any param) {
  RequestNode req;
  req.requester = requester;
  req.cacheSubDir = folder;
  req.param = std::move(param);
  req.atlasName = name;
  req.completeFunc = std::move(callback);
  request(std::move(req));
}

void CacheMgr::requestAtlas(const std::shared_ptr<platform::Image>& image, const std::string& name,
                            const std::string& folder, Callback callback, std::any param) {
  RequestNode req;
  // The raw address is the key that cancelAtlas must be given again; the weak pointer beside it
  // keeps a request from prolonging the image's life.
  req.requester = image.get();
  req.image = image;
  req.isImage = image != nullptr;
  req.cacheSubDir = folder;
  req.param = std::move(param);
  req.atlasName = name;
  req.completeFunc = std::move(callback);
  request(std::move(req));
}

void CacheMgr::request(RequestNode req) {
  auto& slot = _usingAltasNodeList[req.atlasName];
  if (!slot) {
    slot = std::make_shared<AtlasNode>();
    slot->atlasName = req.atlasName;
  }
  auto node = slot;
  // A loaded picture that someone else released from the registry meanwhile is loaded again.
  if (node->loadState == AtlasNode::LoadState_Finished && node->textureAtlas &&
      (node->textureAtlas->disposed() || Assets::getTexture(node->atlasName) != node->textureAtlas)) {
    // The old size leaves the total here because onLoaded adds a size again after the reload.
    _totalSize -= node->resSize;
    node->resSize = 0;
    node->textureAtlas = nullptr;
    node->loadState = AtlasNode::LoadState_Init;
  }
  ++node->refs[req.requester];
  // Also covers a picture found missing: its node is finished with a null texture, so the caller
  // gets null at once and no new load starts.
  if (node->loadState == AtlasNode::LoadState_Finished) {
    auto texture = node->textureAtlas;
    runHandler(req, texture);
    return;
  }
  const std::string folder = req.cacheSubDir;
  const void* who = req.requester;
  // One slot per requester: a repeat during the load replaces the earlier request, while both
  // references stay counted.
  node->_requestDic[who] = std::move(req);
  if (node->loadState == AtlasNode::LoadState_Init) {
    node->loadState = AtlasNode::LoadState_Loading;
    startLoad(node->atlasName, folder);
  }
}

void CacheMgr::startLoad(const std::string& name, const std::string& folder) {
  auto node = _usingAltasNodeList[name];
  // Ties a completion to the load that started it; onLoaded ignores one that carries an older
  // number.
  node->generation = nextGeneration_++;
  const uint64_t generation = node->generation;
  std::vector<AssetItem> files;
  if (auto f = Assets::getCacheResFile(name, folder)) files.emplace_back(std::move(*f));
  // Queued even with an empty file list, since the completion is what takes the node out of the
  // Loading state.
  Assets::enqueue(
      {}, [this, name, generation](const std::any&) { onLoaded(name, generation); }, {}, false, std::move(files));
}

void CacheMgr::onLoaded(const std::string& name, uint64_t generation) {
  auto it = _usingAltasNodeList.find(name);
  if (it == _usingAltasNodeList.end() || it->second->generation != generation) return;
  auto node = it->second;
  node->loadState = AtlasNode::LoadState_Finished;
  node->textureAtlas = Assets::getTexture(name);
  if (node->textureAtlas) {
    node->resSize = node->textureAtlas->width() * node->textureAtlas->height() * 4;
  } else {
    platform::log::debug("fromTexture 未找到资源 {}", name);
    node->resSize = 0;
  }
  _totalSize += node->resSize;
  // Moved out before the handlers run: a callback may request or cancel this name, which would
  // change the map during the loop.
  auto pending = std::move(node->_requestDic);
  node->_requestDic.clear();
  auto texture = node->textureAtlas;
  for (auto& [who, req] : pending) runHandler(req, texture);
  checkSize();
}

void CacheMgr::runHandler(RequestNode& req, const platform::TexturePtr& texture) {
  if (req.isImage) {
    auto image = req.image.lock();
    // An image that is already gone gets neither a texture nor its callback.
    if (!image) return;
    // The placeholder goes; a picture the cache serves to others stays.
    if (!req.param.has_value() && image->texture() && image->texture() != texture && !holds(image->texture().get()))
      image->texture()->dispose();
    if (req.completeFunc)
      req.completeFunc(texture, req.param);
    else
      image->setTexture(texture);
    return;
  }
  if (req.completeFunc) req.completeFunc(texture, req.param);
}

void CacheMgr::cancelAtlas(const void* requester, const std::string& name) {
  auto it = _usingAltasNodeList.find(name);
  if (it == _usingAltasNodeList.end()) return;
  auto& node = *it->second;
  node._requestDic.erase(requester);
  auto r = node.refs.find(requester);
  if (r == node.refs.end()) return;  // never asked: nothing to give back
  if (--r->second <= 0) node.refs.erase(r);
}

void CacheMgr::checkSize() {
  // A 1024 x 512 picture counts 2097152 bytes, so the fifteenth of that size brings the total to
  // exactly 31457280 and starts the sweep. The sweep then drops every unreferenced finished node,
  // not just enough to get below the budget.
  if (_totalSize < MAX_SIZE) return;
  double freed = 0;
  for (auto it = _usingAltasNodeList.begin(); it != _usingAltasNodeList.end();) {
    // This shared copy keeps the node alive past the erase, as its texture and name are still read
    // afterwards.
    auto node = it->second;
    // Pictures in use and pictures still loading stay.
    if (node->_ref() > 0 || node->loadState != AtlasNode::LoadState_Finished) {
      ++it;
      continue;
    }
    _totalSize -= node->resSize;
    freed += node->resSize;
    it = _usingAltasNodeList.erase(it);
    // Only the cache's own texture is released; a registry entry of the same name loaded by others stays.
    if (node->textureAtlas && Assets::getTexture(node->atlasName) == node->textureAtlas)
      Assets::removeSubT(node->atlasName, true);
    platform::log::debug("remove altas name is >>>>>>>>>>>>>>>>>>>>>>>>>>>>>> {}", node->atlasName);
  }
  platform::log::debug("释放资源大小为 >>>>>>>>>>>>>>>>>>>>>>>>>>>> {}K", freed / 1024);
}

// The pointer is borrowed and ends with the node, which a later checkSize may drop; null for an
// unknown name.
const AtlasNode* CacheMgr::node(const std::string& name) const {
  auto it = _usingAltasNodeList.find(name);
  return it == _usingAltasNodeList.end() ? nullptr : it->second.get();
}

bool CacheMgr::holds(const platform::Texture* texture) const {
  if (!texture) return false;
  for (const auto& [name, node] : _usingAltasNodeList)
    if (node->textureAtlas.get() == texture) return true;
  return false;
}

}  // namespace game
