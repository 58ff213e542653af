// The layout editor on a small tree: ids, depths and labels of the wrapping walk, the control rules, keys with
// and without Shift, the step rule, the info line on the clipboard, dragging with and without a forced id, the
// layer filter and attaching to another root.
#include <SDL.h>
#include <gtest/gtest.h>

#include <iostream>

#include "devtools/uieditor/PackerCon.h"
#include "devtools/uieditor/UIEditor.h"
#include "devtools/uieditor/UIEditorPanel.h"
#include "platform/controls/Button.h"
#include "platform/controls/TextInput.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Quad.h"
#include "uikit/UiKitFixture.h"

namespace devtoolstest {
namespace {

using game::PackerCon;
using game::UIEditor;
using game::UIEditorPanel;
namespace Keyboard = platform::Keyboard;

// A small tree is enough to show the rules: a container with a child, a plain shape, a button and
// an input as controls that get wrapped, and a bare control that doesn't.
class Editor : public uikittest::UiKitFixture {
 protected:
  void SetUp() override {
    UiKitFixture::SetUp();
    root = std::make_shared<platform::Sprite>();
    box = std::make_shared<platform::Sprite>();
    box->setPosition(100, 100);
    image = std::make_shared<platform::Quad>(50, 40, 0xFF0000);
    image->setPosition(10, 10);
    box->addChild(image);
    bar = std::make_shared<platform::Quad>(200, 30, 0x00FF00);
    // The half pixel is there on purpose, to show that wrapping and moving keep fractions of a
    // coordinate.
    bar->setPosition(120, 45.5);
    button = std::make_shared<platform::Button>();
    button->addChild(std::make_shared<platform::Quad>(20, 20));
    input = std::make_shared<platform::TextInput>();
    plain = std::make_shared<platform::Control>();
    // The order of this list fixes the ids used throughout the tests: box 0, its image 1, bar 2,
    // button 3 and input 4.
    for (platform::DisplayObjectPtr c : std::vector<platform::DisplayObjectPtr>{box, bar, button, input, plain})
      root->addChild(c);
    stage().addChild(root);
    panel = std::make_shared<UIEditorPanel>();
  }
  void TearDown() override {
    root.reset();
    UiKitFixture::TearDown();
  }
  // The editor is one shared object that outlives a test, so each test gives it its own panel and
  // root. The panel is set first, so it is already there when the wrappers are made.
  UIEditor& attach() {
    auto& e = UIEditor::getInstance();
    e.setEditorPanel(panel);
    e.setRootWnd(root);
    return e;
  }
  // Keys are sent to the stage and not to the editor, so these tests also cover the editor's
  // listening there.
  void key(uint32_t code, bool shift = false) {
    platform::KeyboardEvent k(platform::KeyboardEvent::KEY_DOWN, code, 0, shift);
    stage().dispatchEvent(k);
  }
  std::shared_ptr<PackerCon> w(int id) { return UIEditor::getInstance().wrapper(id); }

  std::shared_ptr<platform::Sprite> root, box;
  std::shared_ptr<platform::Quad> image, bar;
  std::shared_ptr<platform::Button> button;
  std::shared_ptr<platform::TextInput> input;
  std::shared_ptr<platform::Control> plain;
  std::shared_ptr<UIEditorPanel> panel;
};

TEST_F(Editor, TheWalkNumbersObjectsDepthFirstAndLabelsTheFirstLayer) {
  attach();
  // The input is a container, not a button: its own parts are wrapped after it (5 and 6).
  ASSERT_EQ(UIEditor::getInstance().wrappers().size(), 7u) << "box, image, bar, button, input and its parts";
  struct Want {
    int id;
    platform::DisplayObject* object;
    int layer;
    bool label;
  };
  // A container's children are numbered before its next sibling, so the image inside the box gets
  // 1 and the bar gets 2. The layer counts the depth below the root from 1, and at first only
  // layer 1 shows its labels.
  for (const Want& c : {Want{0, box.get(), 1, true}, Want{1, image.get(), 2, false}, Want{2, bar.get(), 1, true},
                        Want{3, button.get(), 1, true}, Want{4, input.get(), 1, true}}) {
    auto wr = w(c.id);
    ASSERT_TRUE(wr) << c.id;
    EXPECT_EQ(wr->target.get(), c.object) << c.id;
    EXPECT_EQ(wr->layer, c.layer) << c.id;
    EXPECT_EQ(wr->idLabel()->visible(), c.label) << c.id;
    EXPECT_EQ(wr->idLabel()->text(), std::to_string(c.id));
    // The wrapper takes over the object's place and position, and the object sits at 0 inside it.
    // While the editor is attached, positions must be read from the wrapper.
    EXPECT_EQ(c.object->parent(), wr.get());
    EXPECT_EQ(c.object->x(), 0);
  }
  EXPECT_EQ(root->getChildAt(0), w(0)) << "in the object's place";
  EXPECT_EQ(w(2)->x(), 120);
  EXPECT_EQ(w(2)->y(), 45.5);
  EXPECT_EQ(plain->parent(), root.get()) << "other controls stay unwrapped";
  // Controls are closed to touches whether wrapped or not, so a press while editing can't set off
  // a button or begin typing.
  EXPECT_FALSE(plain->touchable());
  EXPECT_FALSE(input->touchable());
  EXPECT_FALSE(button->touchable());
}

TEST_F(Editor, KeysNudgeOrResizeTheCurrentWrapperByTheStepAndShiftAPutsItBack) {
  attach();
  // Showing a wrapper's info also makes it the current one, the one the keys below act on.
  panel->setInfo(*w(2));
  EXPECT_EQ(panel->infoLabel()->text(), "id=2 x=120.0 y=45.5 w=200.0 h=30.0");
  EXPECT_EQ(panel->curId, 2);
  struct Case {
    uint32_t key;
    bool shift;
    double x, y, width, height;
  };
  panel->stepField()->setText("5");
  // The cases build on each other, with a step of 5. Up takes y from 45.5 to 40.5 and Right takes
  // x to 125, then with Shift, Up takes the height from 30 to 25 and Left the width from 200 to
  // 195. Shift+A restores only the place (120, 45.5); the size stays at 195 by 25.
  for (const Case& c :
       {Case{Keyboard::UP, false, 120, 40.5, 200, 30}, Case{Keyboard::RIGHT, false, 125, 40.5, 200, 30},
        Case{Keyboard::UP, true, 125, 40.5, 200, 25}, Case{Keyboard::LEFT, true, 125, 40.5, 195, 25},
        Case{Keyboard::DOWN, false, 125, 45.5, 195, 25}, Case{UIEditor::KEY_A, false, 125, 45.5, 195, 25},
        Case{UIEditor::KEY_A, true, 120, 45.5, 195, 25}}) {
    key(c.key, c.shift);
    EXPECT_DOUBLE_EQ(w(2)->x(), c.x) << c.key << c.shift;
    EXPECT_DOUBLE_EQ(w(2)->y(), c.y) << c.key << c.shift;
    EXPECT_NEAR(w(2)->width(), c.width, 1e-9) << c.key << c.shift;
    EXPECT_NEAR(w(2)->height(), c.height, 1e-9) << c.key << c.shift;
  }
  EXPECT_EQ(panel->infoLabel()->text(), "id=2 x=120.0 y=45.5 w=195.0 h=25.0") << "every key shows the wrapper again";

  // Zero, negative numbers and texts that are no number all fall back to a step of 1, so a key
  // press can neither stand still nor run backwards.
  for (const char* step : {"0", "-3", "abc", "1"}) {
    panel->stepField()->setText(step);
    EXPECT_EQ(panel->getAddSize(), 1) << step;
  }
  panel->clear();
  EXPECT_EQ(panel->curId, 0);
  EXPECT_EQ(panel->stepField()->text(), "1");
  EXPECT_EQ(panel->infoLabel()->text(), "");
  // The cleared panel has id 0 and a step of 1, so Down moves the box from 100 to 101. A clear
  // therefore doesn't leave the keys without a target.
  key(Keyboard::DOWN);
  EXPECT_EQ(w(0)->y(), 101) << "wrapper 0 is current after a clear";
}

TEST_F(Editor, WithoutAPanelOrACurrentWrapperKeysAndTouchesDoNothing) {
  auto& e = UIEditor::getInstance();
  e.setEditorPanel(nullptr);
  e.setRootWnd(root);
  key(Keyboard::DOWN);
  EXPECT_EQ(w(0)->y(), 100);
  // The point lies on the bar, which covers 120 to 320 across, so the drag would have something to
  // move if a panel were set.
  touch(1, platform::TouchPhase::Began, 300, 55);
  touch(1, platform::TouchPhase::Moved, 310, 60);
  EXPECT_EQ(w(2)->x(), 120);
  e.setEditorPanel(panel);
  // The ids here run from 0 to 6, so 40 names no wrapper. The key is ignored and the info line
  // isn't written either.
  panel->curId = 40;
  key(Keyboard::DOWN);
  EXPECT_EQ(panel->infoLabel()->text(), "");
}

TEST_F(Editor, DraggingMovesTheNearestWrapperOrTheForcedOneAndCopiesTheLine) {
  // SDL's clipboard belongs to its video part, which is started here without a window. Where that
  // fails, only the clipboard check is left out and the dragging is still tested.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  const bool video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!video) std::cout << "no offscreen video here: the clipboard is not read back\n";
  attach();
  // The box stands at (100, 100) with the image at (10, 10) inside it, so the image covers 110 to
  // 160 across and 110 to 150 down. The point hits both, and the deepest wrapper has to win.
  // Moving by (10, 5) then takes it from (10, 10) to (20, 15).
  touch(1, platform::TouchPhase::Began, 115, 115);  // the image inside the box
  EXPECT_TRUE(UIEditor::getInstance().dragging());
  touch(1, platform::TouchPhase::Moved, 125, 120);
  EXPECT_EQ(w(1)->x(), 20) << "the image's wrapper, not the box's";
  EXPECT_EQ(w(1)->y(), 15);
  EXPECT_EQ(w(0)->x(), 100);
  EXPECT_EQ(panel->curId, 1);
  if (video) {
    char* clip = SDL_GetClipboardText();
    EXPECT_STREQ(clip, "id=1 x=20.0 y=15.0 w=50.0 h=40.0");
    // SDL hands over its own copy of the text, which the caller has to release with SDL_free.
    SDL_free(clip);
  }
  touch(1, platform::TouchPhase::Ended, 125, 120);
  EXPECT_FALSE(UIEditor::getInstance().dragging());

  panel->forceIdField()->setText("2");
  // The finger is on the image again, but the forced id sends the movement of (5, 10) to the bar,
  // which goes from (120, 45.5) to (125, 55.5).
  touch(1, platform::TouchPhase::Began, 125, 125);
  touch(1, platform::TouchPhase::Moved, 130, 135);
  EXPECT_EQ(w(2)->x(), 125) << "the forced wrapper moves whichever object the finger is on";
  EXPECT_EQ(w(2)->y(), 55.5);
  EXPECT_EQ(w(1)->x(), 20);
  // The field is read on each movement, so changing it in the middle of a drag takes effect at
  // once. The drag doesn't fall back to the object under the finger.
  panel->forceIdField()->setText("77");
  touch(1, platform::TouchPhase::Moved, 140, 145);
  EXPECT_EQ(w(2)->x(), 125) << "a forced id without a wrapper moves nothing";
  EXPECT_EQ(w(1)->x(), 20);
  touch(1, platform::TouchPhase::Ended, 140, 145);
  if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(Editor, TheLayerFieldFiltersTheLabelsByDepth) {
  attach();
  // Setting the text is enough to update the labels, with no further call. Only labels of exactly
  // this depth stay visible, so the box's own label goes when its child's appears.
  panel->layerField()->setText("2");
  EXPECT_FALSE(w(0)->idLabel()->visible());
  EXPECT_TRUE(w(1)->idLabel()->visible());
  // An empty field doesn't mean every layer: it matches none, and all labels are hidden.
  panel->layerField()->setText("");
  for (const auto& [id, wr] : UIEditor::getInstance().wrappers()) EXPECT_FALSE(wr->idLabel()->visible()) << id;
  panel->layerField()->setText("1");
  EXPECT_TRUE(w(4)->idLabel()->visible());
}

TEST_F(Editor, AnotherRootPutsEveryObjectBackAndFreesOnlyTheWrappers) {
  auto& e = attach();
  // This is a copy of the map, so the old wrappers stay alive after the editor has let go of them
  // and can still be asked whether they were disposed.
  const auto old = e.wrappers();
  // Moving the box by one beforehand shows that the edited place, and not the first one, is given
  // back to the object when it is unwrapped.
  key(Keyboard::RIGHT);
  auto other = std::make_shared<platform::Sprite>();
  auto lone = std::make_shared<platform::Quad>(10, 10);
  other->addChild(lone);
  e.setRootWnd(nullptr);
  EXPECT_EQ(e.wrappers().size(), 7u) << "an empty root is ignored";
  // The old tree has to be unwrapped completely before the new one is numbered. Each object
  // returns to its former parent and child index with its wrapper's position, and only the
  // wrappers are disposed, since the objects belong to the tree.
  e.setRootWnd(other);
  ASSERT_EQ(root->numChildren(), 5);
  EXPECT_EQ(root->getChildAt(0), box);
  EXPECT_EQ(root->getChildAt(1), bar);
  EXPECT_EQ(root->getChildAt(4), plain);
  EXPECT_EQ(image->parent(), box.get());
  EXPECT_EQ(box->x(), 101) << "where it was left";
  EXPECT_EQ(image->x(), 10);
  for (const auto& [id, wr] : old) EXPECT_TRUE(wr->isDisposed()) << id;
  EXPECT_FALSE(box->isDisposed());
  EXPECT_FALSE(image->isDisposed());
  EXPECT_FALSE(bar->isDisposed());
  ASSERT_EQ(e.wrappers().size(), 1u);
  EXPECT_EQ(w(0)->target, lone) << "the ids start again";
}

}  // namespace
}  // namespace devtoolstest
