#pragma once
#include <cstdint>
#include <string>

#include "session/net/IProtocal.h"

namespace game {

// System tips (103), routed by their position bits to the notifications, the chat and a recharge prompt,
// and main-screen notices (121).
class ProtocalMessageInfo : public IProtocal {
 public:
  static constexpr int32_t InfoPos_MsgBox = 1;
  static constexpr int32_t InfoPos_ChatWindow = 2;
  static constexpr int32_t InfoPos_ScreenTopAD = 4;
  static constexpr int32_t InfoPos_MsgDida = 8;
  static constexpr int32_t InfoPos_CenterTip = 16;
  static constexpr int32_t InfoPos_MouseTrack = 32;
  static constexpr int32_t CHANNEL_TIP = 5;

  static ProtocalMessageInfo& getInstance();
  void init(MsgMap& map) override;

  // The colour of the lowest set position bit; "66ff00" when none is set.
  static std::string colorOf(int32_t bits);

  void backSystemTips(Order& body);
  void backDidaTips(Order& body);
};

}  // namespace game
