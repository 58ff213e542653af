#include <gtest/gtest.h>

#include <string>

#include "battle/BattlePack.h"
#include "art/Painter.h"

namespace {

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// The pictures a fight draws mirrored (the left side's card heads, the left goddess's portrait, the head in the
// right fury gauge) carry no words, or their words would read backwards: drawn again with another name and
// career they come out the same, pixel for pixel.
TEST(MirroredArt, PicturesAFightMirrorsCarryNoWords) {
  bool cards = false, goddesses = false, heads = false;
  for (const auto& picture : battletest::packPictures()) {
    const auto& style = picture.style;
    const bool card = style.kind == "portrait" && style.card.has_value();
    const bool goddess = startsWith(style.name, "god_") && style.kind == "portrait";
    const bool head = startsWith(style.name, "battle_small_goddess_");
    if (!card && !goddess && !head) continue;
    cards |= card;
    goddesses |= goddess;
    heads |= head;
    SCOPED_TRACE(style.name);
    auto renamed = style;
    renamed.label = "改名字";
    auto look = style.card.value_or(devpack::CardLook{});
    look.name = "改名字";
    look.vocation = (look.vocation + 1) % 7;
    if (style.card) renamed.card = look;
    std::string why;
    const auto drawn = devpack::paint(style, &why);
    ASSERT_TRUE(drawn) << why;
    const auto again = devpack::paint(renamed, &why);
    ASSERT_TRUE(again) << why;
    EXPECT_TRUE(drawn->rgba == again->rgba) << "words on a mirrored picture";
  }
  EXPECT_TRUE(cards && goddesses && heads) << "the pack's card heads, goddess portraits and gauge heads";
}

}  // namespace
