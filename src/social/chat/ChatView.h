/*
 * Declares the chat screen, which joins a tab bar, a line area, an input field, the same-player
 * panel and the feedback form. Other chat code drives it through the public methods, while the
 * private handlers take the platform's events. The widget pointers start out null and the
 * accessors hand out references to them, so a caller has to allow for a null widget.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/controls/Button.h"
#include "platform/controls/TabBar.h"
#include "platform/controls/TextInput.h"
#include "platform/render/Geom.h"
#include "session/SessionHooks.h"
#include "shell/modulebase/BaseModuleView.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// Naming these types is enough here, since the view holds them only through smart pointers. Code
// that uses the entries from menuEntries() needs the full definition of MenuEntry.
class ChatTextField;
class SamePlayerView;
class GMView;
struct MenuEntry;
struct MenuData;

// "CHAT_SCREEN": the lines of one tab at a time, world and private sending, the player menu of a tapped line,
// the same-level players panel and the feedback form.
class ChatView : public BaseModuleView {
 public:
  static constexpr int INPUT_MAX_CHARS = 40;
  // This is a tab index, not a channel number: in the channelOfTab() order index 3 stands for
  // channel 2.
  static constexpr int TAB_PRIVATE = 3;
  static constexpr double LIST_X = 60, LIST_Y = 130;
  static constexpr const char* SEND_LABEL = "发送";
  static constexpr const char* GM_LABEL = "GM";
  static constexpr const char* GM_COMMAND = "cmd:gm";
  static constexpr const char* PAY_COMMAND = "cmd:pay";

  ChatView();
  ~ChatView() override;

  void getMessage(const ChatLine& line);
  void sendTipComment(const std::string& text, const std::string& color = "#DB3333");
  void showMenu(std::optional<platform::Point> touch, int32_t actorId, const std::string& name);
  void setPrivateTarget(const std::string& name);
  void setText(const std::string& name);
  // "发送".
  void sendComment();
  void selectTab(int index);
  void openGM();

  // The channel of a tab index (6, 1, 4, 2).
  static int32_t channelOfTab(int index);
  int32_t currentChannel() const;
  bool hasPrivateTab() const { return privateTab_; }
  // Refers to the member itself, so a later change of target_ shows through a kept reference; copy
  // the string to keep the old name.
  const std::string& privateTarget() const { return target_; }
  // The chat menu's entries for a player (the order the menu shows).
  static std::vector<MenuEntry> menuEntries(const MenuData& data);

  const std::shared_ptr<ChatTextField>& text() const { return text_; }
  const std::shared_ptr<platform::TabBar>& tabs() const { return tabs_; }
  const std::shared_ptr<platform::TextInput>& input() const { return input_; }
  const std::shared_ptr<MyLabel>& targetLabel() const { return targetLabel_; }
  const std::shared_ptr<platform::Button>& sendButton() const { return send_; }
  const std::shared_ptr<platform::Button>& gmButton() const { return gm_; }
  const std::shared_ptr<SamePlayerView>& samePlayerView() const { return same_; }
  // Null once the form is gone. The returned pointer keeps the form alive while the caller holds
  // it.
  std::shared_ptr<GMView> gmView() const { return gmView_.lock(); }

  void dispose() override;

 protected:
  void configUI() override;

 private:
  void buildTabs(int selected);
  void onTab(platform::Event&);
  void onSend(platform::Event&);
  void onGM(platform::Event&);
  void onEnter(platform::Event&);
  void applyTab();
  void addOwnLine(int32_t channel, const std::string& text);

  bool built_ = false;
  bool privateTab_ = false;
  std::string target_;
  int tabIndex_ = 0;
  std::shared_ptr<platform::TabBar> tabs_;
  std::shared_ptr<ChatTextField> text_;
  std::shared_ptr<platform::Image> inputBg_;
  std::shared_ptr<platform::TextInput> input_;
  std::shared_ptr<MyLabel> targetLabel_;
  std::shared_ptr<platform::Button> send_, gm_;
  std::shared_ptr<SamePlayerView> same_;
  // Weak, so that this member does not keep a closed form alive: GMView::close() takes the form
  // off its parent without calling this screen.
  std::weak_ptr<GMView> gmView_;
};

}  // namespace game
