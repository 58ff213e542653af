/*
 * Checks how a scene map loads its pictures and scrolls from wave to wave, on the fixture's manual
 * clock. A test gets its map from SceneMapManager, steps frames until the load callback fires,
 * then reads picture positions, visibility and textures. Scrolling goes through moveMap, whose
 * callback is counted so that an early, missing or repeated completion shows up.
 */
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "battle/screens/SceneMap.h"
#include "battle/screens/SceneMapManager.h"
#include "platform/display/Image.h"

namespace {

using game::SceneMap;
using game::SceneMapManager;

class SceneMapTest : public screenstest::ScreensFixture {
 protected:
  // A map of that folder, loaded to its end.
  std::shared_ptr<SceneMap> threeWave(int32_t id) {
    bool done = false;
    auto map = SceneMapManager::getInstance().getMapByBarrierId(id, [&] { done = true; });
    // Loading takes frames, so the clock is stepped 1 ms at a time; the cap of 200 turns a load
    // that never completes into a failed expectation instead of an endless loop.
    for (int i = 0; i < 200 && !done; ++i) advance(1, 1);
    EXPECT_TRUE(done);
    field->addChild(map);
    return map;
  }
};

TEST_F(SceneMapTest, ThreeWaveMapScrollsIntoTheSecondAndThirdWaves) {
  auto map = threeWave(2);
  ASSERT_TRUE(map->mainPicture()->texture());
  ASSERT_TRUE(map->secondPicture()->texture());
  EXPECT_EQ(map->mainPicture()->x(), -222);
  EXPECT_EQ(map->secondPicture()->x(), 369);
  EXPECT_FALSE(map->secondPicture()->visible());
  EXPECT_FALSE(map->mainCopy());

  int done = 0;
  // The scroll shifts the second picture by 1181, from 369 to 1550, and puts a copy of the main
  // one at -222 + 1181 = 959.
  SceneMapManager::getInstance().moveMap(map.get(), 0, -1182, 0.6, 1, [&] { ++done; });
  ASSERT_TRUE(map->mainCopy());
  EXPECT_EQ(map->mainCopy()->x(), 959);
  EXPECT_EQ(map->mainCopy()->texture(), map->mainPicture()->texture());
  EXPECT_EQ(map->secondPicture()->x(), 1550);
  EXPECT_FALSE(map->secondPicture()->visible());
  run(300);
  EXPECT_NEAR(map->x(), -591, 40);
  EXPECT_EQ(done, 0);
  // run rounds up to whole frames: 304 ms so far, 624 ms after this call, just past the 600 ms
  // scroll.
  run(320);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(map->x(), -1182);

  // Another 1181 to the right: 959 becomes 2140 and 1550 becomes 2731, so both pictures sit ready
  // where the map stops.
  SceneMapManager::getInstance().moveMap(map.get(), -1182, -2363, 0.6, 2, [&] { ++done; });
  EXPECT_EQ(map->mainPicture()->x(), 2140);
  EXPECT_EQ(map->secondPicture()->x(), 2731);
  EXPECT_TRUE(map->secondPicture()->visible());
  run(640);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(map->x(), -2363);
  // The main picture's left edge at about -223 on the screen, the second picture's at 368.
  EXPECT_EQ(map->x() + map->mainPicture()->x(), -223);
  EXPECT_EQ(map->x() + map->secondPicture()->x(), 368);
}

TEST_F(SceneMapTest, ScrollTimeFollowsTheSpeedLevel) {
  struct Case {
    int level;
    int64_t ms;
  } cases[] = {{1, 600}, {2, 429}, {3, 333}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    setLevel(c.level);
    auto map = threeWave(1);
    int done = 0;
    SceneMapManager::getInstance().moveMap(map.get(), 0, -1182, 0.6, 1, [&] { ++done; });
    // Brackets the end from both sides: at level 1 the callback is still due at 590 ms and has
    // come by 610 ms.
    advance(c.ms - 10, 1);
    EXPECT_EQ(done, 0);
    advance(20, 1);
    EXPECT_EQ(done, 1);
    map->removeFromParent(true);
  }
  // No map: nothing happens, nothing is called.
  int called = 0;
  SceneMapManager::getInstance().moveMap(nullptr, 0, -1182, 0.6, 1, [&] { ++called; });
  EXPECT_EQ(called, 0);
}

TEST_F(SceneMapTest, SingleScreenMapLoadsPicturesOneAndTwoAndNeverShowsTheSecond) {
  auto info = std::make_shared<game::SceneMapInfo>(100001);
  info->mapPosArr = {0};
  info->setMapSuffix({1});
  EXPECT_EQ(info->filePathArr.front(), "textures/1x/game/map/100001/1.jpg");
  EXPECT_EQ(info->fileNameArr1.front(), "2");
  bool done = false;
  auto map = SceneMapManager::getInstance().getMapByMapInfo(info, [&] { done = true; });
  for (int i = 0; i < 200 && !done; ++i) advance(1, 1);
  ASSERT_TRUE(done);
  EXPECT_TRUE(game::Assets::getTexture("1"));
  EXPECT_EQ(map->mainPicture()->x(), 0);
  EXPECT_FALSE(map->secondPicture()->visible());
}

TEST_F(SceneMapTest, DisposalReleasesBothPicturesSoTheNextMapLoadsItsOwn) {
  auto map = threeWave(1);
  auto first = map->mainPicture()->texture();
  EXPECT_TRUE(game::Assets::getTexture("2"));
  map->removeFromParent(true);
  // Textures are looked up by bare file name without the folder, so one left under "2" could be
  // taken for the next map's picture.
  EXPECT_FALSE(game::Assets::getTexture("2"));
  EXPECT_FALSE(game::Assets::getTexture("3"));
  auto next = threeWave(3);
  ASSERT_TRUE(next->mainPicture()->texture());
  EXPECT_NE(next->mainPicture()->texture(), first);
}

TEST_F(SceneMapTest, MissingPicturesStillCompleteOnAPlainBackground) {
  uikittest::LogCapture logs;
  bool done = false;
  auto map = SceneMapManager::getInstance().getMapByBarrierId(777, [&] { done = true; });
  for (int i = 0; i < 50 && !done; ++i) advance(1, 1);
  EXPECT_TRUE(done);
  EXPECT_FALSE(map->mainPicture()->texture());
  EXPECT_FALSE(map->secondPicture()->texture());
  EXPECT_TRUE(logs.contains("picture textures/1x/game/map/777/2.jpg is missing"));
  // It still scrolls.
  int moved = 0;
  SceneMapManager::getInstance().moveMap(map.get(), 0, -1182, 0.6, 1, [&] { ++moved; });
  run(700);
  EXPECT_EQ(moved, 1);
}

}  // namespace
