// A page turn of the strengthening screen's feeding list over 400 cards beside the card list's page turn over the
// same cards, in the same run, on the null backend over the dev pack: a swipe across the stage in two frames (the
// finger landing and lifting) and the 24 cells refilled. Only the screen measured stands on the stage, so one pager
// turns. Prints both figures and "ratio <x>" (feeding list / card list); then the skill screen's fodder list over
// 400 drop heroes and its own "ratio <x>" (skill fodder / card list).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../common/CardBlock.h"
#include "../common/FastestReporter.h"
#include "../common/SelfCheck.h"
#include "DevPack.h"
#include "cards/CardListCtrl.h"
#include "cards/CardListItemRenderer.h"
#include "cards/CardListScreen.h"
#include "cards/CardPartModen.h"
#include "cards/CardsWiring.h"
#include "cards/ProtocalCardInfo.h"
#include "growth/CardStrengthCtrl.h"
#include "growth/CardStrengthScreen.h"
#include "growth/CardUpView.h"
#include "growth/GrowthWiring.h"
#include "growth/SkillSysUpgradePanel.h"
#include "growth/SkillSystemCtrl.h"
#include "platform/codec/Zip.h"
#include "platform/controls/ListCollection.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/display/DisplayRuntime.h"
#include "platform/io/Files.h"
#include "platform/media/Audio.h"
#include "platform/render/NullRenderer.h"
#include "session/models/ModenManager.h"
#include "session/records/Attr.h"
#include "session/records/PlayerCtrl.h"
#include "shell/resources/Assets.h"
#include "shell/root/GameLayerMgr.h"
#include "shell/startup/StageManager.h"
#include "tables/csv/CsvManager.h"
#include "tables/writer/TableSource.h"
#include "uikit/UiKitWiring.h"
#include "uikit/controls/ComponentsFactory.h"

// Fontconfig (the dev pack's picture writer) keeps its caches to the end of the process; not a leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
constexpr int kCards = 400;
constexpr int kRows = 60;

using benchsupport::cardBlock;
using benchsupport::putLittleEndian;

// Card rows of every kind tab and of qualities 2 to 18, with the figures a cell shows.
void loadCardTable() {
  std::string text =
      "Id,Name,Quality,Type,Flags,Vocation,Level,MaxHP,PhysicalAttack,SpellAttack,ActiveSkill,DropLevel,DevourExp\n"
      "key,nstr,i8,i8,i8,i8,i16,i32,i32,i32,i32,i16,i32\n";
  for (int i = 0; i < kRows; ++i)
    text += std::to_string(1000 + i) + ",卡" + std::to_string(i) + "," + std::to_string(2 + i % 17) + "," +
            std::to_string(i % 5) + "," + std::to_string(i % 4) + "," + std::to_string(1 + i % 5) + ",99," +
            std::to_string(400 + 10 * i) + "," + std::to_string(100 + i) + "," + std::to_string(80 + i) + ",0,1,40\n";
  std::string error;
  auto source = game::TableSource::parse(text, "card", &error);
  if (!source) std::fprintf(stderr, "strength: card table: %s\n", error.c_str());
  std::string exp = "Level,CardExp,CardTotalExp\nkey,i32,i32\n";
  for (int l = 1, total = 0; l <= 99; total += 10 * l, ++l)
    exp += std::to_string(l) + "," + std::to_string(10 * l) + "," + std::to_string(total) + "\n";
  auto expSource = game::TableSource::parse(exp, "exp", &error);
  std::string coef = "Name,Param1\nstr,i32\nCardDevourGold,150\n";
  auto coefSource = game::TableSource::parse(coef, "coef", &error);
  platform::codec::ZipWriter zip;
  zip.add("card.csv", game::writeBinTable(*source));
  if (expSource) zip.add("exp.csv", game::writeBinTable(*expSource));
  if (coefSource) zip.add("coef.csv", game::writeBinTable(*coefSource));
  platform::ByteArray bytes(zip.finish());
  game::CsvManager::Instance().configData(bytes);
}

// Every card on the first kind tab, so the grid pages over all of them. With `dropHeroes` every card is of a
// drop-hero row (flags 2) and unlocked, so the skill fodder pages over all of them.
void fillCollection(bool dropHeroes = false) {
  Bytes list;
  putLittleEndian(list, kCards, 4);
  for (int i = 0; i < kCards; ++i) {
    const uint32_t guid = 100000 + static_cast<uint32_t>(i);
    const uint32_t row = dropHeroes ? 2 + static_cast<uint32_t>(i * 4 % kRows) : static_cast<uint32_t>(i * 7 % kRows);
    Bytes rec = cardBlock(guid, {{game::Attr::Card_Id, 1000 + row},
                                 {game::Attr::Card_Guid, guid},
                                 {game::Attr::Card_Lock, i % 5 == 0 && !dropHeroes ? 2u : 0u},
                                 {game::Attr::Card_Level, 1 + static_cast<uint32_t>(i % 90)}});
    list.insert(list.end(), rec.begin(), rec.end());
  }
  game::Order body(list);
  body.MsgId = 207;
  game::ProtocalCardInfo::getInstance().updateCardList(body);
}

struct Bench {
  fs::path root = fs::temp_directory_path() / ("quor_strength." + std::to_string(::getpid()));
  std::shared_ptr<platform::NullRenderer> renderer = std::make_shared<platform::NullRenderer>();
  std::unique_ptr<platform::DisplayRuntime> runtime;
  std::shared_ptr<game::CardListScreen> screen;
  std::shared_ptr<game::CardStrengthScreen> strength;
  std::shared_ptr<game::SkillSysUpgradePanel> skills;
  int direction = 1;

  Bench() {
    auto& app = platform::App::instance();
    app.useManualClock();
    platform::media::AudioEngine::setForceSilent(true);
    fs::create_directories(root / "storage");
    const bool ok = devpack::writeShellFiles(root / "pack") && devpack::writeUiKitFiles(root / "pack") &&
                    devpack::writeCardsFiles(root / "pack") && devpack::writeGrowthFiles(root / "pack");
    if (!ok) std::fprintf(stderr, "strength: the dev pack could not be written\n");
    platform::Files::instance().setAppDir(root / "pack");
    platform::Files::instance().setStorageDir(root / "storage");
    renderer->setRecordCalls(false);
    runtime = std::make_unique<platform::DisplayRuntime>(renderer);
    runtime->attach(app);
    game::StageManager::gpuStage = runtime->stage();
    game::GameLayerMgr::initLayer();
    load({game::Assets::getResFile("ScreensPos.xml")});
    // The strengthening screens are built here without their controller, so their module sheet is loaded too.
    load({game::Assets::getAllResByDir({"xml"}),
          game::Assets::getAllResByDir({"textures/1x/ui", "textures/1x/game/growth"})});
    game::UiKitWiring::install();
    game::CardsWiring::install();
    game::GrowthWiring::install();
    loadCardTable();
    fillCollection();
    game::PlayerCtrl::getInstance().playerData.Player_Level = 60;
    game::PlayerCtrl::getInstance().playerData.Player_Gold = 1000000;
    screen = std::make_shared<game::CardListScreen>();
    runtime->stage()->addChild(screen);
    screen->setupData(std::string("index"));
    screen->setupctrl(&game::CardListCtrl::getInstance(), {});
    app.advance(500, 16);
    screen->removeFromParent();
    auto& ctrl = game::CardStrengthCtrl::getInstance();
    ctrl.setSelectCardId(game::ModenManager::getInstance().initCardPartModel().getCardByGuid(100001));
    ctrl.selectTabIndex = 0;
    strength = std::make_shared<game::CardStrengthScreen>();
    runtime->stage()->addChild(strength);
    strength->setupctrl(&ctrl, {});
    app.advance(500, 16);
    strength->removeFromParent();
    // The skill screen's tab 1 on a card of quality 5 or more, as its card list offers.
    auto& cards = game::ModenManager::getInstance().initCardPartModel();
    for (int i = 0; i < kCards && !cards.card; ++i)
      if (auto c = cards.getCardByGuid(100000 + i); c && c->pCsv && c->pCsv->getInt32("Csv_Quality") >= 5)
        cards.card = c;
    skills = std::make_shared<game::SkillSysUpgradePanel>(game::SkillSystemCtrl::getInstance());
    skills->setPosition(60, 125);
    runtime->stage()->addChild(skills);
    skills->seleCardChange();
    app.advance(500, 16);
    skills->removeFromParent();
    runtime->render();
  }
  // Puts one of the two screens alone on the stage.
  void show(const std::shared_ptr<platform::DisplayObject>& s) {
    for (auto other : {std::static_pointer_cast<platform::DisplayObject>(screen),
                       std::static_pointer_cast<platform::DisplayObject>(strength),
                       std::static_pointer_cast<platform::DisplayObject>(skills)})
      if (other != s) other->removeFromParent();
    if (!s->parent()) runtime->stage()->addChild(s);
    frame();
  }
  ~Bench() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  void load(std::vector<game::AssetItem> items) {
    bool done = false;
    game::Assets::enqueue(
        {}, [&](const std::any&) { done = true; }, {}, false, std::move(items));
    for (int i = 0; i < 5000 && !done; ++i) platform::App::instance().advance(1, 1);
  }
  // One frame of the client: the queued touches, the frame's event and timers, the drawing.
  static void frame(int64_t ms = 16) { platform::App::instance().advance(ms, ms); }
  // A finger across the lower stage, clear of the cells and buttons, far enough to turn one page: the frame it
  // lands and the frame it lifts. `tap`: the finger lifts where it landed.
  void pageTurn(const std::shared_ptr<game::CustomPages>& pages, bool tap = false) {
    if (pages->thisPage() + direction < 1 || pages->thisPage() + direction > pages->maxPage()) direction = -direction;
    const double from = direction > 0 ? 700 : 300, to = direction > 0 ? 300 : 700;
    runtime->pointer(1, platform::TouchPhase::Began, from, 620);
    frame(static_cast<int64_t>(game::CustomPages::MIN_TURN_MS));  // held long enough that the pager turns again
    runtime->pointer(1, platform::TouchPhase::Ended, tap ? from : to, 620);
    frame();
  }
};

std::unique_ptr<Bench>& benchSlot() {
  static std::unique_ptr<Bench> b;
  return b;
}

Bench& bench() {
  auto& b = benchSlot();
  if (!b) b = std::make_unique<Bench>();
  return *b;
}

// Page turns of one view's pager, with the share of swipes that turned and the cells a page shows. Each turn must
// turn the page, draw its lift's frame and show another page's cards.
template <class View>
void turnPages(benchmark::State& state, Bench& b, const std::shared_ptr<View>& view, const std::string& what) {
  auto& check = benchsupport::SelfCheck::get();
  int64_t turned = 0, drawn = 0, refilled = 0;
  bool first = true;
  for (auto _ : state) {
    const int before = view->pages()->thisPage();
    const auto cards = view->pageCards();
    b.pageTurn(view->pages(), first && check.broken());
    first = false;
    turned += view->pages()->thisPage() != before;
    drawn += b.runtime->lastFrameSubmitted();
    refilled += !view->pageCards().empty() && view->pageCards() != cards;
    benchmark::DoNotOptimize(b.renderer->stats().quads);
  }
  const int64_t n = state.iterations();
  const auto of = [n](int64_t k) { return std::to_string(k) + " of " + std::to_string(n); };
  check.expect(turned == n, what + ": the pager turned in " + of(turned) + " swipes");
  check.expect(drawn == n, what + ": the lift's frame was drawn in " + of(drawn) + " turns");
  check.expect(refilled == n, what + ": another page's cards showed after " + of(refilled) + " turns");
  state.counters["turned"] = static_cast<double>(turned) / static_cast<double>(n);
  state.counters["cells"] = static_cast<double>(view->pageCards().size());
}

void BM_CardListPageTurn(benchmark::State& state) {
  Bench& b = bench();
  b.show(b.screen);
  turnPages(state, b, b.screen, "the card list");
}
BENCHMARK(BM_CardListPageTurn)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->Apply(benchsupport::SelfCheck::shortened);

void BM_FeedingPageTurn(benchmark::State& state) {
  Bench& b = bench();
  b.show(b.strength);
  auto view = b.strength->cardUpView();
  turnPages(state, b, view, "the feeding list");
  state.counters["candidates"] = static_cast<double>(view->candidates().size());
}
BENCHMARK(BM_FeedingPageTurn)->Unit(benchmark::kMicrosecond)->Repetitions(5)->Apply(benchsupport::SelfCheck::shortened);

// Runs last: the collection becomes 400 drop heroes (the chosen card among them is left out of its fodder).
void BM_SkillFodderPageTurn(benchmark::State& state) {
  Bench& b = bench();
  static const bool refilled = [] {
    fillCollection(true);
    return true;
  }();
  benchmark::DoNotOptimize(refilled);
  b.show(b.skills);
  turnPages(state, b, b.skills, "the skill fodder");
  state.counters["candidates"] = static_cast<double>(b.skills->fodder().size());
}
BENCHMARK(BM_SkillFodderPageTurn)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->Apply(benchsupport::SelfCheck::shortened);

using benchsupport::counter;
using benchsupport::Fastest;

}  // namespace

int main(int argc, char** argv) {
  auto& check = benchsupport::SelfCheck::begin("strength", argc, argv);
  platform::log::setLevel(platform::log::Level::Error);
  benchmark::Initialize(&argc, argv);
  Fastest reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto list = reporter.best.find("BM_CardListPageTurn");
  auto feed = reporter.best.find("BM_FeedingPageTurn");
  auto skill = reporter.best.find("BM_SkillFodderPageTurn");
  check.expect(list != reporter.best.end() && feed != reporter.best.end() && skill != reporter.best.end(),
               "a page turn did not run");
  const int status = check.passed() ? 0 : check.fail();
  if (status == 0) reporter.print();
  if (status == 0) {
    const double l = list->second.GetAdjustedCPUTime(), f = feed->second.GetAdjustedCPUTime();
    std::printf("\nover %d cards: the feeding list pages %.0f candidates, %.0f cells a page; turns taken %.2f / %.2f\n",
                kCards, counter(feed->second, "candidates"), counter(feed->second, "cells"),
                counter(feed->second, "turned"), counter(list->second, "turned"));
    std::printf("page turn: feeding list %.1f us, card list %.1f us\n", f, l);
    std::printf("ratio %.2f\n", l > 0 ? f / l : 0);
  }
  if (status == 0) {
    const double l = list->second.GetAdjustedCPUTime(), k = skill->second.GetAdjustedCPUTime();
    std::printf("\nover %d cards: the skill fodder pages %.0f drop heroes, %.0f cells a page; turns taken %.2f\n",
                kCards, counter(skill->second, "candidates"), counter(skill->second, "cells"),
                counter(skill->second, "turned"));
    std::printf("page turn: skill fodder %.1f us, card list %.1f us\n", k, l);
    std::printf("ratio %.2f\n", l > 0 ? k / l : 0);
  }
  benchmark::Shutdown();
  // The screen before the singletons it uses, newest singleton first, as the client ends.
  if (auto& b = benchSlot()) {
    b->screen->dispose();
    b->strength->dispose();
    b->skills->dispose();
  }
  game::GameLayerMgr::clear();
  game::StageManager::gpuStage.reset();
  benchSlot().reset();
  platform::destroySingletons();
  return status;
}
