// The world boss battlefield on the null backend over the dev pack, twelve enemy heads on it: a frame that
// carries a burst of the server's messages (ten kill notices, a ranking of ten, the own line and twelve heads)
// beside the same screen's plain 1000 ms tick frame, in which every countdown label changes (start, time left,
// relive and the heads' own). Prints the burst frame over the tick frame as `ratio`; the target is 2 or less.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "../common/FastestReporter.h"
#include "../common/PackStage.h"
#include "../common/SelfCheck.h"
#include "DevPack.h"
#include "battle/BattleWiring.h"
#include "campwar/CampWarWiring.h"
#include "campwar/worldboss/ProtocalWorldBossInfo.h"
#include "campwar/worldboss/WorldBossModel.h"
#include "campwar/worldboss/WorldBossPkNoticeView.h"
#include "campwar/worldboss/WorldBossView.h"
#include "cards/CardsWiring.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/display/DisplayRuntime.h"
#include "platform/io/Files.h"
#include "platform/media/Audio.h"
#include "platform/render/NullRenderer.h"
#include "session/net/Order.h"
#include "session/records/PlayerCtrl.h"
#include "shell/resources/Assets.h"
#include "shell/root/GameLayerMgr.h"
#include "shell/startup/StageManager.h"
#include "uikit/UiKitWiring.h"

// Fontconfig (the dev pack's picture writer) keeps its caches to the end of the process; not a leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace {

namespace fs = std::filesystem;
using game::Order;

constexpr int kRefreshEvery = 40;

struct Field : benchsupport::PackStage {
  std::shared_ptr<game::WorldBossView> screen;
  int burst = 0;

  Field() : PackStage("world_boss", {devpack::writeShellFiles, devpack::writeUiKitFiles, devpack::writeCampWarFiles}) {
    auto& app = platform::App::instance();
    load({game::Assets::getResFile("textures/1x/game/loading")});
    game::UiKitWiring::install();
    game::CardsWiring::install();
    game::BattleWiring::install();
    game::CampWarWiring::install();
    game::PlayerCtrl::getInstance().playerData.Player_Level = 40;
    game::PlayerCtrl::getInstance().playerData.Player_Camp = 1;
    read(&game::ProtocalWorldBossInfo::BackChangeScenceInfo, [](Order& o) {
      o.writeByte(2);
      o.writeInt(30003);
    });
    read(&game::ProtocalWorldBossInfo::BackUpdateBossInfo, [](Order& o) {
      for (int32_t v : {30003, 60000, 100000}) o.writeInt(v);
    });
    screen = std::make_shared<game::WorldBossView>();
    runtime->stage()->addChild(screen);
    screen->configUI();
    refresh();
    sendBurst();
    app.advance(500, 16);  // the sheets load and the first frames play
  }
  template <class F>
  static void read(void (game::ProtocalWorldBossInfo::*reader)(Order&), F&& fill) {
    Order o;
    fill(o);
    o.setPosition(0);
    (game::ProtocalWorldBossInfo::getInstance().*reader)(o);
  }
  static void writeText(Order& o, const std::string& s) { o.writeUTF(s); }
  // The countdowns start again: the start count inside its first minute, a long relive and long head states.
  void refresh() {
    read(&game::ProtocalWorldBossInfo::BackStartTimeInfo, [](Order& o) {
      o.writeInt(1000);
      o.writeInt(1700000);
    });
    read(&game::ProtocalWorldBossInfo::BackCleanCDInfo, [](Order& o) { o.writeInt(100000000); });
    heads(100000000);
  }
  // The same twelve players, their states moving on with each burst.
  void heads(int32_t ms) {
    read(&game::ProtocalWorldBossInfo::BackPkListInfo, [ms, this](Order& o) {
      o.writeByte(12);
      for (int i = 0; i < 12; ++i) {
        o.writeByte(i + 1);
        o.writeInt(900000 + i);
        writeText(o, "敌方玩家" + std::to_string(i));
        o.writeInt(30001 + i % 4);
        o.writeByte((i + burst) % 4);
        o.writeInt(ms - burst * 1000);
      }
    });
  }
  // What a busy second of the server brings.
  void sendBurst() {
    ++burst;
    read(&game::ProtocalWorldBossInfo::BackPkNoticeInfo, [this](Order& o) {
      o.writeInt(10);
      for (int i = 0; i < 10; ++i) {
        o.writeByte(1 + i % 2);
        writeText(o, "击杀者" + std::to_string(i + burst % 5));
        writeText(o, "阵亡者" + std::to_string(i));
        o.writeInt(1 + (i + burst) % 7);
      }
    });
    read(&game::ProtocalWorldBossInfo::BackUpdateDamageOrderInfo, [this](Order& o) {
      for (int i = 0; i < 10; ++i) {
        o.writeInt(i + 1);
        o.writeByte(1 + i % 2);
        writeText(o, "玩家" + std::to_string(i));
        o.writeInt(100000 - i * 7000 + burst);
      }
    });
    read(&game::ProtocalWorldBossInfo::BackUpdatePlayerInfo, [this](Order& o) {
      o.writeInt(3);
      o.writeInt(50000 + burst);
    });
    heads(100000000);
  }
};

std::unique_ptr<Field>& fieldSlot() {
  static std::unique_ptr<Field> f;
  return f;
}

Field& field() {
  auto& f = fieldSlot();
  if (!f) f = std::make_unique<Field>();
  return *f;
}

// Each tick must move the countdown and draw its frame. Broken, the first tick frame comes 16 ms after the last
// one: nothing counts down and the frame is the last one again.
void BM_TickFrame(benchmark::State& state) {
  Field& f = field();
  auto& check = benchsupport::SelfCheck::get();
  int n = 0;
  int64_t drawn = 0, counted = 0;
  for (auto _ : state) {
    if (++n % kRefreshEvery == 0) {
      state.PauseTiming();
      f.refresh();
      state.ResumeTiming();
    }
    const std::string left = f.screen->timeLeftLabel()->text();
    const int64_t ms = n == 1 && check.broken() ? 16 : 1000;
    platform::App::instance().advance(ms, ms);
    f.runtime->render();
    drawn += f.runtime->lastFrameSubmitted();
    counted += f.screen->timeLeftLabel()->text() != left;
  }
  const int64_t it = state.iterations();
  const auto of = [it](int64_t k) { return std::to_string(k) + " of " + std::to_string(it); };
  check.expect(counted == it, "the time left counted down in " + of(counted) + " ticks");
  check.expect(drawn == it, "the tick's frame was drawn in " + of(drawn) + " ticks");
}

// Each burst must reach the notices, the ranking and the heads and draw its frame. Broken, the first frame carries
// no burst and is the last one again.
void BM_BurstFrame(benchmark::State& state) {
  Field& f = field();
  auto& check = benchsupport::SelfCheck::get();
  const auto& model = game::WorldBossModel::getInstance();
  int64_t drawn = 0, shown = 0;
  bool first = true;
  for (auto _ : state) {
    const int before = f.burst;
    if (!(first && check.broken())) f.sendBurst();
    first = false;
    platform::App::instance().advance(16, 16);
    f.runtime->render();
    drawn += f.runtime->lastFrameSubmitted();
    shown += f.burst != before && model.pkNoticeList().size() == 10 && model.playerList() &&
             model.playerList()->size() == 12 && f.screen->notices()->list()->dataProvider()->length() == 10;
  }
  const int64_t it = state.iterations();
  const auto of = [it](int64_t k) { return std::to_string(k) + " of " + std::to_string(it); };
  check.expect(shown == it, "the burst's notices and heads were shown in " + of(shown) + " frames");
  check.expect(drawn == it, "the burst's frame was drawn in " + of(drawn) + " frames");
}

BENCHMARK(BM_TickFrame)->Apply(benchsupport::SelfCheck::shortened);
BENCHMARK(BM_BurstFrame)->Apply(benchsupport::SelfCheck::shortened);

}  // namespace

int main(int argc, char** argv) {
  auto& check = benchsupport::SelfCheck::begin("world_boss", argc, argv);
  platform::log::setLevel(platform::log::Level::Error);
  benchmark::Initialize(&argc, argv);
  benchsupport::Fastest reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto tick = reporter.micros("BM_TickFrame"), burst = reporter.micros("BM_BurstFrame");
  check.expect(tick && burst, "the tick or the burst did not run");
  const int status = check.passed() ? 0 : check.fail();
  if (status == 0) {
    reporter.print();
    const double t = *tick, b = *burst;
    std::printf("\nworld boss battlefield, twelve heads: burst frame %.1f us, tick frame %.1f us (floor)\n", b, t);
    std::printf("ratio %.2f (target <= 2)\n", t > 0 ? b / t : 0.0);
  }
  benchmark::Shutdown();
  // The screen before the singletons it uses, newest singleton first, as the client ends.
  if (auto& f = fieldSlot()) f->screen->dispose();
  game::GameLayerMgr::clear();
  game::StageManager::gpuStage.reset();
  fieldSlot().reset();
  platform::destroySingletons();
  return status;
}
