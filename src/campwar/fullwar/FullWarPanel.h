#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/controls/Button.h"
#include "platform/controls/List.h"
#include "platform/display/Sprite.h"

namespace game::fullwarpanel {

// The frame both overlays share: a dark mask over the stage that takes every touch, a bordered panel and a close
// button at its top right; and two vertical lists under their headings, without selection or scroll bar.
constexpr double PANEL_X = 60, PANEL_Y = 60, PANEL_W = 840, PANEL_H = 540;
constexpr double LEFT_X = 90, RIGHT_X = 490, LIST_Y = 130, LIST_H = 450;

std::shared_ptr<platform::Button> frame(platform::Sprite& panel, std::function<void()> onClose);
std::shared_ptr<platform::List> list(platform::Sprite& panel, const std::string& heading, double x,
                                     platform::List::ItemRendererFactory cell, double gap, double width);
// Off its parent and disposed.
void close(platform::Sprite& panel);

}  // namespace game::fullwarpanel
