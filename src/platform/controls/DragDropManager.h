#pragma once
// Drag and drop. A source starts a drag from a touch with a data bag (format name -> value) and an avatar: the
// live display object that follows the finger (taken from wherever it was; it is taken off again, not disposed,
// when the drag ends). Targets are display objects that listen for "dragEnter"; under the finger the nearest
// one hears "dragEnter" and may accept the drag (acceptDrag), then "dragMove" while the finger moves over it and
// "dragExit" when it leaves. On release the accepting target hears "dragDrop"; the source then hears
// "dragComplete" with isDropped telling whether a target took it. The source hears "dragStart" first.
//
//   DragData bag;  bag.setDataForFormat("avatar-drag-format", entry);
//   DragDropManager::getInstance().startDrag(cell, *touch, bag, avatar, -grip.x, -grip.y);
//   target->addEventListener(DragDropEvent::DRAG_ENTER, [&](Event& e) {
//     auto& d = static_cast<DragDropEvent&>(e);
//     if (d.dragData().hasDataForFormat("avatar-drag-format")) DragDropManager::getInstance().acceptDrag(target.get());
//   });
#include <any>
#include <map>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/TouchEvent.h"

namespace platform {

class Stage;

class DragData {
 public:
  void setDataForFormat(const std::string& format, std::any value) { data_[format] = std::move(value); }
  bool hasDataForFormat(const std::string& format) const { return data_.count(format) > 0; }
  // Empty when absent.
  const std::any& getDataForFormat(const std::string& format) const;
  template <class T>
  const T* getAs(const std::string& format) const {
    return std::any_cast<T>(&getDataForFormat(format));
  }
  void clearDataForFormat(const std::string& format) { data_.erase(format); }

 private:
  std::map<std::string, std::any> data_;
};

class DragDropEvent : public Event {
 public:
  static constexpr const char* DRAG_START = "dragStart";
  static constexpr const char* DRAG_ENTER = "dragEnter";
  static constexpr const char* DRAG_MOVE = "dragMove";
  static constexpr const char* DRAG_EXIT = "dragExit";
  static constexpr const char* DRAG_DROP = "dragDrop";
  static constexpr const char* DRAG_COMPLETE = "dragComplete";

  DragDropEvent(const std::string& type, const DragData& data, bool isDropped, double localX, double localY)
      : Event(type), data_(data), dropped_(isDropped), x_(localX), y_(localY) {}
  const DragData& dragData() const { return data_; }
  bool isDropped() const { return dropped_; }
  // The finger in the coordinates of the object that hears the event.
  double localX() const { return x_; }
  double localY() const { return y_; }

 private:
  const DragData& data_;
  bool dropped_;
  double x_, y_;
};

class DragDropManager {
 public:
  static DragDropManager& getInstance();
  static bool exists();
  DragDropManager();
  ~DragDropManager();
  DragDropManager(const DragDropManager&) = delete;
  DragDropManager& operator=(const DragDropManager&) = delete;

  // Starts following `touch` (which must be down). The avatar (may be null) is put on the stage at the finger
  // plus the offset. A drag in progress is cancelled first (its source hears "dragComplete" without a drop).
  void startDrag(const DisplayObjectPtr& source, const Touch& touch, DragData data,
                 const DisplayObjectPtr& avatar = nullptr, double offsetX = 0, double offsetY = 0);
  // Called by a target from its "dragEnter" handler.
  void acceptDrag(const DisplayObject* target);
  // Ends the drag without a drop.
  void cancelDrag();

  bool isDragging() const { return dragging_; }
  DisplayObjectPtr dragSource() const { return source_.lock(); }
  const DragData& dragData() const { return data_; }
  const DisplayObjectPtr& avatar() const { return avatar_; }
  // The target that accepted the drag and is under the finger now, or nullptr.
  DisplayObject* acceptedTarget() const { return accepted_.lock().get(); }

 private:
  void onStageTouch(Event& e);
  void onEnterFrame(Event& e);
  void update(double globalX, double globalY);
  void finish(bool drop);
  DisplayObjectPtr targetAt(double globalX, double globalY) const;
  void send(const std::string& type, const DisplayObjectPtr& to, bool dropped);
  void listen(bool on);

  bool dragging_ = false;
  std::weak_ptr<DisplayObject> source_;
  DragData data_;
  DisplayObjectPtr avatar_;
  double offsetX_ = 0, offsetY_ = 0;
  int touchId_ = -1;
  double lastX_ = 0, lastY_ = 0;
  std::weak_ptr<DisplayObject> over_;      // the target under the finger
  std::weak_ptr<DisplayObject> accepted_;  // the one that accepted
  bool avatarTouchable_ = true;
  std::weak_ptr<DisplayObject> stage_;
};

}  // namespace platform
