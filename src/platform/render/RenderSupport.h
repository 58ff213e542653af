#pragma once
// The drawing context a display object renders with. It keeps the model-view matrix, alpha and blend-mode
// stacks, the clip stack and the render-target stack, and batches quads: consecutive quads with the same
// texture, blend mode, smoothing and effect go to the backend as one draw call.
//
//   void MyThing::render(RenderSupport& s, float parentAlpha) {
//     QuadVertices q = ...;                      // local coordinates, straight colours
//     s.drawQuad(q, texture->root(), smoothing, parentAlpha * alpha());
//   }
//
// Containers push each child's transform with pushState()/popState() before calling the child's render.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/Geom.h"
#include "platform/render/PicturePages.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Renderer.h"

namespace platform {

class RenderSupport {
 public:
  explicit RenderSupport(Renderer& renderer);
  ~RenderSupport();
  RenderSupport(const RenderSupport&) = delete;
  RenderSupport& operator=(const RenderSupport&) = delete;

  Renderer& renderer() { return renderer_; }

  // A frame on the back buffer: the logical rectangle `region` (the stage) is drawn into `viewport`
  // (device pixels) of a back buffer of deviceWidth x deviceHeight, cleared to `clearColor` first.
  // With skipUnchanged the frame's commands are held until endFrame and go to the backend only when they differ
  // from the last frame submitted that way, or when texture content changed since (TextureData::contentEpoch),
  // or after invalidate(). Without it every command goes straight to the backend.
  void beginFrame(int deviceWidth, int deviceHeight, const Rectangle& region, const Rectangle& viewport,
                  Rgba clearColor, bool skipUnchanged = false);
  // False when a skipUnchanged frame was the same picture as the last one and nothing reached the backend
  // (not even its beginFrame/endFrame, so the backend's stats still describe that last, equal, frame).
  bool endFrame();
  // The next skipUnchanged frame is submitted whatever it holds (the back buffer may have lost its picture).
  void invalidate() { lastValid_ = false; }
  // Draws the last submitted skipUnchanged frame into the back buffer again (e.g. to read it after frames were
  // skipped and the buffers swapped). False when there is none.
  bool redrawLast();
  // Switches the back-buffer projection (e.g. to device pixels for the native layer); flushes first.
  void setBackBufferProjection(const Rectangle& region, const Rectangle& viewport);

  // --- state stack -----------------------------------------------------------------------------------------
  const Matrix& modelViewMatrix() const { return top_.matrix; }
  BlendMode blendMode() const { return top_.blend; }
  // Prepends `local` to the current matrix; Auto keeps the current blend mode.
  void pushState(const Matrix& local, BlendMode blend = BlendMode::Auto) {
    // Field by field: copied whole, the blend byte that setState has just stored would be read back as part of a
    // wider word, which stalls until the store retires (once per container drawn).
    State& saved = states_.emplace_back();
    saved.matrix = top_.matrix;
    saved.blend = top_.blend;
    top_.matrix = local.then(top_.matrix);
    if (blend != BlendMode::Auto) top_.blend = blend;
  }
  void popState() {
    if (states_.empty()) return;
    top_ = states_.back();
    states_.pop_back();
  }
  // Replaces the current matrix (filters draw their result in target space).
  void setModelViewMatrix(const Matrix& m) { top_.matrix = m; }
  // Replaces the whole current state: containers push one slot and reuse it for each child.
  void setState(const Matrix& m, BlendMode blend) {
    top_.matrix = m;
    top_.blend = blend;
  }

  // --- drawing ---------------------------------------------------------------------------------------------
  // Vertices in local space of the current matrix; every vertex alpha is multiplied by `alpha`.
  // texture nullptr draws flat colour. A disposed texture draws nothing.
  void drawQuad(const QuadVertices& quad, const TextureData* texture, bool smoothing, float alpha);
  // The common case in one call: the local rectangle (x0, y0)-(x1, y1) with per-corner texture coordinates
  // (u, v pairs in corner order, root coordinates) and colours. Cheaper than building a QuadVertices.
  // A disposed texture draws nothing; an empty (0 x 0) one is the caller's to skip.
  void drawRect(double x0, double y0, double x1, double y1, const float* uv, const Rgba* colors,
                const TextureData* texture, bool smoothing, float alpha);
  // drawRect from the local origin to (w, h): corner 0 is the matrix's translation.
  void drawSizedRect(double w, double h, const float* uv, const Rgba* colors, const TextureData* texture,
                     bool smoothing, float alpha);
  // drawQuad inline, for the loops of nine-slice cells and glyphs: the same vertices, and under a matrix that only
  // moves (most of a screen) each corner is one addition instead of the full transform.
  void drawQuadInline(const QuadVertices& quad, const TextureData* texture, bool smoothing, float alpha);
  // Vertices already in the current target's logical space (no matrix applied), for filter results.
  void drawQuadRaw(const QuadVertices& quad, const BatchState& state);
  void flush();

  // --- clipping --------------------------------------------------------------------------------------------
  // A rectangle in the current target's logical space; intersected with the enclosing clip.
  void pushClipRect(const Rectangle& rect);
  void popClipRect();
  // The current clip in logical space, or nullptr when nothing clips.
  const Rectangle* clipRect() const { return clips_.empty() ? nullptr : &clips_.back(); }

  // --- render targets --------------------------------------------------------------------------------------
  // Draws go into `target`, whose pixels show the logical rectangle `region`. The state, clip and matrix of
  // the caller are saved and restored by popRenderTarget; the new matrix is identity.
  void pushRenderTarget(TextureData* target, const Rectangle& region, bool clear = true,
                        Rgba clearColor = {0, 0, 0, 0});
  void popRenderTarget();
  bool inRenderTarget() const { return targets_.size() > 1; }
  // The pixels of the current render target (whole pixels, its viewport's) that anything drawn into it since it was
  // pushed may have touched: outside them it holds what its transparent clear left. nullopt on the back buffer, or
  // when the target was not cleared to transparent.
  std::optional<Rectangle> targetInk();
  // The logical rectangle the current target shows.
  const Rectangle& targetRegion() const { return targets_.back().region; }
  // Pixels per logical unit of the current target (filters size their passes with it).
  double targetScale() const;

  // Pooled scratch targets for filter passes (sizes rounded up; the pool keeps a few between frames).
  std::shared_ptr<TextureData> acquireTarget(int width, int height);
  void releaseTarget(std::shared_ptr<TextureData> target);
  // The pages that kept pictures share.
  PicturePages& pictures() { return pictures_; }

  // Quads and draws of the current frame so far (flushes are counted as they happen).
  uint64_t drawCount() const { return drawCount_; }
  uint64_t quadCount() const { return quadCount_; }

  // --- covers ----------------------------------------------------------------------------------------------
  // Where the frame's quads stand: taken before a draw and handed to noteCover after it.
  size_t quadMark() const { return batchStart_ + batchQuads_; }
  // The one quad drawn since `mark` shows only opaque pixels over `rect` (the current target's logical space).
  // In a held frame on the back buffer, a large, upright, opaque quad drawn earlier in the same frame (a map under
  // the figures' heads) then goes to the backend once for each piece outside the largest such covers: the whole
  // quad again under a scissor of the piece (whole device pixels, inside any clip), so every pixel drawn is the one
  // the whole quad gives. Anything else (a turned, tinted or translucent quad, a render target, another frame)
  // ignores it.
  void noteCover(const Rectangle& rect, size_t mark);
  // The one quad drawn since `mark` leaves every pixel outside `rect` (the current target's logical space) as it
  // was: its texels there are transparent and its blend keeps what is under a transparent source. The joining of a
  // held frame's draws then looks for overlaps inside `rect` only. Anything else (another blend, a quad of an effect,
  // a frame not held) ignores it.
  void noteInk(const Rectangle& rect, size_t mark);

 private:
  // 16-bit indices: 65536 vertices per batch at most.
  static constexpr size_t kMaxBatchQuads = 16384;
  struct State {
    Matrix matrix;
    BlendMode blend = BlendMode::Normal;
  };
  struct Target {
    TextureData* texture = nullptr;
    Rectangle region;
    Rectangle viewport;
    std::vector<State> states;
    State top;
    std::vector<Rectangle> clips;
    // Pixels its draws may have touched (l, t, r, b; none while l > r); `inked` false: unknown.
    double inkL = 1, inkT = 1, inkR = 0, inkB = 0;
    bool inked = false;
  };
  // A backend call of a held frame, replayed in order at endFrame. Kept small: a frame holds a hundred or so, writes
  // each once, compares them with the last frame's and reads them again to replay. A draw's effect, which few draws
  // have, is kept apart in the frame's `effects`.
  struct Command {
    enum class Kind : uint8_t { Target, Projection, Clear, Scissor, Draw };
    Command() = default;
    // A draw, made in place in the frame's list; its effect (if any) is the caller's to store.
    Command(const BatchState& s, size_t firstQuad, size_t quadCount)
        : kind(Kind::Draw),
          blend(s.blend),
          smoothing(s.smoothing),
          effectKind(s.effect.kind),
          texture(s.texture),
          first(static_cast<uint32_t>(firstQuad)),
          quads(static_cast<uint32_t>(quadCount)) {}
    // A clear or a scissor (with or without its pixels).
    Command(Kind k, const Rectangle* pixels, Rgba c = {}) : kind(k), hasRect(pixels != nullptr), color(c) {
      if (pixels) a = *pixels;
    }
    Kind kind = Kind::Draw;
    bool hasRect = false;                          // Clear: only `a`; Scissor: on (else off)
    BlendMode blend = BlendMode::Normal;           // Draw
    bool smoothing = true;                         // Draw
    Effect::Kind effectKind = Effect::Kind::None;  // Draw; other than None: HeldFrame::effects[effect]
    Rgba color;
    uint32_t effect = 0;
    const TextureData* texture = nullptr;  // Draw
    TextureData* target = nullptr;         // Target
    uint32_t first = 0, quads = 0;         // Draw: quads of the frame's vertex stream
    Rectangle a, b;                        // Projection: region, viewport; Clear and Scissor: the pixels
    bool operator==(const Command& o) const;
  };
  // Back-buffer pixels (whole device pixels) that the frame's quad `quad` covers with opaque ones.
  struct Cover {
    size_t quad = 0;
    Rectangle pixels;
    const TextureData* texture = nullptr;  // what it is drawn with: a cover whose texture went hides nothing
    bool operator==(const Cover&) const = default;
  };
  // Where a quad of the frame may change pixels, when that is less than its bounds (noteInk).
  struct Ink {
    size_t quad = 0;
    Rectangle rect;  // logical space of the quad's target
  };
  struct HeldFrame {
    int deviceWidth = 0, deviceHeight = 0;
    std::vector<Command> commands;
    std::vector<Effect> effects;  // of the draws that have one, in order
    std::vector<Cover> covers;    // the largest few, largest first
    std::vector<Ink> inks;        // in the order of their quads
  };
  // The backend calls, held while a skipUnchanged frame is open.
  void setTarget(TextureData* target);
  void setProjection(const Rectangle& region, const Rectangle& viewport);
  void clear(Rgba color, const Rectangle* pixels = nullptr);
  void setScissor(const Rectangle* pixels);
  // `checkTextures`: some texture was destroyed or disposed while the frame was held; commands on one that is gone
  // are dropped.
  void replay(const HeldFrame& frame, const std::vector<Vertex>& vertices, bool checkTextures);
  // replay without the backend's endFrame, and without its beginFrame unless `begin`.
  void replayCommands(const HeldFrame& frame, const std::vector<Vertex>& vertices, bool checkTextures, bool begin);
  // In a render target drawn ahead of the held frame: sends what is held so far and lets the rest of the frame go
  // straight to the backend.
  void release();
  // Whether a draw of the held frame samples texels of `target` that `quads` (all of it: nullptr) write.
  bool heldReads(const TextureData* target, const Vertex* quads, size_t count) const;
  void applyScissor();
  // The current clip in pixels of the current target, rounded as the scissor is; nullopt when nothing clips.
  // Worked out once per clip or target change: the walk asks again for each cover it notes.
  const std::optional<Rectangle>& clipPixels() const;
  std::optional<Rectangle> computeClipPixels() const;
  // A draw of a held frame as it goes to the backend: when quads of it lie under the frame's covers, cutRuns_ says
  // how (runs of its quads as they are, and each piece that shows as its whole quad under the piece's scissor) and
  // it returns true; false when nothing is cut.
  bool cutCovered(const std::vector<Cover>& covers, const Command& draw, const Vertex* vertices,
                  const Rectangle& region, const Rectangle& viewport, const std::optional<Rectangle>& scissor);
  void applyTarget(const Target& t);
  // Adds the open batch's quads to the pixels the current render target's draws touched.
  void inkTarget();
  // Makes room for one more quad in the batch (flushing on a state change) and returns where it goes.
  Vertex* beginQuad(const TextureData* texture, bool smoothing);
  // beginQuad's rare part: another texture or mode, the batch full or its storage too small.
  [[gnu::noinline]] void openBatch(const TextureData* texture, uint32_t mode, bool smoothing);
  // The four corners of a rectangle whose corner 0 is already transformed, w x h in local units.
  void writeRect(Vertex* out, double px, double py, double w, double h, const float* uv, const Rgba* colors,
                 float alpha) const;
  void growBatch();

  Renderer& renderer_;
  // The current state, and the saved ones below it.
  State top_;
  std::vector<State> states_;
  std::vector<Rectangle> clips_;
  mutable std::optional<Rectangle> clipPx_;
  mutable bool clipPxValid_ = false;
  std::vector<Target> targets_;
  BatchState batchState_;
  // Key of the open batch for plain quads; kRawMode while it holds effect quads, which plain quads never join.
  static constexpr uint32_t kRawMode = 0xFFFFFFFFu;
  const TextureData* batchTexture_ = nullptr;
  uint32_t batchMode_ = kRawMode;
  // While a frame is held, batch_ keeps all of its vertices: the open batch starts at quad batchStart_.
  std::vector<Vertex> batch_;
  Vertex* batchBase_ = nullptr;
  size_t batchStart_ = 0;
  size_t batchQuads_ = 0;
  size_t batchCapacity_ = 0;
  // Quads the open batch takes before openBatch must run again (storage and the per-call limit); the batch's
  // key stays set once it is flushed, so that the next quad of the same texture and mode starts the next one.
  size_t batchRoom_ = 0;
  bool holding_ = false;
  bool released_ = false;  // the open frame went to the backend part way (a render target wrote what it read)
  // The held frame's backend frame has begun: its render targets are drawn straight, ahead of it.
  bool hoisting_ = false;
  std::vector<std::shared_ptr<TextureData>> frameKeep_;  // let go by the pool while a held frame may read them
  uint64_t heldGone_ = 0;  // TextureData::goneEpoch when the held frame began
  HeldFrame frame_;
  // The last held frame submitted, its vertices and the texture content it was drawn with.
  HeldFrame last_;
  std::vector<Vertex> lastVertices_;
  size_t lastVertexCount_ = 0;  // of lastVertices_, whose storage may be larger
  uint64_t lastEpoch_ = 0;
  bool lastValid_ = false;
  uint64_t drawCount_ = 0;
  uint64_t quadCount_ = 0;
  int deviceWidth_ = 0;
  int deviceHeight_ = 0;
  std::vector<std::shared_ptr<TextureData>> pool_;
  PicturePages pictures_;
  // Quads [first, first + quads) of a draw being replayed, under `pixels` (whole device pixels) when scissored.
  struct CutRun {
    size_t first = 0, quads = 0;
    bool scissored = false;
    Rectangle pixels;
  };
  std::vector<CutRun> cutRuns_;
  std::vector<Cover> liveCovers_;  // a replayed frame's covers whose textures are still there
  // The state a replayed draw goes to the backend with: one without an effect, one with.
  BatchState plainState_, effectState_;
  const BatchState& stateOf(const HeldFrame& frame, const Command& draw);

  // Joins the draws of the held frame (its first `quadCount` quads) that share their state where nothing drawn
  // between them overlaps them: a draw's quads go with the latest earlier draw of its state when no draw it passes
  // on the way has a quad that may touch a pixel of one of its own. Each quad's pixels are those whose centres lie
  // in its bounding box in the target's pixels, edges included (a hair more, for the rasterizer's rounding), so
  // quads that only meet at an edge share none; a quad that changes only a part of them (noteInk) has that part.
  // Only quads that share no pixel change their order: the picture is the one drawn in order. Clears, projections
  // and targets stay where they are, and no draw crosses one. Scissors stay too; a draw crosses one only to join
  // draws under another scissor when both hold all of its pixels. Returns the draws saved; the frame's commands
  // and vertices are the joined ones after it.
  size_t joinIndependentDraws(size_t quadCount);
  // The pixels a quad may touch: columns l..r and rows t..b of the target, both ends included (none when l > r).
  struct JoinBox {
    int l, t, r, b;
    bool operator==(const JoinBox&) const = default;
  };
  // The draws of one state that became one: a list through joinNext_, and the cells of a 32 x 32 grid over the
  // target that its quads touch (a row of cells a word), which rule out most overlaps without a look at the quads.
  struct JoinGroup {
    uint32_t head = 0, tail = 0, quads = 0;
    JoinBox scissor{};  // in force at its head: the pixels inside it
    std::array<uint32_t, 32> cells{};
  };
  std::vector<JoinBox> joinQuad_, joinDraw_;  // of each quad and of each command's quads
  std::vector<uint32_t> joinNext_, joinGroupOf_;
  std::vector<JoinGroup> joinGroups_;
  std::vector<Command> joinedCommands_;
  std::vector<Vertex> joinedVertices_;
};

// The drawing path is inline: it runs once per quad per frame.
inline Vertex* RenderSupport::beginQuad(const TextureData* texture, bool smoothing) {
  // One pointer and one small word tell whether the quad joins the open batch.
  uint32_t mode = static_cast<uint32_t>(top_.blend) | (texture && smoothing ? 0x10u : 0u);
  if (batchTexture_ != texture || batchMode_ != mode || batchQuads_ >= batchRoom_) [[unlikely]]
    openBatch(texture, mode, smoothing);
  return batchBase_ + batchQuads_++ * 4;
}

inline void RenderSupport::drawRect(double x0, double y0, double x1, double y1, const float* uv, const Rgba* colors,
                                    const TextureData* texture, bool smoothing, float alpha) {
  if (texture && texture->disposed()) return;
  const Matrix& m = top_.matrix;
  // Corner 0 once; the others by the transformed edge vectors.
  writeRect(beginQuad(texture, smoothing), m.a * x0 + m.c * y0 + m.tx, m.b * x0 + m.d * y0 + m.ty, x1 - x0, y1 - y0, uv,
            colors, alpha);
}

inline void RenderSupport::drawSizedRect(double w, double h, const float* uv, const Rgba* colors,
                                         const TextureData* texture, bool smoothing, float alpha) {
  if (texture && texture->disposed()) return;
  writeRect(beginQuad(texture, smoothing), top_.matrix.tx, top_.matrix.ty, w, h, uv, colors, alpha);
}

inline void RenderSupport::drawQuadInline(const QuadVertices& quad, const TextureData* texture, bool smoothing,
                                          float alpha) {
  if (texture && (texture->disposed() || texture->width() <= 0 || texture->height() <= 0)) return;
  const Matrix& m = top_.matrix;
  Vertex* __restrict out = beginQuad(texture, smoothing);
  const Vertex* __restrict in = quad.data();
  if (m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1) {
    // 1 * x + 0 * y + tx is x + tx exactly for finite coordinates: the same floats as the full transform.
    for (int i = 0; i < 4; ++i) {
      out[i] = in[i];
      out[i].x = static_cast<float>(static_cast<double>(in[i].x) + m.tx);
      out[i].y = static_cast<float>(static_cast<double>(in[i].y) + m.ty);
    }
  } else {
    for (int i = 0; i < 4; ++i) {
      out[i] = in[i];
      out[i].x = static_cast<float>(m.a * in[i].x + m.c * in[i].y + m.tx);
      out[i].y = static_cast<float>(m.b * in[i].x + m.d * in[i].y + m.ty);
    }
  }
  if (alpha < 1.f)
    for (int i = 0; i < 4; ++i) out[i].color.a = static_cast<uint8_t>(in[i].color.a * alpha + 0.5f);
}

inline void RenderSupport::writeRect(Vertex* out, double px, double py, double w, double h, const float* uv,
                                     const Rgba* colors, float alpha) const {
  const Matrix& m = top_.matrix;
  double ex = m.a * w, ey = m.b * w, fx = m.c * h, fy = m.d * h;
  out[0].x = static_cast<float>(px);
  out[0].y = static_cast<float>(py);
  out[1].x = static_cast<float>(px + ex);
  out[1].y = static_cast<float>(py + ey);
  out[2].x = static_cast<float>(px + fx);
  out[2].y = static_cast<float>(py + fy);
  out[3].x = static_cast<float>(px + ex + fx);
  out[3].y = static_cast<float>(py + ey + fy);
  for (int i = 0; i < 4; ++i) {
    out[i].u = uv[i * 2];
    out[i].v = uv[i * 2 + 1];
    out[i].color = colors[i];
  }
  if (alpha < 1.f)
    for (int i = 0; i < 4; ++i) out[i].color.a = static_cast<uint8_t>(colors[i].a * alpha + 0.5f);
}

}  // namespace platform
