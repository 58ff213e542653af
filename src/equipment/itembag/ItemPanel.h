#pragma once
#include "shell/modulebase/BaseModuleView.h"

namespace game {

// The frame of the bag's popups: a transparent full-screen backing that takes every touch outside the panel, the
// panel skin "panel_bg5" and a close button that closes the popup, without return button, top bar or floor.
class ItemPanel : public BaseModuleView {
 public:
  // Out of its parent and disposed.
  virtual void close();

 protected:
  void buildPanel(double w, double h, double x, double y);
};

}  // namespace game
