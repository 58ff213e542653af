// Display tree walk + batch building for 2,000 images from 4 atlases (nested containers) and a few text-like
// quad runs, on the null backend, against a raw loop that writes the same vertices. Prints the ratio and the
// draw calls beside the one-call-per-image count. Frames go to the backend whether or not they changed; an unchanged
// frame (walked, compared with the last one and skipped) is timed beside them.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../common/FastestReporter.h"
#include "../common/RawVertexLoop.h"
#include "../common/SelfCheck.h"
#include "platform/display/DisplayRuntime.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextureAtlas.h"
#include "platform/render/NullRenderer.h"

using namespace platform;

namespace {

constexpr int kAtlases = 4;
constexpr int kGroupsPerAtlas = 10;
constexpr int kImagesPerGroup = 50;  // 4 x 10 x 50 = 2,000 images
constexpr int kTextBlocks = 4;       // one text-like block of glyph quads per atlas layer
constexpr int kGlyphsPerBlock = 24;

struct Scene {
  std::shared_ptr<NullRenderer> renderer = std::make_shared<NullRenderer>();
  std::unique_ptr<DisplayRuntime> runtime;
  std::vector<std::shared_ptr<TextureAtlas>> atlases;
  size_t images = 0, glyphs = 0;

  Scene() {
    renderer->setRecordCalls(false);
    renderer->setCountFill(false);  // the backend's own bookkeeping is not the walk's
    runtime = std::make_unique<DisplayRuntime>(renderer);
    // The walk and batching of every frame is the figure; BM_UnchangedFrame times the skip on its own.
    runtime->setSkipUnchanged(false);
    for (int a = 0; a < kAtlases; ++a) {
      auto atlas = std::make_shared<TextureAtlas>(Texture::fromColor(512, 512, 0x404040 * (a + 1)));
      for (int i = 0; i < 64; ++i)
        atlas->addRegion("cell" + std::to_string(i), {double(i % 8 * 64), double(i / 8 * 64), 60, 60});
      atlases.push_back(atlas);
    }
    auto& stage = *runtime->stage();
    for (int a = 0; a < kAtlases; ++a) {
      auto layer = std::make_shared<Sprite>();
      layer->setPosition(a * 10, a * 5);
      stage.addChild(layer);
      for (int g = 0; g < kGroupsPerAtlas; ++g) {
        auto group = std::make_shared<Sprite>();
        group->setPosition(g * 90, g * 60);
        group->setRotation(0.01 * g);
        group->setScale(0.9 + 0.01 * g);
        auto inner = std::make_shared<Sprite>();  // one more level of nesting
        inner->setPivotX(20);
        group->addChild(inner);
        layer->addChild(group);
        for (int i = 0; i < kImagesPerGroup; ++i) {
          auto img = std::make_shared<Image>(atlases[a]->getTexture("cell" + std::to_string((i * 7 + g) % 64)));
          img->setPosition(i % 10 * 12, i / 10 * 12);
          img->setScale(0.5);
          img->setAlpha(i % 3 == 0 ? 0.8 : 1);
          (i % 2 ? inner : group)->addChild(img);
          ++images;
        }
      }
      // Text fields are another component; a block of flat glyph-sized quads stands in for one here.
      auto text = std::make_shared<Sprite>();
      text->setPosition(20, 600);
      for (int q = 0; q < kGlyphsPerBlock; ++q) {
        auto glyph = std::make_shared<Quad>(8, 14, 0xFFFFFF);
        glyph->setX(q * 9);
        text->addChild(glyph);
        ++glyphs;
      }
      layer->addChild(text);
    }
  }
};

using benchsupport::Flat;

std::vector<Flat> flatten(Scene& s) {
  std::vector<Flat> out;
  std::vector<DisplayObject*> stack;
  std::function<void(DisplayObject&)> walk = [&](DisplayObject& o) {
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(&o)) {
      for (auto& ch : c->children()) walk(*ch);
      return;
    }
    auto* q = dynamic_cast<Quad*>(&o);
    if (!q) return;
    Flat f;
    f.world = o.getTransformationMatrix(nullptr);
    f.w = static_cast<float>(q->quadWidth());
    f.h = static_cast<float>(q->quadHeight());
    f.u0 = f.v0 = 0;
    f.u1 = f.v1 = 1;
    if (auto* img = dynamic_cast<Image*>(q); img && img->texture()) {
      img->texture()->mapUv(0, 0, f.u0, f.v0);
      img->texture()->mapUv(1, 1, f.u1, f.v1);
    }
    f.color = Rgba::fromRgb(q->color(), static_cast<float>(q->alpha()));
    out.push_back(f);
  };
  walk(*s.runtime->stage());
  return out;
}

Scene& scene() {
  static Scene s;
  return s;
}

size_t expectedRuns(Scene& s);

void BM_TreeWalkAndBatch(benchmark::State& state) {
  Scene& s = scene();
  auto& check = benchsupport::SelfCheck::get();
  // Broken, the walk's frames are compared with the last one and skipped: the still tree is drawn once.
  if (check.broken()) s.runtime->setSkipUnchanged(true);
  int64_t submitted = 0;
  for (auto _ : state) {
    s.runtime->render();
    submitted += s.runtime->lastFrameSubmitted();
    benchmark::DoNotOptimize(s.renderer->stats().quads);
  }
  s.runtime->setSkipUnchanged(false);
  check.expect(submitted == state.iterations(), std::to_string(state.iterations() - submitted) + " of " +
                                                    std::to_string(state.iterations()) +
                                                    " walked frames were skipped, not sent to the backend");
  check.expect(s.runtime->lastQuadCount() == s.images + s.glyphs,
               "a frame drew " + std::to_string(s.runtime->lastQuadCount()) + " quads, not " +
                   std::to_string(s.images + s.glyphs));
  check.expect(s.runtime->lastDrawCount() == expectedRuns(s), "a frame's draw calls are not its texture runs");
  state.counters["draw_calls"] = static_cast<double>(s.runtime->lastDrawCount());
  state.counters["quads"] = static_cast<double>(s.runtime->lastQuadCount());
}

// The same static tree with unchanged frames skipped: the walk, the batches held and compared, nothing submitted.
void BM_UnchangedFrame(benchmark::State& state) {
  Scene& s = scene();
  s.runtime->setSkipUnchanged(true);
  s.runtime->render();
  for (auto _ : state) {
    s.runtime->render();
    benchmark::DoNotOptimize(s.runtime->lastFrameSubmitted());
  }
  state.counters["submitted"] = s.runtime->lastFrameSubmitted() ? 1 : 0;
  benchsupport::SelfCheck::get().expect(!s.runtime->lastFrameSubmitted(),
                                        "the unchanged frame was submitted, not skipped");
  s.runtime->setSkipUnchanged(false);
}

void BM_RawVertexLoop(benchmark::State& state) {
  Scene& s = scene();
  std::vector<Flat> flat = flatten(s);
  std::vector<Vertex> out(flat.size() * 4);
  for (auto _ : state) {
    benchsupport::writeVertices(flat, out.data());
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  benchsupport::SelfCheck::get().expect(flat.size() == s.images + s.glyphs,
                                        "the raw loop wrote another count of quads");
  state.counters["quads"] = static_cast<double>(flat.size());
  // Drawing each image on its own, as a renderer without batching would.
  state.counters["draw_calls"] = static_cast<double>(flat.size());
}

// Texture/blend runs in drawing order: what the draw count should come to.
size_t expectedRuns(Scene& s) {
  size_t runs = 0;
  const void* last = reinterpret_cast<const void*>(1);
  std::function<void(DisplayObject&)> walk = [&](DisplayObject& o) {
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(&o)) {
      for (auto& ch : c->children()) walk(*ch);
      return;
    }
    const void* tex = nullptr;
    if (auto* img = dynamic_cast<Image*>(&o)) tex = img->texture() ? img->texture()->root() : nullptr;
    if (tex != last) ++runs;
    last = tex;
  };
  walk(*s.runtime->stage());
  return runs;
}

}  // namespace

int main(int argc, char** argv) {
  auto& check = benchsupport::SelfCheck::begin("display_frame", argc, argv);
  // The two take turns, round after round, so that a change in the machine's load falls on both alike.
  const int rounds = check.quick() ? 1 : 9;
  for (int r = 0; r < rounds; ++r)
    for (auto [name, fn] :
         {std::pair{"BM_TreeWalkAndBatch", &BM_TreeWalkAndBatch}, std::pair{"BM_RawVertexLoop", &BM_RawVertexLoop},
          std::pair{"BM_UnchangedFrame", &BM_UnchangedFrame}}) {
      auto* b = benchmark::RegisterBenchmark(name, fn)->Unit(benchmark::kMicrosecond);
      if (check.quick())
        b->Iterations(benchsupport::kQuickIterations);
      else
        b->MinTime(0.25);
    }
  benchmark::Initialize(&argc, argv);
  benchsupport::Fastest reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto tree = reporter.best.find("BM_TreeWalkAndBatch");
  auto raw = reporter.best.find("BM_RawVertexLoop");
  check.expect(tree != reporter.best.end() && raw != reporter.best.end(), "the walk or its floor did not run");
  if (!check.passed()) return check.fail();
  reporter.print();
  {
    double t = tree->second.GetAdjustedCPUTime(), r = raw->second.GetAdjustedCPUTime();
    std::printf("\n%zu images from %d atlases + %zu text-like quads\n", scene().images, kAtlases, scene().glyphs);
    std::printf(
        "tree walk + batch building: %.1f us/frame; raw vertex loop (floor): %.1f us/frame; ratio %.2f (target <= 2)\n",
        t, r, r > 0 ? t / r : 0);
    if (auto same = reporter.best.find("BM_UnchangedFrame"); same != reporter.best.end())
      std::printf("unchanged frame (walk, compare, nothing submitted): %.1f us/frame; ratio %.2f to the floor%s\n",
                  same->second.GetAdjustedCPUTime(), r > 0 ? same->second.GetAdjustedCPUTime() / r : 0,
                  same->second.counters.at("submitted").value > 0 ? "; SUBMITTED, not skipped" : "");
    std::printf("draw calls per frame: %.0f (texture/blend runs: %zu); one call per image: %.0f\n",
                tree->second.counters.at("draw_calls").value, expectedRuns(scene()),
                raw->second.counters.at("draw_calls").value);
  }
  benchmark::Shutdown();
  return 0;
}
