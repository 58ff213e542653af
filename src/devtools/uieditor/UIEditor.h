#pragma once
#include <cstdint>
#include <map>
#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/render/Geom.h"

namespace platform {
class Event;
class Stage;
}  // namespace platform

namespace game {

class PackerCon;
class UIEditorPanel;

// The layout editor a developer attaches by hand to a screen's root: every object below it goes into a
// numbered wrapper that can be dragged, nudged and resized with the arrow keys (Shift resizes, Shift+A puts it
// back), while the info bar shows the current wrapper's geometry and copies it to the clipboard.
class UIEditor {
 public:
  static constexpr const char* UIEditor_LayerChange = "uieditor_layerchange";
  static constexpr uint32_t KEY_A = 65;

  static UIEditor& getInstance();
  UIEditor();
  ~UIEditor();

  void setEditorPanel(std::shared_ptr<UIEditorPanel> panel);
  // Gives back the earlier root's objects to their places, then wraps the new root's tree.
  void setRootWnd(const std::shared_ptr<platform::DisplayObjectContainer>& root);

  const std::map<int32_t, std::shared_ptr<PackerCon>>& wrappers() const { return wrappers_; }
  std::shared_ptr<PackerCon> wrapper(int32_t id) const;
  bool dragging() const { return dragging_; }
  // What a key press of the stage does.
  void onKey(uint32_t keyCode, bool shift);

 private:
  void visit(const platform::DisplayObjectPtr& object, int32_t depth);
  void wrap(const platform::DisplayObjectPtr& object, int32_t depth);
  void unwrapAll();
  void onKeyDown(platform::Event& e);
  void onTouch(platform::Event& e);

  std::weak_ptr<platform::DisplayObjectContainer> root_;
  std::shared_ptr<UIEditorPanel> panel_;
  std::map<int32_t, std::shared_ptr<PackerCon>> wrappers_;
  int32_t nextId_ = 0;
  bool dragging_ = false;
  platform::Point last_{};
  std::weak_ptr<platform::Stage> stage_;
};

}  // namespace game
