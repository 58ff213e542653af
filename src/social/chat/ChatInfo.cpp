#include "social/chat/ChatInfo.h"

#include "platform/display/TouchEvent.h"
#include "social/chat/ChatCtrl.h"

namespace game {

ChatInfo::ChatInfo() = default;

void ChatInfo::initialize() {
  setXlWidth(FaceTextField::WIDTH);
  setXlHeight(20);
}

void ChatInfo::release() {
  // The line object belongs to the stores: it leaves the cell, it is never disposed with it.
  if (face_ && face_->parent() == this) removeChild(face_.get());
  face_.reset();
}

void ChatInfo::commitData() {
  auto face = data().object<FaceTextField>();
  if (face == face_) return;
  release();
  face_ = face;
  if (!face_) {
    setSize(FaceTextField::WIDTH, 0);
    return;
  }
  face_->removeFromParent();
  face_->setPosition(0, 0);
  // The line itself takes the tap for its cell.
  face_->setTouchable(true);
  addChild(face_);
  setSize(FaceTextField::WIDTH, face_->height());
}

void ChatInfo::clickHandler(platform::TouchEvent& event) {
  if (!face_) return;
  std::optional<platform::Point> at;
  if (const auto* t = event.getTouch(this)) at = platform::Point{t->globalX, t->globalY};
  ChatCtrl::getInstance().clickChatLine(at, *face_);
}

void ChatInfo::dispose() {
  release();
  ListItemRenderer::dispose();
}

}  // namespace game
