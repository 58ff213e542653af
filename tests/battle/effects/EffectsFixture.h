#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FakeFigure.h"
#include "battle/BattleSceneModel.h"
#include "battle/effects/SkillItemManager.h"
#include "platform/display/DisplayRuntime.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/io/Files.h"
#include "platform/media/Audio.h"
#include "platform/media/Image.h"
#include "platform/render/NullRenderer.h"
#include "session/SessionFixture.h"
#include "session/models/ModenManager.h"
#include "shell/resources/Assets.h"
#include "shell/root/GameLayerMgr.h"
#include "shell/startup/StageManager.h"
#include "support/Paths.h"

namespace effectstest {

// A clean process on a manual clock with a headless stage and the display layers; the effect clips come from
// atlases the test writes into its own application folder.
class EffectsFixture : public sessiontest::SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    platform::media::AudioEngine::setForceSilent(true);
    platform::Files::instance().setAppDir(appFolder());
    platform::Files::instance().setStorageDir(storage.path());
    runtime = makeRuntime();
    runtime->attach(app());
    game::StageManager::gpuStage = runtime->stage();
    game::GameLayerMgr::initLayer();
    game::ModenManager::getInstance().provide<game::BattleSceneModel>(
        [] { return std::make_unique<game::BattleSceneModel>(); });
    field = std::make_shared<platform::Sprite>();
    game::StageManager::gpuStage->addChildAt(field, 0);
  }
  void TearDown() override {
    game::GameLayerMgr::clear();
    game::StageManager::gpuStage.reset();
    platform::resetSingletonsForTests();
    runtime.reset();
    SessionFixture::TearDown();
    platform::media::AudioEngine::setForceSilent(false);
  }

  // Where the clips are found; a test on the dev pack gives the pack's folder.
  virtual std::filesystem::path appFolder() { return appDir.path(); }
  // The headless runtime; the screenshot test puts a GL one in its place.
  virtual std::unique_ptr<platform::DisplayRuntime> makeRuntime() {
    return std::make_unique<platform::DisplayRuntime>(std::make_shared<platform::NullRenderer>());
  }

  // An atlas "<name>.png" / "<name>.xml" of `frames` frames w x h side by side, named "<name>_00" ...; frame i
  // is filled with colours[i % size].
  void writeClip(const std::string& name, int frames, int w = 10, int h = 10,
                 std::vector<uint32_t> colours = {0xff0000, 0x00ff00, 0x0000ff, 0xffff00}) {
    namespace fs = std::filesystem;
    const fs::path dir = appDir.path() / "res/textures/1x/game/skill";
    fs::create_directories(dir);
    platform::media::Image img;
    img.width = w * frames;
    img.height = h;
    img.rgba.assign(static_cast<size_t>(img.width) * h * 4, 0);
    std::string xml = "<TextureAtlas imagePath=\"" + name + ".png\">\n";
    for (int i = 0; i < frames; ++i) {
      const uint32_t c = colours[static_cast<size_t>(i) % colours.size()];
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + i * w + x) * 4];
          p[0] = (c >> 16) & 0xff;
          p[1] = (c >> 8) & 0xff;
          p[2] = c & 0xff;
          p[3] = 0xff;
        }
      char frame[16];
      std::snprintf(frame, sizeof frame, "%02d", i);
      xml += "  <SubTexture name=\"" + name + "_" + frame + "\" x=\"" + std::to_string(i * w) + "\" y=\"0\" width=\"" +
             std::to_string(w) + "\" height=\"" + std::to_string(h) + "\"/>\n";
    }
    xml += "</TextureAtlas>\n";
    auto png = platform::media::encodePng(img);
    std::ofstream(dir / (name + ".png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    std::ofstream(dir / (name + ".xml")) << xml;
  }

  // Loads the clip's atlas through the cache and waits for it, so that a later play shows at once.
  void preload(const std::string& name) {
    bool done = false;
    game::SkillItemManager::getIns().loadSkill(name, [&] { done = true; });
    for (int i = 0; i < 200 && !done; ++i) advance(1, 1);
    ASSERT_TRUE(done) << name << " did not load";
  }
  // One display frame after ms of time.
  void frameAfter(int64_t ms) { advance(ms, ms); }
  void setSpeed(int32_t level) { model().setCurFrameMultiple(level); }
  game::BattleSceneModel& model() { return game::ModenManager::getInstance().initBattleSceneModel(); }
  platform::DisplayObjectContainer& layer() { return *game::GameLayerMgr::skillEffectLayer; }
  // Clips on a container (the skill-effect layer by default), in child order.
  std::vector<platform::MovieClip*> clipsOn(platform::DisplayObjectContainer* c = nullptr) {
    if (!c) c = &layer();
    std::vector<platform::MovieClip*> out;
    for (int i = 0; i < c->numChildren(); ++i)
      if (auto* m = dynamic_cast<platform::MovieClip*>(c->getChildAt(i).get())) out.push_back(m);
    return out;
  }

  // A fake figure on the field, below the effect layers.
  std::shared_ptr<FakeFigure> figure(int32_t pos, double x, double y) {
    auto f = std::make_shared<FakeFigure>(pos);
    f->setPosition(x, y);
    field->addChild(f);
    return f;
  }
  static std::vector<game::IActiveObject*> figures(const std::vector<std::shared_ptr<FakeFigure>>& list) {
    std::vector<game::IActiveObject*> out;
    for (const auto& f : list) out.push_back(f.get());
    return out;
  }

  std::shared_ptr<platform::Sprite> field;
  testsupport::TempDir appDir;
  testsupport::TempDir storage;
  std::unique_ptr<platform::DisplayRuntime> runtime;
};

}  // namespace effectstest
