/*
 * Builds the settings panel once and ties each tick box to a handler that writes its choice to the
 * store or sends it to the server. configUI() creates the boxes first and loads the stored flags
 * afterwards, so loading runs through the same handlers as a click. The three spend handlers call
 * down from the highest to the lowest, which keeps ticks, SystemCtrl, store and greying in step.
 */
#include "uikit/settings/SystemView.h"

#include "platform/core/Log.h"
#include "session/protocal/ProtocalChatCommand.h"
#include "session/records/PlayerCtrl.h"
#include "shell/audio/SoundManager.h"
#include "shell/config/GameConfig.h"
#include "shell/settings/CookiesManager.h"
#include "shell/settings/CookiesType.h"
#include "tables/text/KeyWord.h"
#include "uikit/UiKitHooks.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/controls/DisplayFilters.h"
#include "uikit/settings/SystemCtrl.h"

namespace game {

using platform::Check;
using platform::Event;
using platform::Listener;

namespace {

constexpr double kPanelW = 600, kPanelH = 470;
constexpr double kPanelX = (GameConfig::GAME_WIDTH - kPanelW) / 2;
constexpr double kPanelY = 110;
constexpr double kRowX = kPanelX + 70;
constexpr double kRowTop = kPanelY + 80;
constexpr double kRowPitch = 54;
// A mask, not a bit position: a flag word of 3 contains it, one of 4 does not.
constexpr uint32_t kPayFlagBit = 2;

void store(const char* key, bool value) { CookiesManager::getInstance().saveItem(key, platform::Value(value)); }

std::shared_ptr<Check> tickBox(const std::string& label, Listener handler) {
  // auto makes a copy, so the new size stays with these boxes and leaves the shared default format
  // as it was.
  auto format = ComponentsFactory::defaultTF();
  format.size = 22;
  return ComponentsFactory::createCheck("check-selected-up1", "check-selected-down1", "check-selected-disabled1", label,
                                        std::move(handler), "left", format, format, format);
}

}  // namespace

// The frame's defaults are what this screen wants: top bar and return button, no close button.
SystemView::SystemView() = default;

SystemView::~SystemView() = default;

void SystemView::configUI() {
  // A repeated call ends here, before it could add a second set of controls or run the base class
  // step again.
  if (built_) return;
  built_ = true;

  // 1. The framed panel with the top bar and the way back to the main screen.
  initPanel4([] { UiKitHooks::instance().gotoMainScene(); });
  if (auto bg = ComponentsFactory::createCommonInstance9Img("sysBg", kPanelW, kPanelH, kPanelX, kPanelY)) addChild(bg);
  auto titleBg = ComponentsFactory::createCommonInstanceImg("sysTitleBg");
  // Half of the width left over goes on each side, which centres the picture on the panel whatever
  // its size.
  titleBg->setPosition(kPanelX + (kPanelW - titleBg->width()) / 2, kPanelY - 10);
  addChild(titleBg);
  auto title = std::make_shared<MyLabel>("游戏设置", kPanelW, 0xFFFFFF, "center", 34, 26, true, "center");
  title->setPosition(kPanelX, kPanelY + 8);
  addChild(title);

  // 2. The boxes, unticked, each with its handler.
  music_ = ComponentsFactory::createCheck("checkMusicUp", "checkMusicDown", "checkMusicDown", "",
                                          Listener::bind(this, &SystemView::onMusic));
  effect_ = ComponentsFactory::createCheck("checkEffectUp", "checkEffectDown", "checkEffectDown", "",
                                           Listener::bind(this, &SystemView::onEffect));
  shake_ = tickBox("关闭暴击震屏效果", Listener::bind(this, &SystemView::onShake));
  one_ = tickBox("取消1-100钻石消费提示", Listener::bind(this, &SystemView::onPromptOne));
  two_ = tickBox("取消101-500钻石消费提示", Listener::bind(this, &SystemView::onPromptTwo));
  three_ = tickBox("取消500以上钻石消费提示", Listener::bind(this, &SystemView::onPromptThree));
  full_ = tickBox("设置全屏显示(重启生效)", Listener::bind(this, &SystemView::onFullScreen));
  chat_ = tickBox(lan(KeyWord::StrId_system_Str1), Listener::bind(this, &SystemView::onChatMark));

  auto musicLabel = std::make_shared<MyLabel>("音 乐", 80, 0xFFFFFF, "left", 30, 22);
  auto effectLabel = std::make_shared<MyLabel>("音 效", 80, 0xFFFFFF, "left", 30, 22);
  musicLabel->setPosition(kRowX, kRowTop + 8);
  music_->setPosition(kRowX + 80, kRowTop);
  effectLabel->setPosition(kRowX + 260, kRowTop + 8);
  effect_->setPosition(kRowX + 340, kRowTop);
  addChild(musicLabel);
  addChild(music_);
  addChild(effectLabel);
  addChild(effect_);
  // The first row holds the two sound boxes at 190, so these five stand at 244, 298, 352, 406 and
  // 460.
  double y = kRowTop + kRowPitch;
  for (auto& box : {shake_, one_, two_, three_, full_}) {
    box->setPosition(kRowX, y);
    addChild(box);
    y += kRowPitch;
  }

  // 3. The stored choices; each box whose tick changes runs its handler.
  auto flag = [](const char* key) { return SystemCtrl::storedFlag(key); };
  // Inverted: the store keeps "sound on", while a tick means "sound off". A missing key leaves the
  // box unticked, which is sound on.
  if (auto v = flag(CookiesType::BG_SOUND)) music_->setIsSelected(!*v);
  if (auto v = flag(CookiesType::EFFECT_SOUND)) effect_->setIsSelected(!*v);
  if (auto v = flag(CookiesType::SHUT_SHAKE)) shake_->setIsSelected(*v);
  // Loaded from the lowest to the highest. If the third is stored as true, its handler ticks the
  // other two, even where they were stored as false.
  if (auto v = flag(CookiesType::PROMPT_ONE)) one_->setIsSelected(*v);
  if (auto v = flag(CookiesType::PROMPT_TWO)) two_->setIsSelected(*v);
  if (auto v = flag(CookiesType::PROMPT_THREE)) three_->setIsSelected(*v);
  if (auto v = flag(CookiesType::FULLSCREEN)) full_->setIsSelected(*v);

  // 4. Both sound keys are written and the sound player follows them.
  Event none("open");
  // Called directly because a box whose tick did not change has not run its handler. With nothing
  // stored, both sounds are switched on and true is written.
  onMusic(none);
  onEffect(none);

  // 5. The chat mark follows the server's flag; the box only mirrors it.
  const auto misc = static_cast<uint32_t>(PlayerCtrl::getInstance().playerData.Player_MiscFlag);
  chat_->setIsSelected((misc & kPayFlagBit) != 0);
  BaseModuleView::configUI();
}

// The tick is read after it has changed: ticked gives on = false, which silences the music and
// stores false.
void SystemView::onMusic(Event&) {
  const bool on = !music_->isSelected();
  SoundManager::getInstance().toggleBgSound(on);
  store(CookiesType::BG_SOUND, on);
}

void SystemView::onEffect(Event&) {
  const bool on = !effect_->isSelected();
  SoundManager::getInstance().toggleEffectSound(on);
  store(CookiesType::EFFECT_SOUND, on);
}

// Stored without inversion, unlike the sound boxes: the key means that the shake is shut off, just
// as the tick does.
void SystemView::onShake(Event&) { store(CookiesType::SHUT_SHAKE, shake_->isSelected()); }

// The end of the chain: a change to any of the three spend boxes arrives here, so the greying is
// refreshed in this one place.
void SystemView::onPromptOne(Event&) {
  // The first box cannot be cleared while the second is ticked; a click on it is undone here.
  // Setting a tick that is already there changes nothing, so the nested handler calls come to an
  // end.
  if (two_->isSelected()) one_->setIsSelected(true);
  // Both copies are written, because SystemCtrl prefers the stored value and would otherwise
  // replace the held one with an old choice.
  SystemCtrl::getInstance().setPromptOne(one_->isSelected());
  store(CookiesType::PROMPT_ONE, one_->isSelected());
  refreshGrey();
}

void SystemView::onPromptTwo(Event& e) {
  // Must come before onPromptOne(), which looks at this box to decide whether the first has to be
  // ticked too.
  if (three_->isSelected()) two_->setIsSelected(true);
  onPromptOne(e);
  SystemCtrl::getInstance().setPromptTwo(two_->isSelected());
  store(CookiesType::PROMPT_TWO, two_->isSelected());
}

// Ticking this box ticks the two below it. Clearing it leaves them ticked, but the second can then
// be cleared by hand.
void SystemView::onPromptThree(Event& e) {
  onPromptTwo(e);
  SystemCtrl::getInstance().setPromptThree(three_->isSelected());
  store(CookiesType::PROMPT_THREE, three_->isSelected());
}

// Grey is a filter and does not disable a box; the handlers above are what put a cleared tick
// back.
void SystemView::refreshGrey() {
  auto grey = [](Check& box, bool on) { box.setFilter(on ? DisplayFilters::gray() : nullptr); };
  if (three_->isSelected()) {
    grey(*one_, true);
    grey(*two_, true);
  } else {
    grey(*two_, false);
    // With the third cleared and the second still ticked, the first stays grey because the second
    // still covers it.
    grey(*one_, two_->isSelected());
  }
}

void SystemView::onFullScreen(Event&) { store(CookiesType::FULLSCREEN, full_->isSelected()); }

void SystemView::onChatMark(Event&) {
  // A request to the server; the mark itself changes only when the server's flag does.
  ProtocalChatCommand::sendGMCommand(std::string(":payflag ") + (chat_->isSelected() ? "1" : "0"));
}

}  // namespace game
