/*
 * Draws styled text as textured quads that are worked out lazily and cached in two stages. Setters
 * that can move text call invalidate(), while those that touch only colour, selection or caret set
 * quadsDirty_. layout() places the text again when needed and marks the quads stale, and
 * buildQuads() then turns glyphs, rules, selection and caret into quads. prepareDrawing() runs
 * both in the order the atlas needs and returns drawStamp_, which changes only when the drawing
 * does. The caches are filled from const methods and partly shared through statics without locks,
 * so fields belong on one thread.
 */
#include "platform/text/TextField.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/display/Texture.h"
#include "platform/display/TouchEvent.h"
#include "platform/render/RenderSupport.h"
#include "platform/text/FontRegistry.h"
#include "platform/text/Utf8.h"

namespace platform {

TextField::TextField(double width, double height, std::string text, TextFormat format)
    : boxW_(std::max(0.0, width)), boxH_(std::max(0.0, height)), format_(std::move(format)) {
  // Goes round setText(), whose shortcut for unchanged text could leave styled_ unbuilt for an
  // empty string.
  assignText(std::move(text));
  addEventListener(TouchEvent::TOUCH, Listener::bind(this, &TextField::onTouch));
}

TextField::~TextField() = default;

// --- content -----------------------------------------------------------------------------------------------

const std::string& TextField::text() const {
  // The text is read back from styled_, so after setHtmlText() it comes without tags and with
  // entities decoded.
  if (plainDirty_) {
    plain_ = text::encodeUtf8(styled_.text);
    plainDirty_ = false;
  }
  return plain_;
}

void TextField::setText(std::string text) {
  // Labels are set each tick whether or not their text moved: the same text keeps its layout.
  if (!isHtml_ && text == this->text()) return;
  assignText(std::move(text));
}

void TextField::assignText(std::string text) {
  isHtml_ = false;
  html_.clear();
  plain_ = std::move(text);
  styled_ = text::makePlainText(plain_, format_);
  // plain_ still holds the caller's line breaks. Marking it dirty makes the next text() call
  // return them as "\n", in step with the character indices of styled_.
  plainDirty_ = true;
  invalidate();
}

void TextField::setHtmlText(std::string markup) {
  // Compares raw mark-up, so equal mark-up set again keeps its layout.
  if (isHtml_ && markup == html_) return;
  isHtml_ = true;
  html_ = std::move(markup);
  restyle();
}

void TextField::restyle() {
  // Styles depend on the format, relative font sizes included, so mark-up is parsed again from
  // html_. Plain text is taken through text() before the flag below is set.
  styled_ = isHtml_ ? text::parseHtmlText(html_, format_) : text::makePlainText(text(), format_);
  plainDirty_ = true;
  invalidate();
}

// --- look --------------------------------------------------------------------------------------------------

void TextField::setFormat(const TextFormat& format) {
  if (format == format_) return;
  format_ = format;
  restyle();
}

void TextField::setFontName(std::string name) { setFormatField(&TextFormat::font, std::move(name)); }
void TextField::setFontSize(float size) { setFormatField(&TextFormat::size, size); }

void TextField::setColor(uint32_t rgb) {
  // Masked before the comparison, so stray upper bits do not make the same colour look new.
  rgb &= 0xFFFFFF;
  if (rgb == format_.color) return;
  // Glyphs keep their places: only the vertex colours of uncoloured spans change.
  format_.color = rgb;
  // The runs keep the old colour. That does no harm, because buildQuads() takes format_.color
  // wherever baseColor is set.
  styled_.base.color = rgb;
  quadsDirty_ = true;
}

void TextField::setBold(bool v) { setFormatField(&TextFormat::bold, v); }
void TextField::setItalic(bool v) { setFormatField(&TextFormat::italic, v); }
void TextField::setUnderline(bool v) { setFormatField(&TextFormat::underline, v); }
void TextField::setHAlign(HAlign a) { setFormatField(&TextFormat::hAlign, a); }
void TextField::setVAlign(VAlign a) { setFormatField(&TextFormat::vAlign, a); }
void TextField::setLeading(float v) { setFormatField(&TextFormat::leading, v); }
void TextField::setLetterSpacing(float v) { setFormatField(&TextFormat::letterSpacing, v); }

void TextField::setWordWrap(bool v) {
  if (v == wordWrap_) return;
  wordWrap_ = v;
  invalidate();
}

void TextField::setAutoSize(TextFieldAutoSize mode) {
  if (mode == autoSize_) return;
  autoSize_ = mode;
  invalidate();
}

// --- size --------------------------------------------------------------------------------------------------

void TextField::setWidth(double v) {
  // NaN and infinity become 0, as do negative values.
  boxW_ = std::isfinite(v) ? std::max(0.0, v) : 0.0;
  invalidate();
}

void TextField::setHeight(double v) {
  boxH_ = std::isfinite(v) ? std::max(0.0, v) : 0.0;
  invalidate();
}

double TextField::boxWidth() const { return layout().width; }
double TextField::boxHeight() const { return layout().height; }
double TextField::textWidth() const { return layout().textWidth; }
double TextField::textHeight() const { return layout().textHeight; }
int TextField::numLines() const { return layout().numLines(); }

const text::TextLayout& TextField::layout() const {
  FontRegistry& reg = FontRegistry::getInstance();
  // A new registry generation makes the layout stale even when the field itself did not change,
  // since its fonts may have been replaced.
  if (!layoutDirty_ && fontsGeneration_ == reg.generation()) return layout_;
  fontsHeld_.clear();
  auto resolve = [&](const std::string& name) -> text::Font* {
    auto f = reg.getFont(name);
    // The layout works with the raw pointers returned below, so fontsHeld_ keeps one owner per
    // distinct font for as long as this layout is in use.
    if (std::find(fontsHeld_.begin(), fontsHeld_.end(), f) == fontsHeld_.end()) fontsHeld_.push_back(f);
    return f.get();
  };
  text::LayoutOptions o;
  o.width = static_cast<float>(boxW_);
  o.height = static_cast<float>(boxH_);
  o.wordWrap = wordWrap_;
  o.autoSize = autoSize_;
  o.hAlign = format_.hAlign;
  o.vAlign = format_.vAlign;
  o.leading = format_.leading;
  o.letterSpacing = format_.letterSpacing;
  // The field's own font decides the gutter; fonts named by single spans have no say.
  o.gutter = resolve(format_.font)->isBitmap() ? 0 : text::kTrueTypeGutter;
  layout_ = text::layoutText(styled_, o, resolve);
  layoutDirty_ = false;
  // Read after layoutText(), so a generation that moved while fonts were looked up does not make
  // this fresh layout stale at once.
  fontsGeneration_ = reg.generation();
  // The quads were built from the old layout, so a new one always forces a rebuild.
  quadsDirty_ = true;
  return layout_;
}

// --- characters --------------------------------------------------------------------------------------------

namespace {
Rectangle toRect(const text::TextRect& r) { return {r.x, r.y, r.width, r.height}; }
}  // namespace

int TextField::getCharIndexAtPoint(double x, double y) const {
  return layout().charIndexAtPoint(static_cast<float>(x), static_cast<float>(y));
}
int TextField::getCaretIndexAtPoint(double x, double y) const {
  return layout().caretIndexAtPoint(static_cast<float>(x), static_cast<float>(y));
}
Rectangle TextField::getCharBoundaries(int index) const { return toRect(layout().charBounds(index)); }
Rectangle TextField::getCaretRect(int index) const {
  // length() itself is allowed: the caret can stand behind the last character.
  return toRect(layout().caretRect(std::clamp(index, 0, length())));
}
int TextField::getLineIndexOfChar(int index) const { return layout().lineOfChar(index); }
int TextField::getLinkAtPoint(double x, double y) const {
  return layout().linkAtPoint(static_cast<float>(x), static_cast<float>(y));
}

void TextField::setSelection(int beginIndex, int endIndex) {
  const int n = length();
  // The selection is half-open and may be given backwards. For five characters, setSelection(9, 2)
  // is clamped to 5 and 2, then swapped to [2, 5).
  beginIndex = std::clamp(beginIndex, 0, n);
  endIndex = std::clamp(endIndex, 0, n);
  if (beginIndex > endIndex) std::swap(beginIndex, endIndex);
  if (beginIndex == selBegin_ && endIndex == selEnd_) return;
  selBegin_ = beginIndex;
  selEnd_ = endIndex;
  quadsDirty_ = true;
}

void TextField::setSelectionColor(uint32_t rgb, float alpha) {
  selectionColor_ = Rgba::fromRgb(rgb, alpha);
  quadsDirty_ = true;
}

void TextField::setCaretIndex(int index) {
  caret_ = std::clamp(index, 0, length());
  quadsDirty_ = true;
}

void TextField::setShowCaret(bool show) {
  if (show == showCaret_) return;
  showCaret_ = show;
  quadsDirty_ = true;
}

void TextField::setCaretColor(uint32_t rgb) {
  // Until this is set the caret takes the field's text colour and follows it when it changes.
  caretColorSet_ = true;
  caretColor_ = rgb & 0xFFFFFF;
  quadsDirty_ = true;
}

// --- touches -----------------------------------------------------------------------------------------------

void TextField::onTouch(Event& e) {
  auto* te = dynamic_cast<TouchEvent*>(&e);
  // Fields without links leave here, before any hit testing.
  if (!te || styled_.links.empty()) return;
  if (const Touch* t = te->getTouch(this, TouchPhase::Began)) {
    const Point p = t->getLocation(this);
    // May be -1 for a press beside every link. The touch id is stored as well, so the release
    // looked for below is that of the same finger.
    pressedLink_ = getLinkAtPoint(p.x, p.y);
    pressedTouch_ = t->id;
  }
  if (const Touch* t = te->getTouch(this, TouchPhase::Ended, pressedTouch_)) {
    const int link = pressedLink_;
    // Cleared before the event goes out, so a listener, or an early return, leaves no old press
    // behind.
    pressedLink_ = pressedTouch_ = -1;
    const Point p = t->getLocation(this);
    // The text may have changed between press and release, so the index is checked again. The
    // finger must also lift over the link it pressed.
    if (link < 0 || link >= static_cast<int>(styled_.links.size()) || getLinkAtPoint(p.x, p.y) != link) return;
    auto keep = handle();  // a listener may drop the last owner
    // The event gets its own copy of the string, because a listener may set new text and so
    // replace styled_.links.
    Event ev(LINK, true, std::string(styled_.links[link]));
    dispatchEvent(ev);
  }
}

// --- display object ----------------------------------------------------------------------------------------

Rectangle TextField::localBounds() const {
  const text::TextLayout& l = layout();
  return {0, 0, l.width, l.height};
}

namespace {

// u, v over a texture's own area (frame applied) to root coordinates.
void mapTexel(const Texture& tex, double x, double y, float& u, float& v) {
  double fx = 0, fy = 0;
  if (tex.frame()) {
    fx = tex.frame()->x;
    fy = tex.frame()->y;
  }
  const Rectangle& r = tex.region();
  // A rotated texture has its region stored turned, so width and height trade places. With a 64 x
  // 32 region and no frame, the point 16, 8 maps to 0.25, 0.25 before mapUv(); with the region
  // turned it is 0.5, 0.125.
  const double rw = tex.rotated() ? r.height : r.width;
  const double rh = tex.rotated() ? r.width : r.height;
  if (rw <= 0 || rh <= 0) {
    u = v = 0;
    return;
  }
  tex.mapUv(static_cast<float>((x + fx) / rw), static_cast<float>((y + fy) / rh), u, v);
}

}  // namespace

void TextField::addSolid(std::vector<GlyphQuad>& out, const text::TextRect& r, Rgba color) const {
  const auto& atlas = FontRegistry::getInstance().atlas();
  const text::AtlasRect s = atlas->solidRect();
  auto tex = atlas->pageTexture(s.page);
  if (!tex) return;
  // Reads layout_ directly, so the layout must be current; buildQuads() sees to that before it
  // calls here.
  const Rectangle box = Rectangle{0, 0, layout_.width, layout_.height}.intersection({r.x, r.y, r.width, r.height});
  if (box.isEmpty()) return;
  float u, v;
  // All four corners share this one point in the middle of the white block, so the quad shows its
  // vertex colour evenly at any size.
  mapTexel(*tex, s.x + s.w / 2.0, s.y + s.h / 2.0, u, v);
  GlyphQuad q;
  q.texture = tex->root();
  const double xs[4] = {box.x, box.right(), box.x, box.right()};
  const double ys[4] = {box.y, box.y, box.bottom(), box.bottom()};
  for (int i = 0; i < 4; ++i) q.vertices[i] = {static_cast<float>(xs[i]), static_cast<float>(ys[i]), u, v, color};
  out.push_back(q);
}

void TextField::buildQuads() const {
  const text::TextLayout& l = layout();
  const auto& atlas = FontRegistry::getInstance().atlas();
  // The quads drawn last, to tell whether the drawing changed (a recycled cell's label cleared and given its
  // text again draws what it drew). One scratch for every field: no field keeps a second set of quads.
  static std::vector<GlyphQuad> previous;
  // Takes the old quads for the comparison below and leaves quads_ with the scratch's storage.
  previous.swap(quads_);
  quads_.clear();
  const Rectangle box{0, 0, l.width, l.height};

  // Quads are drawn in the order they are added: selection behind the glyphs, then rules, and the
  // caret on top.
  if (selBegin_ < selEnd_) {
    for (const text::LaidLine& line : l.lines) {
      // Cuts the selection to this line: [3, 12) over lines [0, 10) and [10, 20) becomes [3, 10)
      // and [10, 12). Indexing chars with e - 1 needs the check for an empty range first.
      const size_t b = std::max<size_t>(line.begin, selBegin_), e = std::min<size_t>(line.end, selEnd_);
      if (b >= e) continue;
      const float x0 = l.chars[b].x, x1 = l.chars[e - 1].x + l.chars[e - 1].advance;
      addSolid(quads_, {x0, line.y, std::max(x1 - x0, 0.0f), line.height()}, selectionColor_);
    }
  }

  for (const text::LaidGlyph& g : l.glyphs) {
    auto tex = g.font->texture(g.page);
    // Glyphs without a texture or area add no quad; the division by the destination size below
    // relies on this.
    if (!tex || !tex->root() || g.dst.width <= 0 || g.dst.height <= 0) continue;
    const Rectangle dst{g.dst.x, g.dst.y, g.dst.width, g.dst.height};
    const Rectangle c = dst.intersection(box);
    if (c.isEmpty()) continue;
    // Trim the source with the destination, so text never shows outside its box.
    const double kx = g.srcW / dst.width, ky = g.srcH / dst.height;
    // A glyph 10 wide at x = -5 with a source 20 wide has kx = 2. The box cuts off 5 units, so
    // sampling starts 10 texels into the source.
    const double sx0 = g.srcX + (c.x - dst.x) * kx, sx1 = g.srcX + (c.right() - dst.x) * kx;
    const double sy0 = g.srcY + (c.y - dst.y) * ky, sy1 = g.srcY + (c.bottom() - dst.y) * ky;
    const Rgba color = Rgba::fromRgb(g.baseColor ? format_.color : g.color);
    GlyphQuad q;
    q.texture = tex->root();
    const double xs[4] = {c.x, c.right(), c.x, c.right()};
    const double ys[4] = {c.y, c.y, c.bottom(), c.bottom()};
    const double us[4] = {sx0, sx1, sx0, sx1};
    const double vs[4] = {sy0, sy0, sy1, sy1};
    for (int i = 0; i < 4; ++i) {
      Vertex& vx = q.vertices[i];
      vx.x = static_cast<float>(xs[i]);
      vx.y = static_cast<float>(ys[i]);
      mapTexel(*tex, us[i], vs[i], vx.u, vx.v);
      vx.color = color;
    }
    quads_.push_back(q);
  }

  for (const text::LaidRule& r : l.rules)
    addSolid(quads_, r.rect, Rgba::fromRgb(r.baseColor ? format_.color : r.color));

  if (showCaret_) {
    text::TextRect r = l.caretRect(caret_);
    r.x = std::clamp(r.x, 0.0f, std::max(0.0f, l.width - r.width));  // a caret at the edge stays visible
    addSolid(quads_, r, Rgba::fromRgb(caretColorSet_ ? caretColor_ : format_.color));
  }
  // The same quads over the same glyph pages and fonts draw the same pixels: the stamp stands, and with it the
  // filter's kept result.
  const auto sameQuad = [](const GlyphQuad& a, const GlyphQuad& b) {
    return a.texture == b.texture && std::memcmp(a.vertices.data(), b.vertices.data(), sizeof a.vertices) == 0;
  };
  // A stamp of 0 means nothing was built yet, so even an empty first drawing gets a stamp.
  // Geometry and font generation are compared too, because equal quads could otherwise stand for
  // different pixels.
  const bool same = drawStamp_ != 0 && atlasGeometry_ == atlas->geometryVersion() &&
                    stampFonts_ == fontsGeneration_ &&
                    std::equal(quads_.begin(), quads_.end(), previous.begin(), previous.end(), sameQuad);
  previous.clear();  // its storage stays for the next build
  // Remembers which geometry the coordinates were computed for; quads() compares it to notice
  // pages that grew for another field.
  atlasGeometry_ = atlas->geometryVersion();
  stampFonts_ = fontsGeneration_;
  quadsDirty_ = false;
  if (same) return;
  // Unique over every field, so a filter's kept result never passes for another field's.
  static uint64_t stamps = 0;
  drawStamp_ = ++stamps;
}

const std::vector<TextField::GlyphQuad>& TextField::quads() const {
  const auto& atlas = FontRegistry::getInstance().atlas();
  // Must come before the test, since it may set quadsDirty_ and new glyphs may make a page grow.
  layout();
  if (quadsDirty_ || atlasGeometry_ != atlas->geometryVersion()) buildQuads();
  return quads_;
}

uint64_t TextField::prepareDrawing(RenderSupport& support) {
  FontRegistry& reg = FontRegistry::getInstance();
  const auto& atlas = reg.atlas();
  const uint64_t before = atlas->geometryVersion();
  // Nothing changed since the last drawing (the common case of every frame): its quads and stamp stand.
  if (!layoutDirty_ && !quadsDirty_ && fontsGeneration_ == reg.generation() && atlasGeometry_ == before)
    return drawStamp_;
  // The flush has to fall between layout() and quads(). The first may make a page grow; the second
  // fetches page textures, and pageTexture() then writes the grown page into the same root that
  // batched quads refer to.
  layout();
  // A page that grew changes the texture coordinates of quads already batched by other fields this frame:
  // draw those on the page as it was before it is brought up to date.
  if (before != atlas->geometryVersion()) support.flush();
  quads();
  return drawStamp_;
}

void TextField::render(RenderSupport& support, float parentAlpha) {
  prepareDrawing(support);
  // Opacity is applied while drawing and is not part of the vertices, so fading a field neither
  // rebuilds its quads nor moves its stamp.
  const float a = parentAlpha * static_cast<float>(alpha());
  for (const GlyphQuad& q : quads_) support.drawQuadInline(q.vertices, q.texture, smoothing_, a);
}

void TextField::dispose() {
  quads_.clear();
  fontsHeld_.clear();
  layout_ = {};
  // Lets a field used again after dispose() lay itself out afresh; layout() then marks the quads
  // stale as well.
  layoutDirty_ = true;
  DisplayObject::dispose();
}

bool TextField::getTweenProperty(std::string_view name, double& out) const {
  if (name == "color") {
    out = format_.color;
    return true;
  }
  return DisplayObject::getTweenProperty(name, out);
}

bool TextField::setTweenProperty(std::string_view name, double value) {
  if (name == "color") {
    // std::clamp lets NaN through, and converting NaN to an integer is undefined, so non-finite
    // values become 0 first. Fractions are cut off: 255.9 sets 255.
    setColor(std::isfinite(value) ? static_cast<uint32_t>(std::clamp(value, 0.0, 16777215.0)) : 0);
    return true;
  }
  return DisplayObject::setTweenProperty(name, value);
}

}  // namespace platform
