/*
 * Drives a text input on the fixture's stage with scripted taps, key codes and typed text, then
 * checks what a user and a listener would notice. SetUp puts one input at (10, 10), and most tests
 * call focus() first, because typed text goes to the input that has focus. Two views of the text
 * are compared: text() is the stored value, while textField()->text() is what is drawn, and the
 * two differ for passwords and IME compositions. The drawn field is read after a frame() has run.
 */
#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "platform/controls/BackKeys.h"
#include "platform/controls/Button.h"
#include "platform/controls/TextInput.h"
#include "platform/controls/TextInputService.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Sprite.h"

namespace controls_test {
namespace {

using namespace platform;

class TextInputTest : public ControlsFixture {
 protected:
  void SetUp() override {
    ControlsFixture::SetUp();
    input = std::make_shared<TextInput>();
    input->setSize(200, 30);
    input->setPosition(10, 10);
    stage->addChild(input);
    frame();
  }
  // The tap at (50, 20) lies inside the input, which covers x 10 to 210 and y 10 to 40. A failed
  // ASSERT_TRUE leaves only this helper, so the calling test still runs on.
  void focus() {
    touch->tap(50, 20);
    ASSERT_TRUE(input->hasFocus());
  }
  // This helper takes ctrl before shift, but runtime->key gets shift before ctrl, so the two swap
  // places on the way through.
  void key(uint32_t code, bool ctrl = false, bool shift = false) { runtime->key(code, true, 0, shift, ctrl); }
  std::shared_ptr<TextInput> input;
};

TEST_F(TextInputTest, TypedTextPassesTheCharacterSetAndTheLengthLimit) {
  struct Case {
    const char* restrict;
    int maxChars;
    const char* typed;
    const char* expected;
  };
  // A leading ^ admits everything but the listed characters, and a later one takes characters back
  // out: "a-z^q" lets a and z through and drops q. The escaped hyphen stands for itself instead of
  // forming a range. A limit of 0 means no limit, and an empty set admits any character.
  const Case cases[] = {
      {"0-9", 0, "a1b2c3", "123"},  {"0-9a-zA-Z", 0, "Ab_9中-", "Ab9"}, {"^0-9", 0, "a1b2", "ab"},
      {"a-z^q", 0, "aqz", "az"},    {"\\-0-9", 0, "-12a", "-12"},       {"", 0, "任何 text", "任何 text"},
      {"0-9", 4, "123456", "1234"}, {"", 3, "中文字符", "中文字"},  // characters, not bytes
  };
  for (const Case& c : cases) {
    // Text left from the case before would count towards this case's limit. Focus is kept from one
    // case to the next, so the tap is needed just once.
    input->setText("");
    input->setRestrict(c.restrict);
    input->setMaxChars(c.maxChars);
    if (!input->hasFocus()) focus();
    runtime->textInput(c.typed);
    EXPECT_EQ(input->text(), c.expected) << "restrict '" << c.restrict << "', max " << c.maxChars;
  }
  // Once full, more typing changes nothing.
  input->setRestrict("");
  input->setMaxChars(3);
  // Set before the listener is added, so the count covers only the typed "d".
  input->setText("abc");
  EventCounter changes;
  input->addEventListener(TextInput::CHANGE, changes.listener());
  runtime->textInput("d");
  EXPECT_EQ(input->text(), "abc");
  EXPECT_EQ(changes.count, 0);
}

TEST_F(TextInputTest, KeysEditAroundTheCaretAndEnterIsAnEvent) {
  focus();
  EventCounter changes, enters;
  input->addEventListener(TextInput::CHANGE, changes.listener());
  input->addEventListener(TextInput::ENTER, enters.listener());
  runtime->textInput("hello");
  key(Keyboard::LEFT);
  key(Keyboard::LEFT);
  // Two steps left from the end put the caret at "hel|lo". Backspace takes the l before it, giving
  // "he|lo", and Delete then takes the l after it, giving "he|o".
  key(Keyboard::BACKSPACE);
  EXPECT_EQ(input->text(), "helo");
  key(Keyboard::DELETE);
  EXPECT_EQ(input->text(), "heo");
  key(Keyboard::HOME);
  runtime->textInput(">");
  EXPECT_EQ(input->text(), ">heo");
  key(Keyboard::END);
  // From the end, Shift+Left selects the "o", which the typed "p" replaces.
  key(Keyboard::LEFT, false, /*shift=*/true);
  runtime->textInput("p");  // replaces the selection
  EXPECT_EQ(input->text(), ">hep");
  key(Keyboard::ENTER);
  EXPECT_EQ(enters.count, 1);
  EXPECT_EQ(input->text(), ">hep");
  // The five are "hello", Backspace, Delete, ">" and "p". Typing over a selection counts as one
  // change, and caret moves and Enter count as none.
  EXPECT_EQ(changes.count, 5);
}

// A form: the first input, a hidden one and a disabled one that Tab passes over, the last input, its button.
TEST_F(TextInputTest, TabWalksTheFormsInputsAndEnterPressesItsMainButton) {
  auto form = std::make_shared<Sprite>();
  stage->addChild(form);
  std::vector<std::shared_ptr<TextInput>> inputs;
  for (int i = 0; i < 4; ++i) {
    auto in = std::make_shared<TextInput>();
    in->setSize(200, 30);
    in->setPosition(10, 60 + 40 * i);
    form->addChild(in);
    inputs.push_back(in);
  }
  inputs[1]->setVisible(false);
  inputs[2]->setIsEnabled(false);
  auto submit = std::make_shared<Button>();
  submit->setSize(80, 30);
  form->addChild(submit);
  EventCounter pressed;
  submit->addEventListener(Button::TRIGGERED, pressed.listener());
  // The fixture's own input is left out on purpose of this loop: the last step needs an input
  // without a submit button.
  for (auto& in : inputs) in->setSubmitButton(submit);
  frame();

  focus();  // the input of the fixture comes first in the tree
  key(Keyboard::TAB);
  EXPECT_TRUE(inputs[0]->hasFocus());
  key(Keyboard::TAB);
  EXPECT_TRUE(inputs[3]->hasFocus()) << "hidden and disabled inputs are passed over";
  key(Keyboard::TAB);
  EXPECT_TRUE(input->hasFocus()) << "past the last input Tab wraps to the first";
  // Shift+Tab wraps too: going back from the first input lands on the last one, which then
  // receives the Enter keys below.
  key(Keyboard::TAB, false, /*shift=*/true);
  EXPECT_TRUE(inputs[3]->hasFocus());

  key(Keyboard::ENTER);
  EXPECT_EQ(pressed.count, 1);
  submit->setIsEnabled(false);
  key(Keyboard::ENTER);
  // Enabled again before it is hidden, so each Enter meets one reason for refusal at a time.
  submit->setIsEnabled(true);
  submit->setVisible(false);
  key(Keyboard::ENTER);
  EXPECT_EQ(pressed.count, 1) << "a disabled or hidden button is not pressed";
  key(Keyboard::ENTER);
  input->setFocus();
  key(Keyboard::ENTER);
  EXPECT_EQ(pressed.count, 1) << "an input without a main button only raises enter";
}

TEST_F(TextInputTest, TheBackKeyClosesTheNewestOpenThingOnly) {
  std::vector<std::string> closed;
  int list = BackKeys::add([&] { closed.push_back("list"); });
  // Added last, so it is the first to close. Being called also takes it off the list, which is why
  // only "list" is left to remove by hand. Both closers capture a local vector by reference and
  // must be gone before the test returns.
  int dialog = BackKeys::add([&] { closed.push_back("dialog"); });
  EXPECT_EQ(BackKeys::add({}), 0) << "an empty closer is not added";
  key(Keyboard::ESCAPE);  // the runtime delivers Escape as the back key
  EXPECT_EQ(closed, (std::vector<std::string>{"dialog"}));
  BackKeys::remove(dialog);  // already gone: ignored
  BackKeys::remove(list);
  key(Keyboard::BACK);
  EXPECT_EQ(closed.size(), 1u) << "a closed thing is not closed again";
  EXPECT_EQ(BackKeys::count(), 0u);
}

TEST_F(TextInputTest, CopyAndPasteGoThroughTheClipboardAndItsRules) {
  focus();
  runtime->textInput("12ab");
  key('A', true);
  key('C', true);
  EXPECT_EQ(TextInputService::getInstance().clipboardText(), "12ab");

  input->setText("");
  input->setRestrict("0-9");
  input->setMaxChars(3);
  TextInputService::getInstance().setClipboardText("9a8b7c6");
  key('V', true);
  // The character set is applied before the limit: "9a8b7c6" becomes "9876" and is then cut to
  // "987". Cutting first would leave "9a8" and so only "98".
  EXPECT_EQ(input->text(), "987");

  input->setDisplayAsPassword(true);
  frame();
  EXPECT_EQ(input->textField()->text(), "***");
  key('A', true);
  key('C', true);
  // Cut must neither copy nor delete here, or the hidden text would be lost. The clipboard still
  // holding the string set earlier shows that neither key wrote to it.
  key('X', true);
  EXPECT_EQ(TextInputService::getInstance().clipboardText(), "9a8b7c6") << "a password is not copied";
  EXPECT_EQ(input->text(), "987");
}

TEST_F(TextInputTest, FocusComesWithATapAndGoesWithATouchElsewhere) {
  EventCounter in, out;
  input->addEventListener(TextInput::FOCUS_IN, in.listener());
  input->addEventListener(TextInput::FOCUS_OUT, out.listener());
  focus();
  EXPECT_EQ(in.count, 1);
  EXPECT_TRUE(TextInputService::getInstance().isActive());
  EXPECT_EQ(TextInput::focusedInput(), input.get());

  runtime->textInput("x");
  touch->tap(500, 500);
  EXPECT_FALSE(input->hasFocus());
  EXPECT_EQ(out.count, 1);
  EXPECT_FALSE(TextInputService::getInstance().isActive());
  runtime->textInput("y");  // nobody listens now
  EXPECT_EQ(input->text(), "x");

  auto other = std::make_shared<TextInput>();
  other->setSize(200, 30);
  other->setPosition(10, 100);
  stage->addChild(other);
  focus();
  // Hits the second input, which covers y 100 to 130. The first input loses focus by that same
  // tap, its second FOCUS_OUT after the tap on empty space.
  touch->tap(50, 110);
  EXPECT_TRUE(other->hasFocus());
  EXPECT_EQ(out.count, 2) << "one input has focus at a time";

  // The local pointer keeps the object alive, so it is leaving the stage, not destruction, that
  // has to clear the focus.
  other->removeFromParent();
  EXPECT_EQ(TextInput::focusedInput(), nullptr);
}

TEST_F(TextInputTest, AnImeCompositionShowsUntilItIsCommitted) {
  focus();
  runtime->textInput("ab");
  key(Keyboard::LEFT);
  runtime->textEditing("ni", 2, 0);
  frame();
  EXPECT_EQ(input->composition(), "ni");
  EXPECT_EQ(input->text(), "ab");
  // The composition is drawn at the caret, between "a" and "b", while the stored text stays
  // untouched until the commit.
  EXPECT_EQ(input->textField()->text(), "anib");
  key(Keyboard::BACKSPACE);  // the IME's key while it composes
  EXPECT_EQ(input->text(), "ab");
  runtime->textInput("你");
  frame();
  EXPECT_EQ(input->text(), "a你b");
  EXPECT_EQ(input->composition(), "");
  EXPECT_EQ(input->textField()->text(), "a你b");
}

TEST_F(TextInputTest, TextAreaTakesNewLinesAndTextSetFromCodeIsKeptAsIs) {
  auto area = std::make_shared<TextArea>();
  area->setSize(300, 120);
  area->setPosition(10, 200);
  area->setMaxChars(5);
  stage->addChild(area);
  frame();
  touch->tap(50, 250);
  ASSERT_TRUE(area->hasFocus());
  EventCounter enters;
  area->addEventListener(TextInput::ENTER, enters.listener());
  runtime->textInput("ab");
  key(Keyboard::ENTER);
  runtime->textInput("cdef");
  // The line break counts towards the limit of five: "ab", the break and "cd" fill it, and "ef" is
  // dropped.
  EXPECT_EQ(area->text(), "ab\ncd");
  EXPECT_EQ(enters.count, 0);

  area->setText("longer than five");  // code is not limited
  EXPECT_EQ(area->text(), "longer than five");
}

// The number dialog's input is 25 px tall for a 20 px font: the line must sit centred, not pinned to the top.
TEST_F(TextInputTest, ALineTallerThanTheInputIsCentredInIt) {
  TextFormat format = input->textFormat();
  format.size = 20;
  input->setTextFormat(format);
  input->setSize(192, 25);
  input->setText("82");
  frame();
  const TextField& field = *input->textField();
  const Rectangle view = *field.parent()->clipRect();
  // With a line that fits, the centring check below would not cover the overflowing case.
  ASSERT_GT(field.boxHeight(), view.height) << "the case needs a line taller than the view";
  // The field's y may be negative. For a view 20 high and a line box 28 high it would be -4, since
  // -4 + 14 = 10, half the view.
  EXPECT_NEAR(field.y() + field.boxHeight() / 2, view.height / 2, 0.5);
}

}  // namespace
}  // namespace controls_test
