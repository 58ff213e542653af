// The pack's pictures, drawn with Cairo; labels laid out with Pango (CJK through fontconfig).
#include "art/Painter.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>

namespace devpack {

namespace {

using platform::media::Image;

// The family asked of Pango. Where it is not installed fontconfig picks another; label measures
// what it gets, so the fitting still works but the pictures look different.
constexpr const char* kFont = "WenQuanYi Micro Hei";

// Straight, not premultiplied, components from 0 to 1, as Cairo's source calls take them. Three
// values make an opaque colour.
struct Colour {
  double r, g, b, a = 1;
};

Colour of(Rgb c, double a = 1) { return {c.r / 255.0, c.g / 255.0, c.b / 255.0, a}; }

// Moves each channel a share of the way to white (by above 0) or to black (below 0) and leaves
// alpha alone: 0.5 becomes 0.7 with by = 0.4 and 0.3 with -0.4. by must lie between -1 and 1 to
// keep the channels in range.
Colour shade(Colour c, double by) {
  auto f = [by](double v) { return by >= 0 ? v + (1 - v) * by : v * (1 + by); };
  return {f(c.r), f(c.g), f(c.b), c.a};
}

// Takes the weighted brightness and squeezes it into 0.1 to 0.9, so that shade can still draw both
// a lighter and a darker trim on a disabled face.
Colour grey(Colour c) {
  const double y = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
  return {y * 0.8 + 0.1, y * 0.8 + 0.1, y * 0.8 + 0.1, c.a};
}

// A hue from an id, for silhouettes and shapes that vary by card.
Colour hue(unsigned id, double s = 0.55, double v = 0.8) {
  // Multiplying by the golden ratio's fraction throws neighbouring ids far apart on the colour
  // wheel: 1, 2 and 3 land at about 0.618, 0.236 and 0.854 of a turn. What follows is the usual
  // HSV to RGB conversion, one case for each sixth of the wheel.
  const double h = std::fmod(id * 0.61803398875, 1.0) * 6;
  const int i = static_cast<int>(h);
  const double f = h - i, p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (i % 6) {
    case 0:
      return {v, t, p};
    case 1:
      return {q, v, p};
    case 2:
      return {p, v, t};
    case 3:
      return {p, q, v};
    case 4:
      return {t, p, v};
    default:
      return {v, p, q};
  }
}

// FNV-1a over the bytes, in 32 bits. The values of std::hash are left to the library; this one
// depends on the text alone, so a name keeps its seed wherever the pack is built.
unsigned hashOf(const std::string& s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

// Owns one Cairo surface and its context, freed in the destructor, hence no copying. The surface
// starts fully transparent, and what a painter leaves undrawn stays so. roundRect leaves its path
// for the caller to fill, stroke or clip; the other drawing methods use up their own path. Colour,
// line width and line cap carry over from one call to the next.
class Pen {
 public:
  Pen(int w, int h) : w_(w), h_(h) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cr_ = cairo_create(surface_);
  }
  ~Pen() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  Pen(const Pen&) = delete;
  Pen& operator=(const Pen&) = delete;

  cairo_t* cr() const { return cr_; }
  int w() const { return w_; }
  int h() const { return h_; }

  void colour(Colour c) { cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a); }
  void roundRect(double x, double y, double w, double h, double r) {
    // Holds the radius between 0 and half the shorter side, so callers can pass values such as r -
    // 1 or h / 2 without checking them.
    r = std::max(0.0, std::min({r, w / 2, h / 2}));
    // Without a new sub-path Cairo would join the first arc by a line to whatever point was
    // current.
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr_);
  }
  void fillRound(double x, double y, double w, double h, double r, Colour c) {
    roundRect(x, y, w, h, r);
    colour(c);
    cairo_fill(cr_);
  }
  void strokeRound(double x, double y, double w, double h, double r, double t, Colour c) {
    // A Cairo stroke lies half on each side of its path, so the path moves in by t / 2 to keep the
    // line inside the box. With t = 4 on a box 100 wide, the path runs from 2 to 98 and the line
    // covers 0 to 100.
    roundRect(x + t / 2, y + t / 2, w - t, h - t, std::max(0.0, r - t / 2));
    colour(c);
    cairo_set_line_width(cr_, t);
    cairo_stroke(cr_);
  }
  // A vertical gradient through the rounded rectangle.
  void gradientRound(double x, double y, double w, double h, double r, Colour top, Colour bottom) {
    roundRect(x, y, w, h, r);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr_, p);
    cairo_fill(cr_);
    // Drops only this method's reference; the context keeps its own while the pattern is its
    // source.
    cairo_pattern_destroy(p);
  }
  void disc(double cx, double cy, double r, Colour c) {
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, cx, cy, std::max(0.0, r), 0, 2 * M_PI);
    colour(c);
    cairo_fill(cr_);
  }
  void ring(double cx, double cy, double r, double t, Colour c) {
    cairo_new_sub_path(cr_);
    // r is the ring's outer edge: r = 50 with t = 10 strokes at radius 45 and covers 40 to 50.
    cairo_arc(cr_, cx, cy, std::max(0.0, r - t / 2), 0, 2 * M_PI);
    colour(c);
    cairo_set_line_width(cr_, t);
    cairo_stroke(cr_);
  }
  void polygon(std::initializer_list<std::pair<double, double>> pts, Colour c) {
    bool first = true;
    for (auto [x, y] : pts) {
      if (first)
        cairo_move_to(cr_, x, y);
      else
        cairo_line_to(cr_, x, y);
      first = false;
    }
    cairo_close_path(cr_);
    colour(c);
    cairo_fill(cr_);
  }
  void star(double cx, double cy, double r, Colour c) {
    for (int i = 0; i < 10; ++i) {
      // Ten points, 36 degrees apart and starting at the top, lie by turns at r and at 0.45 r,
      // which gives five tips.
      const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 == 0 ? r : r * 0.45;
      if (i == 0)
        cairo_move_to(cr_, cx + rr * std::cos(a), cy + rr * std::sin(a));
      else
        cairo_line_to(cr_, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr_);
    colour(c);
    cairo_fill(cr_);
  }
  void line(double x0, double y0, double x1, double y1, double t, Colour c) {
    cairo_move_to(cr_, x0, y0);
    cairo_line_to(cr_, x1, y1);
    colour(c);
    cairo_set_line_width(cr_, t);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr_);
  }

  // The text centred in the box, as large as fits (up to maxPx), bold, with a dark outline so that it reads
  // on any face.
  void label(const std::string& text, double x, double y, double w, double h, Colour c, double maxPx,
             double outline = -1) {
    if (text.empty() || w < 2 || h < 2) return;
    PangoLayout* layout = pango_cairo_create_layout(cr_);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, kFont);
    pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    pango_layout_set_text(layout, text.c_str(), -1);
    // Starts from 80% of the box's height or maxPx, whichever is less, and shrinks by a tenth
    // until the ink fits. A box 50 high with maxPx 40 tries 40, 36, 32.4 and so on. At 4 px it
    // stops, so a long text in a tiny box can still stick out.
    double px = std::max(4.0, std::min(maxPx, h * 0.8));
    PangoRectangle ink{}, logical{};
    for (;;) {
      // An absolute size counts in device units, so the font map's resolution plays no part in it.
      pango_font_description_set_absolute_size(font, px * PANGO_SCALE);
      pango_layout_set_font_description(layout, font);
      pango_layout_get_pixel_extents(layout, &ink, &logical);
      if ((ink.width <= w && ink.height <= h) || px <= 4) break;
      px = std::max(4.0, px * 0.9);
    }
    // Centres the visible ink, not the logical line box, by taking back the ink's own offset;
    // otherwise the room a font keeps for ascenders and descenders would push digits off the
    // middle.
    const double tx = x + (w - ink.width) / 2 - ink.x, ty = y + (h - ink.height) / 2 - ink.y;
    cairo_move_to(cr_, tx, ty);
    pango_cairo_layout_path(cr_, layout);
    // Negative asks for a width that follows the final size, a ninth of it but at least 1.5 (4 at
    // 36 px); 0 draws no outline, as for the hint in input.
    if (outline < 0) outline = std::max(1.5, px / 9);
    if (outline > 0) {
      cairo_set_source_rgba(cr_, 0.05, 0.04, 0.08, 0.85 * c.a);
      cairo_set_line_width(cr_, outline);
      cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
      // The outline comes first and keeps the path, so the fill then covers its inner half and the
      // letters keep their full weight.
      cairo_stroke_preserve(cr_);
    }
    colour(c);
    cairo_fill(cr_);
    pango_font_description_free(font);
    g_object_unref(layout);
  }

  // Cairo keeps premultiplied BGRA words; the pack's images are straight RGBA bytes.
  Image image() {
    // Cairo may still hold back drawing; the surface has to be flushed before its memory is read
    // directly.
    cairo_surface_flush(surface_);
    Image img;
    img.width = w_;
    img.height = h_;
    img.rgba.resize(static_cast<size_t>(w_) * h_ * 4);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) {
        uint32_t v;
        std::copy_n(data + static_cast<size_t>(y) * stride + x * 4, 4, reinterpret_cast<unsigned char*>(&v));
        const uint32_t a = v >> 24;
        uint8_t* p = &img.rgba[(static_cast<size_t>(y) * w_ + x) * 4];
        // Divides the alpha out again, with rounding: 100 at alpha 128 becomes (25500 + 64) / 128
        // = 199. min catches a result above 255, and alpha 0 gives 0 instead of a division by
        // zero.
        auto un = [a](uint32_t c) {
          return static_cast<uint8_t>(a ? std::min<uint32_t>(255, (c * 255 + a / 2) / a) : 0);
        };
        p[0] = un((v >> 16) & 0xFF);
        p[1] = un((v >> 8) & 0xFF);
        p[2] = un(v & 0xFF);
        p[3] = static_cast<uint8_t>(a);
      }
    return img;
  }

 private:
  int w_, h_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

bool has(const Style& s, const char* look) { return s.looks.count(look) > 0; }

// The body colour: "#rrggbb" or "q<N>" of the looks, else the palette's.
Colour bodyOf(const Style& s) {
  // The first look that names a colour wins. A word that starts with "#" but is not six hex digits
  // is passed over, so it ends at the palette like a style without any colour.
  for (const auto& l : s.looks) {
    if (l.size() == 7 && l[0] == '#' &&
        std::all_of(l.begin() + 1, l.end(), [](unsigned char c) { return std::isxdigit(c) != 0; })) {
      // The casts keep the low byte of each shift: "#50c864" yields 80, 200, 100.
      const auto v = std::strtoul(l.c_str() + 1, nullptr, 16);
      return of({static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)});
    }
    if (l.size() == 2 && l[0] == 'q' && l[1] >= '0' && l[1] <= '6') return of(qualityColour(l[1] - '0'));
  }
  return of(s.palette.body);
}

// Lets badge and glyph keep a default colour of their own unless the style names one. It goes by
// the word's shape alone; bodyOf checks the digits.
bool hasColourLook(const Style& s) {
  return std::any_of(s.looks.begin(), s.looks.end(), [](const std::string& l) {
    return (l.size() == 7 && l[0] == '#') || (l.size() == 2 && l[0] == 'q');
  });
}

// Reads a look of "a" followed by nothing but digits, on a scale of 0 to 255: "a128" gives about
// 0.5 and "a999" is held at 1. The digit test keeps other words that begin with "a" from being
// taken for an alpha.
double alphaOf(const Style& s, double fallback = 1) {
  for (const auto& l : s.looks)
    if (l.size() > 1 && l[0] == 'a' &&
        std::all_of(l.begin() + 1, l.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
      return std::clamp(std::atoi(l.c_str() + 1), 0, 255) / 255.0;
  return fallback;
}

// A quarter of the shorter side, at most 12: a button 32 px high gets 8, one of 60 px gets 12.
double cornerOf(const Pen& p) { return std::min(12.0, std::min(p.w(), p.h()) / 4.0); }

// --- kinds --------------------------------------------------------------------------------------------------

// Raised face, light top trim, dark bottom trim; pressed: darker, trims swapped, label 1 px lower; disabled: grey.
void button(Pen& p, const Style& s) {
  const bool down = has(s, "down"), off = has(s, "disabled");
  Colour body = bodyOf(s);
  if (off) body = grey(body);
  const double r = cornerOf(p), w = p.w(), h = p.h();
  p.fillRound(0, 0, w, h, r, shade(body, -0.6));
  p.gradientRound(1.5, 1.5, w - 3, h - 3, r - 1, shade(body, down ? -0.35 : 0.3), shade(body, down ? 0.05 : -0.3));
  // The trims grow with the button: a shorter side of 36 px gives 2 px, and 1.5 is the least.
  const double t = std::max(1.5, std::min(w, h) / 18);
  // Clipped to the face so that the trims' round caps cannot spill past its corners. The restore
  // lifts the clip again before the edge and the label are drawn.
  cairo_save(p.cr());
  p.roundRect(1.5, 1.5, w - 3, h - 3, r - 1);
  cairo_clip(p.cr());
  p.line(r, 1.5 + t / 2, w - r, 1.5 + t / 2, t, shade(body, down ? -0.5 : 0.6));
  p.line(r, h - 1.5 - t / 2, w - r, h - 1.5 - t / 2, t, shade(body, down ? 0.4 : -0.55));
  cairo_restore(p.cr());
  p.strokeRound(0, 0, w, h, r, 1.5, off ? grey(of(s.palette.edge)) : of(s.palette.edge));
  const Colour text = off ? Colour{0.75, 0.75, 0.75} : of(s.palette.text);
  p.label(s.label, w * 0.1, h * 0.15 + (down ? 1 : 0), w * 0.8, h * 0.7, text, 40);
}

// Top corners rounded; selected: bright with an accent line at the foot.
void tab(Pen& p, const Style& s) {
  const bool sel = has(s, "selected");
  const Colour body = sel ? shade(bodyOf(s), 0.15) : shade(bodyOf(s), -0.45);
  const double r = cornerOf(p), w = p.w(), h = p.h();
  // The shape is r taller than the picture, so its lower rounded corners fall below the foot and
  // the tab ends in a straight line. A wide tab 40 px high has r = 10 and a shape 50 px high.
  p.roundRect(0, 0, w, h + r, r);
  cairo_clip(p.cr());
  p.gradientRound(0, 0, w, h + r, r, shade(body, 0.25), shade(body, -0.2));
  p.strokeRound(0, 0, w, h + r, r, 1.5, of(s.palette.edge, sel ? 1 : 0.5));
  cairo_reset_clip(p.cr());
  if (sel) p.line(r, h - 2, w - r, h - 2, 3, of(s.palette.accent));
  p.label(s.label, w * 0.1, h * 0.15, w * 0.8, h * 0.7, of(s.palette.text, sel ? 1 : 0.7), 32);
}

// "talk": the tutorial's talk tip: a speaker's head at the left and, at the lower right, the box that the tip's
// text label (262 x 125 at 245, 152 of a 520 x 280 picture) sits in; the rest stays clear.
void talk(Pen& p, const Style& s) {
  // Everything is a share of the 520 x 280 layout, so other sizes scale with it. At that size the
  // box covers 235 to 517 across and 142 to 277 down, which holds the label's 245 to 507 and 152
  // to 277.
  const double w = p.w(), h = p.h();
  const double bx = w * 235 / 520, by = h * 142 / 280, bw = w * 282 / 520, bh = h * 135 / 280;
  const double cx = w * 120 / 520, cy = h * 170 / 280, r = std::min(w, h) * 0.36;
  // The pointer goes first: the head's disc then covers its tip and the box covers its base.
  p.polygon({{bx + 2, by + bh * 0.35}, {cx + r * 0.8, cy - r * 0.1}, {bx + 2, by + bh * 0.65}},
            shade(of(s.palette.edge), -0.2));
  p.disc(cx, cy, r, shade(of(s.palette.back), 0.1));
  p.ring(cx, cy, r, 3, of(s.palette.edge));
  p.disc(cx - r * 0.3, cy - r * 0.15, r * 0.1, of(s.palette.text));
  p.disc(cx + r * 0.3, cy - r * 0.15, r * 0.1, of(s.palette.text));
  p.fillRound(bx, by, bw, bh, 12, shade(of(s.palette.edge), -0.55));
  p.fillRound(bx + 2, by + 2, bw - 4, bh - 4, 11, of(s.palette.back, 0.92));
  p.strokeRound(bx, by, bw, bh, 12, 2.5, of(s.palette.edge));
}

// Nine-slice safe: the ornaments lie in a corner band (a quarter of the shorter side, at most 40 px) and the
// middle is flat, so the picture stretches from its centre lines.
void panel(Pen& p, const Style& s, bool dialog) {
  if (has(s, "talk")) return talk(p, s);
  // The ornaments take their sizes from band: a 120 x 200 panel has band 30, corner radius 14,
  // border 3.75 and studs of radius 5. Whatever is added outside the band will be stretched along
  // with the middle.
  const double w = p.w(), h = p.h(), band = std::min(40.0, std::min(w, h) / 4), r = std::min(14.0, band * 0.7);
  const double alpha = alphaOf(s);
  p.fillRound(0, 0, w, h, r, shade(of(s.palette.edge), -0.55));
  p.fillRound(2, 2, w - 4, h - 4, r - 1, of(s.palette.back, alpha));
  const double t = std::max(1.5, band / 8);
  p.strokeRound(0, 0, w, h, r, t, of(s.palette.edge));
  p.strokeRound(t + 2, t + 2, w - 2 * t - 4, h - 2 * t - 4, std::max(0.0, r - t - 2), 1,
                shade(of(s.palette.edge), -0.2));
  if (dialog) {
    // The title band fills the top corner band only, so stretching keeps it a band.
    cairo_save(p.cr());
    // Rounds the title band's upper corners to follow the inner trim; the band itself is a plain
    // rectangle.
    p.roundRect(t + 3, t + 3, w - 2 * t - 6, h - 2 * t - 6, std::max(0.0, r - t - 3));
    cairo_clip(p.cr());
    cairo_rectangle(p.cr(), 0, 0, w, band - 1);
    p.colour(shade(of(s.palette.body), -0.2));
    cairo_fill(p.cr());
    p.line(0, band - 1, w, band - 1, 1.5, of(s.palette.edge));
    cairo_restore(p.cr());
  }
  // Corner studs.
  const double stud = std::max(1.5, band / 6);
  // One stud in the centre of each corner band. They are left out when band is under 10, that is
  // when the shorter side is under 40 px.
  for (auto [cx, cy] : {std::pair{band / 2, band / 2}, std::pair{w - band / 2, band / 2},
                        std::pair{band / 2, h - band / 2}, std::pair{w - band / 2, h - band / 2}})
    if (band >= 10) p.disc(cx, cy, stud, of(s.palette.accent));
  if (!s.label.empty()) p.label(s.label, band, band, w - 2 * band, h - 2 * band, of(s.palette.text, 0.9), 48);
}

// A sunken well.
void input(Pen& p, const Style& s) {
  // With "named" and "tag" on a 400 x 40 frame the name may run from x = 8 to 96, just short of
  // the quarter at 100.
  const double w = p.w(), h = p.h(), r = std::min(8.0, h / 4);
  p.fillRound(0, 0, w, h, r, shade(of(s.palette.edge), -0.3));
  // Darker at the top than at the foot, the reverse of button's raised face; this is what makes
  // the field look sunken.
  p.gradientRound(1.5, 1.5, w - 3, h - 3, r - 1, shade(of(s.palette.back), -0.6), shade(of(s.palette.back), -0.1));
  p.strokeRound(0, 0, w, h, r, 1.5, of(s.palette.edge));
  // "named": the field's name at the left in full colour ("tag": within the first quarter, for a frame whose
  // input starts there); else a faint hint in the middle.
  if (has(s, "named") && has(s, "tag"))
    p.label(s.label, h * 0.2, h * 0.15, w * 0.24 - h * 0.2, h * 0.7, of(s.palette.text), 28);
  else if (has(s, "named"))
    p.label(s.label, h * 0.25, h * 0.15, std::min(w * 0.4, w - h * 0.5), h * 0.7, of(s.palette.text), 28);
  else if (!s.label.empty())
    p.label(s.label, h * 0.3, h * 0.2, w - h * 0.6, h * 0.6, of(s.palette.text, 0.45), 28, 0);
}

// side is the square left inside a margin of 6%. A labelled 200 x 40 box has m = 2.4 and side =
// 35.2, so its label starts at 42.4, is at most 155.2 wide and ends one margin before the right
// edge.
void check(Pen& p, const Style& s, bool radio) {
  const double w = p.w(), h = p.h(), m = std::max(1.0, std::min(w, h) * 0.06), side = std::min(w, h) - 2 * m;
  // A labelled box stands at the left with its label beside it; else it is centred.
  const bool labelled = !s.label.empty();
  const double x = labelled ? m : (w - side) / 2, y = (h - side) / 2;
  if (labelled) p.label(s.label, side + 3 * m, h * 0.1, w - side - 4 * m, h * 0.8, of(s.palette.text), 28);
  const bool ticked = has(s, "ticked"), off = has(s, "disabled");
  const Colour edge = off ? grey(of(s.palette.edge)) : of(s.palette.edge);
  if (radio) {
    p.disc(w / 2, h / 2, side / 2, shade(of(s.palette.back), -0.4));
    p.ring(w / 2, h / 2, side / 2, std::max(2.0, side / 10), edge);
    if (ticked) p.disc(w / 2, h / 2, side * 0.24, of(s.palette.accent));
  } else {
    p.fillRound(x, y, side, side, side / 6, shade(of(s.palette.back), -0.4));
    p.strokeRound(x, y, side, side, side / 6, std::max(2.0, side / 10), edge);
    if (ticked) {
      cairo_move_to(p.cr(), x + side * 0.2, y + side * 0.52);
      cairo_line_to(p.cr(), x + side * 0.42, y + side * 0.74);
      cairo_line_to(p.cr(), x + side * 0.82, y + side * 0.26);
      p.colour(of(s.palette.accent));
      cairo_set_line_width(p.cr(), std::max(2.5, side / 7));
      cairo_set_line_cap(p.cr(), CAIRO_LINE_CAP_ROUND);
      cairo_set_line_join(p.cr(), CAIRO_LINE_JOIN_ROUND);
      cairo_stroke(p.cr());
    }
  }
}

// "fill": the bar itself (a glossy gradient), else its track.
void bar(Pen& p, const Style& s, bool gauge) {
  // A gauge has half-round ends, a bar corners of at most 6 px. Fill and track share this radius
  // and the full picture box, so a fill drawn at the track's size matches its outline.
  const double w = p.w(), h = p.h(), r = gauge ? h / 2 : std::min(6.0, h / 3);
  if (has(s, "fill")) {
    const Colour c = bodyOf(s);
    p.gradientRound(0, 0, w, h, r, shade(c, 0.45), shade(c, -0.25));
    p.strokeRound(0, 0, w, h, r, 1, shade(c, 0.6));
  } else {
    p.fillRound(0, 0, w, h, r, shade(of(s.palette.back), -0.5));
    p.strokeRound(0, 0, w, h, r, std::max(1.0, std::min(2.0, h / 8)), of(s.palette.edge));
  }
  // label returns at once on an empty text, so painters can call it without a test of their own.
  p.label(s.label, 0, 0, w, h, of(s.palette.text), 24);
}

// "new" pill, red dot ("dot"), quality corner ("corner").
void badge(Pen& p, const Style& s) {
  const double w = p.w(), h = p.h();
  // Red unless the style names a colour. The corner shape below goes straight to bodyOf and so
  // falls back to the palette instead.
  const Colour body = hasColourLook(s) ? bodyOf(s) : Colour{0.86, 0.16, 0.16};
  if (has(s, "corner")) {
    p.polygon({{0, 0}, {w, 0}, {0, h}}, bodyOf(s));
    p.label(s.label, 0, 0, w * 0.55, h * 0.55, of(s.palette.text), 20);
    return;
  }
  if (has(s, "dot")) {
    p.disc(w / 2, h / 2, std::min(w, h) / 2 - 1, shade(body, -0.4));
    p.disc(w / 2, h / 2, std::min(w, h) / 2 - 2.5, body);
    p.disc(w * 0.4, h * 0.38, std::min(w, h) / 7, Colour{1, 1, 1, 0.6});
    return;
  }
  p.fillRound(0, 0, w, h, h / 2, shade(body, -0.4));
  p.fillRound(1.5, 1.5, w - 3, h - 3, h / 2 - 1.5, body);
  p.label(s.label, h * 0.3, 1, w - h * 0.6, h - 2, Colour{1, 1, 1}, 28);
}

// A glyph or short word on a disc (or a star / gem / box by look).
void icon(Pen& p, const Style& s) {
  // Leaves a margin of a sixteenth of the shorter side, at least 1 px: a 64 x 64 icon has r = 28.
  // The shapes and the label's box are all measured from r.
  const double w = p.w(), h = p.h(), r = std::min(w, h) / 2 - std::max(1.0, std::min(w, h) / 16);
  const Colour body = bodyOf(s);
  const double cx = w / 2, cy = h / 2;
  if (has(s, "star")) {
    // A five-pointed star reaches r above its centre but only about 0.81 r below it, so the centre
    // moves down a little to make the star look centred.
    p.star(cx, cy + r * 0.05, r, shade(body, -0.4));
    p.star(cx, cy + r * 0.05, r * 0.82, body);
  } else if (has(s, "gem")) {
    p.polygon({{cx, cy - r}, {cx + r * 0.8, cy - r * 0.2}, {cx, cy + r}, {cx - r * 0.8, cy - r * 0.2}}, body);
    // A lighter facet over the upper right of the gem, sharing the top and right corners of the
    // full outline.
    p.polygon({{cx, cy - r}, {cx + r * 0.8, cy - r * 0.2}, {cx, cy - r * 0.1}}, shade(body, 0.4));
  } else if (has(s, "box")) {
    p.fillRound(cx - r, cy - r * 0.8, 2 * r, 1.6 * r, r / 5, shade(body, -0.45));
    p.fillRound(cx - r + 2, cy - r * 0.8 + 2, 2 * r - 4, 1.6 * r - 4, r / 5, body);
  } else {
    p.disc(cx, cy, r, shade(body, -0.5));
    // The small inner circle sits up and to the left of the disc's centre, so the light seems to
    // come from there.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r);
    const Colour hi = shade(body, 0.45), lo = shade(body, -0.15);
    cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
    cairo_new_sub_path(p.cr());
    cairo_arc(p.cr(), cx, cy, r * 0.88, 0, 2 * M_PI);
    cairo_set_source(p.cr(), g);
    cairo_fill(p.cr());
    cairo_pattern_destroy(g);
  }
  p.label(s.label, cx - r * 0.72, cy - r * 0.62, r * 1.44, r * 1.24, of(s.palette.text), 64);
}

// Hollow quality frame (the head shows through); "gold" adds an inner gold trim.
void frame(Pen& p, const Style& s) {
  // An eighteenth of the shorter side, at least 3 px: a 90 px frame gets a 5 px border, and the
  // corner radius and the caption strip at the foot grow with it.
  const double w = p.w(), h = p.h(), t = std::max(3.0, std::min(w, h) / 18), r = t * 1.5;
  const Colour c = bodyOf(s);
  if (has(s, "filled")) p.fillRound(t / 2, t / 2, w - t, h - t, r, shade(c, -0.75));
  p.strokeRound(0, 0, w, h, r, t, c);
  // Drawn after the coloured border but before the thin dark and light lines, which therefore stay
  // visible across the triangle.
  if (has(s, "corner")) p.polygon({{0, 0}, {w * 0.16, 0}, {0, h * 0.16}}, shade(c, 0.3));
  p.strokeRound(0, 0, w, h, r, 1, shade(c, -0.5));
  p.strokeRound(t - 1, t - 1, w - 2 * t + 2, h - 2 * t + 2, r - t / 2, 1, shade(c, 0.5));
  if (has(s, "gold")) p.strokeRound(t, t, w - 2 * t, h - 2 * t, r - t / 2, 2, of({232, 188, 64}));
  p.label(s.label, 0, h - t * 4, w, t * 4, of(s.palette.text), 20);
}

// By vocation: none, knight, archer, mage, priest, assassin, monk.
const char* kCareerGlyph[] = {"宝", "骑", "弓", "法", "牧", "刺", "武"};

// Head and portrait: quality frame, a silhouette that varies by id, the career glyph and the card's name.
void cardFace(Pen& p, const Style& s, bool big) {
  const double w = p.w(), h = p.h();
  const CardLook card = s.card.value_or(CardLook{static_cast<int>(hashOf(s.name) % 10000), s.label, 1, 0});
  // Unsigned, so that none of the remainders taken from it below can be negative.
  const unsigned id = static_cast<unsigned>(card.id);
  const Colour q = of(qualityColour(card.quality));
  const double m = big ? 4 : std::max(6.0, w / 12), r = 6;
  // Backdrop: the card's own hue, darker at the foot.
  p.gradientRound(m, m, w - 2 * m, h - 2 * m, r, shade(hue(id, 0.45, 0.55), 0.1), shade(hue(id, 0.45, 0.35), -0.3));
  cairo_save(p.cr());
  p.roundRect(m, m, w - 2 * m, h - 2 * m, r);
  cairo_clip(p.cr());
  // Silhouette: head, shoulders and a weapon whose side and length follow the id.
  const Colour figure = shade(hue(id * 7 + 3, 0.35, 0.25), -0.2);
  // id % 5 is cast to int before the 2 is taken off, as the unsigned difference would wrap below
  // zero. The figure moves by up to 6% of the width either way: id 7 stands in the middle with a
  // head radius of 0.155 w, id 5 is 6% to the left.
  const double cx = w / 2 + (static_cast<int>(id % 5) - 2) * w * 0.03, headR = w * (0.14 + (id % 3) * 0.015);
  const double headY = h * (big ? 0.36 : 0.4);
  // The scaled matrix turns a unit half circle into the elliptical shoulders. Cairo stores path
  // points already transformed, so the path keeps its shape after the restore and is filled there.
  cairo_save(p.cr());
  cairo_translate(p.cr(), cx, h * 1.02);
  cairo_scale(p.cr(), w * (0.36 + (id % 4) * 0.03), h * 0.42);
  cairo_arc(p.cr(), 0, 0, 1, M_PI, 2 * M_PI);
  cairo_restore(p.cr());
  p.colour(figure);
  cairo_fill(p.cr());
  p.disc(cx, headY, headR, figure);
  // Odd ids carry the weapon on the right, even ones on the left.
  const double side = id % 2 ? 1 : -1;
  p.line(cx + side * w * 0.3, h * 0.95, cx + side * w * (0.22 + (id % 3) * 0.05), h * (0.2 + (id % 4) * 0.04),
         std::max(2.0, w / 30), shade(figure, 0.25));
  cairo_restore(p.cr());
  // Frame in the quality colour.
  const double t = big ? 4 : 3;
  // strokeRound draws inside the box it is given, so the box grows by t / 2 to lay the line across
  // the backdrop's edge. On a small face 120 px wide, m is 10 and the line covers 8.5 to 11.5.
  p.strokeRound(m - t / 2, m - t / 2, w - 2 * m + t, h - 2 * m + t, r + t / 2, t, q);
  // "bare": a picture the client mirrors carries no words; its screens write the names beside it.
  if (has(s, "bare")) return;
  // Career glyph on a disc, top left; the name along the foot.
  const double gr = std::min(w, h) * (big ? 0.11 : 0.13);
  p.disc(m + gr + 1, m + gr + 1, gr, shade(q, -0.45));
  // The value indexes the seven entries of kCareerGlyph, so it has to be held within 0 to 6.
  const int voc = std::clamp(card.vocation, 0, 6);
  p.label(kCareerGlyph[voc], m + 1 + gr * 0.3, m + 1 + gr * 0.3, gr * 1.4, gr * 1.4, of(s.palette.text), 40, 1);
  // A big face has its name along the foot. A small face's foot is where the client lays the card's level
  // badge, so its name runs along the top, right of the career glyph.
  const double nameH = h * (big ? 0.14 : 0.2);
  // On a small 120 x 120 face the glyph's disc has radius 15.6, so the name strip starts at 43.2,
  // is 66.8 wide and 24 high. The dark strip keeps the name readable on any hue.
  const double nameX = big ? m : m + 2 * gr + 2, nameY = big ? h - m - nameH : m;
  cairo_rectangle(p.cr(), nameX, nameY, w - m - nameX, nameH);
  p.colour({0, 0, 0, 0.55});
  cairo_fill(p.cr());
  p.label(card.name, nameX + 2, nameY, w - m - nameX - 4, nameH, of(s.palette.text), 30);
}

// Scenes: a gradient sky and a few shapes of their own, chosen by look.
void background(Pen& p, const Style& s) {
  const double w = p.w(), h = p.h();
  const Colour back = of(s.palette.back), body = bodyOf(s), accent = of(s.palette.accent);
  cairo_rectangle(p.cr(), 0, 0, w, h);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  const Colour top = shade(body, -0.35), foot = shade(back, -0.4);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, foot.r, foot.g, foot.b);
  cairo_set_source(p.cr(), g);
  cairo_fill(p.cr());
  cairo_pattern_destroy(g);
  // Seeded with the picture's name, so two scenes of the same look and size still differ.
  const unsigned seed = hashOf(s.name);
  // A linear congruential generator whose state lives in the lambda, hence mutable. The low 8 bits
  // are dropped because they repeat soonest in such a sequence. It returns 0 to n - 1, and n below
  // 1 counts as 1. Each call moves the state on, so an extra call changes what is drawn after it.
  auto rnd = [state = seed](int n) mutable {
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 8) % static_cast<unsigned>(std::max(1, n)));
  };
  if (has(s, "login") || has(s, "loading")) {
    for (int i = 0; i < 60; ++i) p.disc(rnd(int(w)), rnd(int(h * 0.6)), 0.8 + rnd(3) * 0.5, Colour{1, 1, 0.9, 0.6});
    // Three ridges from back to front: each has its base a tenth of the height lower and a darker
    // tone, and covers part of the one before. Every ridge is a line of nine points closed along
    // the bottom edge.
    for (int k = 0; k < 3; ++k) {
      cairo_move_to(p.cr(), 0, h);
      for (int x = 0; x <= 8; ++x) cairo_line_to(p.cr(), w * x / 8, h * (0.62 + 0.1 * k) - rnd(int(h * 0.12)));
      cairo_line_to(p.cr(), w, h);
      cairo_close_path(p.cr());
      p.colour(shade(back, -0.2 - 0.2 * k));
      cairo_fill(p.cr());
    }
    if (has(s, "loading"))
      p.ring(w / 2, h * 0.42, std::min(w, h) * 0.25, 6, Colour{accent.r, accent.g, accent.b, 0.35});
  } else if (has(s, "createrole")) {
    // An ellipse made as in cardFace: the path is built under the scaled matrix and filled after
    // the restore.
    cairo_save(p.cr());
    cairo_translate(p.cr(), w / 2, h * 0.62);
    cairo_scale(p.cr(), w * 0.3, h * 0.08);
    cairo_arc(p.cr(), 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(p.cr());
    p.colour(Colour{accent.r, accent.g, accent.b, 0.45});
    cairo_fill(p.cr());
    for (int i = 0; i < 5; ++i)
      p.line(w * (0.1 + 0.2 * i), 0, w * (0.2 + 0.15 * i), h * 0.6, 18, Colour{1, 1, 1, 0.05});
  } else if (has(s, "town")) {
    // Seven houses, 15% to 34% of the height tall, stand on the line at 75%. Their widths are
    // even; only the heights and a shift of up to 29 px are random. The ground is painted
    // afterwards, from that line down.
    for (int i = 0; i < 7; ++i) {
      const double x = w * i / 7 + rnd(30), bw = w / 9, bh = h * (0.15 + rnd(20) / 100.0);
      cairo_rectangle(p.cr(), x, h * 0.75 - bh, bw, bh);
      p.colour(shade(body, -0.5));
      cairo_fill(p.cr());
      p.polygon({{x - 6, h * 0.75 - bh}, {x + bw / 2, h * 0.75 - bh - bw * 0.6}, {x + bw + 6, h * 0.75 - bh}},
                shade(accent, -0.4));
    }
    cairo_rectangle(p.cr(), 0, h * 0.75, w, h * 0.25);
    p.colour(shade(back, -0.1));
    cairo_fill(p.cr());
  } else if (has(s, "battle")) {
    cairo_rectangle(p.cr(), 0, h * 0.55, w, h * 0.45);
    p.colour(shade(accent, -0.6));
    cairo_fill(p.cr());
    // Six thin lines from 58% to 93% of the height give the floor its depth.
    for (int i = 0; i < 6; ++i) p.line(0, h * (0.58 + 0.07 * i), w, h * (0.58 + 0.07 * i), 1, Colour{0, 0, 0, 0.25});
  } else if (has(s, "map")) {
    for (int i = 0; i < 12; ++i)
      p.line(rnd(int(w)), rnd(int(h)), rnd(int(w)), rnd(int(h)), 3, Colour{accent.r, accent.g, accent.b, 0.3});
    for (int i = 0; i < 8; ++i) p.disc(rnd(int(w)), rnd(int(h)), 8, Colour{accent.r, accent.g, accent.b, 0.6});
  } else {
    // A quiet weave, so a stretched picture still shows it is one.
    for (int i = -int(h); i < int(w); i += 24) p.line(i, 0, i + h, h, 1, Colour{1, 1, 1, 0.04});
  }
  p.strokeRound(0, 0, w, h, 0, std::max(1.0, std::min(w, h) / 100), of(s.palette.edge, 0.5));
  if (!s.label.empty()) p.label(s.label, w * 0.2, h * 0.08, w * 0.6, h * 0.14, of(s.palette.text, 0.85), 56);
}

// One character of a bitmap-number (or letter) sheet, filling its cell.
void glyph(Pen& p, const Style& s) {
  const double w = p.w(), h = p.h();
  if (has(s, "backed")) p.fillRound(0, 0, w, h, std::min(w, h) / 4, of(s.palette.back, 0.8));
  // "left": a caption in the cell's first 78 px (a field's name, drawn left of the field it names).
  const double bw = has(s, "left") ? std::min(w - 1, 78.0) : w - 1;
  // The 200 px limit hardly matters here: up to a cell height of about 250 px it is the cell that
  // sets the size, through label's 80% rule. The outline follows the cell too, a tenth of its
  // shorter side.
  p.label(s.label, 0.5, 0.5, bw, h - 1, hasColourLook(s) ? bodyOf(s) : of(s.palette.text), 200,
          std::max(1.0, std::min(w, h) / 10));
}

// A ribbon-shaped title plate.
// A label read top to bottom: one character a line.
std::string stacked(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    // The first byte of a UTF-8 character tells its length: 0xE5 starts one of three bytes, so CJK
    // text is split between characters and never inside one. The text must be valid UTF-8 for this
    // to hold.
    size_t n = 1;
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0xF0)
      n = 4;
    else if (c >= 0xE0)
      n = 3;
    else if (c >= 0xC0)
      n = 2;
    if (!out.empty()) out += '\n';
    // substr stops at the end of the text, so a character cut short there is not read past it, and
    // i then ends the loop.
    out += text.substr(i, n);
    i += n;
  }
  return out;
}

void plate(Pen& p, const Style& s) {
  const double w = p.w(), h = p.h();
  const Colour body = bodyOf(s);
  // Strictly more than twice as tall as wide: 40 x 100 is drawn as a column, 50 x 100 still as a
  // lying plate.
  if (h > 2 * w) {
    // A tall ribbon (a name column): notched at both ends, its text stacked.
    const double n = w * 0.35;
    p.polygon({{w * 0.15, 0}, {w * 0.5, n}, {w * 0.85, 0}, {w * 0.85, h}, {w * 0.5, h - n}, {w * 0.15, h}},
              shade(body, -0.5));
    p.fillRound(0, n * 0.8, w, h - 1.6 * n, w * 0.2, shade(of(s.palette.edge), -0.2));
    p.gradientRound(2, n * 0.8 + 2, w - 4, h - 1.6 * n - 4, w * 0.2 - 1, shade(body, 0.2), shade(body, -0.3));
    p.label(stacked(s.label), w * 0.1, n, w * 0.8, h - 2 * n, of(s.palette.text), 36);
    return;
  }
  // n is the depth of the notches. The ribbon is drawn first and the face over its middle, so only
  // the two tails show: on a 200 x 40 plate n is 14 and the face runs from 11.2 to 188.8.
  const double n = h * 0.35;
  p.polygon({{0, h * 0.15}, {w, h * 0.15}, {w - n, h * 0.5}, {w, h * 0.85}, {0, h * 0.85}, {n, h * 0.5}},
            shade(body, -0.5));
  p.fillRound(n * 0.8, 0, w - 1.6 * n, h, h * 0.2, shade(of(s.palette.edge), -0.2));
  p.gradientRound(n * 0.8 + 2, 2, w - 1.6 * n - 4, h - 4, h * 0.2 - 1, shade(body, 0.2), shade(body, -0.3));
  p.label(s.label, n, h * 0.15, w - 2 * n, h * 0.7, of(s.palette.text), 36);
}

void arrow(Pen& p, const Style& s) {
  const double w = p.w(), h = p.h(), sz = std::min(w, h);
  Colour body = bodyOf(s);
  if (has(s, "disabled")) body = grey(body);
  // "down" is the pressed state here, not a direction, and it brightens the arrow where button
  // darkens its face. Without "left" the arrow points right.
  if (has(s, "down")) body = shade(body, 0.3);
  p.disc(w / 2, h / 2, sz / 2 - 1, shade(of(s.palette.back), -0.3));
  p.ring(w / 2, h / 2, sz / 2 - 1, 2, of(s.palette.edge));
  if (has(s, "left"))
    p.polygon(
        {{w / 2 + sz * 0.18, h / 2 - sz * 0.26}, {w / 2 + sz * 0.18, h / 2 + sz * 0.26}, {w / 2 - sz * 0.22, h / 2}},
        body);
  else
    p.polygon(
        {{w / 2 - sz * 0.18, h / 2 - sz * 0.26}, {w / 2 - sz * 0.18, h / 2 + sz * 0.26}, {w / 2 + sz * 0.22, h / 2}},
        body);
}

// A separator: bright in the middle, fading at the ends.
void line(Pen& p, const Style& s) {
  // Uses the palette's edge colour alone; the looks and the label do not change a separator.
  const double w = p.w(), h = p.h();
  const Colour c = of(s.palette.edge);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, 0);
  cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0.1);
  cairo_pattern_add_color_stop_rgba(g, 0.5, c.r, c.g, c.b, 1);
  cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0.1);
  cairo_rectangle(p.cr(), 0, 0, w, h);
  cairo_set_source(p.cr(), g);
  cairo_fill(p.cr());
  cairo_pattern_destroy(g);
}

// One colour over the whole picture (masks stretched over the stage, a white pixel source).
// "foot": the bottom quarter only, the rest left transparent (a front layer over the scenes below it).
void flat(Pen& p, const Style& s) {
  // A picture 400 px high with "foot" is painted from 300 down. The alpha comes from an "a" look
  // and is opaque without one.
  const double top = has(s, "foot") ? p.h() * 0.75 : 0;
  cairo_rectangle(p.cr(), 0, top, p.w(), p.h() - top);
  p.colour({bodyOf(s).r, bodyOf(s).g, bodyOf(s).b, alphaOf(s)});
  cairo_fill(p.cr());
}

// Frames that visibly move: "pulse" (a disc that swells and changes colour), "spin" (a bright dot going
// round a ring), "burst" (rays that grow and fade).
// "small": drawn in the middle third of the frame, which the frame's trimming then keeps alone.
void effect(Pen& p, const Style& s) {
  const double w = p.w(), h = p.h(), cx = w / 2, cy = h / 2;
  // Two pixels stay free at the border: a 120 x 120 frame has R = 58, or about 19.3 with "small".
  const double R = (std::min(w, h) / 2 - 2) / (has(s, "small") ? 3 : 1);
  // The phase within the clip. With 8 frames counted from 0 it goes from 0 to 0.875 and never
  // reaches 1, so a looping clip does not show its first phase twice. A single picture stays at 0.
  const double t = s.frames > 1 ? static_cast<double>(s.frame) / s.frames : 0;
  const Colour body = bodyOf(s), accent = of(s.palette.accent);
  if (has(s, "spin")) {
    const int dots = 12;
    for (int k = 0; k < dots; ++k) {
      const double a = 2 * M_PI * k / dots - M_PI / 2;
      // How far dot k trails the lit one, as a share of a turn. At t = 0.25 the lit dot is 3: dot
      // 3 gets 0, dot 2 gets 1/12 and dot 4 gets 11/12. Adding dots keeps the dividend above zero,
      // since fmod would otherwise return negative values.
      const double lag = std::fmod(t * dots - k + dots, dots) / dots;  // 0 at the lit dot
      const double lit = 1 - lag;
      p.disc(cx + R * 0.75 * std::cos(a), cy + R * 0.75 * std::sin(a), R * (0.08 + 0.1 * lit * lit),
             Colour{accent.r, accent.g, accent.b, 0.25 + 0.75 * lit * lit});
    }
  } else if (has(s, "burst")) {
    // Over the clip the rays grow from 30% of R towards all of it, turn by up to a radian and fade
    // towards 0.3, while the disc in the middle shrinks.
    const double grow = 0.3 + 0.7 * t;
    for (int k = 0; k < 12; ++k) {
      const double a = 2 * M_PI * k / 12 + t;
      p.line(cx + R * 0.2 * grow * std::cos(a), cy + R * 0.2 * grow * std::sin(a), cx + R * grow * std::cos(a),
             cy + R * grow * std::sin(a), std::max(2.0, R / 10), Colour{accent.r, accent.g, accent.b, 1 - 0.7 * t});
    }
    p.disc(cx, cy, R * 0.25 * (1 - t) + 2, Colour{1, 1, 0.9, 1 - 0.6 * t});
  } else if (has(s, "glow")) {
    // Half a sine wave: 0.35 at the start, 0.85 in the middle and back towards 0.35 at the end, so
    // the loop closes without a visible jump. The glow follows the picture's edges, not R.
    const double a = 0.35 + 0.5 * std::sin(M_PI * t);
    p.fillRound(1, 1, w - 2, h - 2, std::min(w, h) / 4, Colour{accent.r, accent.g, accent.b, a * 0.5});
    p.strokeRound(0, 0, w, h, std::min(w, h) / 4, 3, Colour{1, 1, 0.8, a});
  } else {
    // The pulse is also what a style without any of the looks above gets. The disc has about 0.55
    // of R at t = 0 and all of it at t = 0.5, while its colour goes from the body's towards the
    // accent's.
    const double k = 0.35 + 0.65 * std::sin(M_PI * (0.1 + 0.8 * t));
    const Colour c{body.r + (accent.r - body.r) * t, body.g + (accent.g - body.g) * t,
                   body.b + (accent.b - body.b) * t};
    p.disc(cx, cy, R * k, shade(c, -0.3));
    p.disc(cx, cy, R * k * 0.8, c);
  }
  if (!s.label.empty()) p.label(s.label, cx - R * 0.5, cy - R * 0.5, R, R, of(s.palette.text), 40);
}

// The studio logo: a night-blue plate, a gold ring around a red gem, the name and a teal bar.
void logo(Pen& p, const Style& s) {
  // The emblem's sizes come from the height, and the name and the bar take what width remains, so
  // the picture must be clearly wider than high. At 400 x 100 the name's box runs from 90 to 390
  // and the bar from 90 to 385.
  const double w = p.w(), h = p.h();
  p.fillRound(0, 0, w, h, h * 0.12, of(s.palette.back));
  p.gradientRound(6, 6, w - 12, h - 12, h * 0.1, shade(bodyOf(s), 0.1), shade(bodyOf(s), -0.4));
  const double cx = h * 0.46, cy = h / 2, r = h * 0.3;
  p.ring(cx, cy, r, r * 0.2, of(s.palette.accent));
  p.polygon({{cx, cy - r * 0.65}, {cx + r * 0.48, cy}, {cx, cy + r * 0.65}, {cx - r * 0.48, cy}},
            Colour{0.86, 0.16, 0.24});
  p.label(s.label, h * 0.9, h * 0.22, w - h * 1.0, h * 0.4, of(s.palette.text), 200);
  cairo_rectangle(p.cr(), h * 0.9, h * 0.68, w - h * 1.05, h * 0.06);
  p.colour(Colour{0.16, 0.78, 0.7});
  cairo_fill(p.cr());
}

using Painter = std::function<void(Pen&, const Style&)>;

// The single list of kinds: paint looks its function up here and paintKinds takes its names from
// here, so a new kind needs just one entry. Some functions serve two kinds, and the lambdas set
// the flag that tells them apart. Built on the first call and not changed afterwards.
const std::map<std::string, Painter>& painters() {
  static const std::map<std::string, Painter> m = {
      {"button", button},
      {"tab", tab},
      {"panel", [](Pen& p, const Style& s) { panel(p, s, false); }},
      {"dialog", [](Pen& p, const Style& s) { panel(p, s, true); }},
      {"input", input},
      {"check", [](Pen& p, const Style& s) { check(p, s, false); }},
      {"radio", [](Pen& p, const Style& s) { check(p, s, true); }},
      {"bar", [](Pen& p, const Style& s) { bar(p, s, false); }},
      {"gauge", [](Pen& p, const Style& s) { bar(p, s, true); }},
      {"badge", badge},
      {"icon", icon},
      {"frame", frame},
      {"head", [](Pen& p, const Style& s) { cardFace(p, s, false); }},
      {"portrait", [](Pen& p, const Style& s) { cardFace(p, s, true); }},
      {"background", background},
      {"digits", glyph},
      {"letters", glyph},
      {"plate", plate},
      {"arrow", arrow},
      {"line", line},
      {"flat", flat},
      {"effect", effect},
      {"logo", logo},
  };
  return m;
}

}  // namespace

// Values outside 0 to 6 take the nearest end of the table: 9 is drawn like 6, and -1 like 0.
Rgb qualityColour(int quality) {
  static constexpr Rgb kQuality[] = {{150, 150, 150}, {220, 220, 220}, {80, 200, 100}, {70, 130, 235},
                                     {150, 70, 210},  {245, 140, 40},  {230, 50, 50}};
  return kQuality[std::clamp(quality, 0, 6)];
}

// Collected once from the keys of painters; the set is static, so the returned reference stays
// valid while the program runs.
const std::set<std::string>& paintKinds() {
  static const std::set<std::string> kinds = [] {
    std::set<std::string> k;
    for (const auto& [name, f] : painters()) k.insert(name);
    return k;
  }();
  return kinds;
}

// Checks the kind, then the size, and only then creates the Pen. On failure it returns nothing and
// puts the reason in error, which may be null; on success error is left as it was.
std::optional<Image> paint(const Style& style, std::string* error) {
  const auto it = painters().find(style.kind);
  if (it == painters().end()) {
    if (error) *error = "unknown kind '" + style.kind + "'";
    return std::nullopt;
  }
  // Cairo needs a surface with pixels in it, and the painters divide by width and height shares,
  // so sizes below 1 stop here, as do sides above 4096.
  if (style.width < 1 || style.height < 1 || style.width > 4096 || style.height > 4096) {
    if (error) *error = "bad size " + std::to_string(style.width) + " x " + std::to_string(style.height);
    return std::nullopt;
  }
  Pen pen(style.width, style.height);
  it->second(pen, style);
  // image copies the pixels out, so the result does not depend on the Pen that is destroyed on
  // return.
  return pen.image();
}

}  // namespace devpack
