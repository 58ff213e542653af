/*
 * Shows recent chat lines as a strip of reused labels near the bottom edge of the active screen.
 * changeView decides between one line and several and, on a new screen, moves the strip into that
 * screen's tree; newLine puts one more line in and restarts the fades. Both work on order_, whose
 * labels run from top to bottom; a label counts as shown while the strip is its parent. With
 * several lines, displayLines reads the text back from ChatModel's cache, while newLine uses the
 * line it is given.
 */
#include "social/chat/ChatSmall.h"

#include <algorithm>

#include "platform/tween/Juggler.h"
#include "platform/tween/Tween.h"
#include "shell/config/GameConfig.h"
#include "shell/screens/ScreenManager.h"
#include "shell/startup/Global.h"
#include "social/chat/ChatModel.h"
#include "social/chat/ChatTextField.h"
#include "town/MainUIScreen.h"

namespace game {

namespace {
const char* const kBattleScreens[] = {
    "SCREEN_BATTLE_BARRIER",   "SCREEN_BATTLE",           "SCREEN_BATTLE_PVP",          "SCREEN_BATTLE_WAR",
    "SCREEN_BATTLE_TOWER",     "SCREEN_BATTLE_WORLDBOSS", "SCREEN_BATTLE_RESFIGHT",     "SCREEN_BATTLE_BURNBOSS",
    "SCREEN_BATTLE_LOOKARENA", "SCREEN_BATTLE_LOOKWAR",   "SCREEN_BATTLE_WORLDBOSSPVP", "SCREEN_BATTLE_QUALIFY",
    "SCREEN_BATTLE_REPORT"};
}  // namespace

ChatSmall::ChatSmall() {
  setName("chatSmall");
  for (int i = 0; i < LINES; ++i) {
    auto l = std::make_shared<MyLabel>("", LABEL_W, 0xFFFFFF, "left", PITCH, 16);
    l->setWordWrap(true);
    order_.push_back(l);
  }
}

ChatSmall::~ChatSmall() = default;

std::string ChatSmall::activeId() { return Global::navigator ? Global::navigator->activeScreenID() : std::string(); }

double ChatSmall::marginOf(const std::string& screenId) {
  if (screenId == ScreenManager::MAINUI_SCREEN) return MARGIN_TOWN;
  for (const char* s : kBattleScreens)
    if (screenId == s) return MARGIN_BATTLE;
  return MARGIN_OTHER;
}

std::vector<std::shared_ptr<MyLabel>> ChatSmall::shownLabels() const {
  std::vector<std::shared_ptr<MyLabel>> out;
  for (const auto& l : order_)
    if (shown(l)) out.push_back(l);
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->y() < b->y(); });
  return out;
}

void ChatSmall::leaveAll() {
  for (const auto& l : order_)
    if (shown(l)) removeChild(l.get());
}

void ChatSmall::setText(const std::shared_ptr<MyLabel>& label, const ChatLine& line) {
  ChatLine white = line;
  // makeContent still picks its own colour for tips and private lines, so the white reaches just
  // the other channels.
  white.color = "ffffff";
  // Cleaned and escaped by makeContent: nothing here expands object tags.
  label->platform::TextField::setHtmlText(ChatTextField::makeContent(white));
}

void ChatSmall::displayLines() {
  const auto& cache = ChatModel::getInstance().chatContentArr();
  const size_t m = std::min<size_t>(LINES, cache.size());
  leaveAll();
  for (size_t k = 0; k < m; ++k) {
    const auto& label = order_[k];
    // With 8 cached lines m is 5 and the labels take entries 3 to 7, so the newest is lowest.
    setText(label, *cache[cache.size() - m + k]);
    label->setPosition(0, PITCH * static_cast<double>(k));
    // Older lines are fainter: of five, the top one gets 0.25 and the bottom one 0.85; of two, 0.7
    // and 0.85.
    label->setAlpha(1 - static_cast<double>(m - k) * STEP_ALPHA);
    addChild(label);
  }
  position();
}

void ChatSmall::position() {
  double h = 0;
  for (const auto& l : order_)
    if (shown(l)) h += PITCH;
  // The bottom edge stays put and the strip grows upwards: five lines in town put y at GAME_HEIGHT
  // - 125.
  setY(GameConfig::GAME_HEIGHT - marginOf(activeId()) - h);
}

void ChatSmall::cancelFadeOut() {
  if (fadeOut_) fadeOut_->cancel();
  fadeOut_.reset();
}

void ChatSmall::place() {
  auto screen = Global::navigator ? Global::navigator->activeScreen() : nullptr;
  auto* town = dynamic_cast<MainUIScreen*>(screen.get());
  const auto& btn = town ? town->chatShiftBtn1() : nullptr;
  if (btn && btn->parent()) {
    auto* layer = btn->parent();
    if (parent() != layer) {
      removeFromParent();
      // Taking the button's own index puts the strip directly beneath it, so the button stays on
      // top.
      layer->addChildAt(shared_from_this(), std::max(0, layer->getChildIndex(btn.get())));
    }
  } else if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(screen.get())) {
    if (parent() != container) {
      removeFromParent();
      container->addChild(shared_from_this());
    }
  }
  cancelFadeOut();
  auto& juggler = platform::Juggler::main();
  juggler.removeTweens(this);
  setAlpha(0);
  juggler.tween(shared_from_this(), FADE_SECONDS, {{"alpha", 1}});
}

void ChatSmall::changeView(bool first) {
  const bool town = activeId() == ScreenManager::MAINUI_SCREEN;
  showOne_ = !town || isCollapse_;
  if (first && showOne_) leaveAll();
  if (!showOne_) displayLines();
  if (first) {
    setAlpha(0);
    place();
    position();
    return;
  }
  if (!town) return;
  auto& juggler = platform::Juggler::main();
  juggler.removeTweens(this);
  setAlpha(1);
  if (isCollapse_) {
    auto t = juggler.tween(shared_from_this(), SLIDE_SECONDS, {{"x", HIDDEN_X}});
    std::weak_ptr<platform::DisplayObject> self = weak_from_this();
    // The weak reference keeps this callback from holding the strip alive. The labels leave after
    // the slide, so they stay visible while it moves.
    t->onComplete = [self] {
      if (auto s = std::dynamic_pointer_cast<ChatSmall>(self.lock())) s->leaveAll();
    };
  } else {
    // A strip at rest starts from off-screen; one caught in mid-slide goes on from where it is.
    if (x() == 0) setX(HIDDEN_X);
    juggler.tween(shared_from_this(), SLIDE_SECONDS, {{"x", 0}});
  }
}

void ChatSmall::collapse(bool value) {
  isCollapse_ = value;
  changeView(false);
}

void ChatSmall::newLine(const ChatLine& line) {
  auto& juggler = platform::Juggler::main();
  juggler.removeTweens(this);
  setX(0);
  setAlpha(1);
  std::shared_ptr<MyLabel> label;
  if (showOne_) {
    label = order_.back();
    leaveAll();
    label->setPosition(0, 0);
    addChild(label);
  } else {
    auto it = std::find_if(order_.begin(), order_.end(), [&](const auto& l) { return !shown(l); });
    // displayLines fills order_ from the front, so the first free label is the next row down. With
    // all five in use, the front label, which holds the oldest line, moves to the back and is
    // reused.
    if (it == order_.end()) {
      label = order_.front();
      order_.erase(order_.begin());
      order_.push_back(label);
    } else {
      label = *it;
      addChild(label);
    }
    int i = 0;
    for (const auto& l : order_) {
      if (!shown(l)) continue;
      l->setPosition(0, PITCH * i);
      l->setAlpha(1 - (LINES - i) * STEP_ALPHA);
      ++i;
    }
  }
  setText(label, line);
  position();
  cancelFadeOut();
  // A fade still running on a label would overwrite the alpha just set.
  for (const auto& l : order_) juggler.removeTweens(l.get());
  label->setAlpha(0);
  juggler.tween(label, FADE_SECONDS, {{"alpha", 1}});
  if (!showOne_) return;
  std::weak_ptr<MyLabel> weak = label;
  fadeOut_ = juggler.delayedCall(
      [weak] {
        if (auto l = weak.lock()) platform::Juggler::main().tween(l, FADE_SECONDS, {{"alpha", 0}});
      },
      FADE_OUT_SECONDS, this);
}

void ChatSmall::dispose() {
  cancelFadeOut();
  auto& juggler = platform::Juggler::main();
  juggler.removeTweens(this);
  for (const auto& l : order_) juggler.removeTweens(l.get());
  Sprite::dispose();
}

}  // namespace game
