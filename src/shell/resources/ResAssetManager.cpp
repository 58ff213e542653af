/*
 * Drives a queue of files through timer turns into the Assets registry. Enqueuing flattens lists
 * and folders into entries; loadQueue then hands the pictures to the decode worker and calls
 * resume, which either arms a timer for loadTurn or, with nothing left, finishes. A turn runs
 * loadNext repeatedly and goes back to resume, so these two form the loop. Atlas and font
 * descriptions are set aside on the way, because their sheet picture may come later in the queue,
 * and are built in finish. The cancelled flag makes a timer that is already armed do nothing.
 */
#include "shell/resources/ResAssetManager.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "platform/codec/Json.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Memory.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/io/Files.h"
#include "platform/media/Audio.h"
#include "platform/media/Image.h"
#include "platform/text/FontRegistry.h"
#include "shell/resources/Assets.h"

namespace game {

namespace {

// Folders at depths 0 to 31 are opened and one at depth 32 is skipped, which bounds the recursion
// of enqueueFile.
constexpr int kMaxFolderDepth = 32;

// Reads "ui/Pic.PNG?v=2" as "png". A dot that belongs to a folder, as in "v1.2/readme", is no
// extension and gives an empty string.
std::string lowerExtension(const std::string& url) {
  std::string path = url.substr(0, url.find('?'));
  auto slash = path.find_last_of("/\\");
  auto dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string ext = path.substr(dot + 1);
  for (auto& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

// The first byte after a byte-order mark and any 0, 10, 13 or 32 bytes; -1 when there is none.
int firstSignificant(const std::vector<uint8_t>& b) {
  size_t i = 0;
  auto starts = [&](std::initializer_list<uint8_t> sig) {
    return b.size() >= sig.size() && std::equal(sig.begin(), sig.end(), b.begin());
  };
  // The four-byte marks are tested first: FF FE 00 00 also starts with the two-byte mark FF FE and
  // would otherwise be cut short.
  if (starts({0x00, 0x00, 0xFE, 0xFF}) || starts({0xFF, 0xFE, 0x00, 0x00}))
    i = 4;
  else if (starts({0xEF, 0xBB, 0xBF}))
    i = 3;
  else if (starts({0xFE, 0xFF}) || starts({0xFF, 0xFE}))
    i = 2;
  for (; i < b.size(); ++i) {
    uint8_t c = b[i];
    // Skipping zeros lets two-byte text be recognised too: the bytes 00 3C yield '<'.
    if (c != 0 && c != 10 && c != 13 && c != 32) return c;
  }
  return -1;
}

std::optional<platform::media::Image> decodeFromUrl(const std::string& url, std::string* error) {
  auto bytes = platform::Files::instance().readUrl(url, error);
  if (!bytes) return std::nullopt;
  return platform::media::decodeImage(*bytes, error);
}

}  // namespace

ResAssetManager::ResAssetManager(double scaleFactor, bool useMipmaps, bool setGlobals) {
  // Without setGlobals the other arguments have no effect, so an ordinary queue leaves the shared
  // settings alone. A scale factor of zero or less is stored as 1.
  if (setGlobals) {
    mScaleFactor = scaleFactor > 0 ? scaleFactor : 1;
    mUseMipMaps = useMipmaps;
    mCheckPolicyFile = false;
    verbose = false;
  }
}

void ResAssetManager::trace(const std::string& message) const {
  if (verbose) platform::log::debug("[ResAssetManager] {}", message);
}

// For example "ui/My%20Icon.v2.png?x=1" becomes "My Icon.v2": the query goes first, so that a
// slash or dot inside it cannot be mistaken for part of the path.
std::optional<std::string> ResAssetManager::getName(const std::string& source) {
  std::string s = source.substr(0, source.find('?'));
  for (size_t p; (p = s.find("%20")) != std::string::npos;) s.replace(p, 3, " ");
  auto slash = s.find_last_of("/\\");
  if (slash != std::string::npos) s = s.substr(slash + 1);
  // The longest name: the extension is what follows the last dot.
  auto dot = s.find_last_of('.');
  // A name that is nothing but an extension, such as ".png", is refused as well.
  if (dot == std::string::npos || dot == 0) return std::nullopt;
  const std::string ext = s.substr(dot + 1);
  if (ext.empty() || ext.size() > 4) return std::nullopt;
  for (char c : ext)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return std::nullopt;
  return s.substr(0, dot);
}

// "ui/Hero.PNG" gives "Hero.png". The folder is not part of the key, so files of the same name in
// different folders share one mark.
std::optional<std::string> ResAssetManager::markKey(const std::string& fileName) {
  auto name = getName(fileName);
  if (!name) return std::nullopt;
  return *name + "." + lowerExtension(fileName);
}

void ResAssetManager::enqueue(const AssetItem& item) { enqueueItem(item, 0); }

void ResAssetManager::enqueueItem(const AssetItem& item, int depth) {
  if (const auto* list = std::get_if<std::vector<AssetItem>>(&item.value)) {
    // A list passes its depth on unchanged; the count grows with folders alone.
    for (const auto& i : *list) enqueueItem(i, depth);
  } else if (const auto* file = std::get_if<AssetFile>(&item.value)) {
    enqueueFile(*file, depth);
  } else if (const auto* url = std::get_if<std::string>(&item.value)) {
    enqueueWithName(*url);
  } else {
    trace("Ignoring unsupported asset type: null");
  }
}

void ResAssetManager::enqueueFile(const AssetFile& file, int depth) {
  // The error code overloads report a file system failure as "not there" instead of throwing out
  // of the enqueue.
  std::error_code ec;
  if (!std::filesystem::exists(file.path, ec)) {
    trace("File or directory not found: '" + file.url() + "'");
    return;
  }
  if (file.hidden()) return;
  if (file.isDirectory || std::filesystem::is_directory(file.path, ec)) {
    if (depth >= kMaxFolderDepth) {
      platform::log::warn("[ResAssetManager] folder '{}' is nested too deeply; its content is skipped", file.url());
      return;
    }
    for (const auto& e : platform::Files::listDir(file.path, true)) {
      AssetFile child;
      child.root = file.root;
      // Carries the path below the root down the tree: "b.png" in the folder "ui" becomes
      // "ui/b.png".
      child.relative = file.relative.empty() ? e.name : file.relative + "/" + e.name;
      child.path = e.path;
      child.isDirectory = e.isDirectory;
      enqueueFile(child, depth + 1);
    }
    return;
  }
  // Named from the file's own name: its URL percent-encodes anything beyond plain ASCII.
  auto marked = markKey(file.fileName());
  if (!marked) {
    platform::log::warn("[ResAssetManager] Could not extract name from String '{}'; the file is skipped", file.url());
    return;
  }
  const std::string& key = *marked;
  const std::string name = key.substr(0, key.find_last_of('.'));
  // With refresh on, which is the default, a marked file is queued again; with it off the mark is
  // enough to skip it.
  if (!_isprefresh && Assets::hasRes(key)) {
    trace(key + "已经有了");
  } else {
    trace("Enqueuing '" + name + "'");
    mRawAssets.push_back({name, file.url(), {}});
  }
  // Set when the file is queued, not when it has been read, so a second queue without refresh
  // skips it even while it still waits here.
  Assets::markRes(key);
}

// Unlike enqueueFile, this neither looks at marks nor sets one: each call with a usable name adds
// an entry.
std::string ResAssetManager::enqueueWithName(const std::string& source, std::string name) {
  if (name.empty()) {
    auto derived = getName(source);
    if (!derived) {
      platform::log::warn("[ResAssetManager] Could not extract name from String '{}'; it is skipped", source);
      return {};
    }
    name = *derived;
  }
  trace("Enqueuing '" + name + "'");
  mRawAssets.push_back({name, source, {}});
  return name;
}

void ResAssetManager::loadQueue(ProgressFn progress, CompleteFn complete, std::any param) {
  progress_ = std::move(progress);
  complete_ = std::move(complete);
  param_ = std::move(param);
  // The denominator of the progress ratio is fixed here, so everything has to be enqueued before
  // this call.
  total_ = mRawAssets.size();
  deferred_.clear();
  cancelled_ = false;
  submitPictures();
  resume();
}

// Both submitPictures and decodeBytes ask this, so the worker and the loop agree on what counts as
// a picture.
bool ResAssetManager::isPicture(const std::string& url) {
  const std::string ext = lowerExtension(url);
  return ext == "jpg" || ext == "jpeg" || ext == "png" || ext == "gif";
}

void ResAssetManager::submitPictures() {
  // Taken from the back: submitted in that order, so the worker decodes them in the order they are needed.
  auto& worker = platform::media::DecodeWorker::instance();
  for (auto it = mRawAssets.rbegin(); it != mRawAssets.rend(); ++it) {
    // An entry that already has a ticket is passed over, so it is not submitted twice.
    if (it->picture || !isPicture(it->url)) continue;
    // A URL that names no file is reported when its turn comes, as before.
    if (auto path = platform::Files::instance().pathFromUrl(it->url)) it->picture = worker.submit(*path);
  }
}

void ResAssetManager::cancel() {
  if (cancelled_) return;
  cancelled_ = true;
  auto& worker = platform::media::DecodeWorker::instance();
  for (const auto& e : mRawAssets) worker.cancel(e.picture);
  mRawAssets.clear();
  deferred_.clear();
  // Dropping the callbacks and the parameter also lets go of whatever they captured.
  progress_ = nullptr;
  complete_ = nullptr;
  param_.reset();
}

void ResAssetManager::resume() {
  if (cancelled_) return;
  if (!mRawAssets.empty()) {
    // The timer holds a shared pointer, so the queue lives until its turn even if its owner lets
    // go. The object must therefore be owned by a shared_ptr; otherwise shared_from_this throws.
    auto self = shared_from_this();
    platform::App::instance().timers().setTimeout([self] { self->loadTurn(); }, 1);
  } else {
    // The completion runs inside this call, ahead of the closing report of 1.0 below.
    finish();
  }
  reportProgress();
}

void ResAssetManager::reportProgress() {
  // With 4 files at the start and 3 left this gives 1 - 3/4 = 0.25. The empty case is handled
  // apart, which also avoids dividing by zero when nothing was enqueued.
  const double ratio = mRawAssets.empty() ? 1.0 : 1.0 - static_cast<double>(mRawAssets.size()) / total_;
  if (progress_) progress_(ratio);
}

void ResAssetManager::finish() {
  // Built before the completion call, which may already want the atlases and fonts.
  buildDeferred();
  // Moved to a local first, so a completion that starts loadQueue again can store a new function
  // without overwriting the one that is running.
  auto complete = std::move(complete_);
  complete_ = nullptr;
  mRawAssets.clear();
  // The files' bytes and the pixels handed to the GL driver are freed by now; their pages go back to the system.
  platform::memory::returnFreePagesSoon();
  if (complete) complete(param_);
}

void ResAssetManager::loadTurn() {
  // Files load back to back until the turn's budget is spent, then the loop gets its frame; the order of the
  // files and of the reports stays as with one file per turn.
  auto now = [] {
    // An injected clock goes first, then the app's manual clock, then the machine's.
    if (turnClock) return turnClock();
    // On a manual clock (tests, fixed-step runs) the budget is the app's time, which stands still within a turn: the
    // same files load in the same turns on any machine and under any load, so a moment of a fight is reproducible.
    if (auto& app = platform::App::instance(); app.manualClock()) return app.now();
    return static_cast<int64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
  };
  if (cancelled_) return;
  const int64_t start = now();
  // The loop's first turn only starts the queue: its frame (the logo) shows first.
  const bool firstTurn = platform::App::instance().frameCount() <= 1;
  size_t pictureBytes = 0;
  for (;;) {
    if (!loadNext(pictureBytes) || cancelled_) break;
    // Checked after a file, not before, so a turn whose next file is ready makes progress even if
    // that file alone overruns the budget. One decoded 1024 x 1024 picture of 4 bytes a pixel is
    // 4194304 bytes and so uses up the byte budget by itself.
    if (mRawAssets.empty() || firstTurn || now() - start >= kTurnBudgetMs || pictureBytes >= kTurnBudgetBytes) break;
    // Reports between files; the report for the last file of the turn comes from resume.
    reportProgress();
  }
  resume();
}

// Returns false just when the next picture is not decoded yet; its entry then stays at the back
// and the next turn tries it again. A file that fails to read or decode still returns true, so one
// bad file does not stop the queue.
bool ResAssetManager::loadNext(size_t& pictureBytes) {
  auto& worker = platform::media::DecodeWorker::instance();
  if (mRawAssets.back().picture) {
    // A picture still on the worker ends the turn (on a manual clock the turn waits for it instead).
    if (!worker.ready(mRawAssets.back().picture) && !worker.waitForResults()) return false;
    Entry e = std::move(mRawAssets.back());
    mRawAssets.pop_back();
    auto decoded = worker.take(e.picture);
    if (decoded.readFailed) {
      platform::log::warn("[ResAssetManager] IO error: {}", decoded.error.empty() ? e.url : decoded.error);
      return true;
    }
    // Counted before the pixels are moved into addPicture. Other files add nothing here and are
    // limited by time alone.
    if (decoded.image) pictureBytes += decoded.image->rgba.size();
    addPicture(e.name, e.url, std::move(decoded.image), decoded.error, decoded.opaque);
    return true;
  }
  // Handles everything without a ticket, including a picture whose URL gave no path; reading and
  // decoding then happen on the loop itself.
  Entry e = std::move(mRawAssets.back());
  mRawAssets.pop_back();
  std::string error;
  auto bytes = platform::Files::instance().readUrl(e.url, &error);
  if (!bytes) {
    platform::log::warn("[ResAssetManager] IO error: {}", error.empty() ? e.url : error);
  } else {
    decodeBytes(e.name, e.url, std::move(*bytes));
  }
  return true;
}

// The extension decides for sounds and pictures, the content for nearly everything else. What no
// test recognises is kept as raw bytes, so unknown formats still reach the registry.
void ResAssetManager::decodeBytes(const std::string& name, const std::string& url, std::vector<uint8_t> bytes) {
  const std::string ext = lowerExtension(url);
  if (ext == "mp3") {
    auto sound = platform::media::Sound::create(platform::media::Sound::Kind::Effect);
    if (sound->loadBytes(std::move(bytes)))
      Assets::addSound(name, std::move(sound));
    else
      platform::log::warn("[ResAssetManager] '{}' is not a sound; skipped", url);
    return;
  }
  if (isPicture(url)) {
    std::string error;
    auto image = platform::media::decodeImage(bytes, &error);
    bytes = {};
    addPicture(name, url, std::move(image), error);
    return;
  }
  // Tested before the content is looked at, so this name stays a byte array even if its data
  // happens to begin like JSON or XML.
  if (name == "data_filter") {
    Assets::addByteArray(name, std::make_shared<platform::ByteArray>(std::move(bytes)));
    return;
  }
  if (bytes.size() >= 3 && bytes[0] == 'A' && bytes[1] == 'T' && bytes[2] == 'F') {
    platform::log::warn("[ResAssetManager] '{}' is a compressed GPU texture, which this build cannot upload; skipped",
                        url);
    return;
  }
  // An empty file, or one of nothing but blanks and zeros, gives -1 and ends up as a byte array.
  const int first = firstSignificant(bytes);
  if (first == '{' || first == '[') {
    std::string error;
    auto json =
        platform::codec::parseJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &error);
    if (!json) {
      platform::log::warn("[ResAssetManager] '{}' is not valid JSON ({}); skipped", url, error);
      return;
    }
    Assets::addObject(name, std::move(*json));
    return;
  }
  if (first == '<') {
    decodeXml(name, std::string(bytes.begin(), bytes.end()));
    return;
  }
  Assets::addByteArray(name, std::make_shared<platform::ByteArray>(std::move(bytes)));
}

void ResAssetManager::addPicture(const std::string& name, const std::string& url,
                                 std::optional<platform::media::Image> image, const std::string& error,
                                 std::optional<bool> opaque) {
  // Nothing is registered on failure, so an atlas or font that needs this sheet may find it
  // missing later.
  if (!image) {
    platform::log::warn("[ResAssetManager] picture '{}' cannot be decoded: {}", url, error);
    return;
  }
  auto texture = platform::Texture::fromImage(std::move(*image), name, opaque);
  // Rebuilt from its file after a lost GPU context.
  texture->root()->setRestorer([url]() -> std::optional<platform::media::Image> {
    std::string err;
    auto img = decodeFromUrl(url, &err);
    if (!img) platform::log::warn("[ResAssetManager] Texture restoration failed: {}", err);
    return img;
  });
  Assets::addTexture(name, std::move(texture));
}

// The root element decides, not the file name. A screen list is both read for positions and kept
// as XML, whereas an animation list is only read.
void ResAssetManager::decodeXml(const std::string& name, std::string text) {
  std::string error;
  auto doc = platform::codec::parseXml(text, &error);
  if (!doc) {
    platform::log::warn("[ResAssetManager] '{}' is not valid XML ({}); skipped", name, error);
    return;
  }
  // Copied as a string because the document is moved away in some of the branches.
  const std::string root = doc->document_element().name();
  if (root == "ScreenList") {
    Assets::addScreenPositions(*doc);
    Assets::addXml(name, std::shared_ptr<platform::codec::XmlDocument>(std::move(doc)));
  } else if (root == "AnimationList") {
    Assets::addAnimations(*doc);
  } else if (root == "TextureAtlas" || root == "font") {
    // Keeps the text rather than the parsed document; buildDeferred parses it again and also
    // passes it to the atlas and font builders.
    deferred_.push_back({name, std::move(text), root == "font"});
  } else {
    Assets::addXml(name, std::shared_ptr<platform::codec::XmlDocument>(std::move(doc)));
  }
}

void ResAssetManager::buildDeferred() {
  // Atlases go before fonts, each group in its old order: font A, atlas B, font C, atlas D becomes
  // B, D, A, C.
  std::stable_partition(deferred_.begin(), deferred_.end(), [](const Deferred& d) { return !d.font; });
  auto deferred = std::move(deferred_);
  deferred_.clear();
  for (auto& d : deferred) {
    auto doc = platform::codec::parseXml(d.text);
    if (!doc) continue;
    if (!d.font) {
      // The sheet is looked up by the name getName derives from imagePath, so "img/hero.png" needs
      // a picture registered as "hero". The atlas is stored under that name too; the description's
      // own name appears only in the log.
      auto sheet = getName(doc->document_element().attribute("imagePath").as_string()).value_or("");
      auto texture = sheet.empty() ? nullptr : Assets::getTexture(sheet);
      if (!texture) {
        Assets::log("Cannot create atlas: texture '" + sheet + "' is missing.");
        continue;
      }
      auto atlas = platform::TextureAtlas::fromXml(texture, d.text);
      if (!atlas) {
        Assets::log("Cannot create atlas: description '" + d.name + "' is unreadable.");
        continue;
      }
      Assets::addTextureAtlas(sheet, std::move(atlas));
      // Detached only once the atlas exists, because the lookup above needs the entry. When
      // building fails, the texture stays registered as a plain picture.
      Assets::detachTexture(sheet);
    } else {
      // Only the first page is read, so a font's glyphs must fit on one sheet. The font is
      // registered under the sheet's name.
      auto page = doc->document_element().child("pages").child("page");
      auto sheet = getName(page.attribute("file").as_string()).value_or("");
      Assets::log("Adding bitmap font '" + sheet + "'");
      auto texture = sheet.empty() ? nullptr : Assets::getTexture(sheet);
      if (!texture) {
        Assets::log("Cannot create bitmap font: texture '" + sheet + "' is missing.");
        continue;
      }
      platform::FontRegistry::getInstance().registerBitmapFont(texture, d.text, sheet);
      Assets::detachTexture(sheet);
    }
  }
}

}  // namespace game
