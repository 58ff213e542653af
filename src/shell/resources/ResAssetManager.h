#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/codec/Xml.h"
#include "platform/media/DecodeWorker.h"
#include "shell/resources/AssetFile.h"

namespace game {

// One load queue: files are taken one at a time, last enqueued first, from a 1 ms timeout, back to back within a
// budget of real time and of picture bytes per loop turn, and decoded by extension and content into the registry
// (Assets). Pictures are read and decoded on the decode worker as soon as the queue starts, in the order they are
// taken; the loop only makes textures of the finished pixels, and a picture not yet decoded ends the turn. Atlases
// and bitmap fonts are built from their descriptions when the queue is empty, before the completion call.
class ResAssetManager : public std::enable_shared_from_this<ResAssetManager> {
 public:
  using ProgressFn = std::function<void(double)>;
  using CompleteFn = std::function<void(const std::any& param)>;

  // Process-wide settings, fixed once at start by the root (third argument true).
  static inline double mScaleFactor = 1;
  static inline bool mUseMipMaps = false;
  static inline bool mCheckPolicyFile = false;
  static inline bool verbose = false;
  // Real time one loop turn may spend on files before the next frame runs, also on a fixed step.
  static constexpr int64_t kTurnBudgetMs = 8;
  // Decoded picture bytes one loop turn turns into textures (at least one picture a turn).
  static constexpr size_t kTurnBudgetBytes = size_t{4} << 20;
  // The clock of that budget in ms; empty for the machine's monotonic clock (tests put a manual one in).
  static inline std::function<int64_t()> turnClock;

  explicit ResAssetManager(double scaleFactor = -1, bool useMipmaps = false, bool setGlobals = false);

  void setRefresh(bool on) { _isprefresh = on; }
  bool refresh() const { return _isprefresh; }

  void enqueue(const AssetItem& item);
  // Appends one entry; the name defaults to the one getName derives. Returns the name (empty when none).
  std::string enqueueWithName(const std::string& source, std::string name = {});
  void loadQueue(ProgressFn progress = {}, CompleteFn complete = {}, std::any param = {});
  size_t pending() const { return mRawAssets.size(); }
  // The queue is not wanted any more (its screen closed): nothing more is added to the registry, the pictures
  // still being decoded are dropped, and the completion is not called.
  void cancel();
  bool cancelled() const { return cancelled_; }

  // The file name without folder and extension (an extension is a dot and one to four letters, digits or
  // underscores); "%20" reads as a blank and a query after "?" is dropped. nullopt when there is no extension.
  static std::optional<std::string> getName(const std::string& source);
  // The mark a queue leaves for a file it loaded (its name and lower-case extension, Assets::hasRes): a file
  // whose mark is set is not read again. nullopt when the file has no name.
  static std::optional<std::string> markKey(const std::string& fileName);
  static bool isPicture(const std::string& url);

 private:
  struct Entry {
    std::string name;
    std::string url;
    platform::media::DecodeTicket picture;
  };
  struct Deferred {
    std::string name;
    std::string text;
    bool font = false;
  };
  void enqueueItem(const AssetItem& item, int depth);
  void enqueueFile(const AssetFile& file, int depth);
  void resume();
  void reportProgress();
  void loadTurn();
  bool loadNext(size_t& pictureBytes);
  void submitPictures();
  void finish();
  void decodeBytes(const std::string& name, const std::string& url, std::vector<uint8_t> bytes);
  // `opaque`: allOpaque of the image, when the worker found it.
  void addPicture(const std::string& name, const std::string& url, std::optional<platform::media::Image> image,
                  const std::string& error, std::optional<bool> opaque = std::nullopt);
  void decodeXml(const std::string& name, std::string text);
  void buildDeferred();
  void trace(const std::string& message) const;

  std::vector<Entry> mRawAssets;
  bool _isprefresh = true;
  size_t total_ = 0;
  ProgressFn progress_;
  CompleteFn complete_;
  std::any param_;
  std::vector<Deferred> deferred_;
  bool cancelled_ = false;
};

}  // namespace game
