/*
 * Tests a picture generator at three levels: single pictures painted from a style, a CSV style
 * table expanded into named pictures, and an atlas sheet written to disk and read back. The
 * painting tests compare raw RGBA pixels in memory instead of stored reference images, mostly by
 * drawing twice with one input changed and locating the difference. The table tests load the
 * pack's real directories once, then small broken tables written into a temporary directory. The
 * atlas test marks each picture with its own colour, so that the decoded sheet shows which picture
 * owns each texel. No state is shared between tests.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "art/Atlas.h"
#include "art/Painter.h"
#include "art/StyleTable.h"
#include "support/Paths.h"

namespace {

using devpack::Style;
using platform::media::Image;

// Pixels are four bytes each, row by row, with alpha last. The cast comes before the
// multiplication so that the offset is computed as size_t and not as int.
uint8_t alphaAt(const Image& img, int x, int y) { return img.rgba[(static_cast<size_t>(y) * img.width + x) * 4 + 3]; }

// Starts at byte 3 and steps by 4, so only alpha counts: a coloured but fully transparent pixel is
// not drawn.
bool anyDrawn(const Image& img) {
  for (size_t i = 3; i < img.rgba.size(); i += 4)
    if (img.rgba[i]) return true;
  return false;
}

// Inclusive pixel bounds that start inverted, the minimums far too large and the maximums at -1,
// so the first pixel merged in sets all four. x1 and y1 are always raised together, which is why
// empty() needs to look at only one of them.
struct Box {
  int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
  bool empty() const { return x1 < 0; }
};

// Where two drawings of the same size differ.
Box difference(const Image& a, const Image& b) {
  Box box;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      // The same offset is used for both images, computed from the size of a, so b must not be
      // smaller and must have the same width.
      const size_t at = (static_cast<size_t>(y) * a.width + x) * 4;
      int d = 0;
      for (int c = 0; c < 4; ++c) d += std::abs(a.rgba[at + c] - b.rgba[at + c]);
      // The four channel differences are summed, and small ones are ignored: 15 in each channel
      // gives 60 and counts, while a total of 59 does not.
      if (d < 60) continue;
      box.x0 = std::min(box.x0, x);
      box.y0 = std::min(box.y0, y);
      box.x1 = std::max(box.x1, x);
      box.y1 = std::max(box.y1, y);
    }
  return box;
}

// Fields not set here, such as label, card and frame, keep the defaults of Style; a test changes
// them on the returned copy.
Style styleOf(const std::string& kind, int w, int h, std::set<std::string> looks = {}) {
  Style s;
  s.name = "test_" + kind;
  s.kind = kind;
  s.width = w;
  s.height = h;
  s.looks = std::move(looks);
  return s;
}

// One picture of each kind: its size, clear rounded corners where the kind has them, and a label drawn inside
// the picture (away from its edges) wherever the kind carries one.
TEST(Art, EveryKindDrawsAtItsSizeWithItsLabelInside) {
  struct Case {
    const char* kind;
    int w, h;
    std::set<std::string> looks;
    bool rounded, labelled;
  };
  const std::vector<Case> cases = {
      {"button", 150, 56, {}, true, true},
      {"button", 150, 56, {"down"}, true, true},
      {"button", 150, 56, {"disabled"}, true, true},
      {"tab", 120, 44, {"selected"}, true, true},
      {"tab", 120, 44, {}, true, true},
      {"panel", 64, 64, {}, true, true},
      {"dialog", 96, 96, {}, true, true},
      {"input", 300, 44, {"named"}, true, true},
      {"check", 40, 40, {"ticked"}, true, false},
      {"radio", 36, 36, {"ticked"}, true, false},
      {"bar", 200, 20, {"fill"}, true, true},
      {"gauge", 118, 36, {}, true, true},
      {"badge", 40, 24, {}, true, true},
      {"badge", 20, 20, {"dot"}, true, false},
      {"icon", 40, 40, {}, true, true},
      {"icon", 48, 48, {"star"}, true, true},
      {"frame", 99, 100, {"q3", "gold"}, true, true},
      {"head", 99, 100, {}, true, true},
      {"portrait", 150, 175, {}, true, true},
      {"background", 480, 320, {"town"}, false, true},
      {"digits", 22, 30, {}, false, true},
      {"letters", 300, 44, {"left"}, false, true},
      {"plate", 221, 65, {}, true, true},
      {"arrow", 44, 44, {"left"}, true, false},
      {"line", 270, 2, {}, false, false},
      {"flat", 32, 32, {"#000000", "a153"}, false, false},
      {"effect", 48, 48, {"spin"}, true, false},
      {"logo", 480, 240, {}, true, true},
  };
  // Collects the kinds that have a case, to be compared with the painter's own list after the
  // loop.
  std::set<std::string> covered;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + (c.looks.empty() ? "" : *c.looks.begin()));
    covered.insert(c.kind);
    Style bare = styleOf(c.kind, c.w, c.h, c.looks);
    // Every kind gets a card, with an empty name, so that the second drawing differs from this one
    // by its text alone.
    bare.card = devpack::CardLook{1107, "", 5, 1};
    std::string why;
    auto plain = devpack::paint(bare, &why);
    ASSERT_TRUE(plain) << why;
    EXPECT_EQ(plain->width, c.w);
    EXPECT_EQ(plain->height, c.h);
    EXPECT_EQ(plain->rgba.size(), static_cast<size_t>(c.w) * c.h * 4);
    if (c.rounded) {
      EXPECT_EQ(alphaAt(*plain, 0, 0), 0) << "top left corner";
      EXPECT_EQ(alphaAt(*plain, c.w - 1, 0), 0) << "top right corner";
    }
    // Kinds without a label have no second drawing to compare with, so visible pixels are all that
    // is asked of them.
    if (!c.labelled) {
      EXPECT_TRUE(anyDrawn(*plain)) << "something is drawn";
      continue;
    }
    Style labelled = bare;
    // Wide pictures get Chinese and Latin characters together; those under 60 pixels, such as the
    // 40 by 24 badge, get one digit.
    labelled.label = c.w >= 60 ? "登录W" : "8";
    // The text goes into both the label and the card's name, so the case works whichever of the
    // two a kind draws.
    labelled.card->name = labelled.label;
    auto withLabel = devpack::paint(labelled, &why);
    ASSERT_TRUE(withLabel) << why;
    const Box box = difference(*plain, *withLabel);
    ASSERT_FALSE(box.empty()) << "the label is drawn";
    EXPECT_GE(box.x0, 0);
    EXPECT_GE(box.y0, 0);
    EXPECT_LT(box.x1, c.w);
    EXPECT_LT(box.y1, c.h);
    if (c.w >= 60) {
      // The division is integral: for a 150 wide button 150 / 8 is 18, so the changed columns must
      // lie at least 19 apart.
      EXPECT_GT(box.x1 - box.x0, c.w / 8) << "the label is wide enough to read";
    }
  }
  // The sets must match exactly, so adding a kind to the painter fails here until a case is added
  // to the table above.
  EXPECT_EQ(covered, devpack::paintKinds()) << "a kind without a case";
  std::string why;
  EXPECT_FALSE(devpack::paint(styleOf("spaceship", 10, 10), &why));
  EXPECT_NE(why.find("spaceship"), std::string::npos);
  EXPECT_FALSE(devpack::paint(styleOf("button", 0, 10), &why));
}

// The frames of an effect differ from each other, so that a clip stuck on one frame shows.
TEST(Art, EffectFramesMove) {
  for (const char* look : {"pulse", "spin", "burst", "glow"}) {
    SCOPED_TRACE(look);
    Style s = styleOf("effect", 48, 48, {look});
    s.frames = 4;
    std::vector<Image> frames;
    // The style's own frame field is the loop counter, so the frame number is the only thing that
    // changes between the drawings. Each later frame is then compared with frame 0.
    for (s.frame = 0; s.frame < 4; ++s.frame) frames.push_back(*devpack::paint(s));
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(difference(frames[0], frames[static_cast<size_t>(i)]).empty()) << i;
  }
}

// The pack's own table: every row loads and expands, every picture has one name per atlas, and the pictures
// the screens ask for are there with their sizes and frames.
TEST(Art, ThePacksStyleTableExpandsToThePicturesTheScreensUse) {
  std::string why;
  auto pictures = devpack::loadStyleTable(QUOR_DEVPACK_ART_DIR, QUOR_TABLES_DATA_DIR, &why);
  ASSERT_TRUE(pictures) << why;
  // The values point into the vector held by pictures, which therefore has to stay alive and
  // unchanged while the map is used.
  std::map<std::pair<std::string, std::string>, const devpack::Picture*> byName;
  for (const auto& p : *pictures)
    EXPECT_TRUE(byName.emplace(std::pair{p.file, p.style.name}, &p).second) << p.style.name << " twice in " << p.file;
  // Gives null for an unknown file and name pair, so each lookup is asserted before it is
  // dereferenced.
  auto find = [&](const std::string& file, const std::string& name) {
    auto it = byName.find({file, name});
    return it == byName.end() ? nullptr : it->second;
  };
  const std::string loading = "res/textures/1x/game/loading/loading_spritesheet";
  const auto* create = find(loading, "btnOptCreate1");
  ASSERT_TRUE(create);
  EXPECT_EQ(create->style.kind, "button");
  EXPECT_EQ(create->style.width, 200);
  EXPECT_FALSE(create->style.label.empty());
  // The login screen's dialog finds the kit's panel before the kit's sheet is loaded.
  const auto* loginPanel = find("res/textures/1x/game/loading/login_spritesheet", "panel_bg5");
  const auto* kitPanel = find("res/textures/1x/ui/uikit_spritesheet", "panel_bg5");
  ASSERT_TRUE(loginPanel && kitPanel);
  // Comparing painted bytes, not style fields, demands that the two look the same while leaving
  // their table entries free to differ elsewhere.
  EXPECT_EQ(devpack::paint(loginPanel->style)->rgba, devpack::paint(kitPanel->style)->rgba);
  // Ranges give frames, character runs give digit sheets, the card table gives heads.
  const auto* spinner = find("res/textures/1x/game/loading/loadingInt", "loadingInt_07");
  ASSERT_TRUE(spinner);
  EXPECT_EQ(spinner->style.frame, 7);
  // Frames count from 0, so frame 7 of 8 is the last one.
  EXPECT_EQ(spinner->style.frames, 8);
  const auto* minus = find("res/textures/1x/ui/battleUI", "RedBigNum_-");
  ASSERT_TRUE(minus);
  EXPECT_EQ(minus->style.label, "-");
  const auto* head = find("res/textures/1x/cache/smallCardAvatar/", "card_small_1107");
  ASSERT_TRUE(head);
  ASSERT_TRUE(head->style.card);
  EXPECT_EQ(head->style.card->id, 1107);
  EXPECT_EQ(head->style.card->quality, 5);
  EXPECT_TRUE(find("res/textures/1x/cache/bigCardAvatar/", "card_1107"));
  EXPECT_TRUE(find("res/textures/1x/ui/item_spritesheet", "icon_skillbook_1"));
  // A text id gives the game's own text.
  const auto* upgrade = find("res/textures/1x/ui/frame_spritesheet", "btn_honour_upgrade1");
  ASSERT_TRUE(upgrade);
  EXPECT_EQ(upgrade->style.label, "升级");
}

// A bad row stops the table with a message naming the row; nothing is drawn from half a table.
TEST(Art, ABadRowIsNamed) {
  struct Case {
    const char* row;
    // A part of the expected message, not the whole of it.
    const char* says;
  };
  const std::vector<Case> cases = {
      {"a,spaceship,10,10,,p,,x.png,art", "unknown kind spaceship"},
      {"a,button,0,10,,p,,x.png,art", "bad size"},
      {"a,button,10,10,,nope,,x.png,art", "unknown palette nope"},
      {"a,button,10,10,kw:-5,p,,x.png,art", "no text under kw:-5"},
      {"a,button,10,10,,p,,../x.png,art", "inside the pack"},
      {"a{3..1},button,10,10,,p,,x,art", "range"},
      {"@nosuchtable.Col,button,10,10,,p,,x,art", "nosuchtable"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    // A new directory for each case keeps the files of one bad row away from the next.
    testsupport::TempDir dir;
    // Both CSV files begin with a line of column names and a line of column types; data starts on
    // the third line. Each stream is a temporary, closed at the end of its statement, so the file
    // is complete before the loader opens it.
    std::ofstream(dir.path() / "palettes.csv") << "name,body,edge,text,back,accent\nstr,str,str,str,str,str\n"
                                                  "p,#000000,#111111,#222222,#333333,#444444\n";
    // A valid row comes before the bad one, so the load must fail even though part of the table is
    // good.
    std::ofstream(dir.path() / "styles.csv") << "name,kind,width,height,label,palette,looks,file,part\n"
                                                "str,str,i16,i16,str,str,str,str,str\nok,flat,4,4,,p,,y.png,art\n"
                                             << c.row << "\n";
    std::string why;
    // The same directory serves as art and tables directory, so the @nosuchtable row finds no such
    // table there.
    EXPECT_FALSE(devpack::loadStyleTable(dir.path(), dir.path(), &why));
    EXPECT_NE(why.find(c.says), std::string::npos) << why;
    // Rows are counted from 1 after the two heading lines: the valid row is 1, the bad one 2.
    EXPECT_NE(why.find("row 2"), std::string::npos) << why;
  }
}

}  // namespace

// An atlas sheet is as small as its pictures allow (a texture holds every texel of its sheet), and every picture
// is where its entry says, whole, beside no other.
TEST(Art, AnAtlasSheetHoldsItsPicturesTightlyAndWhole) {
  struct Pic {
    int w, h, n;
  };
  // 34 pictures in all, mixing large, small and one very wide strip, so that a wasteful layout
  // shows in the sheet's area.
  const std::vector<Pic> pics = {{510, 309, 6}, {400, 531, 2}, {150, 64, 12}, {100, 50, 8}, {40, 40, 5}, {960, 20, 1}};
  std::vector<devpack::Region> regions;
  size_t area = 0;
  for (const auto& p : pics)
    for (int i = 0; i < p.n; ++i) {
      Image img;
      img.width = p.w;
      img.height = p.h;
      img.rgba.assign(static_cast<size_t>(p.w) * p.h * 4, 0);
      // The red value is the picture's index plus one, so pic0 is painted with 1 and unused texels
      // of value 0 cannot pass for a picture. It must fit a byte, which limits the list to 255
      // pictures.
      const auto id = static_cast<uint8_t>(regions.size() + 1);
      for (size_t k = 0; k < img.rgba.size(); k += 4) img.rgba[k] = id, img.rgba[k + 3] = 255;
      regions.push_back({"pic" + std::to_string(regions.size()), std::move(img), false});
      // Counts a one-texel border around each picture: 40 by 40 adds 42 * 42 = 1764. The sizes
      // come from p because img has been moved from.
      area += static_cast<size_t>(p.w + 2) * (p.h + 2);
    }
  testsupport::TempDir dir;
  ASSERT_TRUE(devpack::writeAtlas(dir.path(), "sheet", regions));
  std::ifstream png(dir.path() / "sheet.png", std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());
  auto sheet = platform::media::decodeImage(bytes);
  ASSERT_TRUE(sheet);
  // Allows a quarter more than the bordered area, here 1576724 * 5 / 4 = 1970905 texels.
  EXPECT_LE(static_cast<size_t>(sheet->width) * sheet->height, area * 5 / 4);
  EXPECT_LE(std::max(sheet->width, sheet->height), 4096);

  std::ifstream in(dir.path() / "sheet.xml");
  const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // One entry per sheet texel, holding the index of the picture that claimed it, or -1 while it is
  // free.
  std::vector<int> owner(static_cast<size_t>(sheet->width) * sheet->height, -1);
  size_t seen = 0;
  for (size_t at = xml.find("<SubTexture "); at != std::string::npos; at = xml.find("<SubTexture ", at + 1), ++seen) {
    const std::string line = xml.substr(at, xml.find("/>", at) - at);
    auto attr = [&](const std::string& key) {
      // Skips the space, the key, the equals sign and the quote, hence key.size() + 3. The leading
      // space stops a short key such as x from matching the end of a longer attribute name.
      const size_t from = line.find(" " + key + "=\"") + key.size() + 3;
      return line.substr(from, line.find('"', from) - from);
    };
    // Dropping the three letters of pic leaves the index into regions.
    const int id = std::stoi(attr("name").substr(3)), x = std::stoi(attr("x")), y = std::stoi(attr("y"));
    const int w = std::stoi(attr("width")), h = std::stoi(attr("height"));
    ASSERT_EQ(w, regions[id].img.width);
    ASSERT_EQ(h, regions[id].img.height);
    // These bounds come before the texel loop because owner and the sheet's pixels are indexed
    // without further checks. Equality is fine, since the last column used is x + w - 1.
    ASSERT_LE(x + w, sheet->width);
    ASSERT_LE(y + h, sheet->height);
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) {
        const size_t px = static_cast<size_t>(j) * sheet->width + i;
        ASSERT_EQ(owner[px], -1) << "pic" << id << " overlaps pic" << owner[px];
        owner[px] = id;
        ASSERT_EQ(sheet->rgba[px * 4], id + 1) << "pic" << id;
      }
  }
  // The loop checks only the entries it finds, so the count is what reveals a picture left out of
  // the XML.
  EXPECT_EQ(seen, regions.size());
}
