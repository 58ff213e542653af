#pragma once
#include "social/chat/FaceTextField.h"
#include "uikit/controls/ListItemRenderer.h"

namespace game {

// One chat line in the list: it shows the line object itself and is as tall as its text.
class ChatInfo : public ListItemRenderer {
 public:
  static constexpr const char* TAP_LINE = "chatTapLine";
  ChatInfo();

  const FaceTextFieldPtr& line() const { return face_; }
  void dispose() override;

 protected:
  void initialize() override;
  void commitData() override;
  void clickHandler(platform::TouchEvent& event) override;

 private:
  void release();
  FaceTextFieldPtr face_;
};

}  // namespace game
