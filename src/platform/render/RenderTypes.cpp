/*
 * Turns a blend mode into a fixed lowercase name; the strings are literals, so callers must not
 * free them.
 */
#include "platform/render/RenderTypes.h"

namespace platform {

const char* blendModeName(BlendMode m) {
  switch (m) {
    case BlendMode::Auto:
      return "auto";
    case BlendMode::Normal:
      return "normal";
    case BlendMode::None:
      return "none";
    case BlendMode::Add:
      return "add";
    case BlendMode::Multiply:
      return "multiply";
    case BlendMode::Screen:
      return "screen";
    case BlendMode::Erase:
      return "erase";
  }
  // Reached only by a value outside the enumerators.
  return "?";
}

}  // namespace platform
