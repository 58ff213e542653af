/*
 * Turns the rows of styles.csv into a flat list of pictures, then paints the ones belonging to a
 * given part and writes them out as PNGs or atlas sheets. Loading reads the palettes first because
 * the style rows look theirs up by name, then checks each row and expands it into zero or more
 * pictures through a pattern or a game table. The first bad row ends loading with an error and no
 * list. Writing is more lenient: a picture that fails to paint is reported and skipped, and the
 * others are still written. The loaded list is kept for the life of the process and shared by the
 * calls for all parts.
 */
#include "art/StyleTable.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "PackFiles.h"
#include "art/Atlas.h"
#include "tables/text/KeyWord.h"
#include "tables/writer/TableSource.h"

namespace devpack {

namespace {

namespace fs = std::filesystem;

// The cell of a named column, empty when the row is short or the column is missing.
struct Columns {
  std::map<std::string, size_t> at;
  explicit Columns(const game::TableSource& t) {
    // If two columns share a name, the later one wins.
    for (size_t i = 0; i < t.columns.size(); ++i) at[t.columns[i].name] = i;
  }
  std::string cell(const std::vector<std::string>& row, const std::string& name) const {
    const auto it = at.find(name);
    return it == at.end() || it->second >= row.size() ? std::string() : row[it->second];
  }
};

// Accepts exactly "#rrggbb", with either letter case. The checks come first so that std::stoul
// cannot throw.
std::optional<Rgb> hexColour(const std::string& s) {
  if (s.size() != 7 || s[0] != '#' ||
      !std::all_of(s.begin() + 1, s.end(), [](unsigned char c) { return std::isxdigit(c) != 0; }))
    return std::nullopt;
  const auto v = std::stoul(s.substr(1), nullptr, 16);
  // The casts keep the low eight bits of each shift: "#1a2b3c" gives r 26, g 43, b 60.
  return Rgb{static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
}

// Accepts plain digits only, so signs, spaces and decimals give nullopt. The nine-digit cap keeps
// the value at or below 999999999, which fits an int, so std::stoi cannot throw.
std::optional<int> number(const std::string& s) {
  if (s.empty() || s.size() > 9 ||
      !std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
    return std::nullopt;
  return std::stoi(s);
}

// The UTF-8 characters of a text.
std::vector<std::string> characters(const std::string& s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length in bytes: 0x41 means 1, 0xC3 means 2, 0xE4 means 3. At the
    // end of the text substr returns whatever is left.
    const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    out.push_back(s.substr(i, n));
    i += n;
  }
  return out;
}

// "card_1101" gives "card_small_1101": the name a small head's tile is read under.
std::string smallHeadName(const std::string& resource) {
  // Only the piece between the first and second underscore is kept, so "card_1101_x" also gives
  // "card_small_1101". Without an underscore the result ends in "_small_".
  const auto first = resource.find('_');
  std::string name = resource.substr(0, first) + "_small_";
  if (first != std::string::npos) {
    const auto second = resource.find('_', first + 1);
    name += resource.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
  }
  return name;
}

// Card quality bands of the card table (2 white ... 16 orange) as the frame colours.
int qualityBand(int quality) {
  // Values between the named steps round up to the next one: 3 to 5 give 2, 6 to 10 give 3, 11 to
  // 15 give 4. Grey (0) and red (6) are never returned.
  if (quality <= 2) return 1;
  if (quality <= 5) return 2;
  if (quality <= 10) return 3;
  if (quality <= 15) return 4;
  return 5;
}

// Holds the state of one load: the palettes by name and the game tables read so far. load() fills
// the palettes before it handles any style row, and expand() depends on the checks load() has
// already made.
class Loader {
 public:
  Loader(fs::path art, fs::path tables) : art_(std::move(art)), tables_(std::move(tables)) {}

  std::optional<std::vector<Picture>> load(std::string* error) {
    std::string why;
    auto palettes = game::TableSource::load(art_ / "palettes.csv", &why);
    if (!palettes) return fail(error, why);
    const Columns pc(*palettes);
    for (const auto& row : palettes->rows) {
      Palette p;
      // Each pair ties a column name to the address of the field it fills, so one loop body parses
      // all five colours. A palette has to give all of them; the defaults in Palette do not stand
      // in for an empty cell.
      for (auto [column, field] : {std::pair{"body", &p.body}, std::pair{"edge", &p.edge}, std::pair{"text", &p.text},
                                   std::pair{"back", &p.back}, std::pair{"accent", &p.accent}}) {
        auto c = hexColour(pc.cell(row, column));
        if (!c) return fail(error, "palettes: " + pc.cell(row, "name") + ": bad colour in column " + column);
        *field = *c;
      }
      palettes_[pc.cell(row, "name")] = p;
    }
    auto styles = game::TableSource::load(art_ / "styles.csv", &why);
    if (!styles) return fail(error, why);
    const Columns sc(*styles);
    std::vector<Picture> out;
    // Counts style rows from 1, for the error messages only.
    size_t n = 0;
    for (const auto& row : styles->rows) {
      ++n;
      Picture base;
      base.part = sc.cell(row, "part");
      base.file = sc.cell(row, "file");
      base.style.name = sc.cell(row, "name");
      base.style.kind = sc.cell(row, "kind");
      base.style.label = sc.cell(row, "label");
      std::istringstream looks(sc.cell(row, "looks"));
      for (std::string l; looks >> l;) base.style.looks.insert(l);
      const auto w = number(sc.cell(row, "width")), h = number(sc.cell(row, "height"));
      const std::string where = "styles row " + std::to_string(n) + " (" + base.style.name + ")";
      // number() lets 0 through, hence the separate lower bound.
      if (!w || !h || *w < 1 || *h < 1 || *w > 4096 || *h > 4096) return fail(error, where + ": bad size");
      base.style.width = *w;
      base.style.height = *h;
      if (!paintKinds().count(base.style.kind)) return fail(error, where + ": unknown kind " + base.style.kind);
      // These checks also let later code call name[0] and file.back() without testing for empty
      // strings.
      if (base.file.empty() || base.part.empty() || base.style.name.empty())
        return fail(error, where + ": name, file and part are needed");
      // Any ".." is refused, even within a file name such as "a..b.png".
      if (base.file.find("..") != std::string::npos || base.file.front() == '/')
        return fail(error, where + ": the file must stay inside the pack");
      const auto pal = palettes_.find(sc.cell(row, "palette"));
      if (pal == palettes_.end()) return fail(error, where + ": unknown palette " + sc.cell(row, "palette"));
      base.style.palette = pal->second;
      // Must run before expand(), which may split the label into characters and so needs the real
      // text, not the "kw:" key. On failure the label is left unchanged, so the message shows the
      // key.
      if (!label(base.style.label)) return fail(error, where + ": no text under " + base.style.label);
      if (!expand(base, out, why)) return fail(error, where + ": " + why);
    }
    return out;
  }

 private:
  static std::optional<std::vector<Picture>> fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return std::nullopt;
  }

  // "kw:<id>" is the text of that id; anything else is the label itself.
  static bool label(std::string& text) {
    if (text.rfind("kw:", 0) != 0) return true;
    const auto id = number(text.substr(3));
    const auto word = id ? game::KeyWord::word(*id) : std::nullopt;
    if (!word) return false;
    text = std::string(*word);
    return true;
  }

  // Reads a game table on first use and then serves it from the cache. The pointer stays valid
  // while the Loader lives, since adding entries to a std::map does not move the existing ones. A
  // failed read is not cached.
  const game::TableSource* table(const std::string& name, std::string& why) {
    auto it = tables_cache_.find(name);
    if (it == tables_cache_.end()) {
      auto t = game::TableSource::load(tables_ / (name + ".csv"), &why);
      if (!t) return nullptr;
      it = tables_cache_.emplace(name, std::move(*t)).first;
    }
    return &it->second;
  }

  // Appends the pictures of one checked row to out. A plain name gives one picture, "{}" one per
  // character of the label, "{first..last}" one per number, and a leading "@" one per distinct
  // value in a game table. The "@" test comes first, so braces are not expanded in such names.
  bool expand(const Picture& base, std::vector<Picture>& out, std::string& why) {
    const std::string& name = base.style.name;
    if (name[0] == '@') return fromTable(base, out, why);
    const auto open = name.find('{'), close = name.find('}');
    if (open == std::string::npos) {
      out.push_back(base);
      return true;
    }
    if (close == std::string::npos || close < open) {
      why = "unclosed { in the name";
      return false;
    }
    const std::string head = name.substr(0, open), tail = name.substr(close + 1),
                      inner = name.substr(open + 1, close - open - 1);
    if (inner.empty()) {
      // Name "num_{}" with label "012" gives num_0, num_1 and num_2, each labelled with its own
      // character. An empty label adds no pictures and is not an error.
      for (const auto& ch : characters(base.style.label)) {
        Picture p = base;
        p.style.name = head + ch + tail;
        p.style.label = ch;
        out.push_back(p);
      }
      return true;
    }
    const auto dots = inner.find("..");
    const auto a = number(inner.substr(0, dots)),
               b = dots == std::string::npos ? std::nullopt : number(inner.substr(dots + 2));
    // Both ends are included, so a range holds at most 1001 pictures. {5..5} is valid and gives
    // one.
    if (!a || !b || *b < *a || *b - *a > 1000) {
      why = "a range is {first..last}";
      return false;
    }
    for (int i = *a; i <= *b; ++i) {
      Picture p = base;
      p.style.name = head + std::to_string(i) + tail;
      // "{}" in the label or a look stands for the number.
      const auto number = std::to_string(i);
      auto fill = [&](std::string t) {
        // The search resumes after the inserted digits; with i = 7, "{}/{}" becomes "7/7".
        for (auto at = t.find("{}"); at != std::string::npos; at = t.find("{}", at + number.size()))
          t.replace(at, 2, number);
        return t;
      };
      p.style.label = fill(p.style.label);
      // The copy still carries the unfilled looks, so they are dropped before the filled ones go
      // in.
      p.style.looks.clear();
      for (const auto& l : base.style.looks) p.style.looks.insert(fill(l));
      // Frames count from 0 whatever the range starts at: {3..6} gives frames 0 to 3, with frames
      // set to 4.
      p.style.frame = i - *a;
      p.style.frames = *b - *a + 1;
      out.push_back(p);
    }
    return true;
  }

  bool fromTable(const Picture& base, std::vector<Picture>& out, std::string& why) {
    const std::string spec = base.style.name.substr(1);
    if (spec == "card" || spec == "card:small") {
      const auto* cards = table("card", why);
      if (!cards) return false;
      const Columns c(*cards);
      std::set<std::string> seen;
      for (const auto& row : cards->rows) {
        const std::string res = c.cell(row, "ResourceId");
        // Rows without a resource are skipped, and when several cards share one, the first row
        // supplies the card data.
        if (res.empty() || res == "0" || !seen.insert(res).second) continue;
        Picture p = base;
        p.style.name = spec == "card" ? res : smallHeadName(res);
        p.style.card = CardLook{number(c.cell(row, "Id")).value_or(0), c.cell(row, "Name"),
                                qualityBand(number(c.cell(row, "Quality")).value_or(1)),
                                number(c.cell(row, "Vocation")).value_or(0)};
        out.push_back(p);
      }
      return true;
    }
    const auto dot = spec.find('.');
    if (dot == std::string::npos) {
      why = "a table name is @card, @card:small or @<table>.<Column>";
      return false;
    }
    const auto* t = table(spec.substr(0, dot), why);
    if (!t) return false;
    const Columns c(*t);
    const std::string column = spec.substr(dot + 1);
    if (!c.at.count(column)) {
      why = "no column " + column + " in " + spec.substr(0, dot);
      return false;
    }
    std::set<std::string> seen;
    for (const auto& row : t->rows) {
      const std::string value = c.cell(row, column);
      if (value.empty() || value == "0" || !seen.insert(value).second) continue;
      Picture p = base;
      p.style.name = value;
      // "@Name" labels a picture with the first two characters of its row's column, "@Name>" with the last two.
      if (!base.style.label.empty() && base.style.label[0] == '@') {
        const bool last = base.style.label.back() == '>';
        // The length leaves out the "@" and any closing ">": "@Name>" has 6 characters, so
        // substr(1, 4) yields "Name".
        const auto chars =
            characters(c.cell(row, base.style.label.substr(1, base.style.label.size() - (last ? 2 : 1))));
        // With five characters and ">", from is 3 and the fourth and fifth are taken. Texts of two
        // characters or fewer are used whole.
        const size_t from = last && chars.size() > 2 ? chars.size() - 2 : 0;
        p.style.label.clear();
        for (size_t i = from; i < chars.size() && i < from + 2; ++i) p.style.label += chars[i];
      }
      // The table's value is used directly here, without qualityBand(). A cell that is not a
      // number, or is above 6, adds no look, and "noquality" on the style row turns this off.
      if (const auto q = number(c.cell(row, "Quality")); q && *q <= 6 && !base.style.looks.count("noquality"))
        p.style.looks.insert("q" + std::to_string(*q));
      out.push_back(p);
    }
    return true;
  }

  fs::path art_, tables_;
  std::map<std::string, Palette> palettes_;
  std::map<std::string, game::TableSource> tables_cache_;
};

}  // namespace

// The Loader is a temporary, so its cached tables last for this one call.
std::optional<std::vector<Picture>> loadStyleTable(const fs::path& artDir, const fs::path& tablesDir,
                                                   std::string* error) {
  return Loader(artDir, tablesDir).load(error);
}

bool writeStyledPictures(const fs::path& root, const std::string& part) {
  // Read once per process: every part's writer draws from the same table.
  static const auto table = [] {
    std::string error;
    auto t = loadStyleTable(QUOR_DEVPACK_ART_DIR, QUOR_TABLES_DATA_DIR, &error);
    if (!t) std::cerr << "devpack: style table: " << error << "\n";
    return t;
  }();
  // The static is set only once, so after a failed load every later call returns false too,
  // without printing the error again.
  if (!table) return false;
  bool ok = true;
  // Atlases in the order their first picture appears, so sheets come out the same every time.
  std::vector<std::string> order;
  std::map<std::string, std::vector<Region>> atlases;
  for (const auto& pic : *table) {
    if (pic.part != part) continue;
    std::string why;
    auto img = paint(pic.style, &why);
    if (!img) {
      std::cerr << "devpack: " << pic.style.name << ": " << why << "\n";
      ok = false;
      continue;
    }
    if (pic.file.back() == '/') {
      // The write stands before "&& ok" so that it still runs after an earlier failure; the other
      // way round, short-circuiting would skip it.
      ok = writePng(root / pic.file / (pic.style.name + ".png"), *img) && ok;
    } else if (pic.file.size() > 4 && (pic.file.compare(pic.file.size() - 4, 4, ".png") == 0 ||
                                       pic.file.compare(pic.file.size() - 4, 4, ".jpg") == 0)) {
      // A ".jpg" name holds PNG content too: the decoder goes by content.
      ok = writePng(root / pic.file, *img) && ok;
    } else {
      // Must come before the push below, which creates the map entry and would make count()
      // nonzero.
      if (!atlases.count(pic.file)) order.push_back(pic.file);
      // Effect frames are mostly transparent around what moves, as are pictures with the look "trim": their
      // sheets keep only the content.
      const bool trim = pic.style.kind == "effect" || pic.style.looks.count("trim") > 0;
      atlases[pic.file].push_back({pic.style.name, std::move(*img), trim});
    }
  }
  for (const auto& file : order) {
    const fs::path path = root / file;
    // Sheets are written only after the whole list has been walked, because pictures for one sheet
    // may be scattered among the rows.
    ok = writeAtlas(path.parent_path(), path.filename().string(), atlases[file]) && ok;
  }
  return ok;
}

}  // namespace devpack
