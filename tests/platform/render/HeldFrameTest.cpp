// A held frame reaches the backend as the same draws, each under the same scissor and with the same effect, as the
// frame drawn straight through; an unchanged one is skipped, a changed effect is not, a texture gone is not drawn.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "platform/render/NullRenderer.h"
#include "platform/render/RenderSupport.h"
#include "platform/render/TextureData.h"
#include "support/AppFixture.h"

using namespace platform;

namespace {

constexpr float kUv[8] = {0, 0, 1, 0, 0, 1, 1, 1};
const Rgba kWhite[4] = {{}, {}, {}, {}};

struct Draw {
  std::optional<Rectangle> scissor;
  size_t quads;
  Effect::Kind effect;
  float sigma;
  bool operator==(const Draw&) const = default;
  friend std::ostream& operator<<(std::ostream& os, const Draw& d) {
    os << "{";
    if (d.scissor) os << d.scissor->x << "," << d.scissor->y << " " << d.scissor->width << "x" << d.scissor->height;
    return os << " quads " << d.quads << " effect " << int(d.effect) << " sigma " << d.sigma << "}";
  }
};

class HeldFrameTest : public testsupport::AppFixture {
 protected:
  NullRenderer renderer;
  RenderSupport support{renderer};

  // Renders `draw` as one frame of a 960 x 640 stage; true when it reached the backend.
  bool frame(bool held, const std::function<void()>& draw) {
    renderer.clearCalls();
    support.beginFrame(960, 640, {0, 0, 960, 640}, {0, 0, 960, 640}, {0, 0, 0, 255}, held);
    draw();
    return support.endFrame();
  }
  std::vector<Draw> draws() const {
    std::vector<Draw> out;
    // A plain draw's effect parameters are not read: only an effect's own are compared.
    for (const auto& c : renderer.calls()) {
      const Effect& e = c.state.effect;
      out.push_back({c.scissor, c.quads, e.kind, e.kind == Effect::Kind::None ? 0 : e.sigma});
    }
    return out;
  }
  void rect(double x, double y) { support.drawRect(x, y, x + 10, y + 10, kUv, kWhite, nullptr, true, 1.f); }
  void blurred(float sigma) {
    BatchState s;
    s.effect.kind = Effect::Kind::Blur;
    s.effect.sigma = sigma;
    QuadVertices q{};
    q[1].x = q[3].x = 10;
    q[2].y = q[3].y = 10;
    support.drawQuadRaw(q, s);
  }
};

}  // namespace

TEST_F(HeldFrameTest, ClipsPoppedAndPushedWithNothingBetweenGiveTheSameDrawsAsAFrameDrawnStraight) {
  const std::function<void()> cases[] = {
      // One clip after another with nothing drawn between, then a draw under none.
      [&] {
        support.pushClipRect({0, 0, 100, 100});
        support.popClipRect();
        support.pushClipRect({10, 20, 30, 40});
        rect(15, 25);
        support.popClipRect();
        support.pushClipRect({50, 50, 10, 10});
        support.popClipRect();
        rect(200, 200);
      },
      // Nested clips, each drawn under, and an empty one (the last draw over the one under it, so that it does not
      // join the first).
      [&] {
        support.pushClipRect({0, 0, 500, 500});
        rect(0, 0);
        support.pushClipRect({100, 100, 50, 50});
        support.popClipRect();
        support.pushClipRect({600, 600, 10, 10});
        rect(100, 100);
        support.popClipRect();
        rect(105, 105);
        support.popClipRect();
      },
      // Effect draws among plain ones, each with its own parameters.
      [&] {
        rect(0, 0);
        blurred(2);
        blurred(3);
        support.pushClipRect({0, 0, 5, 5});
        rect(1, 1);
        blurred(3);
        support.popClipRect();
      },
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    ASSERT_TRUE(frame(false, cases[i]));
    const std::vector<Draw> straight = draws();
    ASSERT_TRUE(frame(true, cases[i])) << "case " << i;
    EXPECT_EQ(draws(), straight) << "case " << i;
    EXPECT_FALSE(frame(true, cases[i])) << "case " << i << ": the same frame again";
  }
}

TEST_F(HeldFrameTest, AFrameThatDiffersOnlyInAnEffectIsSubmitted) {
  ASSERT_TRUE(frame(true, [&] { blurred(2); }));
  EXPECT_FALSE(frame(true, [&] { blurred(2); }));
  ASSERT_TRUE(frame(true, [&] { blurred(4); }));
  ASSERT_EQ(draws().size(), 1u);
  EXPECT_EQ(draws()[0].sigma, 4);
  // The effect's draw compares by its place too: a plain draw before it is another frame.
  EXPECT_TRUE(frame(true, [&] {
    rect(0, 0);
    blurred(4);
  }));
}

TEST_F(HeldFrameTest, ATextureDestroyedWhileItsFrameIsHeldLosesItsDrawAndOneRewrittenKeepsIt) {
  auto texture = [](uint8_t grey) {
    media::Image img;
    img.width = img.height = 4;
    img.rgba.assign(64, grey);
    return TextureData::fromImage(std::move(img));
  };
  auto kept = texture(10), rewritten = texture(20), doomed = texture(30);
  auto draw = [&](const TextureData* t, double x) { support.drawRect(x, 0, x + 4, 4, kUv, kWhite, t, true, 1.f); };
  ASSERT_TRUE(frame(true, [&] {
    draw(kept.get(), 0);
    draw(rewritten.get(), 10);
    draw(doomed.get(), 20);
    draw(kept.get(), 12);  // over the rewritten one: it stays a draw of its own
    media::Image img;
    img.width = img.height = 4;
    img.rgba.assign(64, 99);
    rewritten->setPixels(std::move(img));
    doomed.reset();
  }));
  std::vector<const TextureData*> drawn;
  for (const auto& c : renderer.calls()) drawn.push_back(c.state.texture);
  EXPECT_EQ(drawn, (std::vector<const TextureData*>{kept.get(), rewritten.get(), kept.get()}));
}

// Draws of one texture join when nothing drawn between them may share a pixel with the later one: its quads go
// right after the earlier draw's, the others keep their order. Pixels are those whose centres lie in a quad, edges
// included, so quads that only meet at an edge join and an edge through a row of pixel centres holds them apart.
TEST_F(HeldFrameTest, DrawsOfATextureJoinWhereNoDrawBetweenMayShareAPixelWithThem) {
  auto texture = [] {
    media::Image img;
    img.width = img.height = 4;
    img.rgba.assign(64, 200);
    return TextureData::fromImage(std::move(img));
  };
  auto a = texture(), b = texture();
  auto draw = [&](const TextureData* t, double x, double y) {
    support.drawRect(x, y, x + 10, y + 10, kUv, kWhite, t, true, 1.f);
  };
  struct Case {
    const char* what;
    double bx, by, cx, cy;  // where the draw of b between them and the last draw of a stand
    size_t draws;
  } cases[] = {
      {"b apart from the last a", 20, 0, 40, 0, 2},
      {"b under the last a", 20, 0, 25, 5, 3},
      {"edges that only meet", 10, 0, 20, 0, 2},
      {"b's bottom edge through the centres of the row the last a starts on", 10, 0.5, 10, 10, 3},
      {"over b past the centres of its last column", 10, 0, 19.25, 0, 3},
      {"over b, short of the centres of its last column", 10, 0, 19.75, 0, 2},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(frame(true, [&] {
      draw(a.get(), 0, 0);
      draw(b.get(), c.bx, c.by);
      draw(a.get(), c.cx, c.cy);
    })) << c.what;
    ASSERT_EQ(renderer.calls().size(), c.draws) << c.what;
    EXPECT_EQ(support.drawCount(), c.draws) << c.what;
    if (c.draws == 2) {
      EXPECT_EQ(renderer.calls()[0].state.texture, a.get()) << c.what;
      EXPECT_EQ(renderer.calls()[0].quads, 2u) << c.what;
    }
  }
  // A draw under another clip joins only where both clips hold all of its pixels.
  struct Clipped {
    const char* what;
    Rectangle first, second;  // the clips of the first and the second draw of a
    size_t draws;
  } clipped[] = {
      {"a clip that holds the second draw whole", {0, 0, 960, 640}, {0, 0, 100, 100}, 1},
      {"a clip that cuts the second draw", {0, 0, 960, 640}, {0, 0, 45, 100}, 2},
      {"a clip of the first draw that cuts the second", {0, 0, 30, 30}, {0, 0, 100, 100}, 2},
      {"a clip that is not whole pixels, holding it", {0, 0, 960, 640}, {0.4, 0, 50.6, 10.2}, 1},
  };
  for (const Clipped& c : clipped) {
    ASSERT_TRUE(frame(true, [&] {
      support.pushClipRect(c.first);
      draw(a.get(), 0, 0);
      support.popClipRect();
      support.pushClipRect(c.second);
      draw(a.get(), 40, 0);
      support.popClipRect();
    })) << c.what;
    EXPECT_EQ(renderer.calls().size(), c.draws) << c.what;
    if (c.draws == 1) {
      EXPECT_EQ(renderer.calls()[0].scissor, (Rectangle{0, 0, 960, 640})) << c.what;
    }
  }
}

// A quad that changes only a part of its bounds (a kept picture's transparent margin) is looked at for overlaps
// only there; a blend that writes even a transparent source is looked at whole.
TEST_F(HeldFrameTest, DrawsJoinPastAQuadWhoseInkMissesThem) {
  auto texture = [] {
    media::Image img;
    img.width = img.height = 4;
    img.rgba.assign(64, 200);
    return TextureData::fromImage(std::move(img));
  };
  auto a = texture(), b = texture();
  struct Case {
    const char* what;
    std::optional<Rectangle> ink;
    BlendMode blend;
    size_t draws;
  } cases[] = {
      {"no ink: b's bounds meet the last a", std::nullopt, BlendMode::Normal, 3},
      {"ink away from the last a", Rectangle{0, 0, 12, 12}, BlendMode::Normal, 2},
      {"ink that meets the last a", Rectangle{0, 0, 30, 30}, BlendMode::Normal, 3},
      {"ink, but a blend that writes a transparent source", Rectangle{0, 0, 12, 12}, BlendMode::None, 3},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(frame(true, [&] {
      support.drawRect(0, 0, 10, 10, kUv, kWhite, a.get(), true, 1.f);
      support.pushState(Matrix{}, c.blend);
      const size_t mark = support.quadMark();
      support.drawRect(0, 0, 40, 40, kUv, kWhite, b.get(), true, 1.f);
      if (c.ink) support.noteInk(*c.ink, mark);
      support.popState();
      support.drawRect(20, 20, 30, 30, kUv, kWhite, a.get(), true, 1.f);
    })) << c.what;
    EXPECT_EQ(renderer.calls().size(), c.draws) << c.what;
  }
}

// A render target drawn into while a frame is held goes to the backend first, and the held frame's draws about it
// still join; when a held draw reads what it writes, the held frame goes first.
TEST_F(HeldFrameTest, ARenderTargetGoesAheadOfItsHeldFrameUnlessTheFrameReadsWhatItWrites) {
  media::Image img;
  img.width = img.height = 4;
  img.rgba.assign(64, 200);
  auto a = TextureData::fromImage(std::move(img));
  auto target = TextureData::renderTarget(64, 64, "test");
  auto intoTarget = [&](bool clear, double x) {
    support.pushRenderTarget(target.get(), {0, 0, 64, 64}, clear);
    support.drawRect(x, 0, x + 8, 8, kUv, kWhite, a.get(), true, 1.f);
    support.popRenderTarget();
  };
  auto fromTarget = [&](double x, const float* uv) {
    support.drawRect(x, 100, x + 10, 110, uv, kWhite, target.get(), true, 1.f);
  };
  // The target's left half and its right half.
  const float left[8] = {0, 0, 0.25f, 0, 0, 0.25f, 0.25f, 0.25f};
  struct Case {
    const char* what;
    std::function<void()> draw;
    std::vector<const TextureData*> targets;  // of the backend's draws, in order
  } cases[] = {
      {"nothing held reads it",
       [&] {
         support.drawRect(0, 0, 10, 10, kUv, kWhite, a.get(), true, 1.f);
         intoTarget(true, 0);
         support.drawRect(40, 0, 50, 10, kUv, kWhite, a.get(), true, 1.f);
       },
       {target.get(), nullptr}},
      {"a held draw reads it, and the target is cleared",
       [&] {
         fromTarget(0, left);
         intoTarget(true, 40);
         fromTarget(40, left);
       },
       {nullptr, target.get(), nullptr}},
      {"a held draw reads texels that the target's draw does not write",
       [&] {
         fromTarget(0, left);
         intoTarget(false, 40);
         fromTarget(40, left);
       },
       {target.get(), nullptr}},
      {"a held draw reads texels that the target's draw writes",
       [&] {
         fromTarget(0, left);
         intoTarget(false, 10);
         fromTarget(40, left);
       },
       {nullptr, target.get(), nullptr}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(frame(true, c.draw)) << c.what;
    std::vector<const TextureData*> targets;
    for (const auto& call : renderer.calls()) targets.push_back(call.target);
    EXPECT_EQ(targets, c.targets) << c.what;
    EXPECT_EQ(support.drawCount(), c.targets.size()) << c.what;
  }
}

// The joined draw carries the quads of both, the earlier one's first, each with its own vertices.
TEST_F(HeldFrameTest, AJoinedDrawKeepsEachQuadsVerticesInDrawingOrder) {
  media::Image img;
  img.width = img.height = 4;
  img.rgba.assign(64, 200);
  auto a = TextureData::fromImage(std::move(img));
  renderer.setRecordVertices(true);
  ASSERT_TRUE(frame(true, [&] {
    support.drawRect(0, 0, 10, 10, kUv, kWhite, a.get(), true, 1.f);
    rect(30, 0);
    support.drawRect(50, 5, 60, 15, kUv, kWhite, a.get(), true, 1.f);
  }));
  ASSERT_EQ(renderer.calls().size(), 2u);
  const auto& joined = renderer.calls()[0].vertices;
  ASSERT_EQ(joined.size(), 8u);
  EXPECT_EQ(joined[0].x, 0);
  EXPECT_EQ(joined[3].x, 10);
  EXPECT_EQ(joined[4].x, 50);
  EXPECT_EQ(joined[7].y, 15);
  EXPECT_EQ(renderer.calls()[1].vertices[0].x, 30);
  renderer.setRecordVertices(false);
  EXPECT_FALSE(frame(true, [&] {
    support.drawRect(0, 0, 10, 10, kUv, kWhite, a.get(), true, 1.f);
    rect(30, 0);
    support.drawRect(50, 5, 60, 15, kUv, kWhite, a.get(), true, 1.f);
  })) << "the same frame again";
}
