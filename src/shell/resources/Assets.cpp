/*
 * Holds the loaded resources of the process in one shared state and serves lookups, placement and
 * file searches by name. The add methods fill the tables and the remove methods empty them; both
 * keep the index from region name to atlas in step, which texture lookups without an atlas name
 * rely on. A texture lookup tries the loose textures first and the atlases after them. File
 * searches read the disk on each call, the storage directory before the application directory.
 * Load marks form a separate set, so a mark can outlast the table entry it was made for.
 */
#include "shell/resources/Assets.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/display/MovieClip.h"
#include "shell/ShellHooks.h"
#include "shell/config/GameConfig.h"
#include "shell/config/UrlManager.h"
#include "shell/resources/ResAssetManager.h"
#include "shell/resources/TileTexture.h"

namespace game {

using platform::Files;
using platform::TexturePtr;
using platform::codec::Json;
using platform::codec::XmlDocument;
using platform::codec::XmlNode;

namespace {

// The one set of tables behind the static methods. It has no lock of its own, so calls that touch
// it must not overlap across threads.
struct AssetsState {
  // Loose textures, which hide an atlas region of the same name in the getTexture overloads.
  std::map<std::string, TexturePtr> textures;
  std::map<std::string, std::shared_ptr<platform::TextureAtlas>> atlases;
  // Region name to the atlases that held it when they came, in the order of `atlases`: a lookup without an atlas
  // name goes to the first of them that still holds it instead of asking every atlas.
  std::unordered_map<std::string, std::vector<std::string>> atlasesOf;
  std::map<std::string, std::shared_ptr<platform::media::Sound>> sounds;
  std::map<std::string, std::shared_ptr<XmlDocument>> xmls;
  std::map<std::string, std::shared_ptr<Json>> objects;
  std::map<std::string, std::shared_ptr<platform::ByteArray>> bytes;
  // Screen name, then item name. The rectangles are already numbers, while the animation table
  // below keeps its texts until placement.
  std::map<std::string, std::map<std::string, platform::Rectangle>> screenPos;
  std::map<std::string, std::map<std::string, AnimationInfo>> animation;
  std::set<std::string> marks;
  // Both tile sets stay null until a card head is first asked for.
  std::unique_ptr<TileTexture> smallHeads;
  std::unique_ptr<TileTexture> bigHeads;
};

AssetsState& state() { return platform::Singleton<AssetsState>::getInstance(); }

// Adds the atlas to the holder list of each region it names. The lists stay sorted and free of
// duplicates: adding "b" to {"a", "c"} gives {"a", "b", "c"}, and adding "a" again changes
// nothing.
void indexAtlas(AssetsState& s, const std::string& atlasName, const platform::TextureAtlas* atlas) {
  if (!atlas) return;
  for (const auto& region : atlas->getNames()) {
    auto& holders = s.atlasesOf[region];
    auto at = std::lower_bound(holders.begin(), holders.end(), atlasName);
    if (at == holders.end() || *at != atlasName) holders.insert(at, atlasName);
  }
}

// Takes the atlas out of the holder lists, using the names it lists now, so it must run while the
// atlas can still name its regions. An entry for a region dropped earlier stays behind; getTexture
// passes over it.
void unindexAtlas(AssetsState& s, const std::string& atlasName, const platform::TextureAtlas* atlas) {
  if (!atlas) return;
  for (const auto& region : atlas->getNames()) {
    auto it = s.atlasesOf.find(region);
    if (it == s.atlasesOf.end()) continue;
    auto& holders = it->second;
    holders.erase(std::remove(holders.begin(), holders.end(), atlasName), holders.end());
    if (holders.empty()) s.atlasesOf.erase(it);
  }
}

template <class Map, class V>
void addEntry(Map& map, const std::string& name, V value, const char* what, const char* kind) {
  Assets::log(std::string("Adding ") + what + " '" + name + "'");
  if (map.count(name))
    Assets::log(std::string("Warning: name was already in use; the previous ") + kind + " will be replaced.");
  map[name] = std::move(value);
}

// A number attribute with surrounding blanks allowed; missing, empty or unreadable gives 0.
double numberOf(const XmlNode& node, const char* attr, const std::string& where) {
  std::string text = node.attribute(attr).as_string();
  auto b = text.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return 0;
  auto e = text.find_last_not_of(" \t\r\n");
  text = text.substr(b, e - b + 1);
  char* end = nullptr;
  double v = std::strtod(text.c_str(), &end);
  // The whole trimmed text must be a finite number: " 12 " gives 12, but "12px", "nan" and an
  // overflowing "1e999" each give 0 with a warning.
  if (end != text.c_str() + text.size() || !std::isfinite(v)) {
    platform::log::warn("layout position {} has an unreadable {} '{}'; 0 is used", where, attr, text);
    return 0;
  }
  return v;
}

// Every "Item" element below node, in document order.
template <class F>
void forEachItem(const XmlNode& node, F&& f) {
  for (XmlNode child : node.children()) {
    if (child.type() != pugi::node_element) continue;
    if (std::string(child.name()) == "Item") f(child);
    // Descends into Item and other elements alike, so an Item nested in another Item or in a
    // grouping element is found too, after its parent.
    forEachItem(child, f);
  }
}

std::string lower(std::string s) {
  // The cast matters: std::tolower is undefined for negative values, which a plain char above 127
  // can be.
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Orders by text, not by number: "run_10" comes before "run_2", so frame names need leading zeros
// to play in order. Names that differ only in case keep the byte order of the set, "Run" before
// "run".
std::vector<std::string> sortedIgnoringCase(std::set<std::string> names) {
  std::vector<std::string> out(names.begin(), names.end());
  std::stable_sort(out.begin(), out.end(),
                   [](const std::string& a, const std::string& b) { return lower(a) < lower(b); });
  return out;
}

// One resolve and one status per root: resource lookups run while screens open. Nothing is cached, since the
// patcher writes and sets aside files in the storage directory at run time.
std::optional<AssetFile> existing(Files::Root root, const std::string& relative) {
  auto& files = Files::instance();
  // Joined to an empty root, the name would become a bare relative path, looked up from the
  // working directory.
  if (files.root(root).empty()) return std::nullopt;
  // Most names are not in the storage folder: a plain name with no entry there is answered by one status of it,
  // before the resolve that checks each part for symlinks leaving the root (which only a name that is there needs).
  const bool plain = !relative.empty() && relative.front() != '/' && relative.find('\\') == std::string::npos &&
                     relative.find('\0') == std::string::npos && relative.find("..") == std::string::npos;
  // A name that merely contains two dots, such as "a..b", only misses this shortcut and goes
  // through resolve. An error from the status call counts as no entry.
  if (plain) {
    std::error_code ec;
    const auto entry = std::filesystem::symlink_status(files.root(root) / relative, ec);
    if (!std::filesystem::exists(entry)) return std::nullopt;
  }
  auto path = files.resolve(root, relative);
  if (!path) return std::nullopt;
  std::error_code ec;
  // Follows links, unlike the check above: a link whose target is gone passes there and is refused
  // here at the latest.
  const auto status = std::filesystem::status(*path, ec);
  if (ec || !std::filesystem::exists(status)) return std::nullopt;
  AssetFile f;
  f.root = root;
  f.relative = relative;
  f.path = std::move(*path);
  f.isDirectory = std::filesystem::is_directory(status);
  return f;
}

// Shared textures of the tile sets are never disposed by a head change.
void disposeUnlessShared(platform::Image& image) {
  // Any texture that neither tile set owns is disposed, registry pictures included, so the image
  // passed in must not show a texture that others still use.
  auto current = image.texture();
  if (!current) return;
  auto& s = state();
  // A set not yet built cannot own the texture, so the null checks avoid building one just to ask.
  if ((s.smallHeads && s.smallHeads->owns(current.get())) || (s.bigHeads && s.bigHeads->owns(current.get()))) return;
  current->dispose();
}

}  // namespace

void Assets::log(const std::string& message) {
  platform::log::debug("[ResAssetManager] {}", message);
  // The native line is sent in addition to the trace line, and only when a hook is set.
  if (auto& hook = ShellHooks::instance().nativeLog) hook("[ResAssetManager] >>>>>>>\t" + message);
}

// File lookup

std::optional<AssetFile> Assets::getResFile(const std::string& path, bool isRoot) {
  const std::string relative = (isRoot ? std::string(GameConfig::rootURL) : std::string()) + path;
  if (auto f = existing(Files::Root::Storage, relative)) return f;
  return existing(Files::Root::App, relative);
}

std::vector<AssetFile> Assets::getAllResByDir(const std::vector<std::string>& dirs) {
  std::vector<AssetFile> out;
  auto& files = Files::instance();
  for (const auto& dir : dirs) {
    const std::string relative = std::string(GameConfig::rootURL) + dir;
    // Storage is listed first and its names are remembered, so "a.png" present in both roots comes
    // out once, as the storage copy. The set is new for each directory: naming a directory twice
    // gives its entries twice.
    std::set<std::string> taken;
    for (Files::Root root : {Files::Root::Storage, Files::Root::App}) {
      if (files.root(root).empty()) continue;
      for (const auto& e : files.list(root, relative, true)) {
        if (root == Files::Root::App && taken.count(e.relative)) continue;
        if (root == Files::Root::Storage) taken.insert(e.relative);
        AssetFile f;
        f.root = root;
        f.relative = e.relative;
        f.path = e.path;
        f.isDirectory = e.isDirectory;
        out.push_back(std::move(f));
      }
    }
  }
  return out;
}

// The extension outranks the root: a ".png" in the application directory wins over a ".jpg" in
// storage, because getResFile tries both roots before the next extension is asked for.
std::optional<AssetFile> Assets::getCacheResFile(const std::string& name, const std::string& folder) {
  const std::string base = "textures/1x/cache/" + (folder.empty() ? std::string() : folder + "/") + name;
  if (auto f = getResFile(rURL(base + ".png"))) return f;
  return getResFile(rURL(base + ".jpg"));
}

std::optional<AssetFile> Assets::getSkillResFile(const std::string& name, bool isXML) {
  const std::string base = "textures/1x/game/skill/" + name;
  if (isXML) return getResFile(rURL(base + ".xml"));
  if (auto f = getResFile(rURL(base + ".atf"))) return f;
  return getResFile(rURL(base + ".png"));
}

// Loading

std::shared_ptr<ResAssetManager> Assets::enqueue(ProgressFn progress, CompleteFn complete, std::any param,
                                                 bool isrefresh, std::vector<AssetItem> items) {
  auto queue = std::make_shared<ResAssetManager>();
  // The refresh flag is set before any item goes in, and loading starts last. If loading finishes
  // at once, complete runs before the caller has the returned queue, so complete must not depend
  // on that pointer.
  queue->setRefresh(isrefresh);
  queue->enqueue(AssetItem(std::move(items)));
  queue->loadQueue(std::move(progress), std::move(complete), std::move(param));
  return queue;
}

// Lookups

TexturePtr Assets::getTexture(const std::string& name) {
  auto& s = state();
  // A loose entry ends the search even if the pointer stored in it is null; the atlases are asked
  // only when the name is absent from the table.
  if (auto it = s.textures.find(name); it != s.textures.end()) return it->second;
  auto holders = s.atlasesOf.find(name);
  if (holders == s.atlasesOf.end()) return nullptr;
  // Each holder is asked again: an atlas may have dropped the region since it was indexed.
  for (const auto& atlasName : holders->second) {
    auto a = s.atlases.find(atlasName);
    if (a == s.atlases.end() || !a->second) continue;
    if (auto t = a->second->getTexture(name)) return t;
  }
  return nullptr;
}

// The atlas name narrows only the atlas part of the search: a loose texture called name still wins
// over the region in that atlas.
TexturePtr Assets::getTexture(const std::string& name, const std::string& atlas) {
  if (atlas.empty()) return getTexture(name);
  auto& s = state();
  if (auto it = s.textures.find(name); it != s.textures.end()) return it->second;
  auto a = s.atlases.find(atlas);
  return a == s.atlases.end() ? nullptr : a->second->getTexture(name);
}

TexturePtr Assets::getTexture(const std::string& name, const std::vector<std::string>& atlases) {
  auto& s = state();
  if (auto it = s.textures.find(name); it != s.textures.end()) return it->second;
  // The caller's order decides between atlases holding the same region, not the alphabetical order
  // used without atlas names. An empty list leaves just the loose textures.
  for (const auto& atlasName : atlases) {
    auto a = s.atlases.find(atlasName);
    if (a == s.atlases.end()) continue;
    if (auto t = a->second->getTexture(name)) return t;
  }
  return nullptr;
}

namespace {
// Gathers names from the loose textures and from all atlases, merged by the set; an empty prefix
// matches every name. The getTextures methods then look each name up in the atlases they were
// given, which drops names found only elsewhere.
std::set<std::string> namesWithPrefix(const std::string& prefix) {
  auto& s = state();
  std::set<std::string> names;
  for (const auto& [name, t] : s.textures)
    if (name.compare(0, prefix.size(), prefix) == 0) names.insert(name);
  for (const auto& [atlasName, atlas] : s.atlases)
    for (const auto& n : atlas->getNames(prefix)) names.insert(n);
  return names;
}
}  // namespace

std::vector<TexturePtr> Assets::getTextures(const std::string& atlas, const std::string& prefix) {
  std::vector<TexturePtr> out;
  for (const auto& n : sortedIgnoringCase(namesWithPrefix(prefix)))
    if (auto t = getTexture(n, atlas)) out.push_back(std::move(t));
  return out;
}

std::vector<TexturePtr> Assets::getTextures(const std::vector<std::string>& atlases, const std::string& prefix) {
  std::vector<TexturePtr> out;
  for (const auto& n : sortedIgnoringCase(namesWithPrefix(prefix)))
    if (auto t = getTexture(n, atlases)) out.push_back(std::move(t));
  return out;
}

std::shared_ptr<platform::TextureAtlas> Assets::getTextureAtlas(const std::string& name) {
  auto& s = state();
  auto it = s.atlases.find(name);
  return it == s.atlases.end() ? nullptr : it->second;
}

std::shared_ptr<XmlDocument> Assets::getXml(const std::string& name) {
  auto& s = state();
  auto it = s.xmls.find(name);
  return it == s.xmls.end() ? nullptr : it->second;
}

std::shared_ptr<const Json> Assets::getObject(const std::string& name) {
  auto& s = state();
  auto it = s.objects.find(name);
  return it == s.objects.end() ? nullptr : it->second;
}

std::shared_ptr<platform::ByteArray> Assets::getByteArray(const std::string& name) {
  auto& s = state();
  auto it = s.bytes.find(name);
  return it == s.bytes.end() ? nullptr : it->second;
}

std::shared_ptr<platform::media::Sound> Assets::getSound(const std::string& name) {
  auto& s = state();
  auto it = s.sounds.find(name);
  return it == s.sounds.end() ? nullptr : it->second;
}

std::optional<platform::Rectangle> Assets::getPosition(const std::string& screen, const std::string& item) {
  auto& s = state();
  auto sc = s.screenPos.find(screen);
  // Uses find rather than the subscript operator, so asking for an unknown screen does not add an
  // empty one to the table.
  if (sc == s.screenPos.end()) return std::nullopt;
  auto it = sc->second.find(item);
  if (it == sc->second.end()) return std::nullopt;
  return it->second;
}

std::optional<AnimationInfo> Assets::getAnimation(const std::string& screen, const std::string& item) {
  auto& s = state();
  auto sc = s.animation.find(screen);
  if (sc == s.animation.end()) return std::nullopt;
  auto it = sc->second.find(item);
  if (it == sc->second.end()) return std::nullopt;
  return it->second;
}

TexturePtr Assets::getCircleCardHead(const std::string& name) { return getTexture(name, "circlecard_spritesheet"); }

TexturePtr Assets::getBuffSkillIcon(const std::string& name) { return getTexture(name, "goodsSubTexture"); }

// Placement

void Assets::positionDisplay(platform::DisplayObject* display, const std::string& screen, const std::string& item) {
  auto r = display ? getPosition(screen, item) : std::nullopt;
  if (!r) {
    platform::log::debug("PositionDisplay failed: {}.@{}", screen, item);
    return;
  }
  display->setPosition(r->x, r->y);
  // Zero means "keep the present size". Since a missing attribute also reads as 0, an item with x
  // 10, y 20 and height 50 moves the display and sets its height but leaves its width alone.
  if (r->width != 0) display->setWidth(r->width);
  if (r->height != 0) display->setHeight(r->height);
}

void Assets::positionAnimation(platform::DisplayObject* display, const std::string& screen, const std::string& item) {
  auto a = display ? getAnimation(screen, item) : std::nullopt;
  if (!a) {
    platform::log::debug("PositionDisplay failed: {}.@{}", screen, item);
    return;
  }
  // More lenient than numberOf: leading digits are enough, so "12px" gives 12 here. Empty or
  // unreadable text gives 0, which leaves size, fps and interval untouched.
  auto num = [](const std::string& t) {
    char* end = nullptr;
    double v = std::strtod(t.c_str(), &end);
    return std::isfinite(v) ? v : 0.0;
  };
  display->setPosition(num(a->x), num(a->y));
  if (double w = num(a->width); w != 0) display->setWidth(w);
  if (double h = num(a->height); h != 0) display->setHeight(h);
  if (double fps = num(a->fps); fps != 0)
    if (auto* clip = dynamic_cast<platform::MovieClip*>(display)) clip->setFps(fps);
  // The cast goes across to a separate interface, so it takes effect only on display objects that
  // also implement AnimationIntervalTarget; others ignore the interval.
  if (double interval = num(a->interval); interval != 0)
    if (auto* target = dynamic_cast<AnimationIntervalTarget*>(display)) target->setInterval(interval);
}

// Registration

void Assets::addTexture(const std::string& name, TexturePtr texture) {
  addEntry(state().textures, name, std::move(texture), "texture", "texture");
}

void Assets::addTextureAtlas(const std::string& name, std::shared_ptr<platform::TextureAtlas> atlas) {
  auto& s = state();
  // The old atlas leaves the index before the new one enters. In the reverse order, regions
  // present in both would lose their holder entry and no longer be found without an atlas name.
  if (auto old = s.atlases.find(name); old != s.atlases.end()) unindexAtlas(s, name, old->second.get());
  // Must come before the next line, which moves the pointer away.
  indexAtlas(s, name, atlas.get());
  addEntry(s.atlases, name, std::move(atlas), "texture atlas", "atlas");
  // The atlas's own sheet leaves the loose textures.
  s.textures.erase(name);
}

void Assets::addSound(const std::string& name, std::shared_ptr<platform::media::Sound> sound) {
  addEntry(state().sounds, name, std::move(sound), "sound", "sound");
}

void Assets::addXml(const std::string& name, std::shared_ptr<XmlDocument> document) {
  addEntry(state().xmls, name, std::move(document), "XML", "XML");
}

void Assets::addObject(const std::string& name, Json value) {
  addEntry(state().objects, name, std::make_shared<Json>(std::move(value)), "object", "object");
}

void Assets::addByteArray(const std::string& name, std::shared_ptr<platform::ByteArray> bytes) {
  addEntry(state().bytes, name, std::move(bytes), "byte array", "byte array");
}

void Assets::addScreenPositions(const XmlDocument& document) {
  auto& s = state();
  for (XmlNode screen : document.document_element().children("Screen")) {
    const std::string screenName = screen.attribute("name").as_string();
    // Documents merge item by item: if one gives screen "A" an item "x" and a later one gives it
    // "y", both stay, while a second "x" replaces the first.
    auto& table = s.screenPos[screenName];
    forEachItem(screen, [&](const XmlNode& item) {
      const std::string itemName = item.attribute("name").as_string();
      const std::string where = screenName + "." + itemName;
      table[itemName] = platform::Rectangle{numberOf(item, "x", where), numberOf(item, "y", where),
                                            numberOf(item, "width", where), numberOf(item, "height", where)};
    });
  }
}

void Assets::addAnimations(const XmlDocument& document) {
  auto& s = state();
  for (XmlNode screen : document.document_element().children("Screen")) {
    auto& table = s.animation[screen.attribute("name").as_string()];
    forEachItem(screen, [&](const XmlNode& item) {
      // The texts are stored unchecked; positionAnimation turns them into numbers at each
      // placement.
      AnimationInfo info{item.attribute("x").as_string(),     item.attribute("y").as_string(),
                         item.attribute("width").as_string(), item.attribute("height").as_string(),
                         item.attribute("fps").as_string(),   item.attribute("interval").as_string()};
      table[item.attribute("name").as_string()] = std::move(info);
    });
  }
}

// Removal

void Assets::removeTexture(const std::string& name, bool dispose) {
  auto& s = state();
  log("Removing texture '" + name + "'");
  if (auto it = s.textures.find(name); it != s.textures.end()) {
    // Disposal affects everyone still holding this texture, not just the registry. Pass false when
    // a display object or atlas goes on using it.
    if (dispose && it->second) it->second->dispose();
    s.textures.erase(it);
  }
  // The table does not record which extension was loaded, so the marks of all three picture types
  // are cleared, even if no loose texture was found.
  for (const char* ext : {".png", ".jpg", ".atf"}) clearRes(name + ext);
}

void Assets::detachTexture(const std::string& name) {
  log("Removing texture '" + name + "'");
  state().textures.erase(name);
}

void Assets::removeXml(const std::string& name, bool) {
  auto& s = state();
  log("Removing xml '" + name + "'");
  s.xmls.erase(name);
  clearRes(name + ".xml");
}

void Assets::removeTextureAtlas(const std::string& name, bool dispose) {
  auto& s = state();
  log("Removing texture atlas '" + name + "'");
  auto it = s.atlases.find(name);
  std::shared_ptr<platform::TextureAtlas> atlas;
  if (it != s.atlases.end()) {
    atlas = it->second;
    // The copied pointer keeps the atlas alive past the erase, so it can be disposed afterwards;
    // its regions are unindexed first, while it can still name them.
    unindexAtlas(s, name, atlas.get());
    s.atlases.erase(it);
  }
  if (dispose && atlas) atlas->dispose();
  // The loose texture and the XML document of the same name go with the atlas, even when no atlas
  // was registered under it.
  removeTexture(name, dispose);
  removeXml(name, dispose);
  for (const char* ext : {".png", ".jpg", ".atf"}) clearRes(name + ext);
}

void Assets::removeSubT(const std::string& name, bool dispose, const std::string&) {
  removeTextureAtlas(name, dispose);
}

// Marks

bool Assets::hasRes(const std::string& key) { return state().marks.count(key) != 0; }
void Assets::markRes(const std::string& key) { state().marks.insert(key); }
void Assets::clearRes(const std::string& key) { state().marks.erase(key); }

// Card heads

TileTexture& Assets::getTileTextureSmall() {
  auto& s = state();
  if (!s.smallHeads)
    s.smallHeads = std::make_unique<TileTexture>(512, 512, 99, 100, "textures/1x/cache/smallCardAvatar/", "png");
  return *s.smallHeads;
}

TileTexture& Assets::getTileTextureBig() {
  auto& s = state();
  if (!s.bigHeads)
    s.bigHeads = std::make_unique<TileTexture>(512, 1024, 150, 175, "textures/1x/cache/bigCardAvatar/", "png");
  return *s.bigHeads;
}

void Assets::setSmallCardHead(platform::Image& image, const std::string& name) {
  // "part_goldbox" shows "part_small_goldbox"; further parts are dropped.
  const auto first = name.find('_');
  std::string head = name.substr(0, first) + "_small_";
  // Without an underscore the name is taken whole: "hero" gives "hero_small_". With
  // "hero_goldbox_2" the underscores are at 4 and 12, so 7 characters from position 5 are taken
  // and the result is "hero_small_goldbox".
  if (first != std::string::npos) {
    const auto second = name.find('_', first + 1);
    head += name.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
  }
  // Done before the new texture is set, while the image still refers to the old one.
  disposeUnlessShared(image);
  image.setTexture(getTileTextureSmall().getTexture(head));
}

// Unlike the other two head setters, this one does not dispose the image's former texture;
// releasing it stays with whoever owns it.
void Assets::setBigCardHead(platform::Image& image, const std::string& name) {
  image.setTexture(getTileTextureBig().getTexture(name));
}

void Assets::setFubenCardHead(platform::Image& image, const std::string& name) {
  disposeUnlessShared(image);
  image.setTexture(getTileTextureBig().getTexture(name));
  // The size is fixed here, whatever size the image had before.
  image.setWidth(111);
  image.setHeight(138);
}

// Returns copies in name order, so a caller may remove textures while walking the result.
std::vector<std::string> Assets::textureNames() {
  std::vector<std::string> out;
  for (const auto& [n, t] : state().textures) out.push_back(n);
  return out;
}

std::vector<std::string> Assets::atlasNames() {
  std::vector<std::string> out;
  for (const auto& [n, a] : state().atlases) out.push_back(n);
  return out;
}

}  // namespace game
