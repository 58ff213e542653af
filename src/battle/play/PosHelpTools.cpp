/*
 * Converts positions between containers, measures angles and lays out display objects, keeping no
 * state of its own. A conversion passes through global coordinates: out of the parent's space,
 * then into the destination's. The layout helpers write straight to the objects they are given.
 */
#include "battle/play/PosHelpTools.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "shell/config/GameConfig.h"
#include "shell/startup/StageManager.h"

namespace game {

namespace {

// Truncation toward zero into the 32-bit range; a value that is not a number counts as 0.
double toInt32(double v) {
  // Tested first because NaN fails both range comparisons below and trunc would hand it back
  // unchanged.
  if (std::isnan(v)) return 0;
  constexpr double lo = std::numeric_limits<int32_t>::min();
  constexpr double hi = std::numeric_limits<int32_t>::max();
  return v < lo ? lo : v > hi ? hi : std::trunc(v);
}

}  // namespace

std::optional<platform::Point> PosHelpTools::transformPos(const platform::DisplayObject* obj,
                                                          const platform::DisplayObject* dest) {
  if (!obj) return std::nullopt;
  if (!obj->parent()) return platform::Point{obj->x(), obj->y()};
  return transformPosWithPoint({obj->x(), obj->y()}, obj, dest);
}

std::optional<platform::Point> PosHelpTools::transformPosWithPoint(platform::Point pos,
                                                                   const platform::DisplayObject* obj,
                                                                   const platform::DisplayObject* dest) {
  if (!obj || !obj->parent()) return std::nullopt;
  // The parent converts, not obj, because pos is already in the parent's coordinates; going
  // through obj would count its own offset again.
  platform::Point global = obj->parent()->localToGlobal(pos);
  if (!dest) dest = StageManager::gpuStage.get();
  if (!dest) return std::nullopt;
  return dest->globalToLocal(global);
}

double PosHelpTools::calcuAngleWithPos(platform::Point beginPos, platform::Point endPos) {
  // The fraction is dropped before the angle is taken: from (0, 0) to (0.9, 5), dx is 0 and dy is
  // 5, which gives pi / 2.
  double dy = toInt32(endPos.y - beginPos.y);
  double dx = toInt32(endPos.x - beginPos.x);
  // +0 on both sides so that a straight left answers pi, never -pi.
  return std::atan2(dy + 0.0, dx + 0.0);
}

double PosHelpTools::angleToRadian(double angle) { return angle * M_PI / 180; }

void PosHelpTools::layoutCenterObjs(double panelWidth, double defWidth, double space,
                                    const std::vector<platform::DisplayObject*>& objs) {
  std::vector<platform::DisplayObject*> shown;
  std::vector<double> widths;
  double total = 0;
  for (auto* o : objs) {
    if (!o || !o->visible() || !o->parent()) continue;
    double w = o->width();
    if (w == 0 || std::isnan(w)) w = defWidth;
    shown.push_back(o);
    widths.push_back(w);
    total += w;
  }
  if (shown.empty()) return;
  // The gaps number one less than the objects; the return above keeps the unsigned size() - 1 from
  // wrapping on an empty row.
  total += space * static_cast<double>(shown.size() - 1);
  // With a panel of 100, widths 20 and 30 and space 10, total is 60, so the objects land at 20 and
  // 50.
  double x = (panelWidth - total) / 2;
  for (size_t i = 0; i < shown.size(); ++i) {
    shown[i]->setX(x);
    x += widths[i] + space;
  }
}

std::shared_ptr<platform::Sprite> PosHelpTools::concatDisplayObject(const std::vector<platform::DisplayObjectPtr>& arr,
                                                                    double startX) {
  auto row = std::make_shared<platform::Sprite>();
  double x = toInt32(startX);
  for (const auto& o : arr) {
    if (!o) continue;
    o->setX(x);
    row->addChild(o);
    // Truncated after each object, so fractions never add up: widths of 10.6 from 0 give 0, 10,
    // 20.
    x = toInt32(x + o->width());
  }
  return row;
}

void PosHelpTools::centerObj(platform::DisplayObject* obj, double width, double height,
                             const platform::DisplayObject* container) {
  if (!obj) return;
  double areaW = container ? container->width() : GameConfig::GAME_WIDTH;
  double areaH = container ? container->height() : GameConfig::GAME_HEIGHT;
  obj->setX((areaW - width) / 2);
  obj->setY((areaH - height) / 2);
}

}  // namespace game
