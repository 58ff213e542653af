#include <gtest/gtest.h>

#include "ResourceFiles.h"
#include "ShellFixture.h"
#include "platform/display/Image.h"
#include "shell/resources/Assets.h"
#include "shell/resources/CacheMgr.h"

namespace {

using game::Assets;
using game::AtlasNode;
using game::CacheMgr;
using platform::TexturePtr;

class CacheMgrTest : public shelltest::ShellFixture {
 protected:
  void picture(const std::string& name, int w, int h) {
    put(appDir, "res/textures/1x/cache/bigImage/" + name + ".png", shelltest::pngBytes(w, h));
  }
  CacheMgr& cache() { return CacheMgr::getInstance(); }
  int refs(const std::string& name) { return cache().node(name) ? cache().node(name)->_ref() : -1; }
  // A requester that records what it was given.
  struct Taker {
    std::vector<TexturePtr> got;
    CacheMgr::Callback cb() {
      return [this](const TexturePtr& t, const std::any&) { got.push_back(t); };
    }
  };
};

TEST_F(CacheMgrTest, TwoRequestersShareOneLoad) {
  picture("tower.Bg", 10, 10);
  Taker a, b;
  cache().requestAtlas(&a, "tower.Bg", "bigImage", a.cb());
  cache().requestAtlas(&b, "tower.Bg", "bigImage", b.cb());
  EXPECT_EQ(cache().node("tower.Bg")->loadState, AtlasNode::LoadState_Loading);
  advance(10, 1);
  ASSERT_EQ(a.got.size(), 1u);
  ASSERT_EQ(b.got.size(), 1u);
  EXPECT_EQ(a.got[0], b.got[0]);
  EXPECT_EQ(a.got[0], Assets::getTexture("tower.Bg"));
  EXPECT_EQ(refs("tower.Bg"), 2);
  EXPECT_EQ(cache().totalSize(), 400);
  cache().cancelAtlas(&a, "tower.Bg");
  cache().cancelAtlas(&b, "tower.Bg");
  EXPECT_EQ(refs("tower.Bg"), 0);

  // Loaded: the callback runs before requestAtlas returns and takes a reference.
  Taker c;
  cache().requestAtlas(&c, "tower.Bg", "bigImage", c.cb());
  EXPECT_EQ(c.got.size(), 1u);
  EXPECT_EQ(refs("tower.Bg"), 1);
}

TEST_F(CacheMgrTest, CancelBeforeLoadAndMissingPictures) {
  picture("p", 2, 2);
  Taker a;
  cache().requestAtlas(&a, "p", "bigImage", a.cb());
  cache().cancelAtlas(&a, "p");
  advance(10, 1);
  EXPECT_TRUE(a.got.empty());

  // A picture that exists nowhere gives null at once, to every requester, and costs nothing.
  Taker m;
  cache().requestAtlas(&m, "nowhere", "bigImage", m.cb());
  cache().requestAtlas(&m, "nowhere", "bigImage", m.cb());
  EXPECT_EQ(m.got, (std::vector<TexturePtr>{nullptr, nullptr}));
  EXPECT_EQ(cache().node("nowhere")->loadState, AtlasNode::LoadState_Finished);
  EXPECT_EQ(cache().totalSize(), 4 * 4);
  cache().cancelAtlas(&m, "unknown-name");  // ignored
}

TEST_F(CacheMgrTest, ReferencesBelongToTheirRequesters) {
  picture("bg", 4, 4);
  Taker shown, stranger;
  cache().requestAtlas(&shown, "bg", "bigImage", shown.cb());
  advance(10, 1);
  // A cancel from a requester that never asked takes nothing, so the picture on screen keeps its count.
  cache().cancelAtlas(&stranger, "bg");
  cache().cancelAtlas(&stranger, "bg");
  EXPECT_EQ(refs("bg"), 1);
  // One requester asking twice holds two references.
  cache().requestAtlas(&shown, "bg", "bigImage", shown.cb());
  cache().cancelAtlas(&shown, "bg");
  EXPECT_EQ(refs("bg"), 1);
  cache().cancelAtlas(&shown, "bg");
  cache().cancelAtlas(&shown, "bg");
  EXPECT_EQ(refs("bg"), 0);
}

TEST_F(CacheMgrTest, BudgetEvictsUnusedFinishedPicturesOnly) {
  picture("small", 100, 100);
  picture("huge", 2800, 2810);  // 31472000 bytes: over the budget on its own
  picture("late", 10, 10);
  Taker s, h, l, keeper;
  cache().requestAtlas(&s, "small", "bigImage", s.cb());
  advance(10, 1);
  auto smallTexture = s.got.at(0);
  cache().cancelAtlas(&s, "small");

  // "late" is still loading, with a count of 0, when the load of "huge" runs the budget check. It must be
  // left alone then (evicting it would leave its picture registered and uncounted) and go at its own check.
  cache().requestAtlas(&h, "huge", "bigImage", h.cb());
  cache().requestAtlas(&l, "late", "bigImage", l.cb());
  cache().cancelAtlas(&l, "late");
  advance(1, 1);
  ASSERT_EQ(h.got.size(), 1u);
  EXPECT_EQ(cache().node("small"), nullptr);
  EXPECT_TRUE(smallTexture->disposed());
  EXPECT_FALSE(Assets::getTexture("small"));
  EXPECT_NE(cache().node("huge"), nullptr);
  EXPECT_EQ(cache().node("late"), nullptr);
  EXPECT_FALSE(Assets::getTexture("late"));
  EXPECT_TRUE(l.got.empty());
  EXPECT_DOUBLE_EQ(cache().totalSize(), 2800.0 * 2810 * 4);

  // An evicted picture is loaded again on its next request.
  cache().requestAtlas(&keeper, "small", "bigImage", keeper.cb());
  EXPECT_EQ(cache().node("small")->loadState, AtlasNode::LoadState_Loading);
  advance(5, 1);
  ASSERT_EQ(keeper.got.size(), 1u);
  EXPECT_NE(keeper.got[0], smallTexture);
}

TEST_F(CacheMgrTest, ImageRequestersAndTheirPlaceholders) {
  picture("art", 6, 6);
  auto placeholder = platform::Texture::fromColor(2, 2, 0);
  auto image = std::make_shared<platform::Image>(placeholder);
  cache().requestAtlas(image, "art", "bigImage");
  advance(10, 1);
  EXPECT_TRUE(placeholder->disposed());
  EXPECT_EQ(image->texture(), Assets::getTexture("art"));

  // Another picture for the same image with "noDelete": the current (cached) texture is left alone.
  picture("art2", 3, 3);
  auto shown = image->texture();
  cache().requestAtlas(image, "art2", "bigImage", {}, std::string("noDelete"));
  advance(10, 1);
  EXPECT_FALSE(shown->disposed());
  // Without it, a texture the cache still serves is not disposed either.
  auto other = std::make_shared<platform::Image>(shown);
  cache().requestAtlas(other, "art2", "bigImage");
  EXPECT_FALSE(shown->disposed());
  EXPECT_EQ(other->texture(), Assets::getTexture("art2"));
}

TEST_F(CacheMgrTest, APictureReleasedFromTheRegistryIsLoadedAgain) {
  picture("god_1_di", 4, 4);
  Taker a;
  cache().requestAtlas(&a, "god_1_di", "bigImage", a.cb());
  advance(10, 1);
  Assets::removeSubT("god_1_di");  // another screen released the same name
  Taker b;
  cache().requestAtlas(&b, "god_1_di", "bigImage", b.cb());
  EXPECT_TRUE(b.got.empty());
  advance(10, 1);
  ASSERT_EQ(b.got.size(), 1u);
  EXPECT_FALSE(b.got[0]->disposed());
  EXPECT_DOUBLE_EQ(cache().totalSize(), 64);
}

}  // namespace
