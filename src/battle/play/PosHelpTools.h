#pragma once
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"
#include "platform/render/Geom.h"

namespace game {

// Geometry of display objects: positions across containers, aiming angles, rows and centring.
class PosHelpTools {
 public:
  PosHelpTools() = delete;

  // The object's position (its pivot) in dest's coordinates (the stage without dest). An object without a parent
  // gives its own x and y; no object gives nothing.
  static std::optional<platform::Point> transformPos(const platform::DisplayObject* obj,
                                                     const platform::DisplayObject* dest = nullptr);
  // pos, in the coordinates of obj's parent, in dest's coordinates (the stage without dest). Nothing without
  // obj, without its parent, or without dest and stage.
  static std::optional<platform::Point> transformPosWithPoint(platform::Point pos, const platform::DisplayObject* obj,
                                                              const platform::DisplayObject* dest = nullptr);
  // Direction from begin to end in radians (-pi..pi, clockwise on screen), over deltas truncated to integers.
  static double calcuAngleWithPos(platform::Point beginPos, platform::Point endPos);
  static double angleToRadian(double angle);
  // Centres the visible objects that have a parent in a row across panelWidth; a width of 0 counts as defWidth.
  static void layoutCenterObjs(double panelWidth, double defWidth, double space,
                               const std::vector<platform::DisplayObject*>& objs);
  static void layoutCenterObjs(double panelWidth, double defWidth, double space,
                               std::initializer_list<platform::DisplayObject*> objs) {
    layoutCenterObjs(panelWidth, defWidth, space, std::vector<platform::DisplayObject*>(objs));
  }
  // A new container with the objects side by side from startX (whole pixels); empty entries are skipped.
  static std::shared_ptr<platform::Sprite> concatDisplayObject(const std::vector<platform::DisplayObjectPtr>& arr,
                                                               double startX = 0);
  // Places obj so that a box of width x height is centred in the container (the 960 x 640 design without one).
  static void centerObj(platform::DisplayObject* obj, double width, double height,
                        const platform::DisplayObject* container = nullptr);
};

}  // namespace game
