#pragma once
#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "platform/media/Image.h"

namespace devpack {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
};

// The colours of one subsystem's pictures, so that its screens look alike and unlike the others.
struct Palette {
  Rgb body{70, 110, 170};    // button faces, icon discs
  Rgb edge{200, 170, 90};    // borders and bevel trims
  Rgb text{250, 246, 230};   // labels
  Rgb back{30, 32, 44};      // panel middles, input wells, backgrounds
  Rgb accent{235, 190, 70};  // ticks, fills, highlights
};

// The card row a portrait or head is drawn from.
struct CardLook {
  int id = 0;
  std::string name;
  int quality = 1;   // 0 grey ... 6 red
  int vocation = 0;  // career
};

// Everything one picture is drawn from: a row of the style table with its palette and, for heads and
// portraits, the card. `looks` are the row's modifiers ("down", "disabled", "selected", "ticked", "fill",
// "left", "right", "pulse", "spin", "burst", "small", "foot", "q3" for a quality colour, "#rrggbb" for the body
// colour, "a153" for an alpha; "trim" puts the picture on its sheet without its transparent border).
struct Style {
  std::string name;
  std::string kind;
  int width = 0, height = 0;
  std::string label;
  Palette palette;
  std::set<std::string> looks;
  int frame = 0, frames = 1;  // for the frames of an effect
  std::optional<CardLook> card;
};

// The kinds paint() draws.
const std::set<std::string>& paintKinds();

// Draws the picture at its size; nullopt (with *error set) for an unknown kind or a bad size.
std::optional<platform::media::Image> paint(const Style& style, std::string* error = nullptr);

// The quality colours, 0 grey to 6 red (white, green, blue, purple, orange between).
Rgb qualityColour(int quality);

}  // namespace devpack
