/*
 * Walks the display tree under a stage and lists texts that overrun their box, their button or the
 * stage edge, and list cells that cover each other. The walk carries the clip gathered from the
 * containers above, so a text is judged at the stage's edge only by the part that shows. Cells are
 * compared in pairs by bounds that skip hidden parts and decorations. LayoutWatch runs the same
 * inspection on each sample and uses the fault's text as its identity, so that wording must stay
 * the same while nothing on the stage changes.
 */
#include "platform/controls/LayoutCheck.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <typeinfo>

#include "platform/controls/Button.h"
#include "platform/controls/ItemRenderer.h"
#include "platform/controls/List.h"
#include "platform/core/Utf8.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

namespace platform {

namespace {

std::string typeName(const DisplayObject& o) {
  const char* raw = typeid(o).name();
  int status = 0;
  // The demangled name is allocated with malloc, so it is released with free; when demangling
  // fails the raw name is used.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(raw);
}

// The nearest class of the game that holds the object (the object itself when it is one): where to look.
std::string ownerOf(const DisplayObject& o) {
  for (const DisplayObject* p = &o; p; p = p->parent()) {
    // Climbs past the platform's own classes: a text field inside a platform button on a game
    // panel is reported under the panel. If the whole chain is platform classes, the object's own
    // type is given.
    std::string name = typeName(*p);
    if (name.rfind("platform::", 0) != 0) return name;
  }
  return typeName(o);
}

std::string shortText(const std::string& s) {
  constexpr size_t kChars = 24;
  // Cut by code points rather than bytes, so no multi-byte character is split: a text of 30
  // characters keeps its first 24 and gains an ellipsis. Line breaks turn into spaces to keep the
  // message on one line.
  const std::u32string u = decodeUtf8(s);
  std::string out = encodeUtf8(u.size() > kChars ? std::u32string_view(u).substr(0, kChars) : std::u32string_view(u));
  for (char& c : out)
    if (c == '\n' || c == '\r') c = ' ';
  return u.size() > kChars ? out + "…" : out;
}

std::string rect(const Rectangle& r) {
  char buf[96];
  // Whole numbers also steady the fault text, since a drift too small to change the rounding
  // leaves LayoutWatch's key as it was.
  std::snprintf(buf, sizeof buf, "(%.0f, %.0f) %.0f x %.0f", r.x, r.y, r.width, r.height);
  return buf;
}

// What a text field draws, in its own space: its glyphs and underlines.
Rectangle inkOf(const TextField& tf) {
  const text::TextLayout& l = tf.layout();
  // Stays empty for a layout with no glyphs or rules, which the callers take as nothing to judge.
  Rectangle ink;
  for (const auto& g : l.glyphs) ink = ink.unite({g.dst.x, g.dst.y, g.dst.width, g.dst.height});
  for (const auto& r : l.rules) ink = ink.unite({r.rect.x, r.rect.y, r.rect.width, r.rect.height});
  return ink;
}

Rectangle boxOf(const TextField& tf) {
  const text::TextLayout& l = tf.layout();
  return {0, 0, l.width, l.height};
}

bool within(const Rectangle& inner, const Rectangle& outer, bool horizontal) {
  constexpr double s = LayoutCheck::kSlack;
  // Each axis is tested alone so the message can tell wider from taller. With a slack of 1, a box
  // from 0 to 100 accepts ink from -1 to 101.
  if (horizontal) return inner.x >= outer.x - s && inner.right() <= outer.right() + s;
  return inner.y >= outer.y - s && inner.bottom() <= outer.bottom() + s;
}

// The stage bounds of what an object draws: hidden parts, decorations and what its own clips hide left out, a
// text by its shown glyphs rather than its box.
Rectangle drawnBounds(const DisplayObject& o, const Stage& stage) {
  // An empty result adds nothing to the union, so a badge marked as decoration takes its whole
  // subtree out of the cell's bounds.
  if (!o.hasVisibleArea() || LayoutCheck::isDecoration(o)) return {};
  if (auto* tf = dynamic_cast<const TextField*>(&o)) {
    const Rectangle shown = inkOf(*tf).intersection(boxOf(*tf));
    return shown.isEmpty() ? Rectangle{} : tf->getTransformationMatrix(&stage).transformRect(shown);
  }
  auto* c = dynamic_cast<const DisplayObjectContainer*>(&o);
  // Anything that is neither a text nor a container counts with its full bounds.
  if (!c) return o.getBounds(&stage);
  Rectangle r;
  for (const auto& child : c->children())
    if (child) r = r.unite(drawnBounds(*child, stage));
  // Applied after the children are joined, at every level of the recursion, so a nested clip trims
  // its own branch before the outer one trims the sum.
  if (const auto& clip = c->clipRect()) r = r.intersection(c->getTransformationMatrix(&stage).transformRect(*clip));
  return r;
}

class Walk {
 public:
  explicit Walk(const Stage& stage) : stage_(stage), area_{0, 0, stage.stageWidth(), stage.stageHeight()} {}

  // The clip is passed by value: narrowing it for one container affects its children and not its
  // siblings.
  void visit(const DisplayObject& o, std::optional<Rectangle> clip) {
    if (!o.hasVisibleArea()) return;
    if (auto* tf = dynamic_cast<const TextField*>(&o)) {
      text(*tf, clip);
      return;
    }
    auto* c = dynamic_cast<const DisplayObjectContainer*>(&o);
    if (!c) return;
    // The cells are compared as a group here, and their texts are still visited one by one below.
    if (auto* list = dynamic_cast<const List*>(&o)) cells(*list);
    if (const auto& own = c->clipRect()) {
      const Rectangle box = c->getTransformationMatrix(&stage_).transformRect(*own);
      // Nested clips intersect: one spanning 0 to 100 and a child's spanning 50 to 200 leave 50 to
      // 100. No value means nothing clips so far.
      clip = clip ? clip->intersection(box) : box;
    }
    for (const auto& child : c->children())
      if (child) visit(*child, clip);
  }

  std::vector<LayoutFault> faults;

 private:
  void text(const TextField& tf, const std::optional<Rectangle>& clip) {
    const Rectangle ink = inkOf(tf);
    if (ink.isEmpty()) return;
    const Rectangle box = boxOf(tf);
    const Matrix toStage = tf.getTransformationMatrix(&stage_);
    const std::string what = "text \"" + shortText(tf.text()) + "\" (in " + ownerOf(tf) + ")";
    // Ink of 130 x 20 in a box of 100 x 24 is wide but not tall.
    const bool wide = !within(ink, box, true), tall = !within(ink, box, false);
    if (wide || tall) {
      char size[128];
      std::snprintf(size, sizeof size, "%.0f x %.0f of text in a box of %.0f x %.0f", ink.width, ink.height, box.width,
                    box.height);
      add(LayoutFault::Kind::TextPastBox, &tf, nullptr, toStage.transformRect(ink),
          what + " is " +
              (wide && tall ? "wider and taller"
               : wide       ? "wider"
                            : "taller") +
              " than its box: " + size + " at " + rect(toStage.transformRect(box)));
    }
    // A button's label belongs to the button: its text is cut to nothing by the field, but runs past the
    // button's skin when wider than the button.
    if (auto* button = dynamic_cast<const Button*>(tf.parent()); button && button->labelField() == &tf) {
      const Rectangle face{0, 0, button->actualWidth(), button->actualHeight()};
      // The field's own matrix leads to its parent's space, which is the button's, so both
      // rectangles compare directly. Ink outside the field's box is cut first because the field
      // does not draw it.
      const Rectangle inButton = tf.transformationMatrix().transformRect(ink.intersection(box));
      const bool past = !within(inButton, face, true) || !within(inButton, face, false);
      // A button without a size yet has no face to run past and is not judged.
      if (past && !face.isEmpty()) {
        char size[128];
        std::snprintf(size, sizeof size, "%.0f x %.0f of text on a button of %.0f x %.0f", inButton.width,
                      inButton.height, face.width, face.height);
        add(LayoutFault::Kind::TextPastBox, &tf, button, toStage.transformRect(ink),
            what + " reaches past its button: " + size + " at " +
                rect(button->getTransformationMatrix(&stage_).transformRect(face)));
      }
    }
    // From here on only the visible part counts, in stage coordinates, so text hidden by a
    // scroller's view raises no fault at the stage edge.
    Rectangle shown = toStage.transformRect(ink.intersection(box));
    if (clip) shown = shown.intersection(*clip);
    // Wholly off the stage is not shown at all (a panel parked outside it).
    if (shown.intersection(area_).isEmpty()) return;
    if (!within(shown, area_, true) || !within(shown, area_, false))
      add(LayoutFault::Kind::TextPastStage, &tf, nullptr, shown,
          what + " is cut by the stage's edge at " + rect(shown));
  }

  void cells(const List& list) {
    struct Cell {
      const ItemRenderer* cell;
      Rectangle bounds;
    };
    std::vector<Cell> shown;
    for (const auto& r : list.activeRenderers()) {
      // Cells that are hidden or not attached to a parent cover nothing.
      if (!r || !r->hasVisibleArea() || r->parent() == nullptr) continue;
      const Rectangle b = drawnBounds(*r, stage_);
      if (!b.isEmpty()) shown.push_back({r.get(), b});
    }
    for (size_t i = 0; i < shown.size(); ++i)
      for (size_t j = i + 1; j < shown.size(); ++j) {
        const Rectangle both = shown[i].bounds.intersection(shown[j].bounds);
        // The overlap must exceed the slack both ways: 30 x 1 passes as rounding, 30 x 2 is a
        // fault.
        if (both.width <= LayoutCheck::kSlack || both.height <= LayoutCheck::kSlack) continue;
        const auto* a = shown[i].cell;
        const auto* b = shown[j].cell;
        // Ordering by index gives the pair the same text whichever cell came first, which keeps
        // its identity across samples.
        if (a->index() > b->index()) std::swap(a, b);
        char size[64];
        std::snprintf(size, sizeof size, "%.0f x %.0f", both.width, both.height);
        add(LayoutFault::Kind::CellsOverlap, a, b, both,
            "cells " + std::to_string(a->index()) + " and " + std::to_string(b->index()) + " of a list of " +
                typeName(*a) + " (in " + ownerOf(list) + ") overlap by " + size + " at " + rect(both));
      }
  }

  void add(LayoutFault::Kind kind, const DisplayObject* a, const DisplayObject* b, Rectangle where, std::string text) {
    faults.push_back({kind, a, b, where, std::move(text)});
  }

  const Stage& stage_;
  Rectangle area_;
};

}  // namespace

void LayoutCheck::markDecoration(DisplayObject& object) { object.props()[DECORATION] = true; }

bool LayoutCheck::isDecoration(const DisplayObject& object) {
  const auto& props = object.props();
  if (props.empty()) return false;
  auto it = props.find(DECORATION);
  // The pointer form of any_cast tests the type first, so a property holding something other than
  // a bool reads as unmarked instead of throwing.
  return it != props.end() && std::any_cast<bool>(&it->second) && std::any_cast<bool>(it->second);
}

std::vector<LayoutFault> LayoutCheck::inspect(const Stage& stage) {
  Walk walk(stage);
  walk.visit(stage, std::nullopt);
  // A member is not moved implicitly on return, so the move spares a copy of the list.
  return std::move(walk.faults);
}

LayoutWatch::LayoutWatch(Report report, int64_t settleMs) : report_(std::move(report)), settleMs_(settleMs) {}

void LayoutWatch::sample(const Stage& stage, int64_t nowMs) {
  // Holds just the faults of this sample. One that is absent loses its start time when the map
  // replaces since_, and begins again if it returns.
  std::map<std::string, int64_t> seen;
  for (const auto& f : LayoutCheck::inspect(stage)) {
    auto it = since_.find(f.text);
    const int64_t first = it == since_.end() ? nowMs : it->second;
    seen.emplace(f.text, first);
    // With 300 ms to settle, a fault first seen at 1000 is reported by the first sample at 1300 or
    // later; if it vanishes at 1200 and is back at 1250, it waits until 1550. The insert runs only
    // after that wait and succeeds once per text, so later samples stay quiet.
    if (nowMs - first >= settleMs_ && reported_.insert(f.text).second && report_) report_(f);
  }
  since_ = std::move(seen);
}

}  // namespace platform
