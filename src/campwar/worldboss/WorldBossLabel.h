#pragma once
#include <string>

#include "uikit/widgets/MyLabel.h"

namespace game {

// The battlefield's labels change many times a second while few of their texts do: a text is laid out again only
// when it differs from the one shown.
struct WorldBossLabel {
  static void set(MyLabel& label, const std::string& text) {
    if (label.text() != text) label.setText(text);
  }
};

}  // namespace game
