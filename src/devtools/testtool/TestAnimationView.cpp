/*
 * Previews a sprite sheet beside a reference picture, both inside box_. play() reads the inputs,
 * queues the typed module if there is one, rebuilds the reference and replaces the running effect,
 * which starts once its own load has finished. A module load ends later and rebuilds the reference
 * again, so that a picture it brought in can replace the grey box. Both callbacks can come after
 * their target has gone and check for that first. dispose() also frees the registry names recorded
 * in own_.
 */
#include "devtools/testtool/TestAnimationView.h"

#include <algorithm>
#include <filesystem>

#include "devtools/DevFields.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "shell/config/GameConfig.h"
#include "shell/resources/Assets.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/icons/EffectObject.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

namespace {

constexpr double ROW_STEP = 42;
constexpr double INPUT_HEIGHT = 36;

// The registry name a pack file is known by: its name without folder and extension.
std::string registryName(const AssetFile& f) { return std::filesystem::path(f.fileName()).stem().string(); }

bool registered(const std::string& name) {
  return Assets::getTextureAtlas(name) || Assets::getTexture(name) != nullptr;
}

}  // namespace

TestAnimationView::TestAnimationView() {
  struct Row {
    const char* label;
    std::vector<std::pair<const char*, double>> inputs;  // initial text, width
  };
  // The inputs are appended to inputs_ in this order and read through the Input enum, so a new
  // entry needs its enum value at the same place.
  const Row rows[] = {
      {"参考贴图", {{"", 350}, {"", 350}}},        {"贴图参数", {{"450", 100}, {"260", 100}, {"80", 100}, {"80", 100}}},
      {"资源名称", {{"Skill_1003.png", 400}}},     {"X/Y偏移", {{"0", 100}, {"0", 100}}},
      {"X/Y注册点偏移", {{"0", 100}, {"0", 100}}}, {"帧率/间隔", {{"12", 100}, {"0", 100}}},
      {"循环/缩放", {{"0", 100}, {"1", 100}}},
  };
  double y = 10;
  for (const auto& r : rows) {
    auto label = std::make_shared<MyLabel>(r.label, 110, 0xFFFFFF, "right", INPUT_HEIGHT, 18, false, "middle");
    label->setPosition(0, y);
    addChild(label);
    double x = 116;
    for (const auto& [text, width] : r.inputs) {
      auto in = DevFields::input(text, width, INPUT_HEIGHT, 300, 24, "SimHei", DevFields::INPUT_LINE);
      in->setPosition(x, y);
      x += width + 6;
      addChild(in);
      inputs_.push_back(in);
    }
    y += ROW_STEP;
  }
  auto label = std::make_shared<MyLabel>("点击测试", 110, 0xFFFFFF, "right", INPUT_HEIGHT, 18, false, "middle");
  label->setPosition(0, y);
  addChild(label);
  playBtn_ = DevFields::button("play", [this](platform::Event&) { play(); });
  playBtn_->setPosition(116, y);
  addChild(playBtn_);
  box_ = std::make_shared<platform::Sprite>();
  box_->setPosition(450, 260);
  addChild(box_);
  play();
}

TestAnimationView::~TestAnimationView() { *alive_ = false; }

std::string TestAnimationView::sheetFileName(const std::string& typed) {
  std::string name = typed;
  // The first ".png" is cut wherever it stands and one is put at the end: "Skill_1003.png" becomes
  // "Skill_1003", then "Skill_1003.png" again.
  if (auto at = name.find(".png"); at != std::string::npos) name.erase(at, 4);
  return name + ".png";
}

void TestAnimationView::play() {
  auto text = [this](Input i) { return inputs_[i]->text(); };
  // Rate, pause, loops and scale are held at 0 or above, so a typed -3 counts as 0; offsets and
  // pivots may be negative.
  auto atLeast0 = [&](Input i) { return std::max(0.0, DevFields::toNumber(text(i))); };
  const std::string module = text(REF_MODULE);
  const std::string file = sheetFileName(text(FILE));
  const double ox = DevFields::toNumber(text(OFFSET_X)), oy = DevFields::toNumber(text(OFFSET_Y));
  const double px = DevFields::toNumber(text(PIVOT_X)), py = DevFields::toNumber(text(PIVOT_Y));
  const double fps = atLeast0(FPS), interval = atLeast0(INTERVAL), loops = atLeast0(LOOPS), scale = atLeast0(SCALE);

  if (!module.empty()) loadModule(module);
  // Shows a reference at once from what is registered now; a module queued above rebuilds it when
  // its load ends.
  rebuildReference();

  if (effect_) {
    effect_->stop();
    effect_->removeFromParent();
    effect_->dispose();
  }
  effect_ = std::make_shared<EffectObject>(file);
  effect_->setPosition(ox, oy);
  // A rate of 0 would never move: it shows at one frame a second.
  effect_->fps(fps > 0 ? fps : 1);
  effect_->interval(static_cast<int>(interval));
  effect_->setLoopTimes(static_cast<int>(loops));
  effect_->setEffectScale(scale);
  box_->addChild(effect_);
  // The callback holds the effect weakly, so it does not keep a replaced effect alive. If play()
  // runs again before the load ends, the old effect is gone or disposed and the late callback does
  // nothing.
  std::weak_ptr<EffectObject> weak = effect_;
  effect_->loadMC([weak, px, py] {
    auto e = weak.lock();
    if (!e || e->isDisposed()) return;
    e->setPivotX(px);
    e->setPivotY(py);
    e->play();
  });
}

void TestAnimationView::loadModule(const std::string& module) {
  // Ownership is settled before the load is queued; afterwards the new names would count as
  // registered and could not be told from older ones. Names from earlier loads stay in own_.
  auto files = Assets::getAllResByDir({MODULE_ROOT + module});
  // Only names that no one else had brought in are this previewer's to free.
  for (const auto& f : files)
    if (!f.isDirectory && !registered(registryName(f))) own_.insert(registryName(f));
  // The flag is tested before isDisposed(), because this may already be destroyed when the load
  // ends. The view holds the one strong reference, so lock() fails once the view is gone.
  std::weak_ptr<bool> alive = alive_;
  Assets::enqueue({},
                  [this, alive](const std::any&) {
                    if (auto a = alive.lock(); a && *a && !isDisposed()) rebuildReference();
                  },
                  {}, true, {AssetItem(files)});
}

void TestAnimationView::rebuildReference() {
  auto text = [this](Input i) { return inputs_[i]->text(); };
  // Keeps the box's origin at least 100 short of the right and bottom edges: a typed -20 becomes
  // 0.
  const double x = std::clamp(DevFields::toNumber(text(REF_X)), 0.0, GameConfig::GAME_WIDTH - 100.0);
  const double y = std::clamp(DevFields::toNumber(text(REF_Y)), 0.0, GameConfig::GAME_HEIGHT - 100.0);
  const double w = DevFields::toNumber(text(REF_W)), h = DevFields::toNumber(text(REF_H));
  if (reference_) {
    // The picture goes; its texture stays with the registry that hands it out.
    reference_->removeFromParent(true);
    reference_.reset();
  }
  auto img = ComponentsFactory::createCommonInstanceImg(text(REF_NAME));
  const auto* t = img ? img->texture().get() : nullptr;
  // A texture of 1 or less in either direction counts as no picture. The typed width and height
  // serve this grey box alone; a real picture keeps its own size.
  if (!t || t->width() <= 1 || t->height() <= 1) {
    if (img) img->dispose();
    reference_ = std::make_shared<platform::Quad>(std::max(0.0, w), std::max(0.0, h), GREY_BOX);
  } else {
    reference_ = img;
  }
  reference_->setTouchable(false);
  // Index 0 puts the reference behind the effect. Moving the box moves both, so the effect's
  // offset is relative to the reference's corner.
  box_->addChildAt(reference_, 0);
  box_->setPosition(x, y);
}

void TestAnimationView::dispose() {
  if (isDisposed()) return;
  auto keep = handle();
  *alive_ = false;
  if (effect_) {
    effect_->stop();
    effect_->dispose();
    effect_.reset();
  }
  if (reference_) {
    reference_->removeFromParent(true);
    reference_.reset();
  }
  // The display tree goes before the textures, so that none is freed while a child may still draw
  // it.
  platform::Sprite::dispose();
  // What the module loads brought in is freed; what the registry held before stays.
  for (const auto& name : own_) {
    // Atlas and texture are looked up in the same order as in registered(); a name whose load
    // never arrived matches neither and is passed over.
    if (Assets::getTextureAtlas(name))
      Assets::removeTextureAtlas(name, true);
    else if (Assets::getTexture(name))
      Assets::removeTexture(name, true);
  }
  own_.clear();
}

}  // namespace game
