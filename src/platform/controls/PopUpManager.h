#pragma once
// Pop-ups above everything else of a root container (settable; by default the stage). A modal pop-up gets an
// overlay beneath it that takes every touch outside it. Removing a pop-up in any way (removePopUp, taking it off
// its parent, disposing it) removes its overlay too.
//   PopUpManager::getInstance().setRoot(popupLayer);
//   PopUpManager::getInstance().addPopUp(panel, /*isModal=*/true, /*isCentered=*/true);
//   PopUpManager::getInstance().removePopUp(panel.get(), /*dispose=*/true);
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/display/DisplayObjectContainer.h"

namespace platform {

class PopUpManager {
 public:
  using OverlayFactory = std::function<DisplayObjectPtr()>;

  static PopUpManager& getInstance();
  static bool exists();
  PopUpManager();
  ~PopUpManager();
  PopUpManager(const PopUpManager&) = delete;
  PopUpManager& operator=(const PopUpManager&) = delete;

  // Held weakly; when it is gone (or never set) pop-ups go to the current stage.
  void setRoot(const std::shared_ptr<DisplayObjectContainer>& root);
  DisplayObjectContainer* root() const;

  void setOverlayFactory(OverlayFactory factory) { overlayFactory_ = std::move(factory); }
  // A transparent quad over the whole stage.
  static DisplayObjectPtr defaultOverlayFactory();

  // Adds the pop-up on top (moving it there when it is one already). Returns it.
  DisplayObjectPtr addPopUp(const DisplayObjectPtr& popUp, bool isModal = true, bool isCentered = true,
                            OverlayFactory customOverlayFactory = {});
  void removePopUp(const DisplayObject* popUp, bool dispose = false);
  // Takes every pop-up off (disposing them when asked).
  void removeAllPopUps(bool dispose = false);
  bool isPopUp(const DisplayObject* popUp) const;
  // True when no other pop-up lies above it.
  bool isTopLevelPopUp(const DisplayObject* popUp) const;
  // Puts it in the middle of the stage.
  void centerPopUp(const DisplayObjectPtr& popUp);
  int popUpCount() const { return static_cast<int>(entries_.size()); }
  // The modal overlay of a pop-up, or nullptr.
  DisplayObjectPtr overlayOf(const DisplayObject* popUp) const;

 private:
  struct Entry {
    std::weak_ptr<DisplayObject> popUp;
    const DisplayObject* raw = nullptr;
    DisplayObjectPtr overlay;
    bool centered = false;
  };
  void onRemovedFromStage(Event& e);
  void onResize(Event& e);
  void drop(size_t index, bool dispose);
  int find(const DisplayObject* popUp) const;

  std::weak_ptr<DisplayObjectContainer> root_;
  OverlayFactory overlayFactory_;
  std::vector<Entry> entries_;
};

}  // namespace platform
