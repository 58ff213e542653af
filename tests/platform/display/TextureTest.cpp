#include <gtest/gtest.h>

#include "DisplayTestUtil.h"
#include "platform/display/Image.h"
#include "platform/display/TextureAtlas.h"
#include "platform/render/TextureData.h"

using namespace platform;

namespace {

const char* kAtlasXml = R"(<?xml version="1.0" encoding="utf-8"?>
<TextureAtlas imagePath="ui.png">
  <SubTexture name="btn_up" x="0" y="0" width="40" height="20"/>
  <SubTexture name="trimmed" x="40" y="0" width="10" height="10" frameX="-3" frameY="-2" frameWidth="16" frameHeight="14"/>
  <SubTexture name="turned" x="0" y="20" width="20" height="40" rotated="true"/>
  <SubTexture name="too_wide" x="60" y="0" width="10" height="10"/>
  <SubTexture name="" x="0" y="0" width="4" height="4"/>
  <SubTexture name="flat" x="0" y="0" width="0" height="4"/>
  <SubTexture name="junk" x="a" y="0" width="b" height="4"/>
</TextureAtlas>)";

}  // namespace

TEST(TextureAtlas, ParsesEntriesAndSkipsBadOnes) {
  auto sheet = displaytest::colorTexture(64, 64, 0xFFFFFF, "ui");
  auto atlas = TextureAtlas::fromXml(sheet, kAtlasXml);
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->imagePath(), "ui.png");
  EXPECT_EQ(atlas->getNames(), (std::vector<std::string>{"btn_up", "trimmed", "turned"}));
  EXPECT_EQ(atlas->getTexture("too_wide"), nullptr);
  EXPECT_EQ(atlas->getTexture("btn_up"), atlas->getTexture("btn_up"));
  EXPECT_EQ(atlas->getTextures("t").size(), 2u);

  auto trimmed = atlas->getTexture("trimmed");
  EXPECT_DOUBLE_EQ(trimmed->width(), 16);
  EXPECT_DOUBLE_EQ(trimmed->height(), 14);
  QuadVertices q;
  trimmed->fillQuad(q);
  EXPECT_FLOAT_EQ(q[0].x, 3);
  EXPECT_FLOAT_EQ(q[3].x, 13);
  EXPECT_FLOAT_EQ(q[0].u, 40.f / 64.f);

  // Stored a quarter turn clockwise: logical 40 x 20, top-left samples the stored top-right.
  auto turned = atlas->getTexture("turned");
  EXPECT_DOUBLE_EQ(turned->width(), 40);
  EXPECT_DOUBLE_EQ(turned->height(), 20);
  float u, v;
  turned->mapUv(0, 0, u, v);
  EXPECT_FLOAT_EQ(u, 20.f / 64.f);
  EXPECT_FLOAT_EQ(v, 20.f / 64.f);
  turned->mapUv(1, 0, u, v);
  EXPECT_FLOAT_EQ(u, 20.f / 64.f);
  EXPECT_FLOAT_EQ(v, 60.f / 64.f);

  // An image of a trimmed texture has the frame's size; its quad sits inside it.
  Image img(trimmed);
  EXPECT_DOUBLE_EQ(img.width(), 16);
}

TEST(TextureAtlas, RefusesWhatIsNotAnAtlas) {
  auto sheet = displaytest::colorTexture(8, 8, 0);
  std::string error;
  EXPECT_EQ(TextureAtlas::fromXml(sheet, "<font/>", &error), nullptr);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(TextureAtlas::fromXml(sheet, "not xml at all <<", &error), nullptr);
  EXPECT_EQ(TextureAtlas::fromXml(nullptr, kAtlasXml), nullptr);
  EXPECT_EQ(TextureAtlas::imagePathOf(kAtlasXml).value_or(""), "ui.png");
  EXPECT_FALSE(TextureAtlas::imagePathOf("<font/>").has_value());
  // Attributes written without blanks between them, as some packaged files have.
  auto tight = TextureAtlas::fromXml(
      sheet, R"(<TextureAtlas imagePath="a.png"><SubTexture name="x"x="0"y="0"width="4"height="4"/></TextureAtlas>)");
  ASSERT_TRUE(tight);
  EXPECT_TRUE(tight->getTexture("x"));
}

TEST(Texture, SubTexturesClipToTheirParentAndSharePixels) {
  auto root = displaytest::colorTexture(32, 32, 0xFF0000);
  auto sub = Texture::fromTexture(root, {16, 16, 32, 32});  // half outside
  EXPECT_DOUBLE_EQ(sub->width(), 16);
  EXPECT_EQ(sub->root(), root->root());
  auto subsub = Texture::fromTexture(sub, {4, 4, 8, 8});
  EXPECT_EQ(subsub->region(), (Rectangle{20, 20, 8, 8}));
  sub->dispose();  // a region's dispose leaves the shared pixels alone
  EXPECT_FALSE(root->disposed());
  root->dispose();
  EXPECT_TRUE(subsub->disposed());
}

TEST(Texture, RegistryCountsLiveTexturesAndBytes) {
  size_t before = TextureRegistry::totalBytes();
  size_t count = TextureRegistry::count();
  {
    TextureRegistry::setNextName("named_by_loader");
    auto t = Texture::fromColor(16, 8, 0x00FF00);
    EXPECT_EQ(t->name(), "named_by_loader");
    EXPECT_EQ(TextureRegistry::totalBytes(), before + 16 * 8 * 4);
    EXPECT_EQ(TextureRegistry::count(), count + 1);
    bool found = false;
    for (auto& e : TextureRegistry::entries()) found = found || (e.name == "named_by_loader" && e.bytes == 512);
    EXPECT_TRUE(found);
    t->dispose();
    EXPECT_EQ(TextureRegistry::totalBytes(), before);
  }
  EXPECT_EQ(TextureRegistry::count(), count);

  // Pixels that do not match their size make an empty texture, not a crash.
  media::Image bad;
  bad.width = 10;
  bad.height = 10;
  bad.rgba.resize(12);
  auto t = Texture::fromImage(std::move(bad));
  EXPECT_EQ(t->nativeWidth(), 0);
  EXPECT_DOUBLE_EQ(Image(t).width(), 0);
}

TEST(Texture, RestorerBringsDroppedPixelsBack) {
  media::Image img;
  img.width = img.height = 2;
  img.rgba.assign(16, 200);
  auto data = TextureData::fromImage(img, "restorable");
  data->dropPixels();  // no restorer: pixels stay
  EXPECT_TRUE(data->hasPixels());
  int calls = 0;
  data->setRestorer([&]() -> std::optional<media::Image> {
    ++calls;
    return img;
  });
  data->dropPixels();
  EXPECT_FALSE(data->hasPixels());
  uint64_t v = data->version();
  EXPECT_TRUE(data->restorePixels());
  EXPECT_EQ(calls, 1);
  EXPECT_GT(data->version(), v);
  data->setRestorer([]() -> std::optional<media::Image> { return std::nullopt; });
  data->dropPixels();
  EXPECT_FALSE(data->restorePixels());
}
