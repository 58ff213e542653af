#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "uikit/widgets/MyLabel.h"

namespace game {

// The boss screens' labels: made at a place, and laid out again only when their text changes.
struct BurnBossLabel {
  static std::shared_ptr<MyLabel> make(double x, double y, double w, uint32_t colour = 0xFFFFFF, float size = 16,
                                       const std::string& align = "left") {
    auto l = std::make_shared<MyLabel>("", w, colour, align, size + 10, size);
    l->setPosition(x, y);
    return l;
  }
  static void set(MyLabel& l, const std::string& text) {
    if (l.text() != text) l.setText(text);
  }
};

}  // namespace game
