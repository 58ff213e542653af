#include "social/chat/FaceTextField.h"

namespace game {

FaceTextField::FaceTextField(std::string markup, int32_t actorId, std::string name)
    : MyLabel("", WIDTH, 0xFFFFFF, "left", 20, 18),
      content(std::move(markup)),
      Player_ActorId(actorId),
      Player_Name(std::move(name)) {
  setWordWrap(true);
  setAutoSize(platform::TextFieldAutoSize::Vertical);
  // The mark-up is built by chat itself from escaped and cleaned parts: no object tags are expanded here.
  platform::TextField::setHtmlText(content);
}

}  // namespace game
