#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "session/net/IProtocal.h"

namespace platform {
class HttpRequest;
class Event;
}  // namespace platform

namespace game {

class Order;

// Builds and reads the chat messages: 281, 282, 288 out; 284 in; 289 both ways.
class ProtocalChatInfo : public IProtocal {
 public:
  static constexpr uint32_t RightFlag_Helper = 0x10000000;

  static ProtocalChatInfo& getInstance();
  ProtocalChatInfo();
  ~ProtocalChatInfo() override;

  void init(MsgMap& map) override;

  void sendChatmsg(int32_t channel, const std::string& text);   // 281
  void sendGMCommand(const std::string& command);               // 282
  void requestLastChatList();                                   // 288
  void sendHttpCheck(int32_t result, const std::string& text);  // 289

  void backChatMsg(Order& body);        // 284
  void backChatHttpCheck(Order& body);  // 289

  // The answer of a web check as 289's result and text: "1" is success, else the record's errno and errmsg.
  struct CheckAnswer {
    int32_t result = 0;
    std::string text;
  };
  static CheckAnswer decodeCheckAnswer(const std::string& reply);
  // Only web addresses are requested.
  static bool checkableUrl(const std::string& url);

 private:
  // Stops a running check and forgets it.
  void dropLoader();
  void onCheckDone(platform::Event& event);
  void onCheckFailed(platform::Event& event);
  std::shared_ptr<platform::HttpRequest> loader_;
};

}  // namespace game
