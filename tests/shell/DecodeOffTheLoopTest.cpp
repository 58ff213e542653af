/*
 * Follows pictures from the decode worker to the textures and card-head tiles the loop makes of
 * them. Each test writes PNG files under the app directory and requests them, either through
 * Assets::enqueue or through the big tile set. Then worker().drain() lets decoding finish and
 * advance() runs loop turns. Draining alone changes nothing visible: textures appear and tiles
 * fill only on a later turn, so the order of request, drain and advance matters in every test.
 */
#include <gtest/gtest.h>

#include "ResourceFiles.h"
#include "ShellFixture.h"
#include "platform/display/Image.h"
#include "platform/media/DecodeWorker.h"
#include "platform/render/TextureData.h"
#include "shell/resources/Assets.h"
#include "shell/resources/ResAssetManager.h"
#include "shell/resources/TileTexture.h"
#include "support/LogCapture.h"
#include "support/Pictures.h"

namespace {

using game::AssetItem;
using game::Assets;
using platform::media::DecodeWorker;

// Pictures decoded on the worker as they would be on a real clock: a turn takes only what is finished.
class DecodeOffTheLoop : public shelltest::ShellFixture {
 protected:
  // With waiting switched off, the test's own drain() decides when results are ready, instead of a
  // loop turn blocking until they are.
  void SetUp() override {
    ShellFixture::SetUp();
    worker().setWaitForResults(false);
  }
  DecodeWorker& worker() { return DecodeWorker::instance(); }
  // Writes each file before asking for its item, and returns the items in the order given, which
  // matters because the queue works from the back. The extension is not part of the texture's
  // name: "small.png" is later looked up as "small".
  std::vector<AssetItem> pictures(const std::vector<std::pair<std::string, std::string>>& files) {
    std::vector<AssetItem> items;
    for (const auto& [name, bytes] : files) {
      put(appDir, "res/" + name, bytes);
      items.emplace_back(Assets::getResFile(name));
    }
    return items;
  }
};

TEST_F(DecodeOffTheLoop, PicturesBecomeTexturesOnlyOnALoopTurnInOrderOfNeedAndWithinTheTurnsBytes) {
  // Each big one is over a turn's bytes by itself; the queue takes the last enqueued first.
  auto items = pictures({{"big1.png", shelltest::pngBytes(1100, 1000, 0x112233FF)},
                         {"big2.png", shelltest::pngBytes(1100, 1000, 0x445566FF)},
                         {"small.png", shelltest::pngBytes(8, 8)}});
  bool done = false;
  Assets::enqueue(
      {}, [&](const std::any&) { done = true; }, {}, true, items);
  worker().drain();
  // Decoded, yet nothing made of them until the loop takes them.
  EXPECT_FALSE(Assets::getTexture("small"));
  advance(1, 1);  // the first turn only starts the queue
  // Working from the back, small costs 8 * 8 * 4 = 256 bytes and leaves some of the turn's
  // allowance, so big2 is still taken although its 1100 * 1000 * 4 = 4,400,000 bytes overrun it.
  // Nothing is left for big1, which waits for the third turn.
  advance(1, 1);
  EXPECT_TRUE(Assets::getTexture("small"));
  EXPECT_TRUE(Assets::getTexture("big2"));
  EXPECT_FALSE(Assets::getTexture("big1")) << "the turn's bytes were spent";
  advance(1, 1);
  ASSERT_TRUE(Assets::getTexture("big1"));
  EXPECT_TRUE(done);
  EXPECT_EQ(Assets::getTexture("big1")->nativeWidth(), 1100);
  // Byte 1 is the green of the first pixel: 0x22 from 0x112233FF. big2 would give 0x55, so this
  // also shows the two pictures were not swapped.
  EXPECT_EQ(Assets::getTexture("big1")->root()->image().rgba[1], 0x22);
  EXPECT_TRUE(worker().decodedOffTheCallerThread());
}

TEST_F(DecodeOffTheLoop, APictureFromTheWorkerHidesWhatIsBelowOnlyWhenEveryPixelIsOpaque) {
  // The colours differ only in their last byte, the alpha: 0xFF against 0xFE, the smallest step
  // away from opaque.
  auto items = pictures(
      {{"solid.png", shelltest::pngBytes(20, 10, 0x112233FF)}, {"glass.png", shelltest::pngBytes(20, 10, 0x112233FE)}});
  Assets::enqueue({}, {}, {}, true, items);
  worker().drain();
  advance(4, 1);
  ASSERT_TRUE(Assets::getTexture("solid") && Assets::getTexture("glass"));
  EXPECT_TRUE(Assets::getTexture("solid")->root()->opaque());
  EXPECT_FALSE(Assets::getTexture("glass")->root()->opaque());
}

TEST_F(DecodeOffTheLoop, ADamagedPictureLogsItsLineAndTheQueueGoesOn) {
  auto good = shelltest::pngBytes(16, 16);
  // The queue starts from the back, so the damaged picture is its last one, and completion has to
  // be reported even though that one yields no texture.
  auto items = pictures({{"bad.png", good.substr(0, good.size() / 2)}, {"good.png", good}});
  testsupport::LogCapture log;
  bool done = false;
  Assets::enqueue(
      {}, [&](const std::any&) { done = true; }, {}, true, items);
  worker().drain();
  advance(4, 1);
  EXPECT_TRUE(done);
  EXPECT_TRUE(Assets::getTexture("good"));
  EXPECT_FALSE(Assets::getTexture("bad"));
  EXPECT_EQ(log.count("[ResAssetManager] picture '"), 1u);
  EXPECT_EQ(log.count("bad.png' cannot be decoded"), 1u);
}

TEST_F(DecodeOffTheLoop, AQueueCancelledBeforeItsPicturesArriveAddsNothingAndKeepsNoPixels) {
  auto items = pictures({{"a.png", shelltest::pngBytes(64, 64)}, {"b.png", shelltest::pngBytes(64, 64)}});
  bool done = false;
  auto queue = Assets::enqueue(
      {}, [&](const std::any&) { done = true; }, {}, true, items);
  // Cancelled before any loop turn has run. The drain and the five turns that follow give late
  // results every chance to arrive and be wrongly registered.
  queue->cancel();
  worker().drain();
  advance(5, 1);
  EXPECT_FALSE(done);
  EXPECT_FALSE(Assets::getTexture("a"));
  EXPECT_FALSE(Assets::getTexture("b"));
  EXPECT_EQ(queue->pending(), 0u);
}

TEST_F(DecodeOffTheLoop, ACardHeadsTileIsHandedOutAtOnceAndFilledWhenItsHeadArrives) {
  const std::string dir = "res/textures/1x/cache/bigCardAvatar/";
  put(appDir, dir + "a.png", shelltest::pngBytes(150, 175, 0xFF0000FF));
  auto cut = shelltest::pngBytes(150, 175);
  put(appDir, dir + "broken.png", cut.substr(0, cut.size() / 3));
  testsupport::LogCapture log;
  auto& set = Assets::getTileTextureBig();
  auto a = set.getTexture("a");
  auto broken = set.getTexture("broken");
  ASSERT_NE(a, set.defaultTexture());
  // One page holds both tiles, so the pixels of "broken" are also read through the root of "a".
  auto* page = a->root();
  EXPECT_EQ(page->image().rgba[3], 0) << "clear until its head arrives";
  EXPECT_EQ(set.waiting(), 2u);
  worker().drain();
  advance(1, 1);
  EXPECT_EQ(set.waiting(), 0u);
  EXPECT_EQ(page->image().rgba[0], 0xFF);
  EXPECT_EQ(page->image().rgba[3], 0xFF);
  // The damaged head: its line, the placeholder's grey in its tile, the placeholder itself from then on.
  EXPECT_EQ(log.count("card head 'broken'"), 1u);
  // Byte offset of the broken tile's first pixel: its x times four bytes per pixel. There is no
  // row term, so this relies on the tile starting in the page's top row.
  const size_t at = static_cast<size_t>(broken->region().x) * 4;
  EXPECT_EQ(page->image().rgba[at], 0x40);
  EXPECT_EQ(set.getTexture("broken"), set.defaultTexture());
}

TEST_F(DecodeOffTheLoop, AHeadsOpaqueMiddleComesWithItsPixelsAsTheLoopWouldFindIt) {
  // Opaque but for round corners and one pixel not quite so, off the middle column.
  platform::media::Image head = testsupport::cornersCut(150, 175, 12);
  // Lowers the alpha of the pixel at x 110, y 40: (40 * 150 + 110) * 4 + 3 = 24443. The middle
  // column is at x 75, so an opaque area remains there to be found.
  head.rgba[(40 * 150 + 110) * 4 + 3] = 0xFE;
  const auto png = platform::media::encodePng(head);
  put(appDir, "res/textures/1x/cache/bigCardAvatar/round.png", std::string(png.begin(), png.end()));
  auto tile = Assets::getTileTextureBig().getTexture("round");
  for (const auto& r : tile->opaqueInterior()) EXPECT_TRUE(r.isEmpty()) << "nothing is known before it arrives";
  worker().drain();
  advance(1, 1);
  // Computed here from the source pixels and compared with what came with the decoded head. PNG is
  // lossless, so both start from the same pixels. The check on want[0] keeps the comparison from
  // passing on empty rectangles alone.
  const auto want = platform::Texture::findOpaqueInterior(head);
  EXPECT_FALSE(want[0].isEmpty());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(tile->opaqueInterior()[i], want[i]) << i;
}

}  // namespace
