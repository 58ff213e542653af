// Escape (the back key) answers what shows on top: a dialog's Cancel, else the close or cancel button of the
// topmost panel that a tap could reach; one press answers one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiKitFixture.h"
#include "platform/controls/BackKeys.h"
#include "platform/controls/Callout.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "uikit/alert/Alert.h"
#include "uikit/controls/ComponentsFactory.h"

namespace {

namespace Keyboard = platform::Keyboard;

// The panels only log their presses and do not close themselves, so a test that wants the next one
// to answer must remove the upper one itself.
class EscapeTest : public uikittest::UiKitFixture {
 protected:
  // A panel as the screens build them: a ground that takes every touch (optional), its close button and, when
  // asked, a cancel button; each button logs its name when pressed.
  std::shared_ptr<platform::Sprite> panel(const std::string& name, bool modal, const std::string& cancel = "") {
    auto p = std::make_shared<platform::Sprite>();
    if (modal) {
      // Fully transparent, yet it fills the 960 by 640 stage and so keeps taps from whatever lies
      // under the panel.
      auto ground = std::make_shared<platform::Quad>(960, 640, 0x000000);
      ground->setAlpha(0);
      p->addChild(ground);
    }
    // The order of children matters to the tests: the ground is at 0, the cancel button after it
    // and the close button last. An empty text leaves the cancel button out.
    if (!cancel.empty()) {
      auto c = game::ComponentsFactory::createButton(
          "default_btn_skin", "down_btn_skin", "", cancel,
          [this, name](platform::Event&) { pressed.push_back(name + " " + "cancel"); });
      c->setPosition(400, 500);
      p->addChild(c);
    }
    // The close button last, on top: a panel answers by it.
    auto close = game::ComponentsFactory::createButton("default_close_btn", "down_close_btn", "", "",
                                                       [this, name](platform::Event&) { pressed.push_back(name); });
    // The two kinds of panel place the button differently, so it is the dialog's ground that puts
    // the screen's button out of reach.
    close->setPosition(modal ? 700 : 860, modal ? 100 : 20);
    p->addChild(close);
    stage().addChild(p);
    advance(16);
    return p;
  }
  void escape() {
    runtime->key(Keyboard::ESCAPE, true);
    advance(16);
  }
  std::vector<std::string> pressed;
};

TEST_F(EscapeTest, ThePanelOnTopAnswersByItsCloseButtonAndTheScreenBelowNext) {
  auto screen = panel("screen", false);
  auto dialog = panel("dialog", true);
  escape();
  EXPECT_EQ(pressed, (std::vector<std::string>{"dialog"})) << "the dialog on top, not the screen under its ground";
  dialog->removeFromParent();
  escape();
  EXPECT_EQ(pressed, (std::vector<std::string>{"dialog", "screen"}));
}

TEST_F(EscapeTest, ACancelButtonAnswersAndOnlyWhatATapCouldReach) {
  // Each case starts from a new modal panel with both buttons, changes it, and names the log
  // expected after one press. An empty list means that nobody may answer.
  struct Case {
    const char* what;
    std::function<void(platform::Sprite&)> change;
    std::vector<std::string> pressed;
  } cases[] = {
      {"its close button shows", [](platform::Sprite&) {}, {"dialog"}},
      {"a cancel button alone",
       [](platform::Sprite& p) { p.getChildAt(p.numChildren() - 1)->removeFromParent(); },
       {"dialog cancel"}},
      {"hidden", [](platform::Sprite& p) { p.setVisible(false); }, {}},
      {"taking no touches", [](platform::Sprite& p) { p.setTouchable(false); }, {}},
      {"its buttons disabled",
       [](platform::Sprite& p) {
         // Starts at 1 to skip the ground, which is a Quad; casting it to a Button would be
         // undefined behaviour.
         for (int i = 1; i < p.numChildren(); ++i)
           std::static_pointer_cast<platform::Button>(p.getChildAt(i))->setIsEnabled(false);
       },
       {}},
  };
  for (const auto& c : cases) {
    pressed.clear();
    auto dialog = panel("dialog", true, "取消");
    c.change(*dialog);
    advance(16);
    escape();
    EXPECT_EQ(pressed, c.pressed) << c.what;
    // Taken off before the next round, otherwise this panel could answer in a case that expects
    // silence.
    dialog->removeFromParent();
  }
}

TEST_F(EscapeTest, ACalloutOverAPanelClosesFirst) {
  auto dialog = panel("dialog", true);
  // The callout is attached to the last child, which is the dialog's own close button, so both
  // could answer the same press.
  auto tip =
      platform::Callout::show(std::make_shared<platform::Quad>(100, 40), dialog->getChildAt(dialog->numChildren() - 1),
                              platform::CalloutDirection::Down, false);
  advance(32);
  escape();
  EXPECT_FALSE(tip->isOpen());
  EXPECT_TRUE(pressed.empty()) << "the callout took the press";
  escape();
  EXPECT_EQ(pressed, (std::vector<std::string>{"dialog"}));
}

TEST_F(EscapeTest, AnOpenAlertAnswersFirstAsItsCancel) {
  panel("dialog", true);
  bool cancelled = false;
  game::Alert::show("确定？", "提示", 0, {}, [&] { cancelled = true; });
  advance(500);
  // The 500 before this let the alert open fully; the panel below it must stay silent for this
  // press.
  escape();
  EXPECT_TRUE(cancelled);
  EXPECT_FALSE(game::Alert::isOpen());
  EXPECT_TRUE(pressed.empty()) << "one press answers one";
  // Only the short step inside escape() has passed since the alert was cancelled, so an alert that
  // is still closing must already let the press through to the panel.
  escape();
  EXPECT_EQ(pressed, (std::vector<std::string>{"dialog"}));
}

}  // namespace
