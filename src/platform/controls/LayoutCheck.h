#pragma once
// Finds what a player cannot read on the stage as it shows now:
//   - a text field whose laid-out text reaches past its own box (the field cuts it there), or a button's label
//     that reaches past its button (it runs over the skin's edge);
//   - a text whose shown part is cut by the stage's edge;
//   - two cells of one list whose drawn bounds overlap (one covers the other).
// Only what shows counts: hidden objects, objects at alpha 0 and what a clipping container (a scroller's view)
// hides are left out. A decoration meant to sit over its neighbours (a badge on its button, a count on its
// icon) is marked with markDecoration and left out of its cell's bounds.
//   for (const auto& f : LayoutCheck::inspect(*stage)) log(f.text);
//
// LayoutWatch samples a stage frame after frame and reports a fault once it has shown unchanged for a while,
// so that what moves (a panel sliding in, a list scrolling, a tween) is judged where it comes to rest.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform {

class Stage;

struct LayoutFault {
  enum class Kind { TextPastBox, TextPastStage, CellsOverlap };
  Kind kind = Kind::TextPastBox;
  // The text field, or the first of the two cells.
  const DisplayObject* object = nullptr;
  // The second cell, or the button of a label.
  const DisplayObject* other = nullptr;
  // Stage coordinates: the text's ink, or the two cells' overlap.
  Rectangle where;
  // One line saying what and where, the same for the same fault on the same spot.
  std::string text;
};

class LayoutCheck {
 public:
  static constexpr const char* DECORATION = "layout.decoration";
  // Drawn within a pixel of its box or of the stage's edge counts as inside (rounding of scaled text).
  static constexpr double kSlack = 1;

  // Leaves the object (and what it holds) out of its cell's bounds: it sits over the cell's neighbours by design.
  static void markDecoration(DisplayObject& object);
  static bool isDecoration(const DisplayObject& object);

  static std::vector<LayoutFault> inspect(const Stage& stage);
};

class LayoutWatch {
 public:
  using Report = std::function<void(const LayoutFault&)>;
  // A fault is reported once it has shown unchanged for settleMs, and once only per run.
  explicit LayoutWatch(Report report, int64_t settleMs = 300);

  void sample(const Stage& stage, int64_t nowMs);

 private:
  Report report_;
  int64_t settleMs_;
  std::map<std::string, int64_t> since_;  // fault text -> first time seen in the current run of samples
  std::set<std::string> reported_;
};

}  // namespace platform
