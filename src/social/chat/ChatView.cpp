/*
 * Runs the chat panel: tabs, the line list, the input row and the player menu. configUI builds it
 * once; after that the tab index steers it, since applyTab derives from it the channel shown and
 * the controls on offer, and sendComment the channel used. Incoming lines come through getMessage,
 * which turns them into line objects for ChatTextField, and typed text leaves through sendComment,
 * which checks it and hands it to ChatCtrl. Private chat hangs on target_: the first target adds a
 * fourth tab, and the name is put in brackets before the typed text.
 */
#include "social/chat/ChatView.h"

#include <algorithm>

#include "platform/device/Device.h"
#include "session/records/PlayerCtrl.h"
#include "shell/root/Game.h"
#include "shell/startup/Global.h"
#include "shell/startup/StageManager.h"
#include "social/SocialHooks.h"
#include "social/chat/ChatCtrl.h"
#include "social/chat/ChatModel.h"
#include "social/chat/ChatText.h"
#include "social/chat/ChatTextField.h"
#include "social/chat/GMView.h"
#include "social/chat/SamePlayerView.h"
#include "social/friend/FriendCtrl.h"
#include "social/friend/LookPlayerCtrl.h"
#include "social/menu/DownMenuManager.h"
#include "tables/text/InputFilter.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

using platform::Listener;

namespace {

// Indexed by tab, so the order must match the labels in buildTabs: 361 is tab 0, 356 tab 1, 362
// tab 2 and 335, when present, tab 3.
constexpr int32_t kTabChannels[] = {ChatModel::CHANNEL_SYNTHESIZE, ChatModel::CHANNEL_WORLD, ChatModel::CHANNEL_SYSTEM,
                                    ChatModel::CHANNEL_PRIVATE};

bool hasRights() { return PlayerCtrl::exists() && PlayerCtrl::getInstance().playerData.Player_Right != 0; }

std::string trim(const std::string& s) {
  const char* ws = " \t\r\n\f\v";
  const size_t b = s.find_first_not_of(ws);
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

// Makes typed angle brackets show as characters: sanitize would take a bare pair around a letter
// for a tag, but lets the entities through. Ampersands are left as typed.
std::string escapeAngles(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else
      out += c;
  }
  return out;
}

}  // namespace

ChatView::ChatView() = default;
ChatView::~ChatView() = default;

int32_t ChatView::channelOfTab(int index) {
  return index >= 0 && index < 4 ? kTabChannels[index] : ChatModel::CHANNEL_SYNTHESIZE;
}

int32_t ChatView::currentChannel() const { return channelOfTab(tabIndex_); }

void ChatView::configUI() {
  // A second call would stack another set of controls on the first.
  if (built_) return;
  built_ = true;
  initPanel4({}, 875, 520, 40, 90, 880, 78);
  setReturnBtn(false);
  setTopView(false);
  setCloseBtn(true);

  // Has to exist before the tips and applyTab below, which both skip it when null.
  text_ = std::make_shared<ChatTextField>();
  text_->setPosition(LIST_X, LIST_Y);
  addChild(text_);
  buildTabs(0);

  inputBg_ = ComponentsFactory::createCommonInstanceImg("chat_input", 180, 540, 400, 44);
  addChild(inputBg_);
  input_ = ComponentsFactory::createTextInput("", false, INPUT_MAX_CHARS, "", 0xFFFFFF, 20);
  input_->setPosition(190, 548);
  input_->setSize(380, 30);
  input_->addEventListener(platform::TextInput::ENTER, Listener::bind(this, &ChatView::onEnter));
  addChild(input_);
  targetLabel_ = std::make_shared<MyLabel>("", 170, 0xFFFFFF, "right", 30, 18);
  targetLabel_->setPosition(8, 550);
  addChild(targetLabel_);
  send_ = ComponentsFactory::createButton("chat_btn_up", "chat_btn_down", "chat_btn_disable", SEND_LABEL,
                                          Listener::bind(this, &ChatView::onSend));
  send_->setPosition(595, 540);
  addChild(send_);
  gm_ = ComponentsFactory::createButton("chat_btn_up", "chat_btn_down", "chat_btn_disable", GM_LABEL,
                                        Listener::bind(this, &ChatView::onGM));
  gm_->setPosition(705, 540);
  addChild(gm_);

  same_ = std::make_shared<SamePlayerView>();
  addChild(same_);
  // The close button stays above the panel's pull tab.
  if (auto close = getCloseBtn()) addChild(close);

  DownMenuManager::getInstance().setEntrySource(DownMenuManager::CHAT_TYPE, &ChatView::menuEntries);

  // These tips come while store 6 is still current, so they land in stores 6 and 4 only.
  for (int id = 370; id <= 374; ++id) sendTipComment(lan(id));
  applyTab();
  BaseModuleView::configUI();
}

void ChatView::buildTabs(int selected) {
  if (tabs_) tabs_->removeFromParent(true);
  std::vector<platform::DataItem> labels{lan(361), lan(356), lan(362)};
  if (privateTab_) labels.emplace_back(lan(335));
  tabs_ = ComponentsFactory::createTabBar(std::make_shared<platform::ListCollection>(labels), "chat_tab_up",
                                          "chat_tab_down", "", "chat_tab_down", Listener::bind(this, &ChatView::onTab),
                                          6, selected);
  tabs_->setDirection(platform::Direction::Horizontal);
  tabs_->setPosition(60, 82);
  addChild(tabs_);
  tabIndex_ = selected;
}

void ChatView::onTab(platform::Event&) {
  if (!tabs_) return;
  tabIndex_ = tabs_->selectedIndex();
  applyTab();
}

void ChatView::selectTab(int index) {
  if (!tabs_) return;
  // A bar that setPrivateTarget has just rebuilt may not have made its tabs yet, so numTabs is
  // read after validation.
  tabs_->validate();
  if (index < 0 || index >= tabs_->numTabs()) return;
  tabs_->setSelectedIndex(index);
  tabIndex_ = index;
  applyTab();
}

void ChatView::applyTab() {
  const int32_t channel = currentChannel();
  // The system tab is read-only: its input controls are hidden and disabled.
  const bool system = channel == ChatModel::CHANNEL_SYSTEM;
  for (const auto& c : {std::static_pointer_cast<platform::DisplayObject>(inputBg_),
                        std::static_pointer_cast<platform::DisplayObject>(input_),
                        std::static_pointer_cast<platform::DisplayObject>(send_),
                        std::static_pointer_cast<platform::DisplayObject>(gm_)})
    if (c) c->setVisible(!system);
  if (input_) input_->setIsEnabled(!system);
  if (send_) send_->setIsEnabled(!system);
  if (gm_) gm_->setIsEnabled(!system);
  if (targetLabel_) targetLabel_->setVisible(channel == ChatModel::CHANNEL_PRIVATE);
  if (text_) text_->showChannel(channel);
}

void ChatView::getMessage(const ChatLine& line) {
  if (!text_ || line.channel < 0 || line.channel >= ChatTextField::STORES) return;
  // The sender of another player's private line becomes the target, blocked or not.
  if (line.channel == ChatModel::CHANNEL_PRIVATE && !line.Player_Name.empty() && line.Player_Name != target_)
    setPrivateTarget(line.Player_Name);
  if (ChatModel::getInstance().isProhibited(line.Player_ActorId)) return;
  auto [actorId, name] = ChatTextField::tapTarget(line);
  auto face = std::make_shared<FaceTextField>(ChatTextField::makeLine(line), actorId, name);
  text_->addLine(face, line.channel);
}

void ChatView::sendTipComment(const std::string& text, const std::string& color) {
  if (!text_) return;
  // Colour and text go into the mark-up as given: the caller supplies a complete colour value and
  // text that is already mark-up.
  text_->addTip(std::make_shared<FaceTextField>("<font color='" + color + "'>" + text + "</font>"));
}

void ChatView::setPrivateTarget(const std::string& name) {
  if (!privateTab_) {
    privateTab_ = true;
    // The private tab comes last, so the index of the current tab stays valid.
    buildTabs(tabIndex_);
  }
  target_ = name;
  if (targetLabel_)
    targetLabel_->setHtmlText(ChatText::escape(lan(376)) + "<font color='#ff00ff'>" + ChatText::escape(name) +
                              "</font>" + ChatText::escape(lan(337)));
}

void ChatView::setText(const std::string& name) {
  // selectTab ignores an index that has no tab, so the target, which creates the private tab,
  // comes first.
  setPrivateTarget(name);
  selectTab(TAB_PRIVATE);
}

void ChatView::onSend(platform::Event&) { sendComment(); }
void ChatView::onEnter(platform::Event&) { sendComment(); }

// Takes the input through checks in a fixed order: empty, cooldown, commands, own name, filter,
// bracket form. Empty text and a running cooldown leave the input as it is; the later outcomes
// clear it.
void ChatView::sendComment() {
  if (!input_) return;
  const int32_t tabChannel = currentChannel();
  const bool onPrivate = tabChannel == ChatModel::CHANNEL_PRIVATE;
  // Private chat is not held to a cooldown here. The synthesize tab is checked against the world
  // count, which fits, as its text goes to the world channel below.
  const int32_t cd = onPrivate ? 0 : ChatModel::getInstance().getCdTime(tabChannel);
  const std::string typed = input_->text();
  if (typed.empty()) return;
  if (cd > 0) {
    sendTipComment(lan(338), ChatCtrl::REFUSE_COLOR);
    return;
  }
  const int32_t channel = onPrivate ? ChatModel::CHANNEL_PRIVATE : ChatModel::CHANNEL_WORLD;
  // Target Bo and typed hi give [Bo]hi. The commands below are compared with this prefixed form.
  const std::string raw = onPrivate ? "[" + target_ + "]" + typed : typed;
  if (raw == GM_COMMAND) {
    auto& ctrl = ChatCtrl::getInstance();
    ctrl.testModel = !ctrl.testModel;
    if (Global::currentGame && Global::currentGame->frontView())
      Global::currentGame->frontView()->showTest(ctrl.testModel);
    input_->setText("");
    return;
  }
  if (raw == PAY_COMMAND) {
    // A real-money purchase outside the recharge list: only for players with rights.
    if (hasRights())
      SocialHooks::fire(SocialHooks::instance().buyItem, PayProduct{1, 10, "com.karvex.quor.coin_1", "10钻石"});
    input_->setText("");
    return;
  }
  std::string text = trim(raw);
  // An unset player name equals no target. Clearing target_ makes the next private text start with
  // [], which the bracket check refuses until a new target is set.
  if (onPrivate && PlayerCtrl::exists() && target_ == PlayerCtrl::getInstance().playerData.Player_Name) {
    sendTipComment(lan(363), ChatCtrl::REFUSE_COLOR);
    input_->setText("");
    target_.clear();
    if (targetLabel_) targetLabel_->setText("");
    return;
  }
  text = escapeAngles(text);
  bool canSend = true;
  if (hasRights()) {
    // Drops the trimming and escaping done above and skips the filter, so canSend stays true.
    text = raw;
  } else {
    auto filtered = InputFilter::getInstance().chatfilter(text);
    text = filtered.message;
    canSend = filtered.canSend;
  }
  // Runs on the filtered text, since that is what would be sent. [Bo]hi passes; []hi, or a text
  // that lost a bracket, is refused.
  if (onPrivate &&
      (text.empty() || text[0] != '[' || text.rfind("[]", 0) == 0 || text.find(']') == std::string::npos)) {
    sendTipComment(lan(367), ChatCtrl::REFUSE_COLOR);
    input_->setText("");
    return;
  }
  // A text the filter holds back still appears in this player's own list, though nothing is sent.
  if (canSend)
    ChatCtrl::getInstance().sendMessage(channel, text);
  else
    addOwnLine(channel, text);
  input_->setText("");
}

void ChatView::addOwnLine(int32_t channel, const std::string& text) {
  if (!PlayerCtrl::exists()) return;
  const auto& me = PlayerCtrl::getInstance().playerData;
  ChatLine line;
  line.channel = channel;
  // The own id makes makeHead and tapTarget treat a private line as outgoing and use Get_Name.
  line.Player_ActorId = me.Player_ActorId;
  line.color = "ffffff";
  if (channel == ChatModel::CHANNEL_PRIVATE) {
    const size_t close = text.find(']');
    line.Get_Name = target_;
    // The target prefix is cut off: [Bo]hi becomes hi.
    line.msg = close == std::string::npos ? text : text.substr(close + 1);
  } else {
    line.Player_Name = me.Player_Name.value_or("");
    line.msg = text;
  }
  auto [actorId, name] = ChatTextField::tapTarget(line);
  text_->addLine(std::make_shared<FaceTextField>(ChatTextField::makeLine(line), actorId, name), channel);
}

std::vector<MenuEntry> ChatView::menuEntries(const MenuData& data) {
  const bool self = PlayerCtrl::exists() && data.Player_ActorId == PlayerCtrl::getInstance().playerData.Player_ActorId;
  // Read once when the entries are built, so the block entry's label and its action agree.
  const bool blocked = ChatModel::getInstance().isProhibited(data.Player_ActorId);
  std::vector<MenuEntry> out;
  out.push_back({"复制名字", true, [](const MenuData& d) {
                   // The message appears only if the clipboard took the text.
                   if (platform::device::Device::getInstance().setClipboardText(d.Player_Name))
                     MessageCtrl::getInstance().showMessage("复制成功");
                 }});
  out.push_back({"私聊", !self, [](const MenuData& d) { ChatCtrl::getInstance().requestPrivateChat(d.Player_Name); }});
  out.push_back({"加为好友", !self, [](const MenuData& d) {
                   FriendCtrl::getInstance().requestAddFriend(d.Player_ActorId);
                   MessageCtrl::getInstance().showMessage("好友邀请已发出");
                 }});
  out.push_back({"切磋", !self, [](const MenuData& d) { FriendCtrl::getInstance().fightFriend(d.Player_ActorId); }});
  out.push_back({blocked ? "取消屏蔽" : "屏蔽", !self, [blocked](const MenuData& d) {
                   auto& list = ChatModel::getInstance().prohibitTalkList;
                   if (blocked) {
                     // Removes every copy of the id, as the push_back below does not check for
                     // duplicates.
                     list.erase(std::remove(list.begin(), list.end(), d.Player_ActorId), list.end());
                     MessageCtrl::getInstance().showMessage("取消屏蔽成功");
                   } else {
                     list.push_back(d.Player_ActorId);
                     MessageCtrl::getInstance().showMessage("屏蔽成功");
                   }
                 }});
  out.push_back({"查看卡牌", true,
                 [](const MenuData& d) { LookPlayerCtrl::getInstance().viewPlayer(d.Player_ActorId, d.Player_Name); }});
  return out;
}

void ChatView::showMenu(std::optional<platform::Point> touch, int32_t actorId, const std::string& name) {
  if (actorId == 0 || name.empty() || !touch || !StageManager::gpuStage) return;
  MenuData data;
  data.Player_ActorId = actorId;
  data.Player_Name = name;
  DownMenuManager::getInstance().createMenuAt(*StageManager::gpuStage, touch->x, touch->y, DownMenuManager::CHAT_TYPE,
                                              std::move(data));
}

void ChatView::openGM() {
  // gmView_ does not own the form, the display tree does, so lock gives null once the form is
  // gone. This keeps one form at a time.
  if (auto old = gmView_.lock()) old->removeFromParent(true);
  auto form = std::make_shared<GMView>();
  gmView_ = form;
  addChild(form);
}

void ChatView::onGM(platform::Event&) { openGM(); }

void ChatView::dispose() {
  if (isDisposed()) return;
  auto& menu = DownMenuManager::getInstance();
  // The menu is closed while its entries still have a source; clearing the source afterwards keeps
  // the shared manager from calling menuEntries for a closed panel.
  if (menu.currentKind() == DownMenuManager::CHAT_TYPE) menu.closeMenu();
  menu.setEntrySource(DownMenuManager::CHAT_TYPE, {});
  // Binds the same object and method as configUI did, which is how the listener is matched.
  if (input_) input_->removeEventListener(platform::TextInput::ENTER, Listener::bind(this, &ChatView::onEnter));
  BaseModuleView::dispose();
}

}  // namespace game
