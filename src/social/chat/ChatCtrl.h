#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/render/Geom.h"
#include "shell/modulebase/AModuleCtrl.h"
#include "social/chat/ChatModel.h"

namespace game {

class ChatView;
class ChatSmall;
class FaceTextField;

// The chat controller ("CHAT_SCREEN"): the send rules, the routing of every received line to the shown chat
// screen or else to the strip, relayed tips, private chats, the strip's start and feedback reports.
class ChatCtrl : public AModuleCtrl {
 public:
  static constexpr const char* NAME = "ChatCtrl";
  static constexpr const char* REFUSE_COLOR = "#ff0000";
  static constexpr const char* TIP_COLOR = "#DB3333";
  static constexpr const char* FPS_COMMAND = ":fps";

  static ChatCtrl& getInstance();
  ChatCtrl();
  ~ChatCtrl() override;

  void moduleViewInitSucceed() override;
  void dispose() override;

  // The shown chat screen, or none.
  std::shared_ptr<ChatView> _chatView() const { return view_.lock(); }
  // The strip, none until chat starts or the town first writes collapseSmall.
  const std::shared_ptr<ChatSmall>& strip() const { return strip_; }

  void clickChatLine(std::optional<platform::Point> touch, const FaceTextField& line);
  void showMenu(std::optional<platform::Point> touch, int32_t actorId, const std::string& name);
  void sendMessage(int32_t channel, const std::string& content);
  void getMessage(const ChatLine& line);
  void setTip(const std::string& text);
  void setText(const std::string& name);
  void requestPrivateChat(const std::string& name);
  void initData();
  bool collapseSmall() const;
  void setCollapseSmall(bool value);
  void sendToCl(int32_t category, const std::string& summary, const std::string& description,
                const std::string& contact);

  bool testModel = false;
  bool started() const { return started_; }

 private:
  void onTransitionComplete(platform::Event&);
  void placeStrip();
  void ensureStrip();
  void refuse(const std::string& text, const std::string& color);

  std::weak_ptr<ChatView> view_;
  std::shared_ptr<ChatSmall> strip_;
  bool started_ = false;
};

}  // namespace game
