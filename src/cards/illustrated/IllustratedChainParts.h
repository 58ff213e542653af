#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "uikit/icons/Avatar.h"

namespace game {

// What both chain pages draw: the members' heads with their card tips, and the arrows between them, each
// carrying the step tip of the member it leaves.
struct IllustratedChainParts {
  static constexpr const char* FLOWER = "illustratedflower";
  static constexpr double FLOWER_W = 312, FLOWER_H = 506;

  struct Arrow {
    const char* texture;
    bool mirrorX = false;
    bool mirrorY = false;
  };

  // A small avatar of the member at its slot, its card tip above it; null for an id without a row.
  static std::shared_ptr<Avatar> head(int32_t id, double x, double y);
  // An arrow button at its slot (mirrored in place); its touches open the step tip of `tipId` on `direction`;
  // a tip id of 0 or less carries no tip.
  static std::shared_ptr<platform::Button> arrow(const Arrow& look, double x, double y, int32_t tipId,
                                                 const std::string& direction);
  // Takes heads or arrows off their parent with their tips and disposes them.
  template <class T>
  static void clear(std::vector<std::shared_ptr<T>>& parts) {
    for (auto& p : parts) takeAway(p);
    parts.clear();
  }
  static void takeAway(const platform::DisplayObjectPtr& part);
};

}  // namespace game
