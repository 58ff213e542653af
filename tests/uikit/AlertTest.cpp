/*
 * Drives the one shared alert dialog through its static functions and checks what the player sees
 * and which callbacks run. Most tests show a dialog, let the opening animation finish, press a
 * button or the back key, and then look at the panel or at a list of recorded calls. The fixture
 * puts recorders in place of the card list, the strengthening screen and the bag check, all
 * writing to one list, so a test can compare the order as well as the calls. Since the dialog is
 * shared, several tests show a second one straight after the first to prove that nothing of the
 * old layout or its callbacks is left.
 */
#include <gtest/gtest.h>

#include "UiKitFixture.h"
#include "platform/controls/TextInput.h"
#include "platform/display/KeyboardEvent.h"
#include "shell/screens/CtrlRegistry.h"
#include "tables/text/KeyWord.h"
#include "uikit/UiKitHooks.h"
#include "uikit/alert/Alert.h"
#include "uikit/widgets/MyLabel.h"

namespace {

using game::Alert;

// The strengthening controller as the registry holds it: its open and its cleared way back are recorded.
class Strength : public game::IViewCtrl {
 public:
  // The reference points into the fixture, so this controller may only be called while the fixture
  // that made it is alive.
  explicit Strength(std::vector<std::string>& calls) : calls_(calls) {}
  void openView(std::any) override { calls_.push_back("strength"); }
  // An empty id means the way back is cleared and is logged as "strength:clear"; an id such as
  // "BARRIER" would be logged as "strength:BARRIER".
  void preScreen(const std::string& id) override { calls_.push_back(id.empty() ? "strength:clear" : "strength:" + id); }

 private:
  std::vector<std::string>& calls_;
};

class AlertTest : public uikittest::UiKitFixture {
 protected:
  void SetUp() override {
    UiKitFixture::SetUp();
    // These two are static and outlive a test, so a value left by one test would otherwise be seen
    // by the next.
    Alert::alertFormTheCtrl.reset();
    Alert::alertValue.reset();
    auto& hooks = game::UiKitHooks::instance();
    // The mode goes into the entry so that tests can tell the resolve list from the sell list.
    hooks.openCardList = [this](const std::string& mode) { calls.push_back("list:" + mode); };
    game::CtrlRegistry::add("CardStrengthCtrl", std::make_shared<Strength>(calls));
    hooks.clearCardListPreScreen = [this] { calls.push_back("list:clear"); };
    hooks.checkBagFull = [this] { calls.push_back("guide"); };
  }
  void TearDown() override {
    Alert::alertFormTheCtrl.reset();
    Alert::alertValue.reset();
    UiKitFixture::TearDown();
  }
  // 400 takes the panel past its opening animation; at 100 it is still opening, which other tests
  // use to catch it halfway.
  void open() { advance(400); }
  // A button counts as shown only when it hangs directly on the panel and its own flags are on. A
  // null pointer gives false, so it can be asked before any dialog has built its buttons.
  bool shown(const std::shared_ptr<platform::Button>& b) const {
    return b && b->parent() == Alert::panel().get() && b->visible() && b->touchable();
  }
  std::vector<std::string> calls;
};

TEST_F(AlertTest, OkOnlyAndOkCancelLayouts) {
  // The third argument picks the layout: -1 leaves only OK, while 0 and 1 are used below for OK
  // with Cancel. The label passed here must have no effect.
  Alert::show("只有确定", "提示", -1, {}, {}, std::string("好的"));
  open();
  EXPECT_TRUE(shown(Alert::okButton()));
  EXPECT_EQ(Alert::okButton()->label(), "确定") << "an OK-only dialog always says 确定";
  EXPECT_FALSE(shown(Alert::cancelButton()));
  // x is the left edge, so half the width is added before comparing with the middle of the panel;
  // one pixel of difference is allowed for rounding.
  const double okCentre = Alert::okButton()->x() + Alert::okButton()->width() / 2;
  EXPECT_NEAR(okCentre, Alert::PANEL_WIDTH / 2, 1);

  // The OK-only dialog is still open here, so this also checks that Cancel comes back and that OK
  // moves on from its fixed label.
  Alert::show("问题", "提示", 0, {}, {}, std::string("买"), std::string("不买"));
  open();
  EXPECT_TRUE(shown(Alert::okButton()));
  EXPECT_TRUE(shown(Alert::cancelButton()));
  EXPECT_EQ(Alert::okButton()->label(), "买");
  EXPECT_EQ(Alert::cancelButton()->label(), "不买");
  EXPECT_FALSE(Alert::resolveButton()->parent());
  EXPECT_EQ(Alert::message()->text(), "问题");
  // The mask lies under the panel on the message layer and covers the stage.
  auto& layer = *game::GameLayerMgr::msgLayer;
  EXPECT_LT(layer.getChildIndex(Alert::mask().get()), layer.getChildIndex(Alert::panel().get()));
  EXPECT_EQ(Alert::mask()->width(), 960);
  EXPECT_EQ(Alert::mask()->height(), 640);
}

TEST_F(AlertTest, ASecondShowReplacesTheFirstAndOnlyItsCallbacksRun) {
  std::vector<std::string> ran;
  Alert::show(
      "一", "提示", 0, [&] { ran.push_back("ok1"); }, [&] { ran.push_back("cancel1"); });
  // Stops in the middle of the opening animation, so the second dialog has to interrupt a running
  // one.
  advance(100);
  // The last argument is the list handed to the OK callback. It must hold a real std::string:
  // any_cast needs the exact type, and a plain literal would be stored as a char pointer and
  // throw.
  Alert::show(
      "二", "提示", 0, [&](const game::AlertCallback::Args& a) { ran.push_back(std::any_cast<std::string>(a.at(0))); },
      [&] { ran.push_back("cancel2"); }, std::nullopt, std::nullopt, {std::string("ok2")});
  EXPECT_EQ(Alert::panel()->scaleX(), 0.1) << "the opening animation starts again";
  open();
  EXPECT_EQ(Alert::message()->text(), "二");
  tapOn(*Alert::okButton());
  EXPECT_EQ(ran, (std::vector<std::string>{"ok2"}));
  advance(400);
  EXPECT_FALSE(Alert::panel()->parent()) << "closed: panel and mask are off the screen";
  EXPECT_FALSE(Alert::mask()->parent());
}

// Hooks hand their callbacks on as std::function; an empty one must stay empty and the button just close.
TEST_F(AlertTest, EmptyFunctionsAreNoCallbacksAndEveryButtonStillCloses) {
  std::function<void()> none;
  void (*nullFn)() = nullptr;
  // Three forms of nothing. Wrapped without a look inside, each would seem to be set, and the
  // button press would then throw or call through a null pointer.
  EXPECT_FALSE(game::AlertCallback(none));
  EXPECT_FALSE(game::AlertCallback(nullFn));
  EXPECT_FALSE(game::AlertCallback(std::function<void(const game::AlertCallback::Args&)>()));
  EXPECT_TRUE(game::AlertCallback([] {}));
  for (bool pressOk : {true, false}) {
    Alert::show("空", "提示", 0, none, std::function<void()>());
    open();
    tapOn(pressOk ? *Alert::okButton() : *Alert::cancelButton());
    advance(400);
    EXPECT_FALSE(Alert::isOpen()) << (pressOk ? "OK" : "Cancel");
  }
}

TEST_F(AlertTest, TheBackKeyAnswersAsCancelOrAsTheOnlyButton) {
  std::vector<std::string> ran;
  Alert::show(
      "二选一", "提示", 0, [&] { ran.push_back("ok"); }, [&] { ran.push_back("cancel"); });
  open();
  runtime->key(platform::Keyboard::ESCAPE, true, 0);
  advance(400);
  Alert::show("只有确定", "提示", -1, [&] { ran.push_back("ok"); });
  open();
  // No time passes between these two presses, so the second one arrives before the closing
  // animation can end. If it were still answered, "ok" would be logged twice.
  runtime->key(platform::Keyboard::ESCAPE, true, 0);
  runtime->key(platform::Keyboard::ESCAPE, true, 0);  // closed already: nothing more
  advance(400);
  EXPECT_EQ(ran, (std::vector<std::string>{"cancel", "ok"}));
  EXPECT_FALSE(Alert::isOpen());
}

TEST_F(AlertTest, TheMaskTakesTouchesMeantForTheScreensBelow) {
  auto below = std::make_shared<platform::Button>();
  below->setSize(100, 100);
  int taps = 0;
  below->addEventListener(platform::Button::TRIGGERED, [&](platform::Event&) { ++taps; });
  stage().addChildAt(below, 0);
  Alert::show("挡住", "提示", -1);
  open();
  // The point lies inside the 100 by 100 button but outside the panel, whose left edge is at 205
  // and top at 170, so only the mask can stop this tap.
  tap(50, 50);
  EXPECT_EQ(taps, 0);
}

TEST_F(AlertTest, BagFullTextGivesFourWaysOut) {
  const std::string bagFull = game::lan(game::KeyWord::StrId_Battle_bagFull);
  ASSERT_EQ(bagFull.back(), ' ') << "text 44 ends with a space";
  bool okRan = false;
  Alert::show(bagFull, "提示", 0, [&] { okRan = true; });
  open();
  // The guide entry is there before any button is pressed: showing the dialog is enough to run the
  // bag check.
  EXPECT_EQ(calls, (std::vector<std::string>{"guide"}));
  EXPECT_EQ(Alert::okButton()->label(), "强化");
  EXPECT_TRUE(shown(Alert::resolveButton()));
  EXPECT_TRUE(shown(Alert::sellButton()));
  EXPECT_TRUE(shown(Alert::cancelButton()));
  // Left to right: 强化, 分解, 出售, Cancel.
  EXPECT_LT(Alert::okButton()->x(), Alert::resolveButton()->x());
  EXPECT_LT(Alert::resolveButton()->x(), Alert::sellButton()->x());
  EXPECT_LT(Alert::sellButton()->x(), Alert::cancelButton()->x());
  tapOn(*Alert::okButton());
  EXPECT_FALSE(okRan) << "the bag-full layout never runs okFunction";
  EXPECT_EQ(calls.back(), "strength");

  calls.clear();
  // Cutting one byte removes just the closing space, which is a single byte in UTF-8, so the rest
  // of the text stays whole. The log was emptied first because the dialog above has already
  // written to it.
  Alert::show(bagFull.substr(0, bagFull.size() - 1));
  open();
  EXPECT_TRUE(calls.empty()) << "without its closing space it is an ordinary dialog";
  EXPECT_FALSE(Alert::resolveButton()->parent());
}

TEST_F(AlertTest, SeveralBagFullDialogsThenResolveOpensTheListOnce) {
  const std::string bagFull = game::lan(game::KeyWord::StrId_Battle_bagFull);
  // No time passes between the shows. If each added its button listeners without dropping the
  // earlier ones, a single tap would open the list three times.
  for (int i = 0; i < 3; ++i) Alert::show(bagFull);
  open();
  tapOn(*Alert::resolveButton());
  advance(400);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "list:bgFullResolve"), 1);
  Alert::show(bagFull);
  open();
  tapOn(*Alert::sellButton());
  EXPECT_EQ(calls.back(), "list:bagFullSell");
}

TEST_F(AlertTest, AnyCancelEmptiesTheReturnTargetAndTheCardScreensReturnControllers) {
  // Both values are filled in beforehand so that the test can see Cancel empty them.
  Alert::alertFormTheCtrl = std::string("BARRIER");
  Alert::alertValue = 12;
  bool cancelled = false;
  Alert::show("普通的问题", "提示", 1, {}, [&] { cancelled = true; });
  open();
  tapOn(*Alert::cancelButton());
  EXPECT_TRUE(cancelled);
  EXPECT_FALSE(Alert::alertFormTheCtrl.has_value());
  EXPECT_FALSE(Alert::alertValue.has_value());
  EXPECT_EQ(calls, (std::vector<std::string>{"strength:clear", "list:clear"}));
}

TEST_F(AlertTest, NumberDialogHasCancelAndTakesAtMostNineDigits) {
  // Leaves an OK-only layout behind, so the number dialog must bring Cancel back even though it is
  // also given -1.
  Alert::show("先来一个", "提示", -1);
  open();
  Alert::showInputText(500, "出价", "提示", -1);
  open();
  EXPECT_TRUE(shown(Alert::cancelButton())) << "the number dialog always has Cancel";
  auto input = Alert::thisInput();
  ASSERT_TRUE(input);
  EXPECT_EQ(input->text(), "500");
  EXPECT_TRUE(input->hasFocus()) << "the input gets the focus once the panel is open";
  EXPECT_EQ(input->maxChars(), 9);
  input->setText("");
  // The letters are dropped before the length is cut: 12ab34567890 becomes 1234567890 and then
  // 123456789. Cutting to nine characters first would leave only 1234567.
  runtime->textInput("12ab34567890");
  EXPECT_EQ(input->text(), "123456789");
  Alert::show("没有输入框");
  open();
  EXPECT_FALSE(input->parent()) << "an ordinary dialog shows no input";
}

TEST_F(AlertTest, OkButtonIsHandedOutOnlyWhileFullyOpen) {
  EXPECT_FALSE(Alert::getOKBtn()) << "before any dialog";
  Alert::show("教程");
  advance(100);
  EXPECT_FALSE(Alert::getOKBtn()) << "during the opening animation";
  open();
  EXPECT_EQ(Alert::getOKBtn(), Alert::okButton());
  EXPECT_EQ(Alert::panel()->x(), (960 - 550) / 2);
  EXPECT_EQ(Alert::panel()->y(), (640 - 300) / 2);
  // The button is refused as soon as the close begins, not only when the animation has ended, so
  // both moments are checked.
  Alert::close();
  EXPECT_FALSE(Alert::getOKBtn());
  advance(400);
  EXPECT_FALSE(Alert::getOKBtn()) << "after the close";
}

TEST_F(AlertTest, AShowDuringTheClosingAnimationStopsIt) {
  Alert::show("一");
  open();
  tapOn(*Alert::okButton());
  // The close is under way but not finished. The 400 that follow would let it end and take the
  // panel away if the new dialog did not stop it.
  advance(100);
  Alert::show("二");
  advance(400);
  EXPECT_TRUE(Alert::panel()->parent()) << "the second dialog stays open";
  EXPECT_EQ(Alert::panel()->scaleX(), 1);
  EXPECT_TRUE(Alert::panel()->touchable());
}

}  // namespace
