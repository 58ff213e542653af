/*
 * Runs the battle effects of AnimationUtils on a headless stage and checks position, scale,
 * opacity, parent and completion just before and just after a phase ends. The fixture builds the
 * stage, the layers and the banner pictures; a test then usually sets the speed level, calls
 * restart(), starts an effect and steps the clock with at(). Banner pieces are looked up by their
 * texture, since the effects create them internally. The layers, the speed level and the banner
 * pieces are shared static state, so the teardown has to clear them for the next test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BattlePack.h"
#include "battle/BattleSceneModel.h"
#include "battle/BattleWiring.h"
#include "battle/figures/IActiveObject.h"
#include "battle/play/AnimationUtils.h"
#include "battle/report/BattleCardInfo.h"
#include "platform/display/DisplayRuntime.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/io/Files.h"
#include "platform/media/Audio.h"
#include "platform/render/NullRenderer.h"
#include "session/models/ModenManager.h"
#include "shell/resources/Assets.h"
#include "shell/resources/CacheMgr.h"
#include "shell/root/GameLayerMgr.h"
#include "shell/startup/StageManager.h"
#include "support/AppFixture.h"
#include "support/Paths.h"
#include "uikit/UiKitHooks.h"
#include "uikit/icons/EffectObject.h"
#include "uikit/icons/GoodsItem.h"

namespace {

using game::AnimationUtils;
using game::GameLayerMgr;
using platform::DisplayObject;
using platform::DisplayObjectPtr;

std::shared_ptr<platform::Quad> box(double w, double h) { return std::make_shared<platform::Quad>(w, h); }

// A figure standing on a position: a sprite of a fixed size, with or without card data.
class Figure : public platform::Sprite, public game::IActiveObject {
 public:
  // The 80 x 100 box gives the figure the size that the pound test's numbers rest on. Without data
  // getCardData() returns null, which is how a place gets skipped.
  Figure(int32_t pos, bool withData) : pos_(pos) {
    addChild(box(80, 100));
    if (withData) data_ = std::make_shared<game::BattleCardInfo>();
  }
  // The empty overrides only satisfy the interface. The pound test depends on the position, the
  // card data and the display object.
  void isLock(bool) override {}
  bool mcIsFinished() const override { return true; }
  void addBuff(int32_t) override {}
  void back() override {}
  void flashCard(bool) override {}
  void normalCard() override {}
  void setDrop(std::shared_ptr<game::BattleActionInfo>) override {}
  std::shared_ptr<game::BattleCardInfo> getCardData() const override { return data_; }
  bool getDeath() const override { return false; }
  int32_t getPos() const override { return pos_; }
  void handlerHp(int32_t) override {}
  void moveToRangeAttack(IActiveObject*, std::function<void()>) override {}
  void moveToSingleAttack(IActiveObject*, std::function<void()>) override {}
  void removeAllBuff() override {}
  void removeBuff(int32_t) override {}
  void runAction(int32_t, bool) override {}
  void setDeath(bool) override {}
  void setPos(int32_t pos) override { pos_ = pos; }
  void shadeCard(const std::string&) override {}
  void setCardData(std::shared_ptr<game::BattleCardInfo> d) override { data_ = std::move(d); }
  // Returns the figure itself as a borrowed pointer, valid only while a dictionary or a parent
  // holds the figure.
  DisplayObject* asDisplayObject() override { return this; }

 private:
  int32_t pos_;
  std::shared_ptr<game::BattleCardInfo> data_;
};

// The effect layers on a headless stage, the battle wiring, the banner pictures of the dev pack's sizes and a
// manual clock stepped in 1 ms frames, so each phase can be looked at to the millisecond.
class Effects : public testsupport::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    // A process-wide switch, so TearDown sets it back.
    platform::media::AudioEngine::setForceSilent(true);
    platform::Files::instance().setStorageDir(storage.path());
    runtime = std::make_unique<platform::DisplayRuntime>(std::make_shared<platform::NullRenderer>());
    runtime->attach(app());
    // Built from the bottom up: the runtime, its stage, the layers, then the wiring. TearDown
    // takes them apart from the other end.
    game::StageManager::gpuStage = runtime->stage();
    GameLayerMgr::initLayer();
    game::BattleWiring::install();
    for (const char* c : {"R", "O", "U", "N", "D"}) packPicture(std::string("battle.Round") + c);
    for (const char* c : {"R", "E", "A", "D", "Y"}) packPicture(std::string("battle.Ready") + c);
    // Only waves 1 to 3 get a number picture; the test of a wave without its number plays wave 4
    // for that reason.
    for (int n = 1; n <= 3; ++n) packPicture("battle.Round" + std::to_string(n));
    packPicture("battle.GoG");
    packPicture("battle.GoO");
    advance(1, 1);
  }
  void TearDown() override {
    // The banner's pieces are kept in static state, so they go first, while their layer still
    // exists. The runtime outlives the layers, the stage reference and the singletons.
    AnimationUtils::clearWordObjArr();
    GameLayerMgr::clear();
    game::StageManager::gpuStage.reset();
    platform::resetSingletonsForTests();
    runtime.reset();
    AppFixture::TearDown();
    platform::media::AudioEngine::setForceSilent(false);
  }

  void picture(const std::string& name, int w, int h) {
    // The map keeps the very texture object registered with Assets, because find() compares
    // textures by identity, not by name.
    textures[name] = platform::Texture::fromColor(w, h, 0x808080, 1, name);
    game::Assets::addTexture(name, textures[name]);
  }
  // A banner picture of the dev pack's size.
  void packPicture(const std::string& name) {
    const auto style = battletest::packStyle(name);
    // A failed ASSERT leaves only this helper; SetUp goes on with the next name.
    ASSERT_TRUE(style) << name;
    picture(name, style->width, style->height);
  }
  // Neighbouring letters overlap by 5 pixels, so the step is the picture's width less 5. The name
  // must be one that packStyle() knows, as the result is dereferenced unchecked.
  static double letterStep(const std::string& name) { return battletest::packStyle(name)->width - 5; }
  // Most phases last their base time divided by this level: 100 ms at level 1 is 50 ms at level 2.
  void level(int l) { game::ModenManager::getInstance().initBattleSceneModel().setCurFrameMultiple(l); }

  // Starts the effect clock at 0; at(ms) steps 1 ms frames until ms have passed since.
  void restart() { elapsed = 0; }
  // The time is absolute since restart(), not a further wait, so a moment already passed steps
  // nothing. Fractions round up to the next frame: at(34.83) stops after 35 frames. Call restart()
  // right before starting an effect, or its phases will not line up with these times.
  void at(double ms) {
    while (elapsed < ms) {
      advance(1, 1);
      ++elapsed;
    }
  }

  platform::DisplayObjectContainer& layer() { return *GameLayerMgr::skillEffectLayer; }
  // The picture drawn with the named texture, on the effect layer or one level below it.
  platform::Image* find(const std::string& name) {
    // Throws for a name that was never registered, so a misspelt picture fails the test instead of
    // passing as absent.
    auto tex = textures.at(name);
    std::function<platform::Image*(platform::DisplayObjectContainer&, int)> walk =
        [&](platform::DisplayObjectContainer& c, int depth) -> platform::Image* {
      // Goes through the children in order and looks into a container before moving on to the next
      // child. Depth 0 is the layer and depth 1 its direct containers, where the letters of GO
      // lie; nothing deeper is searched. The pointer returned is borrowed and must not be used
      // once the effect has removed the picture.
      for (int i = 0; i < c.numChildren(); ++i) {
        auto child = c.getChildAt(i);
        if (auto* img = dynamic_cast<platform::Image*>(child.get()); img && img->texture() == tex) return img;
        if (auto* sub = dynamic_cast<platform::DisplayObjectContainer*>(child.get()); sub && depth < 1)
          if (auto* found = walk(*sub, depth + 1)) return found;
      }
      return nullptr;
    };
    return walk(layer(), 0);
  }

  // The letters stand in a row from x0, dx apart, fully shown.
  void expectRow(const std::vector<std::string>& names, double x0, double dx, double y) {
    // Exact equality is meant: the letters must have landed, not merely be close. With x0 261.5
    // and dx 86 the fifth letter stands at 605.5.
    for (size_t k = 0; k < names.size(); ++k) {
      auto* letter = find(names[k]);
      ASSERT_TRUE(letter) << names[k];
      EXPECT_DOUBLE_EQ(letter->x(), x0 + dx * static_cast<double>(k)) << names[k];
      EXPECT_DOUBLE_EQ(letter->y(), y) << names[k];
      EXPECT_DOUBLE_EQ(letter->alpha(), 1) << names[k];
    }
  }

  testsupport::TempDir storage;
  std::unique_ptr<platform::DisplayRuntime> runtime;
  std::map<std::string, platform::TexturePtr> textures;
  double elapsed = 0;
};

// It covers an end that falls between two 1 ms frames, such as 33.3. Checks before an end mostly
// look 2 ms early instead.
constexpr double kSlack = 1.5;  // ms past a phase's end at which it is looked at

TEST_F(Effects, TheWaveBannerAndGoRunPhaseByPhaseAtEachSpeedLevel) {
  for (int l : {1, 2, 3}) {
    SCOPED_TRACE(l);
    level(l);
    int done = 0;
    restart();
    AnimationUtils::playPVEBarrierWord(2, [&] { ++done; });
    // The letters enter, the number stamps, the number stands and goes, the letters leave. At
    // level 2 these phases end at 50, 90, 340 and 390 ms.
    const double in = 100.0 / l, stamp = in + 80.0 / l, gone = stamp + 500.0 / l, banner = gone + 100.0 / l;
    at(in - 2);
    ASSERT_TRUE(find("battle.RoundD"));
    // The last letter is still above its line, so the letters come in from above, and the number
    // waits until all of them stand.
    EXPECT_LT(find("battle.RoundD")->y(), 290);
    EXPECT_FALSE(find("battle.Round2"));
    at(in + kSlack);
    const std::vector<std::string> round = {"battle.RoundR", "battle.RoundO", "battle.RoundU", "battle.RoundN",
                                            "battle.RoundD"};
    expectRow(round, 303, letterStep("battle.RoundR"), 290);
    auto* number = find("battle.Round2");
    ASSERT_TRUE(number);
    // The stamp starts enlarged and shrinks to 1, so its scale is still high this soon after its
    // start.
    EXPECT_GT(number->scaleX(), 1.6);
    at(stamp + kSlack);
    EXPECT_DOUBLE_EQ(number->scaleX(), 1);
    EXPECT_DOUBLE_EQ(number->x(), 427);  // 427.5 cut to a whole pixel
    EXPECT_DOUBLE_EQ(number->y(), 278);
    // The number stands beside the word: it covers none of its letters.
    const auto numberBox = number->getBounds(&layer());
    for (const auto& name : round)
      EXPECT_TRUE(find(name)->getBounds(&layer()).intersection(numberBox).isEmpty()) << name << " under the number";
    // The number stays opaque for the first 300 of the 500 base milliseconds it has after landing.
    at(stamp + 300.0 / l - 2);
    EXPECT_DOUBLE_EQ(number->alpha(), 1);
    at(gone + kSlack);
    // Looked up afresh, because the pointer taken above may no longer be valid once the number has
    // gone.
    EXPECT_FALSE(find("battle.Round2"));
    at(banner - 2);
    EXPECT_TRUE(find("battle.RoundD"));
    EXPECT_FALSE(find("battle.GoG"));
    at(banner + kSlack);
    for (const auto& name : round) EXPECT_FALSE(find(name)) << name;
    auto* g = find("battle.GoG");
    ASSERT_TRUE(g);
    // G and O share a container of their own: the letters slide inside it while the container is
    // what scales away at the end.
    auto* goBox = g->parent();
    EXPECT_DOUBLE_EQ(goBox->x(), 340);
    EXPECT_DOUBLE_EQ(goBox->y(), 255);
    at(banner + 200.0 / l + kSlack);
    EXPECT_DOUBLE_EQ(g->x(), 10);
    EXPECT_DOUBLE_EQ(find("battle.GoO")->x(), 130);
    at(banner + 600.0 / l - 2);
    EXPECT_EQ(done, 0);
    EXPECT_GT(goBox->scaleX(), 0);
    at(banner + 600.0 / l + kSlack);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(layer().numChildren(), 0);
    // Runs well past the end, so a second completion would be noticed.
    at(elapsed + 500);
    EXPECT_EQ(done, 1);
  }
  // The whole banner with its number: 0.39 s at level 2 (0.78 s at 1, 0.26 s at 3) before "GO".
}

TEST_F(Effects, TheReadyBannerFliesThroughAndAWaveWithoutItsNumberSkipsTheStamp) {
  for (int l : {1, 2, 3}) {
    SCOPED_TRACE(l);
    level(l);
    int done = 0;
    restart();
    AnimationUtils::playPVPBarrierWord([&] { ++done; });
    // Without a number the letters enter (100), hold (80) and leave (100), and GO adds 600. At
    // level 2 that is 50, 140 and 440 ms.
    const double in = 100.0 / l, out = in + 80.0 / l + 100.0 / l, total = out + 600.0 / l;
    at(in + kSlack);
    const std::vector<std::string> ready = {"battle.ReadyR", "battle.ReadyE", "battle.ReadyA", "battle.ReadyD",
                                            "battle.ReadyY"};
    expectRow(ready, 261.5, 86, 286.5);
    at(in + 80.0 / l - 2);
    EXPECT_DOUBLE_EQ(find("battle.ReadyR")->x(), 261.5);
    at(out + kSlack);
    for (const auto& name : ready) EXPECT_FALSE(find(name)) << name;
    EXPECT_TRUE(find("battle.GoG"));
    at(total - 2);
    EXPECT_EQ(done, 0);
    at(total + kSlack);
    EXPECT_EQ(done, 1);
  }
  // A wave past the numbers goes from the letters straight to their leaving.
  level(2);
  int done = 0;
  restart();
  // No fourth picture exists, so neither the stamp nor the number's stay takes any time: 50 ms in,
  // 50 ms out, then 300 ms of GO, 400 ms in all at level 2.
  AnimationUtils::playPVEBarrierWord(4, [&] { ++done; });
  at(50 + kSlack);
  // Round1 stands in for any number here, as find() throws for a picture that was never
  // registered.
  EXPECT_FALSE(find("battle.Round1"));
  at(100 + 300 - 2);
  EXPECT_EQ(done, 0);
  at(100 + 300 + kSlack);
  EXPECT_EQ(done, 1);
}

TEST_F(Effects, ABannerLastsTheSumOfItsPhasesInDisplayFramesToo) {
  struct Case {
    int level;
    bool wave;
    double total;  // ms
  };
  // A wave takes 780 + 600 = 1380 ms at level 1, and that is divided by 2 or 3 at the other
  // levels. The ready banner takes 880 ms divided by the level, so 440 and 293.3.
  const Case cases[] = {{2, true, 690}, {3, true, 460}, {1, true, 1380}, {2, false, 440}, {3, false, 293.3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << (c.wave ? " wave" : " ready"));
    level(c.level);
    double finished = -1, now = 0;
    if (c.wave)
      AnimationUtils::playPVEBarrierWord(1, [&] { finished = now; });
    else
      AnimationUtils::playPVPBarrierWord([&] { finished = now; });
    // The limit ends the loop if the banner never completes; finished then stays -1 and the lower
    // bound fails.
    while (finished < 0 && now < 3000) {
      now += 16;  // the end of the frame about to run
      advance(16, 16);
    }
    EXPECT_GE(finished, c.total);
    // Only one frame of delay is allowed for the whole banner. If every phase began on a fresh
    // frame and dropped the time left over, the delays would add up across the phases and break
    // this bound.
    EXPECT_LE(finished, c.total + 16);
  }
}

TEST_F(Effects, ABannerClearedWhileItRunsNeverCompletesAndTheNextOneMakesItsLettersAnew) {
  level(2);
  // Each cut falls in a different phase at level 2: the letters entering (to 50), the stamp (to
  // 90), the number standing (to 340) and GO (390 to 690).
  for (double cutAt : {20.0, 70.0, 250.0, 420.0}) {
    SCOPED_TRACE(cutAt);
    int done = 0;
    restart();
    AnimationUtils::playPVEBarrierWord(1, [&] { ++done; });
    at(cutAt);
    AnimationUtils::clearWordObjArr();
    EXPECT_EQ(layer().numChildren(), 0);
    // The wait exceeds the banner's full 690 ms, so a phase that survived the clearing would have
    // shown itself by a picture or a completion.
    at(cutAt + 1500);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(layer().numChildren(), 0);
  }
  int done = 0;
  restart();
  AnimationUtils::playPVEBarrierWord(1, [&] { ++done; });
  at(690 + kSlack);
  EXPECT_EQ(done, 1);
}

TEST_F(Effects, PiecesOfABannerStandAloneAndAnEmptyLetterListCompletesAtOnce) {
  int done = 0;
  // Completes inside the call, before any frame runs, although a duration and a delay were given.
  AnimationUtils::playPianoEffect(
      AnimationUtils::PianoType_YEnter, {}, nullptr, {0, 0}, {0, 0}, [&] { ++done; }, 1, 1);
  EXPECT_EQ(done, 1);
  // A cascade in a container of the caller's, with an empty entry that takes neither room nor time.
  auto holder = std::make_shared<platform::Sprite>();
  layer().addChild(holder);
  auto a = box(30, 20), b = box(30, 20);
  restart();
  // These times are in seconds: a 10 ms delay, then 5 ms a letter. The first letter runs from 10
  // to 15 and the second from 15 to 20. The null between them adds no time, and b lands at 25,
  // which is a's width of 30 less the overlap of 5.
  AnimationUtils::playPianoEffect(
      AnimationUtils::PianoType_YEnter, {a, nullptr, b}, holder, {0, 0}, {0, 100}, [&] { ++done; }, 0.01, 0.005);
  at(9);
  EXPECT_EQ(a->parent(), nullptr);  // the first letter waits for the delay
  at(15 + kSlack);
  EXPECT_EQ(a->parent(), holder.get());
  EXPECT_DOUBLE_EQ(a->y(), 100);
  at(20 + kSlack);
  EXPECT_EQ(done, 2);
  EXPECT_DOUBLE_EQ(b->x(), 25);
  EXPECT_DOUBLE_EQ(b->y(), 100);
  // A stamp keeps the target's centre and lands on whole pixels.
  auto t = box(40, 20);
  t->setPosition(100.7, 50.2);
  layer().addChild(t);
  restart();
  // The centre is (120.7, 60.2). At scale 2 the box measures 80 x 40, so its corner starts at
  // (80.7, 40.2); at scale 1 it would be (100.7, 50.2), which is cut to (100, 50).
  AnimationUtils::playStampEffect(t, 0.08, [&] { ++done; });
  EXPECT_DOUBLE_EQ(t->scaleX(), 2);
  EXPECT_DOUBLE_EQ(t->x(), 80.7);
  EXPECT_DOUBLE_EQ(t->y(), 40.2);
  at(80 + kSlack);
  EXPECT_DOUBLE_EQ(t->scaleX(), 1);
  EXPECT_DOUBLE_EQ(t->x(), 100);
  EXPECT_DOUBLE_EQ(t->y(), 50);
  // The counter runs on through the whole test: the empty list, the cascade and the stamp have
  // each completed once.
  EXPECT_EQ(done, 3);
}

TEST_F(Effects, HpNumbersStackByTheirCountAndPopPhaseByPhase) {
  level(2);
  auto screen = std::make_shared<platform::Sprite>();
  // The shifted parent makes the change of coordinates visible: a word placed by the figure's
  // local position would end up 50 pixels off.
  screen->setX(50);
  runtime->stage()->addChildAt(screen, 0);
  auto figure = box(100, 80);
  figure->setPosition(200, 300);
  screen->addChild(figure);
  // Centre of the figure in the layer: (300, 340). Pictures of 40 x 20 start at scale 0.5 around it.
  struct Case {
    size_t count;
    std::vector<double> offsets;
  };
  // Each word stands 30 pixels above the one before it. The count decides only where the first one
  // starts: at 0 for one or two words, at 30 for three or four, and at 90 for both six and eight.
  const Case cases[] = {
      {1, {0}},
      {2, {0, -30}},
      {3, {30, 0, -30}},
      {4, {30, 0, -30, -60}},
      {5, {60, 30, 0, -30, -60}},
      {6, {90, 60, 30, 0, -30, -60}},
      {8, {90, 60, 30, 0, -30, -60, -90, -120}},
  };
  for (const auto& c : cases) {
    std::vector<DisplayObjectPtr> words;
    for (size_t i = 0; i < c.count; ++i) words.push_back(box(40, 20));
    AnimationUtils::playWordArrEffect(words, figure);
    for (size_t i = 0; i < c.count; ++i) {
      EXPECT_EQ(words[i]->parent(), &layer()) << c.count << ":" << i;
      // At scale 0.5 a word measures 20 x 10, so its corner lies 10 left of the centre and 5 above
      // it: 290 and 335 plus the offset.
      EXPECT_DOUBLE_EQ(words[i]->x(), 290) << c.count << ":" << i;
      EXPECT_DOUBLE_EQ(words[i]->y(), 335 + c.offsets[i]) << c.count << ":" << i;
    }
  }
  // A missing entry takes no offset.
  auto first = box(40, 20), second = box(40, 20);
  AnimationUtils::playWordArrEffect({first, nullptr, second}, figure);
  // The null still counts towards the size of the list, so the start is 30 as for three words. It
  // uses up no step, so the second word gets 0 and not -30.
  EXPECT_DOUBLE_EQ(first->y(), 335 + 30);
  EXPECT_DOUBLE_EQ(second->y(), 335 + 0);
  AnimationUtils::playWordArrEffect({}, figure);
  at(5000);
  EXPECT_EQ(layer().numChildren(), 0);

  for (int l : {1, 2, 3}) {
    SCOPED_TRACE(l);
    level(l);
    auto word = box(40, 20);
    restart();
    AnimationUtils::playWordEffect(word, figure, 0, -30);
    // Growth, shrink and rise scale with the level, but the 400 ms pause between shrink and rise
    // does not. At level 2 the marks are 100, 200 and 1100 ms.
    const double grow = 200.0 / l, shrink = 2 * grow, rise = shrink + 400 + 1000.0 / l;
    // The shrink follows the growth at once: looked at within the millisecond the growth ends.
    at(std::ceil(grow));
    EXPECT_NEAR(word->scaleX(), 1.4, 0.01);
    EXPECT_NEAR(word->x(), 272, 0.5);  // 300 - 28
    EXPECT_NEAR(word->y(), 296, 0.5);  // 310 - 14
    at(shrink + kSlack);
    EXPECT_DOUBLE_EQ(word->scaleX(), 1);
    EXPECT_DOUBLE_EQ(word->x(), 280);
    EXPECT_DOUBLE_EQ(word->y(), 300);
    at(shrink + 400 - 2);
    EXPECT_DOUBLE_EQ(word->y(), 300);
    EXPECT_DOUBLE_EQ(word->alpha(), 1);
    at(rise - 2);
    EXPECT_LT(word->y(), 300);
    EXPECT_EQ(word->parent(), &layer());
    at(rise + kSlack);
    EXPECT_DOUBLE_EQ(word->y(), 240);
    EXPECT_EQ(word->parent(), nullptr);
    // The effect disposes the word by itself, even though the test still holds a pointer to it.
    EXPECT_TRUE(word->isDisposed());
  }
  // Without a figure the layer is the source; a picture whose layer is emptied under it just goes.
  auto loose = box(40, 20);
  AnimationUtils::playWordEffect(loose, nullptr);
  EXPECT_EQ(loose->parent(), &layer());
  // The inner scope drops the test's own pointer. The word can then expire on removeChildren()
  // only if the running effect holds no owning reference.
  std::weak_ptr<DisplayObject> gone;
  {
    auto word = box(40, 20);
    gone = word;
    AnimationUtils::playWordEffect(word, figure);
  }
  at(elapsed + 100);
  layer().removeChildren();
  EXPECT_TRUE(gone.expired());
  // Keeps the clock going past the effect's normal end, so a leftover step would run here, after
  // the word is gone.
  at(elapsed + 3000);
}

TEST_F(Effects, ASkillNameGrowsByTheScaleSpeedThenDriftsForAFixedTimeAndIsReleased) {
  picture("skill_101", 196, 104);
  auto figure = std::make_shared<platform::Sprite>();
  figure->addChild(box(100, 80));
  figure->setPosition(200, 300);
  layer().addChild(figure);
  // The second number is a speed, so growing takes 1000 / s ms: about 769, 435 and 137 for the
  // three levels.
  for (auto [l, s] : {std::pair{1, 1.3}, std::pair{2, 2.3}, std::pair{3, 7.3}}) {
    SCOPED_TRACE(l);
    level(l);
    restart();
    AnimationUtils::playSkillNameFlyEffect("skill_101", figure, 10, -5);
    // The name becomes a child of the figure itself, beside its box, and so its coordinates are
    // local to the figure.
    ASSERT_EQ(figure->numChildren(), 2);
    auto name = std::dynamic_pointer_cast<platform::Image>(figure->getChildAt(1));
    ASSERT_TRUE(name);
    // Anchor (50 + 10, 40 - 5) in the figure; the picture's corner at (-20, -15).
    EXPECT_DOUBLE_EQ(name->x(), -20);
    EXPECT_DOUBLE_EQ(name->y(), -15);
    EXPECT_NEAR(name->width(), 1, 1e-9);
    EXPECT_DOUBLE_EQ(name->alpha(), 0);
    const double grow = 1000 / s;
    // The back ease dips below the start: the name never turns over on its way (mirrored, or growing upwards).
    for (double t = 1; t < grow - 2; ++t) {
      at(t);
      ASSERT_GE(name->scaleX(), 0) << t << " ms";
      ASSERT_GE(name->scaleY(), 0) << t << " ms";
    }
    at(grow - 2);
    // The full size is 1.3 times the picture: 196 x 1.3 = 254.8 and 104 x 1.3 = 135.2. Only the
    // distance is checked, so the width may be on either side of its target just before the end.
    EXPECT_GT(std::abs(name->width() - 254.8), 1e-3);
    at(grow + kSlack);
    EXPECT_NEAR(name->width(), 254.8, 1e-6);
    EXPECT_NEAR(name->height(), 135.2, 1e-6);
    EXPECT_NEAR(name->scaleX(), 254.8 / 196, 1e-9);
    EXPECT_NEAR(name->scaleY(), 135.2 / 104, 1e-9);
    EXPECT_DOUBLE_EQ(name->alpha(), 1);
    EXPECT_DOUBLE_EQ(name->x(), -20);
    // After growing, the name stands for 400 ms and drifts for another 400, at every level.
    at(grow + 400 - 2);
    EXPECT_DOUBLE_EQ(name->x(), -20);
    at(grow + 800 - 2);
    EXPECT_EQ(name->parent(), figure.get());
    // The picture's cache reference is held for the whole flight and given back when it ends. A
    // flight that kept it would leave the count above 0.
    EXPECT_GT(game::CacheMgr::getInstance().node("skill_101")->_ref(), 0);
    at(grow + 800 + kSlack);
    EXPECT_EQ(name->parent(), nullptr);
    EXPECT_TRUE(name->isDisposed());
    // The end values can still be read after disposal because the test holds its own pointer to
    // the name.
    EXPECT_NEAR(name->x(), 55, 1e-6);
    EXPECT_NEAR(name->y(), -30, 1e-6);
    EXPECT_DOUBLE_EQ(name->scaleX(), 0.8);
    EXPECT_DOUBLE_EQ(name->alpha(), 0);
    EXPECT_EQ(game::CacheMgr::getInstance().node("skill_101")->_ref(), 0);
  }
  // A missing picture shows nothing and holds no reference.
  AnimationUtils::playSkillNameFlyEffect("skill_none", figure);
  EXPECT_EQ(figure->numChildren(), 1);
  EXPECT_EQ(game::CacheMgr::getInstance().node("skill_none")->_ref(), 0);
  // A flight whose figure goes with it gives its reference back too.
  AnimationUtils::playSkillNameFlyEffect("skill_101", figure);
  EXPECT_EQ(game::CacheMgr::getInstance().node("skill_101")->_ref(), 1);
  // Detaching drops the layer's reference and reset() the test's, so the figure dies here. The
  // count must fall at once, with no frame run in between.
  figure->removeFromParent();
  figure.reset();
  EXPECT_EQ(game::CacheMgr::getInstance().node("skill_101")->_ref(), 0);
  at(elapsed + 2000);
}

TEST_F(Effects, APoundLandsTheFiguresAHundredMsApartAndSkipsEmptyPlaces) {
  auto screen = std::make_shared<platform::Sprite>();
  runtime->stage()->addChildAt(screen, 0);
  AnimationUtils::FigureDict dict;
  // One figure for each case: 0, 3 and 4 will land, 2 has no card data, and 9 has data but lies
  // beyond the range passed to the effect.
  for (auto [pos, data] :
       {std::pair{0, true}, std::pair{2, false}, std::pair{3, true}, std::pair{4, true}, std::pair{9, true}}) {
    auto f = std::make_shared<Figure>(pos, data);
    f->setPosition(100 + 100 * pos, 300);
    screen->addChild(f);
    dict[pos] = f;
  }
  auto display = [&](int pos) { return dict.at(pos)->asDisplayObject(); };
  // The dust plays once and goes; the test keeps each one that is put on the layer.
  std::vector<std::shared_ptr<game::EffectObject>> fx;
  // The listener sits on the layer and hears of children added to it. It stores an owning handle
  // because the effect removes its dust by itself.
  layer().addEventListener(platform::DisplayEvents::ADDED, [&](platform::Event& e) {
    if (auto* f = dynamic_cast<game::EffectObject*>(e.target()))
      fx.push_back(std::static_pointer_cast<game::EffectObject>(f->handle()));
  });
  int done = 0;
  restart();
  AnimationUtils::playPoundEffectEx(&dict, 0, 8, [&] { ++done; });
  EXPECT_TRUE(display(0)->visible());
  EXPECT_DOUBLE_EQ(display(0)->scaleX(), 3);
  // Growing from 80 x 100 to 240 x 300 adds 160 and 200, so the corner moves by half of that, 80
  // left and 100 up.
  EXPECT_DOUBLE_EQ(display(0)->x(), 100 - 80);  // its centre stays: 80 x 100 from three times the size
  EXPECT_DOUBLE_EQ(display(0)->y(), 300 - 100);
  // Figures 2 and 9 are hidden as well, though neither of them lands, so the effect has to show
  // them again before it completes.
  for (int pos : {2, 3, 4, 9}) EXPECT_FALSE(display(pos)->visible()) << pos;
  at(100 - 2);
  EXPECT_FALSE(display(3)->visible());
  at(100 + kSlack);
  EXPECT_TRUE(display(3)->visible());
  EXPECT_FALSE(display(2)->visible());  // no card data: skipped without a pause
  at(200 + kSlack);
  EXPECT_TRUE(display(4)->visible());
  at(250 + kSlack);
  EXPECT_DOUBLE_EQ(display(0)->scaleX(), 1);
  EXPECT_DOUBLE_EQ(display(0)->x(), 100);
  // Only the first figure has landed by now; the dust comes with a landing, not with the start of
  // a fall.
  ASSERT_EQ(fx.size(), 1u);
  EXPECT_EQ(fx[0]->atlasName(), "pound_effect");
  EXPECT_DOUBLE_EQ(fx[0]->x(), 100 - 197);
  EXPECT_DOUBLE_EQ(fx[0]->y(), 300 - 177);
  EXPECT_EQ(done, 0);
  at(300 + kSlack);
  // The completion follows 100 ms after the last figure appears at 200.
  EXPECT_EQ(done, 1);
  for (int pos : {0, 2, 3, 4, 9}) EXPECT_TRUE(display(pos)->visible()) << pos;
  at(1000);
  EXPECT_EQ(done, 1);

  // A formation without figures completes at once; no formation at all does nothing.
  AnimationUtils::FigureDict none;
  AnimationUtils::playPoundEffectEx(&none, 0, 8, [&] { ++done; });
  EXPECT_EQ(done, 2);
  AnimationUtils::playPoundEffectEx(nullptr, 0, 8, [&] { ++done; });
  EXPECT_EQ(done, 2);

  // A formation freed while it lands stops: no completion, nothing touched.
  restart();
  AnimationUtils::playPoundEffectEx(&dict, 0, 8, [&] { ++done; });
  at(150);
  // Emptying the screen and the dictionary drops the last references. The dictionary object itself
  // stays alive, as the effect was given a bare pointer to it.
  screen->removeChildren();
  dict.clear();
  at(1000);
  EXPECT_EQ(done, 2);
}

TEST_F(Effects, LootFliesFromTheFigureToItsCounterAndShowsACardOnlyForCardDrops) {
  auto screen = std::make_shared<platform::Sprite>();
  screen->setX(50);
  runtime->stage()->addChildAt(screen, 0);
  auto figure = box(100, 80);
  figure->setPosition(200, 300);
  screen->addChild(figure);
  auto counter = box(30, 30);
  counter->setPosition(700, 10);
  runtime->stage()->addChild(counter);
  auto& loot = *GameLayerMgr::accessGoodsLayer;
  for (int kind : {game::BattleSceneModel::Drop_Card, game::BattleSceneModel::Drop_Brand,
                   game::BattleSceneModel::Drop_Fragment, game::BattleSceneModel::Drop_Unknow}) {
    SCOPED_TRACE(kind);
    restart();
    AnimationUtils::playDropGoodEffect(kind, 1101, figure, counter);
    // A count of one also shows that the icon of the previous kind has left the layer.
    ASSERT_EQ(loot.numChildren(), 1);
    auto icon = std::dynamic_pointer_cast<game::GoodsItem>(loot.getChildAt(0));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->type(),
              kind == game::BattleSceneModel::Drop_Card ? game::GoodsItem::IMG_CARD : game::GoodsItem::IMG_GOODS);
    EXPECT_EQ(icon->id(), 1101);
    // The icon's own position is put on the figure's centre, (50 + 200 + 50, 300 + 40), with no
    // half size taken off.
    EXPECT_DOUBLE_EQ(icon->x(), 300);
    EXPECT_DOUBLE_EQ(icon->y(), 340);
    EXPECT_DOUBLE_EQ(icon->alpha(), 0);
    // The icon fades in for 400 ms, waits until 1000 and then flies for 800, shrinking to half
    // size; 1400 is the middle of the flight.
    at(400 + kSlack);
    EXPECT_DOUBLE_EQ(icon->alpha(), 1);
    at(1000 - 2);
    EXPECT_DOUBLE_EQ(icon->x(), 300);
    at(1400);
    EXPECT_GT(icon->x(), 300);
    EXPECT_LT(icon->scaleX(), 1);
    at(1800 - 2);
    EXPECT_EQ(icon->parent(), &loot);
    at(1800 + kSlack);
    EXPECT_EQ(icon->parent(), nullptr);
    EXPECT_TRUE(icon->isDisposed());
    // The flight ends on the counter's own position, not on its centre, which would be (715, 25).
    EXPECT_DOUBLE_EQ(icon->x(), 700);
    EXPECT_DOUBLE_EQ(icon->y(), 10);
    EXPECT_DOUBLE_EQ(icon->scaleX(), 0.5);
  }
}

TEST_F(Effects, AShakeBouncesHomeEvenWhenAnotherStartsMidway) {
  auto screen = box(960, 640);
  screen->setPosition(100, 50);
  int done = 0;
  restart();
  AnimationUtils::playShakeEffect(screen, [&] { ++done; });
  // The first displacement, 10 pixels on both axes by default, is made inside the call, before any
  // frame runs.
  EXPECT_DOUBLE_EQ(screen->x(), 90);
  EXPECT_DOUBLE_EQ(screen->y(), 40);
  at(400 - 2);
  EXPECT_EQ(done, 0);
  at(400 + kSlack);
  EXPECT_EQ(done, 1);
  EXPECT_DOUBLE_EQ(screen->x(), 100);
  EXPECT_DOUBLE_EQ(screen->y(), 50);
  restart();
  AnimationUtils::playShakeEffect(
      screen, [&] { ++done; }, 20, 4, 0.2);
  at(50);
  AnimationUtils::playShakeEffect(
      screen, [&] { ++done; }, 20, 4, 0.2);
  // 80 is the home position 100 less 20. Measured from where the first shake had left the object,
  // the second would start elsewhere and end away from home.
  EXPECT_DOUBLE_EQ(screen->x(), 80);
  at(300);
  // The shake that was cut short reports its completion too: one from the first run and two from
  // this pair.
  EXPECT_EQ(done, 3);
  EXPECT_DOUBLE_EQ(screen->x(), 100);
  EXPECT_DOUBLE_EQ(screen->y(), 50);
  AnimationUtils::playShakeEffect(nullptr, [&] { ++done; });
  EXPECT_EQ(done, 3);
}

TEST_F(Effects, ASlideCrossesItsPointsByTheSpeedLevelAndLeavesTheLayer) {
  auto banner = box(200, 60);
  auto& bannerLayer = layer();
  // A point holds x, y and opacity. Four points make three segments, so three durations go with
  // them.
  const std::vector<AnimationUtils::SlidePoint> points = {{-200, 300, 0}, {280, 300, 1}, {480, 300, 1}, {960, 300, 0}};
  for (int l : {1, 2, 3}) {
    SCOPED_TRACE(l);
    level(l);
    int done = 0;
    restart();
    AnimationUtils::playSlideEffect(banner, points, {0.3, 1.2, 0.3}, GameLayerMgr::skillEffectLayer, [&] { ++done; });
    EXPECT_EQ(banner->parent(), &bannerLayer);
    EXPECT_DOUBLE_EQ(banner->x(), -200);
    EXPECT_DOUBLE_EQ(banner->alpha(), 0);
    // Each segment follows the last at once: looked at within the millisecond a segment ends.
    at(std::ceil(300.0 / l));
    EXPECT_NEAR(banner->x(), 280, 1);
    EXPECT_DOUBLE_EQ(banner->alpha(), 1);
    at(1500.0 / l - 2);
    EXPECT_LT(banner->x(), 480);
    at(std::ceil(1500.0 / l));
    EXPECT_NEAR(banner->x(), 480, 2);
    at(1800.0 / l - 2);
    EXPECT_EQ(banner->parent(), &bannerLayer);
    at(1800.0 / l + kSlack);
    EXPECT_EQ(banner->parent(), nullptr);
    // The banner belongs to the caller and is used again at the next level, so the slide takes it
    // off the layer without disposing it.
    EXPECT_FALSE(banner->isDisposed());
    // The banner has already left the layer at this moment, yet the callback has not run.
    EXPECT_EQ(done, 0);
  }
  // Too little to slide: the object stays where it was.
  banner->setPosition(5, 6);
  // A single point, an empty list of durations and a missing layer each end the call before the
  // banner is moved or added.
  AnimationUtils::playSlideEffect(banner, {{100, 100, 1}}, {0.3}, GameLayerMgr::skillEffectLayer);
  AnimationUtils::playSlideEffect(banner, points, {}, GameLayerMgr::skillEffectLayer);
  AnimationUtils::playSlideEffect(banner, points, {0.3}, nullptr);
  EXPECT_DOUBLE_EQ(banner->x(), 5);
  EXPECT_EQ(banner->parent(), nullptr);
}

TEST_F(Effects, AScaleEffectWaitsItsDelayAndAFreedTargetCallsNothingBack) {
  auto avatar = box(80, 80);
  int done = 0;
  restart();
  // The object is put on its start point at once, and only the movement waits for the 0.25 s
  // delay, so the effect ends at 500 ms. A point left out falls back to (480, 320).
  AnimationUtils::playScaleEffect(
      AnimationUtils::Scale_Dir_In, avatar, 0.25, std::nullopt, platform::Point{700, 20}, [&] { ++done; }, 0.25);
  EXPECT_DOUBLE_EQ(avatar->x(), 480);
  EXPECT_DOUBLE_EQ(avatar->y(), 320);
  EXPECT_DOUBLE_EQ(avatar->scaleX(), 1);
  at(250 - 2);
  EXPECT_DOUBLE_EQ(avatar->x(), 480);
  at(500 + kSlack);
  EXPECT_DOUBLE_EQ(avatar->scaleX(), 0);
  EXPECT_DOUBLE_EQ(avatar->alpha(), 0);
  EXPECT_DOUBLE_EQ(avatar->x(), 700);
  EXPECT_EQ(done, 1);
  restart();
  // The opposite direction: it starts at scale 0 and opacity 0 and ends at full size. Here the end
  // point is the one left out.
  AnimationUtils::playScaleEffect(AnimationUtils::Scale_Dir_Out, avatar, 0.1, platform::Point{10, 10}, std::nullopt,
                                  [&] { ++done; });
  EXPECT_DOUBLE_EQ(avatar->scaleX(), 0);
  EXPECT_DOUBLE_EQ(avatar->alpha(), 0);
  at(100 + kSlack);
  EXPECT_DOUBLE_EQ(avatar->scaleX(), 1);
  EXPECT_DOUBLE_EQ(avatar->x(), 480);
  EXPECT_EQ(done, 2);
  restart();
  AnimationUtils::playScaleEffect(AnimationUtils::Scale_Dir_Out, avatar, 0.1, std::nullopt, std::nullopt,
                                  [&] { ++done; });
  at(50);
  // The avatar was never added to a parent, so this drops its last owner as long as the effect
  // does not own it either.
  avatar.reset();
  at(500);
  EXPECT_EQ(done, 2);
}

TEST_F(Effects, TheMessageBoxLineRisesThroughTheHookAndIsHandedBack) {
  auto& hook = game::UiKitHooks::instance().playMiddleMessageEffect;
  using Fn = void (*)(const DisplayObjectPtr&, platform::Point, double, std::function<void(const DisplayObjectPtr&)>);
  // target() returns a pointer only if the hook stores exactly this function type. A lambda
  // wrapped around the function would give null, so the comparison shows that the hook calls it
  // directly.
  ASSERT_TRUE(hook.target<Fn>());
  EXPECT_EQ(*hook.target<Fn>(), &AnimationUtils::playMiddleMessageEffect);
  auto box2 = std::make_shared<platform::Sprite>();
  GameLayerMgr::msgLayer->addChild(box2);
  auto line = box(300, 24);
  box2->addChild(line);
  DisplayObjectPtr back;
  restart();
  // The line starts at (0, 180) and rises by 120 to y 60. It fades in for 300 ms, stays opaque
  // until 1500 and fades out by 2000, so its opacity is half at 1750.
  hook(line, {0, 180}, 120, [&](const DisplayObjectPtr& l) { back = l; });
  EXPECT_DOUBLE_EQ(line->alpha(), 0);
  EXPECT_DOUBLE_EQ(line->y(), 180);
  at(300 + kSlack);
  EXPECT_DOUBLE_EQ(line->alpha(), 1);
  at(1500 - 2);
  EXPECT_DOUBLE_EQ(line->alpha(), 1);
  at(1750);
  EXPECT_NEAR(line->alpha(), 0.5, 0.01);
  EXPECT_FALSE(back);
  at(2000 - 2);
  EXPECT_FALSE(back);
  at(2000 + kSlack);
  EXPECT_EQ(back, line);
  EXPECT_DOUBLE_EQ(line->y(), 60);
  // The line comes back detached but not disposed, so whoever receives it can show it again.
  EXPECT_EQ(line->parent(), nullptr);
  EXPECT_FALSE(line->isDisposed());
  // The callback would clear back, so back still holding the line shows that a null line calls
  // nothing.
  hook(nullptr, {0, 0}, 1, [&](const DisplayObjectPtr&) { back = nullptr; });
  EXPECT_EQ(back, line);
}

}  // namespace
