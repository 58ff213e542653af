#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "uikit/widgets/MyLabel.h"

namespace game {

// One chat line as shown: its rich text, laid out once, and the player a tap on it refers to (the sender, or
// the recipient of the player's own private line; 0 and "" for tips and system lines). Several stores share
// one line object; the cell showing it borrows it.
class FaceTextField : public MyLabel {
 public:
  static constexpr double WIDTH = 730;
  explicit FaceTextField(std::string markup, int32_t actorId = 0, std::string name = "");

  const std::string content;
  const int32_t Player_ActorId;
  const std::string Player_Name;
  const std::string type = "text";
};

using FaceTextFieldPtr = std::shared_ptr<FaceTextField>;

}  // namespace game
