#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "art/Painter.h"

namespace devpack {

// One picture of the pack: where it goes and how it is drawn.
struct Picture {
  std::string part;  // the pack writer that draws it ("art", "shell", "uikit" ...)
  std::string file;  // an atlas ("res/.../loading_spritesheet"), a picture ("res/.../loadingbg.png") or a folder
                     // of pictures named after them ("res/.../bigCardAvatar/")
  Style style;
};

// The style table (art/styles.csv) with its palettes (art/palettes.csv), every row expanded to its pictures:
// "{1..40}" in a name gives one picture per number (and the frames of an effect), "{}" one per character of
// the label (digit and letter sheets), "@card" / "@card:small" one head per card row, "@<table>.<Column>" one
// per distinct value of a dev-table column. nullopt (with *error naming the file and row) on a bad row.
std::optional<std::vector<Picture>> loadStyleTable(const std::filesystem::path& artDir,
                                                   const std::filesystem::path& tablesDir, std::string* error);

// Draws the pictures of one part from the pack's own style table and writes them under root.
bool writeStyledPictures(const std::filesystem::path& root, const std::string& part);

}  // namespace devpack
