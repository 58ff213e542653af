// The previewer's file-name rule, reference picture, loop counts and what it frees; the memory test's one
// figure; the image test's objects.
#include <gtest/gtest.h>

#include "DevtoolsFixture.h"
#include "battle/figures/SceneCardObject.h"
#include "devtools/testtool/TestAnimationView.h"
#include "devtools/testtool/TestFireSkillObject.h"
#include "devtools/testtool/TestMemeryView.h"
#include "devtools/testtool/TestSkillMovieClip.h"
#include "platform/display/Quad.h"
#include "shell/resources/Assets.h"
#include "tables/info/SkillInfo.h"
#include "uikit/icons/EffectObject.h"

namespace devtoolstest {
namespace {

using game::Assets;
using game::TestAnimationView;

class Previewer : public DevtoolsFixture {
 protected:
  // The view begins with its default sheet as soon as it is on the stage, and the short wait lets
  // that sheet start before a test looks at the effect.
  std::shared_ptr<TestAnimationView> open() {
    auto v = std::make_shared<TestAnimationView>();
    stage().addChild(v);
    advance(100);
    return v;
  }
  static void type(TestAnimationView& v, TestAnimationView::Input i, const std::string& text) {
    v.input(i)->setText(text);
  }
  // The wait after the press gives a module folder time to load and the reference time to be built
  // with it. Reading either straight after the press could still give the earlier state.
  void playOn(TestAnimationView& v) {
    press(v.playButton());
    advance(100);
  }
};

TEST_F(Previewer, TheSheetNameTakesOnePngAndTheDefaultSheetPlaysEndlesslyAtOnce) {
  // The ending is added only when it isn't there already, so both spellings name the same file. An
  // empty name is not treated specially and gives just the ending.
  EXPECT_EQ(TestAnimationView::sheetFileName("Skill_1003"), "Skill_1003.png");
  EXPECT_EQ(TestAnimationView::sheetFileName("Skill_1003.png"), "Skill_1003.png");
  EXPECT_EQ(TestAnimationView::sheetFileName(""), ".png");

  auto v = open();
  ASSERT_TRUE(v->effect());
  EXPECT_EQ(v->effect()->atlasName(), "Skill_1003");
  ASSERT_TRUE(v->effect()->clip()) << "the pack's sheet is found and playing";
  EXPECT_TRUE(v->effect()->isPlaying());
  advance(3000);
  EXPECT_TRUE(v->effect()->isPlaying()) << "a loop count of 0 has no end";

  type(*v, TestAnimationView::FILE, "Skill_1003");
  type(*v, TestAnimationView::LOOPS, "1");
  type(*v, TestAnimationView::FPS, "30");
  playOn(*v);
  // The effect is held in a variable of its own because the next press builds another one in the
  // view.
  auto once = v->effect();
  ASSERT_TRUE(once->clip());
  EXPECT_TRUE(once->clip()->stage()) << "in view while it plays";
  // Two seconds are more than the sheet's single pass at 30 frames a second takes. The clip then
  // leaves the stage but still belongs to the effect, so its pointer stays valid.
  advance(2000);
  EXPECT_FALSE(once->clip()->stage()) << "one pass, then out of view";

  // A sheet that can't be found still yields an effect object, only without a clip. Callers have
  // to check clip() and not effect().
  type(*v, TestAnimationView::FILE, "no_such_sheet");
  type(*v, TestAnimationView::REF_W, "33");
  playOn(*v);
  EXPECT_FALSE(v->effect()->clip());
  ASSERT_TRUE(v->reference());
  EXPECT_EQ(v->reference()->width(), 33) << "the reference is rebuilt all the same";
}

TEST_F(Previewer, TheReferenceIsHeldOnTheStageAndAnUnknownNameIsAGreyBox) {
  auto v = open();
  auto grey = std::dynamic_pointer_cast<platform::Quad>(v->reference());
  ASSERT_TRUE(grey) << "no name: the grey box";
  EXPECT_EQ(grey->width(), 80);
  EXPECT_EQ(grey->color(), TestAnimationView::GREY_BOX);
  EXPECT_EQ(v->effectBox()->x(), 450);
  // Child 0 is drawn first, so the reference lies under the effect and can't cover it.
  EXPECT_EQ(v->effectBox()->getChildIndex(grey.get()), 0) << "beneath the effect";

  struct Case {
    const char* x;
    const char* y;
    double boxX, boxY;
  };
  // The typed place is held between 0 and 860 across and between 0 and 540 down. So 900 becomes
  // 860, -5 becomes 0 and 600 becomes 540, while a text that is no number counts as 0.
  for (const Case& c : {Case{"900", "-5", 860, 0}, Case{"10", "600", 10, 540}, Case{"abc", "20", 0, 20}}) {
    type(*v, TestAnimationView::REF_X, c.x);
    type(*v, TestAnimationView::REF_Y, c.y);
    // The reference can be rebuilt without playing, so these cases don't touch the effect.
    v->rebuildReference();
    EXPECT_EQ(v->effectBox()->x(), c.boxX) << c.x;
    EXPECT_EQ(v->effectBox()->y(), c.boxY) << c.y;
  }
  type(*v, TestAnimationView::REF_NAME, "default_btn_skin");
  v->rebuildReference();
  auto img = std::dynamic_pointer_cast<platform::Image>(v->reference());
  ASSERT_TRUE(img);
  // A known name shows the registry's own texture and not a copy, which is why the previewer must
  // not free it with the picture.
  EXPECT_EQ(img->texture(), Assets::getTexture("default_btn_skin"));
  type(*v, TestAnimationView::REF_NAME, "no_such_picture");
  v->rebuildReference();
  EXPECT_TRUE(std::dynamic_pointer_cast<platform::Quad>(v->reference()));
}

TEST_F(Previewer, ItFreesWhatItsModuleLoadsBroughtInAndNothingTheRegistryHadBefore) {
  auto menu = openMenu();
  ASSERT_TRUE(Assets::getTexture("test_default_btn")) << "the module's sheet is in";
  // The texture is held before the previewer loads the same module. The registry may hand out
  // another object for the name afterwards, so both the held one and the present one are checked
  // at the end.
  auto shared = Assets::getTexture("test_default_btn");
  auto v = open();
  type(*v, TestAnimationView::REF_NAME, "test_default_btn");
  type(*v, TestAnimationView::REF_MODULE, "testtool");
  playOn(*v);
  // ownNames() lists what the registry gained through this view's loads, and that list decides
  // what is freed on disposal. The menu had already brought in this whole folder, so the list has
  // to stay empty.
  EXPECT_TRUE(v->ownNames().empty()) << "everything in that folder was loaded already";
  v->removeFromParent(true);
  EXPECT_FALSE(shared->disposed()) << "the menu still shows it";
  ASSERT_TRUE(Assets::getTexture("test_default_btn"));
  EXPECT_FALSE(Assets::getTexture("test_default_btn")->disposed()) << "the registry still hands out the reloaded one";

  // This is the opposite case: the name must be missing at first, otherwise the load below would
  // not count as the previewer's own.
  ASSERT_FALSE(Assets::getTexture("testref_box"));
  v = open();
  type(*v, TestAnimationView::REF_NAME, "testref_box");
  type(*v, TestAnimationView::REF_MODULE, "testref");
  playOn(*v);
  auto own = Assets::getTexture("testref_box");
  ASSERT_TRUE(own) << "the module folder is loaded";
  auto img = std::dynamic_pointer_cast<platform::Image>(v->reference());
  ASSERT_TRUE(img) << "and the reference rebuilt with it";
  EXPECT_EQ(img->texture(), own);
  EXPECT_EQ(img->width(), 120);
  v->removeFromParent(true);
  // Both ends are checked. The name has to leave the registry and the texture has to be freed,
  // since a name left behind would hand out a disposed texture.
  EXPECT_FALSE(Assets::getTexture("testref_box"));
  EXPECT_TRUE(own->disposed()) << "its own load is freed with it";
}

class SmallTools : public DevtoolsFixture {};

TEST_F(SmallTools, TheMemoryTestKeepsOneFigureOfTheTestCard) {
  auto v = std::make_shared<game::TestMemeryView>();
  stage().addChild(v);
  press(v->addButton());
  auto first = v->figure();
  ASSERT_TRUE(first);
  // A second press while a figure is there leaves it in place, so the view never holds more than
  // one.
  press(v->addButton());
  EXPECT_EQ(v->figure(), first);
  EXPECT_EQ(first->x(), 480);
  EXPECT_EQ(first->y(), 320);
  EXPECT_TRUE(first->isLocked());
  press(v->removeButton());
  EXPECT_FALSE(v->figure());
  EXPECT_TRUE(first->isDisposed());
  // After a removal the next press makes a new figure. This one is left in place, so that removing
  // the view itself has to dispose of it.
  press(v->addButton());
  auto second = v->figure();
  v->removeFromParent(true);
  EXPECT_TRUE(second->isDisposed());
}

TEST_F(SmallTools, TheImageTestBuildsObjectsForProjectileRowsOnly) {
  EXPECT_TRUE(game::TestSkillObject::isEffectNull(""));
  EXPECT_TRUE(game::TestSkillObject::isEffectNull("0"));
  EXPECT_TRUE(game::TestSkillObject::isEffectNull("skip"));
  EXPECT_FALSE(game::TestSkillObject::isEffectNull("eff_cast_4"));
  int called = 0;
  // Without a caster there is nothing to play first, so the callback runs exactly once, already
  // inside the constructor. Whatever it captures must be ready before the object is built.
  game::TestSkillObject alone(game::SkillInfo::getRecord(1005), nullptr, {}, [&] { ++called; });
  EXPECT_EQ(called, 1) << "nothing to wait for without a caster";
  EXPECT_EQ(alone.rangeEffect(), "eff_area_4");

  auto v = std::make_shared<game::TestSkillMovieClip>();
  stage().addChild(v);
  EXPECT_FALSE(v->skillList()->visible());
  press(v->selectButton());
  EXPECT_TRUE(v->skillList()->visible());
  // The list is selected by index while the test knows only ids, so the rows are searched for
  // Csv_Id. A missing id gives -1, which selects no row.
  auto indexOf = [&](int32_t id) {
    const auto& items = *v->skillList()->dataProvider();
    for (int i = 0; i < items.length(); ++i)
      if (items.getItemAt(i).object<game::CsvRow>()->getInt32("Csv_Id") == id) return i;
    return -1;
  };
  // A row of the chain kind builds no object, so lastObject() remains empty. The projectile row
  // chosen next does build one and takes its struck effect from the table.
  v->skillList()->setSelectedIndex(indexOf(202));  // a chain
  EXPECT_FALSE(v->lastObject());
  v->skillList()->setSelectedIndex(indexOf(1005));
  ASSERT_TRUE(std::dynamic_pointer_cast<game::TestFireSkillObject>(v->lastObject()));
  EXPECT_EQ(v->lastObject()->struckEffect(), "eff_struck_4");
  EXPECT_TRUE(v->skillList()->visible()) << "the list stays open";
  v->removeFromParent(true);
}

}  // namespace
}  // namespace devtoolstest
