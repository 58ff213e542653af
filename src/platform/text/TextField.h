#pragma once
// A box of text in the display tree: plain or rich text (mark-up, see HtmlText.h) in TrueType or bitmap fonts,
// with wrapping, alignment and auto-size. Glyphs are quads on shared textures, so text fields batch with
// each other; filters (drop shadow, glow) work as on any display object.
//
//   auto label = std::make_shared<TextField>(200, 30, "", TextFormat{.size = 20, .color = 0xFFFFFF});
//   label->setHtmlText("<font color='#ff0000'>红</font> and <a href='event:card|7'>a link</a>");
//   label->addEventListener(TextField::LINK, [](Event& e) { *e.dataAs<std::string>(); });  // "card|7"
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/render/RenderTypes.h"
#include "platform/text/HtmlText.h"
#include "platform/text/TextFormat.h"
#include "platform/text/TextLayout.h"

namespace platform {

class TextureData;

class TextField : public DisplayObject {
 public:
  // Raised (bubbling) when a touch begins and ends on the same link; data: the href after "event:".
  static constexpr const char* LINK = "link";

  TextField(double width, double height, std::string text = {}, TextFormat format = {});
  ~TextField() override;

  // --- content ---------------------------------------------------------------------------------------------
  // The text shown, mark-up removed and entities decoded (UTF-8).
  const std::string& text() const;
  void setText(std::string text);
  // The mark-up last set; empty when plain text was set last.
  const std::string& htmlText() const { return html_; }
  void setHtmlText(std::string markup);
  bool isHtmlText() const { return isHtml_; }
  // Number of characters (code points) of text().
  int length() const { return static_cast<int>(styled_.text.size()); }

  // --- look ------------------------------------------------------------------------------------------------
  const TextFormat& format() const { return format_; }
  void setFormat(const TextFormat& format);
  const std::string& fontName() const { return format_.font; }
  void setFontName(std::string name);
  float fontSize() const { return format_.size; }
  void setFontSize(float size);
  // Colour of text that mark-up does not colour (0xRRGGBB); tweenable as "color".
  uint32_t color() const { return format_.color; }
  void setColor(uint32_t rgb);
  bool bold() const { return format_.bold; }
  void setBold(bool v);
  bool italic() const { return format_.italic; }
  void setItalic(bool v);
  bool underline() const { return format_.underline; }
  void setUnderline(bool v);
  HAlign hAlign() const { return format_.hAlign; }
  void setHAlign(HAlign a);
  VAlign vAlign() const { return format_.vAlign; }
  void setVAlign(VAlign a);
  float leading() const { return format_.leading; }
  void setLeading(float v);
  float letterSpacing() const { return format_.letterSpacing; }
  void setLetterSpacing(float v);

  // Wrapping applies to fixed-width boxes (auto-size none or vertical).
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool v);
  TextFieldAutoSize autoSize() const { return autoSize_; }
  void setAutoSize(TextFieldAutoSize mode);
  bool smoothing() const { return smoothing_; }
  void setSmoothing(bool v) {
    if (v == smoothing_) return;
    smoothing_ = v;
    quadsDirty_ = true;
  }

  // --- size ------------------------------------------------------------------------------------------------
  // Setting width or height resizes the box (not the scale); auto-size then overrides the sized direction.
  void setWidth(double v) override;
  void setHeight(double v) override;
  // The box in local units, auto-size applied.
  double boxWidth() const;
  double boxHeight() const;
  double textWidth() const;
  double textHeight() const;
  int numLines() const;

  // --- characters (local coordinates; indices count code points of text()) -------------------------------
  // The character under a point, -1 when none.
  int getCharIndexAtPoint(double x, double y) const;
  // The insertion point nearest to a point, 0..length().
  int getCaretIndexAtPoint(double x, double y) const;
  Rectangle getCharBoundaries(int index) const;
  // Where a caret before character `index` stands (index == length(): after the last character).
  Rectangle getCaretRect(int index) const;
  int getLineIndexOfChar(int index) const;
  // The link index at a point (into links()), -1 when none.
  int getLinkAtPoint(double x, double y) const;
  const std::vector<std::string>& links() const { return styled_.links; }

  // --- caret and selection (for text input; the input control moves and blinks them) ----------------------
  void setSelection(int beginIndex, int endIndex);
  int selectionBeginIndex() const { return selBegin_; }
  int selectionEndIndex() const { return selEnd_; }
  void setSelectionColor(uint32_t rgb, float alpha = 0.4f);
  void setCaretIndex(int index);
  int caretIndex() const { return caret_; }
  void setShowCaret(bool show);
  bool showCaret() const { return showCaret_; }
  // 0xRRGGBB; by default the caret takes the text colour.
  void setCaretColor(uint32_t rgb);

  // --- display object --------------------------------------------------------------------------------------
  // The box; touches anywhere in it hit the field.
  Rectangle localBounds() const override;
  void render(RenderSupport& support, float parentAlpha) override;
  // A subclass that draws more than the glyph quads must stamp that too.
  uint64_t prepareDrawing(RenderSupport& support) override;
  void dispose() override;
  bool getTweenProperty(std::string_view name, double& out) const override;
  bool setTweenProperty(std::string_view name, double value) override;

  // The current layout (recomputed when stale).
  const text::TextLayout& layout() const;
  // The quads the field draws (recomputed when stale), for tests of batching and clipping.
  struct GlyphQuad {
    QuadVertices vertices;
    const TextureData* texture = nullptr;
  };
  const std::vector<GlyphQuad>& quads() const;

 private:
  void restyle();  // parse text again (format or content changed)
  void assignText(std::string text);
  template <class T>
  void setFormatField(T TextFormat::*field, T value) {
    TextFormat f = format_;
    f.*field = std::move(value);
    setFormat(f);
  }
  void invalidate() { layoutDirty_ = true; }
  void onTouch(Event& e);
  void buildQuads() const;
  void addSolid(std::vector<GlyphQuad>& out, const text::TextRect& r, Rgba color) const;

  double boxW_, boxH_;
  TextFormat format_;
  std::string html_;
  bool isHtml_ = false;
  text::StyledText styled_;
  mutable std::string plain_;
  mutable bool plainDirty_ = true;
  bool wordWrap_ = true;
  TextFieldAutoSize autoSize_ = TextFieldAutoSize::None;
  bool smoothing_ = true;

  int selBegin_ = 0, selEnd_ = 0, caret_ = 0;
  bool showCaret_ = false;
  Rgba selectionColor_{0x33, 0x99, 0xFF, 102};
  bool caretColorSet_ = false;
  uint32_t caretColor_ = 0;

  int pressedLink_ = -1, pressedTouch_ = -1;

  mutable text::TextLayout layout_;
  mutable std::vector<std::shared_ptr<text::Font>> fontsHeld_;  // keep the layout's fonts alive
  mutable bool layoutDirty_ = true;
  mutable uint64_t fontsGeneration_ = 0;
  mutable std::vector<GlyphQuad> quads_;
  mutable bool quadsDirty_ = true;
  mutable uint64_t atlasGeometry_ = 0;
  mutable uint64_t stampFonts_ = 0;  // the fonts' generation the quads were built with
  mutable uint64_t drawStamp_ = 0;   // new with every build of the quads that draws otherwise
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace platform
