#include <gtest/gtest.h>

#include <set>

#include "ResourceFiles.h"
#include "ShellFixture.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/render/TextureData.h"
#include "shell/resources/Assets.h"
#include "shell/resources/ResAssetManager.h"
#include "shell/resources/TileTexture.h"
#include "support/LogCapture.h"
#include "support/OffscreenGl.h"

namespace {

using game::AssetItem;
using game::Assets;
using game::ResAssetManager;

class AssetsTest : public shelltest::ShellFixture {
 protected:
  // Loads items to completion; returns the progress reports, with -1 standing for the completion call.
  std::vector<double> load(std::vector<AssetItem> items, bool refresh = false) {
    std::vector<double> reports;
    bool done = false;
    Assets::enqueue([&](double r) { reports.push_back(r); },
                    [&](const std::any&) {
                      reports.push_back(-1);
                      done = true;
                    },
                    {}, refresh, std::move(items));
    for (int i = 0; i < 200 && !done; ++i) advance(1, 1);
    EXPECT_TRUE(done);
    return reports;
  }
};

TEST_F(AssetsTest, StorageCopyWinsOverThePackagedOne) {
  put(appDir, "res/xml/a.xml", "<a/>");
  put(storageDir, "res/xml/a.xml", "<patched/>");
  put(appDir, "res/xml/b.xml", "<b/>");
  put(appDir, "ver.xml", "{}");
  put(storageDir, "serverlist.xml", "{}");

  auto a = Assets::getResFile("xml/a.xml");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->root, platform::Files::Root::Storage);
  auto b = Assets::getResFile("xml/b.xml");
  ASSERT_TRUE(b);
  EXPECT_EQ(b->root, platform::Files::Root::App);
  EXPECT_FALSE(Assets::getResFile("xml/c.xml"));
  EXPECT_EQ(Assets::getResFile("ver.xml", false)->root, platform::Files::Root::App);
  EXPECT_EQ(Assets::getResFile("serverlist.xml", false)->root, platform::Files::Root::Storage);
  EXPECT_FALSE(Assets::getResFile("../outside.xml"));

  // The folder listing takes the patched file once and every other packaged file.
  auto listed = Assets::getAllResByDir({"xml"});
  std::multiset<std::string> names;
  for (const auto& f : listed) names.insert(f.fileName() + (f.root == platform::Files::Root::Storage ? "@s" : "@a"));
  EXPECT_EQ(names, (std::multiset<std::string>{"a.xml@s", "b.xml@a"}));

  // A storage entry that leads out of its folder is refused (the packaged copy is used), dangling or not.
  put(appDir, "res/xml/d.xml", "<d/>");
  put(appDir, "res/xml/e.xml", "<e/>");
  std::filesystem::create_symlink(appDir / "res/xml/d.xml", storageDir / "res/xml/d.xml");
  std::filesystem::create_symlink(appDir / "res/xml/gone.xml", storageDir / "res/xml/e.xml");
  EXPECT_EQ(Assets::getResFile("xml/d.xml")->root, platform::Files::Root::App);
  EXPECT_EQ(Assets::getResFile("xml/e.xml")->root, platform::Files::Root::App);
}

TEST_F(AssetsTest, QueueRunsLastInFirstOutAndReportsProgress) {
  for (const char* n : {"A", "B", "C"}) put(appDir, std::string("res/") + n + ".bin", n);
  std::vector<AssetItem> items;
  for (const char* n : {"A", "B", "C"}) items.emplace_back(Assets::getResFile(std::string(n) + ".bin"));
  std::vector<std::string> seen;
  std::vector<double> reports;
  Assets::enqueue(
      [&](double r) {
        reports.push_back(r);
        std::string have;
        for (const char* n : {"A", "B", "C"})
          if (Assets::getByteArray(n)) have += n;
        seen.push_back(have);
      },
      [&](const std::any&) { reports.push_back(-1); }, {}, true, items);
  advance(20, 1);
  ASSERT_EQ(reports.size(), 5u);
  EXPECT_EQ(reports[0], 0);
  EXPECT_NEAR(reports[1], 1.0 / 3, 1e-9);
  EXPECT_NEAR(reports[2], 2.0 / 3, 1e-9);
  EXPECT_EQ(reports[3], -1);  // completion before the final report
  EXPECT_EQ(reports[4], 1);
  EXPECT_EQ(seen, (std::vector<std::string>{"", "C", "BC", "ABC"}));
}

// Files load back to back while the turn's time budget lasts; a file that uses it up leaves the rest to
// the next turns, with the same order and reports.
TEST_F(AssetsTest, QueueLoadsBackToBackWithinATurnsBudget) {
  const std::vector<std::string> names = {"A", "B", "C", "D", "E"};
  std::vector<AssetItem> items;
  for (const auto& n : names) {
    put(appDir, "res/" + n + ".bin", n);
    items.emplace_back(Assets::getResFile(n + ".bin"));
  }
  // On the loop's very first turn a queue loads one file, so that the first frame is not held up.
  Assets::enqueue({}, {}, {}, true, items);
  advance(1, 1);
  ASSERT_EQ(app().frameCount(), 1u);
  EXPECT_TRUE(Assets::getByteArray("E"));
  EXPECT_FALSE(Assets::getByteArray("D"));
  advance(1, 1);
  EXPECT_TRUE(Assets::getByteArray("A"));

  // The budget on the manual clock: no time passes while loading unless the test says so.
  ResAssetManager::turnClock = [this] { return clock->appMs(); };
  struct Restore {
    ~Restore() { ResAssetManager::turnClock = nullptr; }
  } restore;
  std::vector<double> reports;
  std::vector<uint64_t> turns;  // the loop turn of each report
  int64_t slowAt = -1;          // the report after which the clock jumps by the budget
  auto report = [&](double r) {
    reports.push_back(r);
    turns.push_back(app().frameCount());
    if (static_cast<int64_t>(reports.size()) == slowAt) clock->advance(ResAssetManager::kTurnBudgetMs);
  };
  Assets::enqueue(report, {}, {}, true, items);
  advance(1, 1);
  // No app time passes while loading: the whole queue in the first turn after the 1 ms timeout.
  ASSERT_EQ(reports.size(), 6u);
  EXPECT_EQ(reports.back(), 1);
  EXPECT_EQ(turns.front() + 1, turns.back());

  reports.clear();
  turns.clear();
  slowAt = 3;  // the budget is spent once the second file is in: the third ends the turn, the rest go next
  Assets::enqueue(report, {}, {}, true, items);
  advance(1, 1);
  EXPECT_EQ(reports.size(), 4u);  // 0, 1/5, 2/5 and, at the turn's end, 3/5
  advance(1, 1);
  ASSERT_EQ(reports.size(), 6u);
  for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(reports[i], i / 5.0, 1e-9);
  EXPECT_EQ(reports[5], 1);
  EXPECT_EQ(turns[3] + 1, turns[5]);
  for (const auto& n : names) EXPECT_TRUE(Assets::getByteArray(n)) << n;
}

// On the app's manual clock (tests, --fixed-step runs) the turn's budget is measured in app time, not in the
// machine's: how many turns a queue takes is the same in every build and under any load.
TEST_F(AssetsTest, OnTheAppsManualClockTheTurnBudgetIsAppTime) {
  ASSERT_FALSE(ResAssetManager::turnClock);
  ASSERT_TRUE(app().manualClock());
  std::vector<AssetItem> items;
  for (const std::string n : {"A", "B", "C", "D", "E"}) {
    put(appDir, "res/" + n + ".bin", n);
    items.emplace_back(Assets::getResFile(n + ".bin"));
  }
  advance(1, 1);  // past the loop's first turn, which loads one file only
  std::vector<double> reports;
  auto report = [&](double r) {
    reports.push_back(r);
    // The app's clock passes the budget after the second file; the machine's hardly moves.
    if (reports.size() == 3) clock->advance(ResAssetManager::kTurnBudgetMs);
  };
  Assets::enqueue(report, {}, {}, true, items);
  advance(1, 1);
  EXPECT_EQ(reports.size(), 4u) << "the turn ends once the app's time is spent";
  advance(1, 1);
  EXPECT_EQ(reports.size(), 6u);
}

TEST_F(AssetsTest, NothingToLoadCompletesBeforeEnqueueReturns) {
  put(appDir, "res/xml/a.xml", "<a/>");
  std::vector<double> reports;
  auto run = [&](bool refresh) {
    reports.clear();
    Assets::enqueue([&](double r) { reports.push_back(r); },
                    [&](const std::any& p) { reports.push_back(std::any_cast<int>(p)); }, 0, refresh,
                    {Assets::getResFile("xml/a.xml")});
  };
  Assets::enqueue({}, {}, {}, false, {std::monostate{}});
  Assets::markRes("a.xml");
  run(false);
  EXPECT_EQ(reports, (std::vector<double>{0, 1}));  // completion with the param 0, then progress 1
  run(true);
  EXPECT_EQ(reports, (std::vector<double>{0}));  // refresh reads it again
  advance(5, 1);
  EXPECT_EQ(reports, (std::vector<double>{0, 0, 1}));
}

TEST_F(AssetsTest, DecodingByExtensionAndContent) {
  put(appDir, "res/xml/data_filter.xml", "<words>a|b</words>");
  put(appDir, "res/xml/bom.xml", "\xEF\xBB\xBF \r\n<config><v>1</v></config>");
  put(appDir, "res/data/obj.json", "\n  {\"k\": [1, 2]}");
  put(appDir, "res/data/broken.json", "{\"k\": ");
  put(appDir, "res/csv/csv_config.zip", std::string("PK\x03\x04", 4) + "rest");
  put(appDir, "res/cache/tower.Bg.png", shelltest::pngBytes(4, 2));
  put(appDir, "res/cache/broken.png", "not a png");
  put(appDir, "res/data/noextension", "x");
  put(appDir, "res/data/.hidden.xml", "<h/>");
  load({Assets::getAllResByDir({"xml", "data", "csv", "cache"})});

  EXPECT_TRUE(Assets::getByteArray("data_filter"));
  EXPECT_FALSE(Assets::getXml("data_filter"));
  auto bom = Assets::getXml("bom");
  ASSERT_TRUE(bom);
  EXPECT_STREQ(bom->document_element().name(), "config");
  auto obj = Assets::getObject("obj");
  ASSERT_TRUE(obj);
  EXPECT_EQ((*obj)["k"][1], 2);
  EXPECT_FALSE(Assets::getObject("broken"));
  auto zip = Assets::getByteArray("csv_config");
  ASSERT_TRUE(zip);
  EXPECT_EQ(zip->length(), 8u);
  auto tower = Assets::getTexture("tower.Bg");
  ASSERT_TRUE(tower);
  EXPECT_EQ(tower->width(), 4);
  EXPECT_FALSE(Assets::getTexture("broken"));
  EXPECT_FALSE(Assets::getXml("noextension"));
  EXPECT_FALSE(Assets::getXml(".hidden"));
}

TEST_F(AssetsTest, NamesFromPaths) {
  struct Case {
    const char* source;
    const char* name;
  };
  const Case cases[] = {{"textures/1x/game/cardInfo/card_info_spritesheet.png", "card_info_spritesheet"},
                        {"tower.Bg.png", "tower.Bg"},
                        {"a\\b\\c.xml", "c"},
                        {"app:/res/my%20file.mp3?v=1.2", "my file"},
                        {"res/x.jpeg", "x"},
                        {"noextension", nullptr},
                        {"res/x.toolong", nullptr},
                        {"res/.png", nullptr}};
  for (const auto& c : cases) {
    auto n = ResAssetManager::getName(c.source);
    if (c.name)
      EXPECT_EQ(n.value_or("<none>"), c.name) << c.source;
    else
      EXPECT_FALSE(n) << c.source;
  }
}

TEST_F(AssetsTest, LayoutPositions) {
  put(appDir, "res/ScreensPos.xml",
      "<ScreenList><Screen name=\"main\"><Item name=\"level\" x=\"350\" y=\"25\" width=\"80\" height=\"30\"/>"
      "<Group><Item name=\"deep\" x=\"6.3\" y=\"2 \"width=\"10\"/></Group>"
      "<Item name=\"sizeOnly\" width=\"50\" height=\"20\"/><Item name=\"zeroWidth\" x=\"1\" width=\"0\" height=\"9\"/>"
      "<Item name=\"bad\" x=\"abc\"/></Screen></ScreenList>");
  load({Assets::getResFile("ScreensPos.xml")});
  ASSERT_TRUE(Assets::getXml("ScreensPos"));
  EXPECT_EQ(Assets::getPosition("main", "level"), (platform::Rectangle{350, 25, 80, 30}));
  EXPECT_EQ(Assets::getPosition("main", "deep"), (platform::Rectangle{6.3, 2, 10, 0}));
  EXPECT_EQ(Assets::getPosition("main", "bad"), (platform::Rectangle{0, 0, 0, 0}));

  platform::Quad q(7, 7);
  q.setPosition(5, 5);
  Assets::positionDisplay(&q, "main", "sizeOnly");
  EXPECT_EQ(q.x(), 0);
  EXPECT_EQ(q.y(), 0);
  EXPECT_EQ(q.width(), 50);
  EXPECT_EQ(q.height(), 20);
  Assets::positionDisplay(&q, "main", "zeroWidth");
  EXPECT_EQ(q.x(), 1);
  EXPECT_EQ(q.width(), 50);
  EXPECT_EQ(q.height(), 9);
  Assets::positionDisplay(&q, "main", "missing");
  Assets::positionDisplay(nullptr, "main", "level");
  EXPECT_EQ(q.x(), 1);
}

TEST_F(AssetsTest, AtlasesAreBuiltAtTheEndUnderTheirSheetName) {
  put(appDir, "res/ui/sheet.png", shelltest::pngBytes(16, 16));
  put(appDir, "res/ui/sheet.xml",
      shelltest::atlasXml("sheet.png",
                          "<SubTexture name=\"btn\" x=\"0\" y=\"0\" width=\"8\" height=\"8\"/>"
                          "<SubTexture name=\"loose\" x=\"8\" y=\"0\" width=\"8\" height=\"8\"/>"));
  put(appDir, "res/other/orphan.xml", shelltest::atlasXml("nosheet.png", ""));
  put(appDir, "res/other/loose.png", shelltest::pngBytes(3, 3));
  load({Assets::getResFile("ui/sheet.xml"), Assets::getResFile("ui/sheet.png"), Assets::getResFile("other/orphan.xml"),
        Assets::getResFile("other/loose.png")});

  ASSERT_TRUE(Assets::getTextureAtlas("sheet"));
  EXPECT_FALSE(Assets::getTextureAtlas("nosheet"));
  EXPECT_FALSE(Assets::getTextureAtlas("orphan"));
  auto names = Assets::textureNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), "sheet"), 0);  // the sheet left the loose textures
  EXPECT_EQ(Assets::getTexture("btn")->width(), 8);
  EXPECT_EQ(Assets::getTexture("btn", "sheet")->width(), 8);
  EXPECT_FALSE(Assets::getTexture("btn", "other"));
  // A loose texture wins, even when an atlas is named.
  EXPECT_EQ(Assets::getTexture("loose", "sheet")->width(), 3);
  EXPECT_EQ(Assets::getTexture("loose", std::vector<std::string>{"sheet"})->width(), 3);
  EXPECT_EQ(Assets::getTextures("sheet", "").size(), 2u);

  // The sheet stays marked as loaded with its description: loading the pair again with refresh off (a second
  // effect of the same sheet) decodes nothing and leaves no loose copy of the sheet beside the atlas.
  EXPECT_TRUE(Assets::hasRes("sheet.png"));
  EXPECT_TRUE(Assets::hasRes("sheet.xml"));
  auto sheetTexture = Assets::getTextureAtlas("sheet")->texture();
  const size_t liveTextures = platform::TextureRegistry::count();
  load({Assets::getResFile("ui/sheet.png"), Assets::getResFile("ui/sheet.xml")});
  EXPECT_EQ(platform::TextureRegistry::count(), liveTextures);
  names = Assets::textureNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), "sheet"), 0);
  EXPECT_EQ(Assets::getTextureAtlas("sheet")->texture(), sheetTexture);

  // Released by name together with its marks.
  Assets::removeSubT("sheet");
  EXPECT_FALSE(Assets::getTextureAtlas("sheet"));
  EXPECT_TRUE(sheetTexture->disposed());
  EXPECT_FALSE(Assets::hasRes("sheet.xml"));
  EXPECT_FALSE(Assets::hasRes("sheet.png"));
}

// A lookup without an atlas name finds a region in the first atlas, by name, that holds it, as the atlases come,
// go and are replaced.
TEST_F(AssetsTest, ARegionComesFromTheFirstAtlasHoldingIt) {
  auto sheet = [](int w) { return platform::Texture::fromColor(w, 8, 0, 1.f); };
  auto atlas = [&](int w, std::vector<std::string> regions) {
    auto a = std::make_shared<platform::TextureAtlas>(sheet(w));
    for (const auto& r : regions) a->addRegion(r, {0, 0, static_cast<double>(w), 8});
    return a;
  };
  auto widthOf = [](const char* name) {
    auto t = Assets::getTexture(name);
    return t ? t->width() : 0.0;
  };
  Assets::addTextureAtlas("m_sheet", atlas(3, {"shared", "onlyM"}));
  Assets::addTextureAtlas("z_sheet", atlas(5, {"shared", "onlyZ"}));
  Assets::addTextureAtlas("a_sheet", atlas(2, {"shared"}));
  EXPECT_EQ(widthOf("shared"), 2);  // "a_sheet" came last but comes first
  EXPECT_EQ(widthOf("onlyM"), 3);
  EXPECT_EQ(widthOf("onlyZ"), 5);
  EXPECT_EQ(widthOf("none"), 0);

  Assets::removeTextureAtlas("a_sheet");
  EXPECT_EQ(widthOf("shared"), 3);
  // Replaced under its name: the new atlas's regions alone.
  Assets::addTextureAtlas("m_sheet", atlas(4, {"onlyM"}));
  EXPECT_EQ(widthOf("shared"), 5);
  EXPECT_EQ(widthOf("onlyM"), 4);
  // A region the atlas dropped after it came is not found in it.
  Assets::getTextureAtlas("z_sheet")->removeRegion("shared");
  EXPECT_EQ(widthOf("shared"), 0);
  Assets::removeTextureAtlas("z_sheet");
  Assets::removeTextureAtlas("m_sheet");
  EXPECT_EQ(widthOf("onlyZ"), 0);
  EXPECT_EQ(widthOf("onlyM"), 0);
  // A loose texture still wins over every atlas.
  Assets::addTextureAtlas("b_sheet", atlas(6, {"loose"}));
  Assets::addTexture("loose", sheet(7));
  EXPECT_EQ(widthOf("loose"), 7);
}

TEST_F(AssetsTest, TexturesByPrefixSortIgnoringCase) {
  for (const char* n : {"walk_2", "walk_10", "Walk_1", "run_1"})
    Assets::addTexture(n, platform::Texture::fromColor(1, 1, 0, 1.f, n));
  auto names = [](const std::vector<platform::TexturePtr>& list) {
    std::vector<std::string> out;
    for (auto& t : list) out.push_back(t->name());
    return out;
  };
  // "10" sorts before "2"; the prefix itself is matched with its case.
  EXPECT_EQ(names(Assets::getTextures("", "walk_")), (std::vector<std::string>{"walk_10", "walk_2"}));
  EXPECT_EQ(names(Assets::getTextures("", "")), (std::vector<std::string>{"run_1", "Walk_1", "walk_10", "walk_2"}));
}

// The page as a head of one colour leaves it: its tile filled (cut to the tile), the rest of the tile clear.
void paintTile(std::vector<uint8_t>& page, int pageW, int x0, int y0, int w, int h, uint32_t rgba) {
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x)
      for (int k = 0; k < 4; ++k)
        page[(static_cast<size_t>(y) * pageW + x) * 4 + k] = static_cast<uint8_t>(rgba >> (24 - 8 * k));
}

TEST_F(AssetsTest, CardHeadsAreWrittenIntoTheirPageAndComeBackWhenTheBackendDropsIt) {
  const std::string dir = "res/textures/1x/cache/bigCardAvatar/";
  put(appDir, dir + "a.png", shelltest::pngBytes(150, 175, 0xFF0000FF));
  put(appDir, dir + "b.png", shelltest::pngBytes(40, 30, 0x00FF00FF));
  put(appDir, dir + "c.png", shelltest::pngBytes(300, 300, 0x0000FF80));
  auto& set = Assets::getTileTextureBig();
  auto* page = set.getTexture("a")->root();
  const uint8_t* memory = page->image().rgba.data();
  const uint64_t version = page->version();
  ASSERT_EQ(set.getTexture("b")->root(), page);
  // Written where the pixels are, not through a copy of the page, and marked for a new upload.
  EXPECT_EQ(page->image().rgba.data(), memory);
  EXPECT_GT(page->version(), version);
  std::vector<uint8_t> expected(512 * 1024 * 4, 0);
  paintTile(expected, 512, 0, 0, 150, 175, 0xFF0000FF);
  paintTile(expected, 512, 150, 0, 40, 30, 0x00FF00FF);
  EXPECT_TRUE(page->image().rgba == expected);

  // A GPU backend drops the pixels once uploaded; the next head brings the others back from their files.
  page->dropPixels();
  ASSERT_FALSE(page->hasPixels());
  ASSERT_EQ(set.getTexture("c")->root(), page);
  paintTile(expected, 512, 300, 0, 150, 175, 0x0000FF80);
  EXPECT_TRUE(page->image().rgba == expected);
  page->dropPixels();
  ASSERT_TRUE(page->restorePixels());
  EXPECT_TRUE(page->image().rgba == expected);
}

// On GL the page's pixels go once uploaded: a later head is decoded and uploaded alone, into the same texture.
TEST_F(AssetsTest, ALaterCardHeadGoesUpAloneAndLeavesTheUploadedPageAsItWas) {
  testsupport::OffscreenGl gl;
  std::string why;
  if (!gl.open(&why)) GTEST_SKIP() << "no offscreen GL here: " << why;
  auto runtime = gl.makeRuntime(0x000000);
  const std::string dir = "res/textures/1x/cache/bigCardAvatar/";
  put(appDir, dir + "a.png", shelltest::pngBytes(150, 175, 0xFF0000FF));
  put(appDir, dir + "b.png", shelltest::pngBytes(40, 30, 0x00FF00FF));
  auto& set = Assets::getTileTextureBig();
  auto a = std::make_shared<platform::Image>(set.getTexture("a"));
  runtime->stage()->addChild(a);
  auto* page = a->texture()->root();
  auto shot = [&] {
    auto img = runtime->screenshotStage();
    EXPECT_TRUE(img.has_value());
    return img ? *img : platform::media::Image{};
  };
  auto rgbaAt = [](const platform::media::Image& img, int x, int y) {
    const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
  };
  EXPECT_EQ(rgbaAt(shot(), 10, 10), 0xFF0000FFu);
  ASSERT_FALSE(page->hasPixels());
  const auto* texture = page->backend();

  // The first head's file is gone: rebuilding the page would log it and leave its tile clear.
  std::filesystem::remove(appDir / (dir + "a.png"));
  testsupport::LogCapture log;
  auto b = std::make_shared<platform::Image>(set.getTexture("b"));
  ASSERT_EQ(b->texture()->root(), page);
  EXPECT_EQ(page->pendingBlocks().size(), 1u);
  b->setX(200);
  runtime->stage()->addChild(b);
  auto img = shot();
  EXPECT_EQ(rgbaAt(img, 10, 10), 0xFF0000FFu);
  EXPECT_EQ(rgbaAt(img, 149, 174), 0xFF0000FFu);
  EXPECT_EQ(rgbaAt(img, 210, 10), 0x00FF00FFu);
  EXPECT_EQ(rgbaAt(img, 210, 40), 0x000000FFu);  // below the small head its tile stays clear
  EXPECT_EQ(page->backend(), texture);
  EXPECT_TRUE(page->pendingBlocks().empty());
  EXPECT_FALSE(page->hasPixels());
  EXPECT_EQ(log.count("cannot be restored"), 0u);

  // A lost context still rebuilds the whole page from the heads' files.
  put(appDir, dir + "a.png", shelltest::pngBytes(150, 175, 0xFF0000FF));
  gl.gl->onContextLost();
  img = shot();
  EXPECT_EQ(rgbaAt(img, 10, 10), 0xFF0000FFu);
  EXPECT_EQ(rgbaAt(img, 210, 10), 0x00FF00FFu);
  runtime.reset();
}

TEST_F(AssetsTest, SmallCardHeadsShareTilesAndThePlaceholderSurvives) {
  put(appDir, "res/textures/1x/cache/smallCardAvatar/part_small_goldbox.png", shelltest::pngBytes(99, 100));
  auto& set = Assets::getTileTextureSmall();
  auto placeholder = set.defaultTexture();
  platform::Image a(placeholder), b(placeholder);
  Assets::setSmallCardHead(a, "part_goldbox");
  Assets::setSmallCardHead(b, "part_goldbox_extra");
  EXPECT_FALSE(placeholder->disposed());
  EXPECT_EQ(a.texture(), b.texture());
  EXPECT_NE(a.texture(), placeholder);
  EXPECT_EQ(a.texture()->width(), 99);
  EXPECT_EQ(set.pageCount(), 1u);
  // A missing head keeps the placeholder.
  Assets::setSmallCardHead(a, "nohead");
  EXPECT_EQ(a.texture(), placeholder);
  EXPECT_FALSE(b.texture()->disposed());
}

}  // namespace
