#include <gtest/gtest.h>

#include "EffectsFixture.h"
#include "FakeFigure.h"
#include "battle/effects/BuffSkillObject.h"
#include "battle/effects/SkillEffectsWiring.h"
#include "battle/play/SkillManager.h"
#include "platform/display/Sprite.h"

namespace {

using effectstest::FakeFigure;
using game::SkillManager;

// "bstart" and "bend": two frames of 100 ms at level 1, so one pass lasts 300 ms and two passes 500 ms.
const char* kBuffSkills =
    "Id,BuffId,Name,MyEffect,MyEndEffect,MyEffectTimes,MyEndEffectTimes,MyEffectInterval,MyEndEffectInterval,"
    "MyEffectOffset,MyEndEffectOffset,ObjEffect\n"
    "key,i32,nstr,str,str,i32,i32,i32,i32,str,str,str\n"
    "1,1,red,bstart,bend,2,1,10,10,0|-20,0|0,obj_red\n"
    "2,2,flash,bstart,bend,0,1,10,10,,,obj_flash\n"
    "3,3,gone,bstart,bend,1,1,10,10,,,obj_disappear\n"
    "4,4,blue,bstart,0,1,1,10,10,,,obj_blue\n"
    "5,5,ring,BuffRing,0,1,1,10,10,30|30,,0\n"
    "6,6,endless,bstart,bend,1,0,10,10,,,obj_gold\n";

class BuffSkillObjectTest : public effectstest::EffectsFixture {
 protected:
  void SetUp() override {
    EffectsFixture::SetUp();
    loadTables({{"buffSkill", kBuffSkills}});
    game::SkillEffectsWiring::install();
    for (const char* n : {"bstart", "bend"}) {
      writeClip(n, 2, 20, 20);
      preload(n);
    }
    writeClip("BuffRing", 2, 40, 40);
    preload("BuffRing");
    setSpeed(1);
    card = figure(12, 600, 100);
  }
  SkillManager& manager() { return SkillManager::getInstance(); }
  std::vector<platform::MovieClip*> drawnOn(FakeFigure& f) { return clipsOn(&f); }

  std::shared_ptr<FakeFigure> card;
};

TEST_F(BuffSkillObjectTest, StartClipThenEndClipThenTheFigureEffectIsUndone) {
  manager().addBuff(1, card.get(), 12);
  auto clips = drawnOn(*card);
  ASSERT_EQ(clips.size(), 1u);
  EXPECT_DOUBLE_EQ(clips[0]->x(), 50);        // the figure's centre in its own space
  EXPECT_DOUBLE_EQ(clips[0]->y(), 62);        // whole pixels
  EXPECT_DOUBLE_EQ(clips[0]->pivotY(), -10);  // row offsets at scale 2
  EXPECT_EQ(card->shade, "obj_red");
  advance(499, 1);
  EXPECT_EQ(drawnOn(*card).size(), 1u);  // two passes of the start clip
  advance(1, 1);
  auto effects = manager().buffEffects(12);
  ASSERT_EQ(effects.size(), 1u);
  auto* buff = dynamic_cast<game::BuffSkillObject*>(effects[0].get());
  ASSERT_TRUE(buff);
  ASSERT_TRUE(buff->endClip());
  EXPECT_TRUE(buff->endClip()->clip());
  EXPECT_EQ(drawnOn(*card).size(), 1u);
  advance(300, 1);  // one pass of the end clip
  EXPECT_TRUE(drawnOn(*card).empty());
  EXPECT_EQ(card->calls, (std::vector<std::string>{"shade:obj_red", "normal", "unflash"}));
  // Over, but listed until removed: the same buff again shows nothing.
  manager().addBuff(1, card.get(), 12);
  EXPECT_TRUE(drawnOn(*card).empty());
  EXPECT_EQ(manager().buffEffects(12).size(), 1u);
  manager().removeBuff(1, 12);
  EXPECT_TRUE(manager().buffEffects(12).empty());
  manager().addBuff(1, card.get(), 12);
  EXPECT_EQ(drawnOn(*card).size(), 1u);
}

TEST_F(BuffSkillObjectTest, ALoopingStartClipRunsUntilRemovedAndNoEndClipFollows) {
  manager().addBuff(2, card.get(), 12);
  EXPECT_EQ(card->calls, std::vector<std::string>{"flash"});
  advance(5000, 16);
  ASSERT_EQ(drawnOn(*card).size(), 1u);
  manager().removeBuff(2, 12);
  EXPECT_TRUE(drawnOn(*card).empty());
  advance(1000, 16);
  EXPECT_TRUE(drawnOn(*card).empty());
  EXPECT_EQ(card->calls, (std::vector<std::string>{"flash", "normal", "unflash"}));
}

TEST_F(BuffSkillObjectTest, RemovingDuringTheStartClipShowsNoEndClip) {
  manager().addBuff(1, card.get(), 12);
  advance(100, 1);
  manager().removeBuff(1, 12);
  EXPECT_TRUE(drawnOn(*card).empty());
  advance(1000, 1);
  EXPECT_TRUE(drawnOn(*card).empty());
  // Added and removed in one step: normal colouring, nothing drawn.
  manager().addBuff(1, card.get(), 12);
  manager().removeBuff(1, 12);
  EXPECT_TRUE(drawnOn(*card).empty());
  EXPECT_EQ(card->shade, "");
  EXPECT_EQ(card->calls.back(), "unflash");
}

TEST_F(BuffSkillObjectTest, AHiddenPictureComesBackWhenTheEffectEndsOrIsRemoved) {
  manager().addBuff(3, card.get(), 12);
  EXPECT_FALSE(card->visible());
  advance(601, 1);  // start and end clip over
  EXPECT_TRUE(card->visible());
  manager().removeBuff(3, 12);
  manager().addBuff(3, card.get(), 12);
  EXPECT_FALSE(card->visible());
  manager().removeBuff(3, 12);
  EXPECT_TRUE(card->visible());
}

TEST_F(BuffSkillObjectTest, AnEndClipThatEndsAtOnceLeavesTheFigureEffectUntilRemoval) {
  manager().addBuff(4, card.get(), 12);
  advance(1000, 1);
  EXPECT_TRUE(drawnOn(*card).empty());
  EXPECT_EQ(card->shade, "obj_blue");
  manager().removeBuff(4, 12);
  EXPECT_EQ(card->shade, "");
  // A looping end clip stays until removal too.
  manager().addBuff(6, card.get(), 12);
  advance(3000, 16);
  EXPECT_EQ(drawnOn(*card).size(), 1u);
  EXPECT_EQ(card->shade, "obj_gold");
  manager().removeAllBuff();
  EXPECT_TRUE(drawnOn(*card).empty());
  EXPECT_EQ(card->shade, "");
}

TEST_F(BuffSkillObjectTest, BuffClipsAreCentredAtScaleOneWhateverTheOffsets) {
  manager().addBuff(5, card.get(), 12);
  auto clips = drawnOn(*card);
  ASSERT_EQ(clips.size(), 1u);
  EXPECT_DOUBLE_EQ(clips[0]->scaleX(), 1);
  EXPECT_DOUBLE_EQ(clips[0]->pivotX(), 20);
  EXPECT_DOUBLE_EQ(clips[0]->pivotY(), 20);
}

TEST_F(BuffSkillObjectTest, TheRegistryKeepsOneEffectPerPositionAndBuff) {
  auto other = figure(13, 600, 100);
  manager().addBuff(2, card.get(), 12);
  manager().addBuff(2, card.get(), 12);
  manager().addBuff(2, other.get(), 13);
  manager().addBuff(1, card.get(), 12);
  EXPECT_EQ(manager().buffEffects(12).size(), 2u);
  EXPECT_EQ(manager().buffEffects(13).size(), 1u);
  EXPECT_EQ(drawnOn(*card).size(), 2u);
  manager().removeBuff(5, 12);  // not shown: nothing changes
  EXPECT_EQ(manager().buffEffects(12).size(), 2u);
  // A death takes every buff of the position at once.
  manager().removeCardBuff(12);
  EXPECT_TRUE(manager().buffEffects(12).empty());
  EXPECT_TRUE(drawnOn(*card).empty());
  EXPECT_EQ(drawnOn(*other).size(), 1u);
  // A buff without a row shows nothing, has id -1 and merges with nothing.
  manager().addBuff(99, card.get(), 12);
  manager().addBuff(99, card.get(), 12);
  auto rowless = manager().buffEffects(12);
  ASSERT_EQ(rowless.size(), 2u);
  EXPECT_EQ(rowless[0]->getBuffId(), -1);
  EXPECT_TRUE(drawnOn(*card).empty());
  // The skill-test mode plays the same buff again.
  game::GameConfig::isTestSkill = true;
  manager().addBuff(2, other.get(), 13);
  EXPECT_EQ(manager().buffEffects(13).size(), 1u);
  game::GameConfig::isTestSkill = false;
}

TEST_F(BuffSkillObjectTest, AGoddessGetsTheClipsButNoFigureEffect) {
  auto goddess = std::make_shared<effectstest::FakeGoddess>(20);
  field->addChild(goddess);
  manager().addBuff(1, goddess.get(), 20);
  EXPECT_EQ(clipsOn(goddess.get()).size(), 1u);
  manager().removeBuff(1, 20);
  EXPECT_TRUE(goddess->calls.empty());
  // A figure gone before its buff is removed is left alone.
  manager().addBuff(1, card.get(), 12);
  card->removeFromParent();
  card.reset();
  manager().removeAllBuff();
}

}  // namespace
