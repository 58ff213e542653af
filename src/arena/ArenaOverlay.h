#pragma once
#include <memory>
#include <string>

#include "platform/controls/Button.h"
#include "platform/controls/List.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

namespace game {

// The frame of the ladder's two overlays: a clear layer over the whole stage that takes every touch, a panel,
// a vertical list without selection or scroll bar, and a close button that disposes the overlay.
class ArenaOverlay : public platform::Sprite {
 public:
  static constexpr double PANEL_X = 190, PANEL_Y = 70, PANEL_W = 580, PANEL_H = 540;

  ArenaOverlay(const std::string& title, platform::List::ItemRendererFactory cell, double gap);
  void close();

  const std::shared_ptr<platform::List>& list() const { return list_; }
  const std::shared_ptr<platform::Button>& closeButton() const { return close_; }
  const std::shared_ptr<platform::Quad>& shield() const { return shield_; }

 private:
  std::shared_ptr<platform::Quad> shield_;
  std::shared_ptr<platform::List> list_;
  std::shared_ptr<platform::Button> close_;
};

}  // namespace game
