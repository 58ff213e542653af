/*
 * Runs the game's single modal dialog, whose panel, buttons and mask are built at the first show
 * and reused by later ones. A show clears what the last one left, sets the texts and button
 * listeners, puts the mask and then the panel on the message layer and plays the opening tween. A
 * button closes the dialog first and runs its callback afterwards, while the closing tween is
 * still playing. As all shows share one AlertState, a new dialog replaces the one on screen, whose
 * callbacks are then dropped without being called.
 */
#include "uikit/alert/Alert.h"

#include "platform/controls/BackKeys.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/display/DisplayRuntime.h"
#include "platform/display/Quad.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Stage.h"
#include "platform/tween/Juggler.h"
#include "shell/config/GameConfig.h"
#include "shell/root/GameLayerMgr.h"
#include "shell/screens/CtrlRegistry.h"
#include "tables/text/KeyWord.h"
#include "uikit/UiKitHooks.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

namespace {

using platform::Button;
using platform::DisplayObjectPtr;

constexpr double kStageW = GameConfig::GAME_WIDTH;
constexpr double kStageH = GameConfig::GAME_HEIGHT;
constexpr double kButtonScale = 0.8;
constexpr double kButtonRowY = 222;
constexpr double kInputY = 150;

// The one panel of the run and its parts; made at the first show.
struct AlertState {
  std::shared_ptr<platform::Sprite> panel;
  std::shared_ptr<platform::Scale9Image> background;
  std::shared_ptr<MyLabel> message;
  std::shared_ptr<Button> ok, cancel, resolve, sell;
  DisplayObjectPtr mask;
  std::shared_ptr<platform::Scale9Image> inputBg;
  std::shared_ptr<platform::TextInput> input;
  // True from the show until closing begins, not until the panel has left the screen.
  bool open = false;
  // True while the closing tween runs; a new show clears it together with that tween.
  bool closing = false;
  // Tells the opening tween's end whether to give the input the focus, since the input object
  // outlives the dialog that used it.
  bool inputShown = false;
  int backToken = 0;  // the back key's entry while open
};

AlertState& state() { return platform::Singleton<AlertState>::getInstance(); }

std::shared_ptr<Button> makeButton(const std::string& label) {
  auto b = ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "disabled_btn_skin", label);
  b->setScale(kButtonScale);
  return b;
}

// Makes the parts that every show reuses. The resolve and sell buttons are made but not added,
// because only the bag-full dialog uses them. The mask stays outside the panel, so it does not
// shrink and grow with it.
void build(AlertState& s) {
  s.panel = std::make_shared<platform::Sprite>();
  s.background = ComponentsFactory::createCommonInstance9Img("panel_bg5", Alert::PANEL_WIDTH, Alert::PANEL_HEIGHT);
  if (s.background) {
    s.background->setSize(Alert::PANEL_WIDTH, Alert::PANEL_HEIGHT);
    s.panel->addChild(s.background);
  } else {
    platform::log::warn("dialog: panel picture \"panel_bg5\" is missing; a plain panel stands in");
    s.panel->addChild(std::make_shared<platform::Quad>(Alert::PANEL_WIDTH, Alert::PANEL_HEIGHT, 0x2A2018));
  }
  s.message = std::make_shared<MyLabel>("", 500, 0xFFFFFF, "center", 180, 20, false, "center");
  s.message->setWordWrap(true);
  s.message->setPosition((Alert::PANEL_WIDTH - 500) / 2, 20);
  s.panel->addChild(s.message);
  s.ok = makeButton("确定");
  s.cancel = makeButton("取消");
  s.resolve = makeButton("分解");
  s.sell = makeButton("出售");
  s.panel->addChild(s.ok);
  s.panel->addChild(s.cancel);

  auto mask = ComponentsFactory::createCommonInstance9Img("mask_bg", kStageW, kStageH);
  if (mask) {
    mask->setSize(kStageW, kStageH);
    s.mask = mask;
  } else {
    // Without its picture the mask still takes the touches meant for the screens below and dims them, so the
    // dialog reads as one that must be answered.
    auto quad = std::make_shared<platform::Quad>(kStageW, kStageH, 0x000000);
    quad->setAlpha(0.6);
    s.mask = quad;
  }
}

// Prefers the message layer and falls back to the stage. The pointer is borrowed, and null means
// there is nowhere to draw.
platform::DisplayObjectContainer* layer() {
  if (GameLayerMgr::msgLayer) return GameLayerMgr::msgLayer.get();
  if (auto* rt = platform::DisplayRuntime::current()) {
    platform::log::warn("dialog: no message layer yet; shown on the stage");
    return rt->stage().get();
  }
  platform::log::warn("dialog: no message layer and no stage; the dialog is not shown");
  return nullptr;
}

// Places the buttons' centres on the row below the message.
void place(const std::shared_ptr<Button>& b, double centreX) {
  // The label may just have changed, and the width used for centring has to be the one after the
  // new layout.
  b->validate();
  b->setPosition(centreX - b->width() / 2, kButtonRowY);
}

void fullPlace(double& x, double& y) {
  // The integer shift keeps the panel on whole pixels: a spare width of 355 gives 177, not 177.5.
  x = static_cast<double>(static_cast<int>(kStageW - Alert::PANEL_WIDTH) >> 1);
  y = static_cast<double>(static_cast<int>(kStageH - Alert::PANEL_HEIGHT) >> 1);
}

void startOpening(AlertState& s) {
  auto& juggler = platform::Juggler::main();
  juggler.removeTweens(s.panel.get());
  double x, y;
  fullPlace(x, y);
  s.panel->setScale(0.1);
  // At scale 0.1 nine tenths of the size are free, and half of that, 0.45, on each side keeps the
  // centre still. A panel 400 wide at x 100 starts 40 wide at x 280, and both have their centre at
  // 300.
  s.panel->setPosition(x + Alert::PANEL_WIDTH * 0.45, y + Alert::PANEL_HEIGHT * 0.45);
  auto tween = juggler.tween(s.panel, Alert::OPEN_SECONDS, {{"scaleX", 1}, {"scaleY", 1}, {"x", x}, {"y", y}},
                             platform::Ease::EaseOutBack);
  // Focus waits until the panel has reached its full size and place. The state is read again here,
  // so an input dialog is recognised by what is shown at that moment.
  tween->onComplete = [] {
    auto& st = state();
    if (st.inputShown && st.input) st.input->setFocus();
  };
}

void takeOff(AlertState& s) {
  if (s.inputBg) s.inputBg->removeFromParent();
  if (s.input) s.input->removeFromParent();
  if (s.panel) s.panel->removeFromParent();
  if (s.mask) s.mask->removeFromParent();
}

// Starts the closing tween and returns; the parts leave the screen when it ends. A second call
// during the tween does nothing, because open is already false.
void closeDialog() {
  auto& s = state();
  if (!s.panel || !s.open) return;
  s.open = false;
  platform::BackKeys::remove(s.backToken);
  s.backToken = 0;
  s.closing = true;
  // The buttons stay visible while the panel shrinks, and a second press would run a callback
  // again.
  s.panel->setTouchable(false);
  auto& juggler = platform::Juggler::main();
  juggler.removeTweens(s.panel.get());
  double x, y;
  fullPlace(x, y);
  auto tween = juggler.tween(
      s.panel, Alert::OPEN_SECONDS,
      {{"scaleX", 0.1}, {"scaleY", 0.1}, {"x", x + Alert::PANEL_WIDTH * 0.45}, {"y", y + Alert::PANEL_HEIGHT * 0.45}},
      platform::Ease::EaseInBack);
  tween->onComplete = [] {
    auto& st = state();
    st.closing = false;
    st.inputShown = false;
    takeOff(st);
  };
}

// The common body of both shows. The steps depend on their order: old tweens and listeners go
// before new ones are set, labels are set before the buttons are placed, and the single-button
// case comes last because it overrides the two-button layout.
std::shared_ptr<platform::Sprite> showDialog(const std::string& text, int type, AlertCallback okFunction,
                                             AlertCallback cancelFunction, const std::optional<std::string>& okLabel,
                                             const std::optional<std::string>& noLabel, AlertCallback::Args okParam,
                                             AlertCallback::Args cancelParam, bool withInput) {
  auto& s = state();
  // 1. Whatever the last dialog left on the screen goes.
  if (s.mask) s.mask->removeFromParent();
  if (s.inputBg) s.inputBg->removeFromParent();
  if (s.input) s.input->removeFromParent();
  s.inputShown = false;
  // 2. and 3.
  if (!s.panel) build(s);
  // A closing tween may still be running when a callback opens the next dialog. Left alone, its
  // completion would take the new dialog off the screen.
  platform::Juggler::main().removeTweens(s.panel.get());
  s.closing = false;
  s.panel->setTouchable(true);
  s.panel->removeFromParent();
  // The buttons are reused, so without this an earlier dialog's callbacks would run along with the
  // new ones.
  for (auto* b : {s.ok.get(), s.cancel.get(), s.resolve.get(), s.sell.get()})
    b->removeEventListeners(Button::TRIGGERED);

  // 4.
  auto* target = layer();
  // The mask is added before the panel, which therefore lies above it and gets the touches first.
  if (target) target->addChild(s.mask);

  // 5.
  s.message->setHtmltext(text);
  s.resolve->removeFromParent();
  s.sell->removeFromParent();
  // The bag-full dialog is recognised by its text alone. It takes over OK for card strengthening
  // and adds resolve and sell, so the caller's okFunction and okLabel are not used; cancelFunction
  // still is.
  const bool bagFull = !withInput && text == lan(KeyWord::StrId_Battle_bagFull);
  if (bagFull) {
    s.ok->setLabel("强化");
    s.cancel->setLabel(noLabel.value_or("取消"));
    s.panel->addChild(s.resolve);
    s.panel->addChild(s.sell);
    // Four equal columns with a button in the middle of each: a width of 560 would give centres at
    // 70, 210, 350 and 490.
    const double step = Alert::PANEL_WIDTH / 4;
    place(s.ok, step * 0.5);
    place(s.resolve, step * 1.5);
    place(s.sell, step * 2.5);
    place(s.cancel, step * 3.5);
    s.ok->addEventListener(Button::TRIGGERED, [](platform::Event&) {
      closeDialog();
      CtrlRegistry::open("CardStrengthCtrl");
    });
    s.resolve->addEventListener(Button::TRIGGERED, [](platform::Event&) {
      closeDialog();
      UiKitHooks::instance().openCardList("bgFullResolve");
    });
    s.sell->addEventListener(Button::TRIGGERED, [](platform::Event&) {
      closeDialog();
      UiKitHooks::instance().openCardList("bagFullSell");
    });
    if (auto& bagFull = UiKitHooks::instance().checkBagFull) bagFull();
  } else {
    s.ok->setLabel(okLabel.value_or("确定"));
    s.cancel->setLabel(noLabel.value_or("取消"));
    place(s.ok, Alert::PANEL_WIDTH / 3);
    place(s.cancel, Alert::PANEL_WIDTH * 2 / 3);
    s.ok->addEventListener(Button::TRIGGERED,
                           [okFunction = std::move(okFunction), okParam = std::move(okParam)](platform::Event&) {
                             // Closing comes first because the callback may show another dialog,
                             // which a later closeDialog would shut again.
                             closeDialog();
                             okFunction(okParam);
                           });
  }
  s.cancel->addEventListener(Button::TRIGGERED, [cancelFunction = std::move(cancelFunction),
                                                 cancelParam = std::move(cancelParam)](platform::Event&) {
    // These are cleared before cancelFunction runs, so it can no longer read them.
    Alert::alertFormTheCtrl.reset();
    Alert::alertValue.reset();
    closeDialog();
    auto& hooks = UiKitHooks::instance();
    CtrlRegistry::preScreen("CardStrengthCtrl", "");
    hooks.clearCardListPreScreen();
    cancelFunction(cancelParam);
  });

  // The number input sits in the lower part of the message area.
  if (withInput) {
    // Made at the first input dialog and then kept, so the text of the last use is still in it
    // until showInputText sets a new one.
    if (!s.input) {
      s.inputBg = ComponentsFactory::createCommonInstance9Img("InputBG1", 200, 40);
      s.input = ComponentsFactory::createTextInput("", false, Alert::INPUT_MAX_CHARS, "0-9", 0xFFFFFF, 20);
      s.input->setSize(192, 25);
      s.input->setSubmitButton(s.ok);
    }
    const double left = (Alert::PANEL_WIDTH - 200) / 2;
    if (s.inputBg) {
      s.inputBg->setPosition(left, kInputY);
      s.panel->addChild(s.inputBg);
    }
    // Centres the 192 by 25 input in its 200 by 40 background: (200 - 192) / 2 = 4 and (40 - 25) /
    // 2 = 7.5.
    s.input->setPosition(left + 4, kInputY + 7.5);
    s.panel->addChild(s.input);
    s.inputShown = true;
  }

  // 6.
  if (target) target->addChild(s.panel);
  s.open = true;
  startOpening(s);

  // 7.
  if (type == -1 && !withInput) {
    s.ok->setLabel("确定");
    place(s.ok, Alert::PANEL_WIDTH / 2);
    s.cancel->setVisible(false);
    s.cancel->setTouchable(false);
  } else {
    // The last dialog may have hidden the shared Cancel button.
    s.cancel->setVisible(true);
    s.cancel->setTouchable(true);
  }
  // The back key answers as Cancel, or as the only button.
  platform::BackKeys::remove(s.backToken);
  s.backToken = platform::BackKeys::add([] {
    auto& st = state();
    // Cleared before the press, so the closeDialog that follows does not hand this entry's token
    // to remove().
    st.backToken = 0;
    auto& button = st.cancel->visible() ? st.cancel : st.ok;
    button->press();
  });
  return s.panel;
}

}  // namespace

std::shared_ptr<platform::Sprite> Alert::show(const std::string& text, const std::string&, int type,
                                              AlertCallback okFunction, AlertCallback cancelFunction,
                                              std::optional<std::string> okLabel, std::optional<std::string> noLabel,
                                              AlertCallback::Args okParam, AlertCallback::Args cancelParam) {
  return showDialog(text, type, std::move(okFunction), std::move(cancelFunction), okLabel, noLabel, std::move(okParam),
                    std::move(cancelParam), false);
}

std::shared_ptr<platform::Sprite> Alert::showInputText(int defaultNum, const std::string& text, const std::string&,
                                                       int type, AlertCallback okFunction, AlertCallback cancelFunction,
                                                       std::optional<std::string> okLabel,
                                                       std::optional<std::string> noLabel, AlertCallback::Args okParam,
                                                       AlertCallback::Args cancelParam) {
  auto panel = showDialog(text, type, std::move(okFunction), std::move(cancelFunction), okLabel, noLabel,
                          std::move(okParam), std::move(cancelParam), true);
  auto& s = state();
  // showDialog was called with an input, so s.input exists by now.
  s.input->setRestrict("0-9");
  s.input->setText(std::to_string(defaultNum));
  return panel;
}

// Null until the first input dialog; afterwards the same object is returned even when a dialog
// without input is showing.
std::shared_ptr<platform::TextInput> Alert::thisInput() { return state().input; }

// Gives the button only once the dialog has settled: open, at full scale and on the stage. During
// the opening and closing tweens the answer is null, so a caller has to ask again later.
std::shared_ptr<Button> Alert::getOKBtn() {
  auto& s = state();
  if (!s.panel || !s.open || s.closing) return nullptr;
  if (s.panel->scaleX() != 1 || s.panel->scaleY() != 1 || !s.panel->stage()) return nullptr;
  return s.ok;
}

bool Alert::isOpen() { return state().open; }
std::shared_ptr<platform::Sprite> Alert::panel() { return state().panel; }
std::shared_ptr<platform::DisplayObject> Alert::mask() { return state().mask; }
std::shared_ptr<MyLabel> Alert::message() { return state().message; }
std::shared_ptr<Button> Alert::okButton() { return state().ok; }
std::shared_ptr<Button> Alert::cancelButton() { return state().cancel; }
std::shared_ptr<Button> Alert::resolveButton() { return state().resolve; }
std::shared_ptr<Button> Alert::sellButton() { return state().sell; }
// Closes without running either callback.
void Alert::close() { closeDialog(); }

}  // namespace game
