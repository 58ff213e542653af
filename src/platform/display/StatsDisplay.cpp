/*
 * Shows frame rate and texture memory as two rows of seven-segment digits built from small quads,
 * so no font is needed. Each enter-frame event adds to a frame count and a time sum; once enough
 * time has gathered, onFrame computes the rate and redraw rebuilds both rows. The static functions
 * find, show and hide the readout among the stage's direct children.
 */
#include "platform/display/StatsDisplay.h"

#include <string>

#include "platform/display/DisplayRuntime.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextureLedger.h"

namespace platform {

namespace {

// Segment digits: a, b, c, d, e, f, g as in a seven-segment display.
constexpr unsigned char kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
constexpr double kDigitW = 8, kDigitH = 14, kStroke = 2, kGap = 3, kRowGap = 4, kPad = 3, kMark = 5;
constexpr int kColumns = 5;  // a mark and up to four digits
constexpr uint32_t kFpsColor = 0x66FF00, kMemColor = 0xFFFF00;

}  // namespace

StatsDisplay::StatsDisplay() {
  setName(NAME);
  setTouchable(false);
  auto bg = std::make_shared<Quad>(readoutWidth(), readoutHeight(), 0x000000);
  bg->setAlpha(0.6);
  addChild(bg);
  // The digits have a container of their own, so redraw can empty it without touching the
  // background.
  digits_ = std::make_shared<Sprite>();
  addChild(digits_);
  addEventListener(DisplayEvents::ENTER_FRAME, Listener::bind(this, &StatsDisplay::onFrame));
  redraw();
}

StatsDisplay::~StatsDisplay() = default;

// With the constants above the readout is 3 * 2 + 5 * (8 + 3) = 61 wide and 3 * 2 + 14 * 2 + 4 =
// 38 high.
double StatsDisplay::readoutWidth() const { return kPad * 2 + kColumns * (kDigitW + kGap); }
double StatsDisplay::readoutHeight() const { return kPad * 2 + kDigitH * 2 + kRowGap; }

std::shared_ptr<StatsDisplay> StatsDisplay::of(const DisplayRuntime& runtime) {
  const auto& stage = runtime.stage();
  if (!stage) return nullptr;
  for (int i = stage->numChildren() - 1; i >= 0; --i)
    if (auto s = std::dynamic_pointer_cast<StatsDisplay>(stage->getChildAt(i))) return s;
  return nullptr;
}

std::shared_ptr<StatsDisplay> StatsDisplay::show(DisplayRuntime& runtime, Corner corner, double scale) {
  const auto& stage = runtime.stage();
  if (!stage) return nullptr;
  auto s = of(runtime);
  if (!s) s = std::make_shared<StatsDisplay>();
  // Must come before place, which takes the stage size from the parent.
  stage->addChild(s);  // on top, also when it was shown already
  s->place(corner, scale);
  return s;
}

void StatsDisplay::hide(DisplayRuntime& runtime) {
  if (auto s = of(runtime)) s->removeFromParent(true);
}

void StatsDisplay::place(Corner corner, double scale) {
  corner_ = corner;
  // The negated test also catches NaN.
  if (!(scale > 0) || scale > 16) scale = 1;
  setScaleX(scale);
  setScaleY(scale);
  auto* stage = dynamic_cast<Stage*>(parent());
  const double sw = stage ? stage->stageWidth() : 0, sh = stage ? stage->stageHeight() : 0;
  const double w = readoutWidth() * scale, h = readoutHeight() * scale;
  const bool right = corner == Corner::TopRight || corner == Corner::BottomRight;
  const bool bottom = corner == Corner::BottomLeft || corner == Corner::BottomRight;
  // On a 960 x 640 stage at scale 2 the readout measures 122 x 76, so BottomRight puts it at (838,
  // 564).
  setPosition(right ? sw - w : 0, bottom ? sh - h : 0);
}

void StatsDisplay::onFrame(Event& event) {
  const double* dt = event.dataAs<double>();
  frames_ += 1;
  // A frame without a positive time still counts as a frame but adds no seconds.
  seconds_ += dt && *dt > 0 ? *dt : 0;
  if (seconds_ < UPDATE_SECONDS) return;
  // Averages over the gathered time and rounds: 31 frames in 0.52 seconds give 60.
  fps_ = static_cast<int>(frames_ / seconds_ + 0.5);
  frames_ = 0;
  seconds_ = 0;
  redraw();
}

void StatsDisplay::redraw() {
  // Adding half a megabyte before the shift rounds to the nearest one: 1.5 MB shows as 2, 1.4 as
  // 1.
  memoryMB_ = (TextureLedger::totalBytes() + (size_t(1) << 19)) >> 20;
  digits_->removeChildren(0, -1, true);
  // A negative rate is raised to 0 first, since the cast to size_t would turn it into a huge
  // number.
  drawNumber(static_cast<size_t>(fps_ < 0 ? 0 : fps_), kPad, kFpsColor);
  drawNumber(memoryMB_, kPad + kDigitH + kRowGap, kMemColor);
}

void StatsDisplay::drawNumber(size_t value, double y, uint32_t color) {
  auto mark = std::make_shared<Quad>(kMark, kMark, color);
  mark->setPosition(kPad, y + (kDigitH - kMark) / 2);
  digits_->addChild(mark);
  // Capped at four digits, the room left beside the mark.
  std::string text = std::to_string(value > 9999 ? 9999 : value);
  // Aligns the number to the right: "60" starts at 3 + 11 * 3 = 36, so its last digit stands in
  // the last column.
  double x = kPad + (kDigitW + kGap) * (kColumns - static_cast<double>(text.size()));
  for (char c : text) {
    const unsigned char seg = kSegments[c - '0'];
    // The middle bar starts at 6; upper and lower side bars are 8 long and both cover its 2 units,
    // so strokes join without gaps.
    const double half = (kDigitH - kStroke) / 2;
    struct Bar {
      int bit;
      double x, y, w, h;
    };
    const Bar bars[] = {{0, 0, 0, kDigitW, kStroke},
                        {1, kDigitW - kStroke, 0, kStroke, half + kStroke},
                        {2, kDigitW - kStroke, half, kStroke, half + kStroke},
                        {3, 0, kDigitH - kStroke, kDigitW, kStroke},
                        {4, 0, half, kStroke, half + kStroke},
                        {5, 0, 0, kStroke, half + kStroke},
                        {6, 0, half, kDigitW, kStroke}};
    for (const Bar& b : bars) {
      // Bit n of the digit's byte switches on the bar with that number.
      if (!(seg & (1 << b.bit))) continue;
      auto q = std::make_shared<Quad>(b.w, b.h, color);
      q->setPosition(x + b.x, y + b.y);
      digits_->addChild(q);
    }
    x += kDigitW + kGap;
  }
}

void StatsDisplay::dispose() {
  // Has to name the same object and method as the constructor did to match that listener.
  removeEventListener(DisplayEvents::ENTER_FRAME, Listener::bind(this, &StatsDisplay::onFrame));
  Sprite::dispose();
}

}  // namespace platform
