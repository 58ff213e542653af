// The equipment box's grid rebuilt after an answer (50 records, the cells in view given the new records) beside
// the card list's page turn over 400 cards (the grid's 24 recycled cells given new cards), in the same run, on the
// null backend over the dev pack, each per refilled cell. The box lists 20 cards that may wear equipment. Prints
// both figures and "ratio <x>" (box grid / card list).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../common/CardBlock.h"
#include "../common/FastestReporter.h"
#include "../common/PackStage.h"
#include "../common/SelfCheck.h"
#include "DevPack.h"
#include "cards/CardListCtrl.h"
#include "cards/CardListScreen.h"
#include "cards/CardPartModen.h"
#include "cards/CardsWiring.h"
#include "cards/ProtocalCardInfo.h"
#include "equipment/EquipmentBoxCtrl.h"
#include "equipment/EquipmentWiring.h"
#include "equipment/ProtocalEquipmentSystem.h"
#include "equipment/box/EquipmentBoxScreen.h"
#include "equipment/box/EquipmentBoxView.h"
#include "platform/codec/Zip.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/display/DisplayRuntime.h"
#include "platform/io/Files.h"
#include "platform/media/Audio.h"
#include "platform/render/NullRenderer.h"
#include "session/net/GameController.h"
#include "session/records/Attr.h"
#include "session/records/EquipmentInfo.h"
#include "session/records/PlayerCtrl.h"
#include "shell/resources/Assets.h"
#include "shell/root/GameLayerMgr.h"
#include "shell/startup/StageManager.h"
#include "tables/csv/CsvManager.h"
#include "tables/writer/TableSource.h"
#include "uikit/UiKitWiring.h"

// Fontconfig (the dev pack's picture writer) keeps its caches to the end of the process; not a leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
constexpr int kCards = 400;
constexpr int kDressable = 20;  // cards of quality 10 to 16, the rows below 20
// Must stay at kDressable + 40, since fillCollection spreads the cards beyond the dressable ones
// over the 40 rows from 20 to 59.
constexpr int kRows = 60;
constexpr int kBoxItems = 30;

using benchsupport::cardBlock;
using benchsupport::putLittleEndian;

// Parses the text, whose first line names the columns and second gives their types, and adds it to
// the zip in binary form. A table that does not parse is reported on standard error and left out,
// and the run goes on without it.
void addTable(platform::codec::ZipWriter& zip, const std::string& name, const std::string& text) {
  std::string error;
  auto source = game::TableSource::parse(text, name, &error);
  if (!source) {
    std::fprintf(stderr, "equipment_box: %s table: %s\n", name.c_str(), error.c_str());
    return;
  }
  // The entry keeps a .csv name though its content is writeBinTable's binary form.
  zip.add(name + ".csv", game::writeBinTable(*source));
}

// Rows 0 to 19 of qualities 10 to 16, the others 2 to 9; equipment in the pack's numbering.
void loadTables() {
  std::string cards =
      "Id,Name,Quality,Type,Flags,Vocation,Level,MaxHP,PhysicalAttack,SpellAttack,ActiveSkill,DropLevel,DevourExp\n"
      "key,nstr,i8,i8,i8,i8,i16,i32,i32,i32,i32,i16,i32\n";
  for (int i = 0; i < kRows; ++i) {
    // Row 6 gets quality 16 and row 7 starts again at 10; row 23 gets 2 + 23 % 8 = 9 and row 24
    // falls back to 2. The rows from 20 on therefore never reach 10.
    const int quality = i < kDressable ? 10 + i % 7 : 2 + i % 8;
    // The values stand in the order of the header's 13 columns, so a column added there needs its
    // value at the same place here.
    cards += std::to_string(1000 + i) + ",卡" + std::to_string(i) + "," + std::to_string(quality) + ",0," +
             std::to_string(i % 4) + "," + std::to_string(1 + i % 5) + ",99," + std::to_string(400 + 10 * i) + "," +
             std::to_string(100 + i) + "," + std::to_string(80 + i) + ",0,1,40\n";
  }
  // 42 rows, seven qualities of six slots, with Id = 30000 + 100 * quality + slot + 1: quality 4,
  // slot 0 is 30401. fillEquipment builds its ids by the same rule.
  std::string equipment =
      "ID,Name,Quality,Type,ResourceId,MaxLevel,Power,MaxHP,PhysicalAttack,GrowMaxHP,GrowPhysicalAttack\n"
      "key,nstr,i8,i8,str,i16,i32,i32,i32,i32,i32\n";
  for (int q = 0; q <= 6; ++q)
    for (int s = 0; s < 6; ++s)
      equipment += std::to_string(30000 + 100 * q + s + 1) + ",装" + std::to_string(q) + std::to_string(s) + "," +
                   std::to_string(q) + "," + std::to_string(s) + ",equip_" + std::to_string(q) + "_" +
                   std::to_string(s) + ",40,10,100,50,20000,10000\n";
  std::string exp = "Level,CardExp,CardTotalExp\nkey,i32,i32\n";
  // CardTotalExp is the sum over the levels before this one: level 1 has 10 and 0, level 2 has 20
  // and 10, level 3 has 30 and 30. The total has to grow before l does, or it would add the next
  // level's share.
  for (int l = 1, total = 0; l <= 99; total += 10 * l, ++l)
    exp += std::to_string(l) + "," + std::to_string(10 * l) + "," + std::to_string(total) + "\n";
  platform::codec::ZipWriter zip;
  addTable(zip, "card", cards);
  addTable(zip, "equipment", equipment);
  addTable(zip, "exp", exp);
  platform::ByteArray bytes(zip.finish());
  game::CsvManager::Instance().configData(bytes);
}

// Hands a body to the game's own message dispatch as if the server had sent it. The body carries
// no id, so MsgId is set by hand.
void dispatch(int32_t id, Bytes body) {
  game::Order o(std::move(body));
  o.MsgId = id;
  game::GameController::getInstance().dispatchMessageData(o);
}

// Sends the whole collection in one message: the number of cards in four bytes, then one block per
// card.
void fillCollection() {
  Bytes list;
  putLittleEndian(list, kCards, 4);
  for (int i = 0; i < kCards; ++i) {
    const uint32_t guid = 100000 + static_cast<uint32_t>(i);
    // The first 20 cards take rows 0 to 19 once each. The others cycle through rows 20 to 59 (card
    // 20 gets row 40, card 40 gets row 20), so no further card has a quality of 10 or more.
    const uint32_t row = i < kDressable ? static_cast<uint32_t>(i) : kDressable + static_cast<uint32_t>(i % 40);
    // Card_Id has to be a key of the card table, which starts at 1000. Levels run from 1 to 90,
    // inside the exp table's 99.
    Bytes rec = cardBlock(guid, {{game::Attr::Card_Id, 1000 + row},
                                 {game::Attr::Card_Guid, guid},
                                 {game::Attr::Card_Level, 1 + static_cast<uint32_t>(i % 90)}});
    list.insert(list.end(), rec.begin(), rec.end());
  }
  dispatch(207, list);
}

// Box items of every quality and slot, some refined, and two worn by the first dressable card.
void fillEquipment() {
  Bytes body;
  // The count covers the worn items too: 32 records follow, each of 33 bytes. The order and width
  // of the fields below are the message's layout, so changing one shifts all that come after it.
  putLittleEndian(body, kBoxItems + 2, 4);
  for (int i = 0; i < kBoxItems + 2; ++i) {
    const bool worn = i >= kBoxItems;
    // For the box items quality and slot advance together, and as 7 and 6 share no factor the 30
    // ids are all different: item 8 is 30103, item 29 is 30106. The two worn ones are 30401 and
    // 30402.
    const uint32_t id = worn ? 30401 + static_cast<uint32_t>(i - kBoxItems)
                             : 30001 + 100 * static_cast<uint32_t>(i % 7) + static_cast<uint32_t>(i % 6);
    putLittleEndian(body, id, 4);
    putLittleEndian(body, 1 + static_cast<uint32_t>(i), 4);
    // 100000 is the guid fillCollection gives its first card, which has row 0 and quality 10; 0
    // marks an item no card wears.
    putLittleEndian(body, worn ? 100000u : 0u, 4);
    putLittleEndian(body, 0, 4);
    putLittleEndian(body, 1 + static_cast<uint32_t>(i % 9), 1);
    putLittleEndian(body, 0, 4);
    putLittleEndian(body, static_cast<uint32_t>(i % 5 == 0), 1);
    putLittleEndian(body, worn ? 3u : 2u, 1);
    putLittleEndian(body, static_cast<uint32_t>(i), 1);
    putLittleEndian(body, 0, 1);
    putLittleEndian(body, 0, 4);
    putLittleEndian(body, static_cast<uint32_t>(i % 3), 4);
  }
  dispatch(666, body);
}

// Both screens on one stage, built once and kept for every repetition. The pointers here keep a
// screen alive while it is off the stage, and show() puts up one at a time.
struct Bench : benchsupport::PackStage {
  std::shared_ptr<game::CardListScreen> list;
  std::shared_ptr<game::EquipmentBoxScreen> box;
  // 1 turns to the next page, -1 to the one before; pageTurn flips it at either end and it carries
  // over between runs.
  int direction = 1;

  Bench()
      : PackStage("equipment_box", {devpack::writeShellFiles, devpack::writeUiKitFiles, devpack::writeCardsFiles,
                                    devpack::writeEquipmentFiles}) {
    auto& app = platform::App::instance();
    game::UiKitWiring::install();
    game::CardsWiring::install();
    game::EquipmentWiring::install();
    // The tables come before the messages, whose card and equipment ids are keys in them, and both
    // come before the screens that show them.
    loadTables();
    fillCollection();
    fillEquipment();
    auto& player = game::PlayerCtrl::getInstance().playerData;
    player.Player_Level = 65;
    player.Player_EquipGridNum = 40;
    list = std::make_shared<game::CardListScreen>();
    runtime->stage()->addChild(list);
    list->setupData(std::string("index"));
    list->setupctrl(&game::CardListCtrl::getInstance(), {});
    // Lets the list open for half a second in 16 ms steps. The constructor runs before a timed
    // loop starts, so this work is in no figure.
    app.advance(500, 16);
    list->removeFromParent();
    box = std::make_shared<game::EquipmentBoxScreen>();
    runtime->stage()->addChild(box);
    box->setupctrl(&game::EquipmentBoxCtrl::getInstance(), {});
    app.advance(500, 16);
    box->removeFromParent();
    runtime->render();
  }
  // Takes the other screen off, adds this one unless it is already up from an earlier run, and
  // runs a frame so that the change of screens is not left to the first timed step.
  void show(const std::shared_ptr<platform::DisplayObject>& s) {
    for (auto other : {std::static_pointer_cast<platform::DisplayObject>(list),
                       std::static_pointer_cast<platform::DisplayObject>(box)})
      if (other != s) other->removeFromParent();
    if (!s->parent()) runtime->stage()->addChild(s);
    frame();
  }
  static void frame(int64_t ms = 16) { platform::App::instance().advance(ms, ms); }
  // A finger across the lower stage, far enough to turn one page: the frame it lands and the frame it lifts.
  // `tap`: the finger lifts where it landed.
  void pageTurn(bool tap = false) {
    auto pages = list->pages();
    // Pages count from 1. On the last page, going forward would pass maxPage, so the direction
    // turns back; on page 1 going backward it turns forward again.
    if (pages->thisPage() + direction < 1 || pages->thisPage() + direction > pages->maxPage()) direction = -direction;
    const double from = direction > 0 ? 700 : 300, to = direction > 0 ? 300 : 700;
    runtime->pointer(1, platform::TouchPhase::Began, from, 620);
    // The finger stays down for the pager's own constant, so the swipe follows if that value
    // changes.
    frame(static_cast<int64_t>(game::CustomPages::MIN_TURN_MS));
    runtime->pointer(1, platform::TouchPhase::Ended, tap ? from : to, 620);
    // Has to be the last frame here: the caller reads lastFrameSubmitted() for the lift frame.
    frame();
  }
};

// Apart from bench() so that main can see whether a stage was ever built, and destroy it, without
// building one.
std::unique_ptr<Bench>& benchSlot() {
  static std::unique_ptr<Bench> b;
  return b;
}

Bench& bench() {
  auto& b = benchSlot();
  if (!b) b = std::make_unique<Bench>();
  return *b;
}

// Times whole swipes and counts in each whether the page number changed, the lift frame was
// submitted and the page's cards differ. All three counts must equal the iterations.
void BM_CardListPageTurn(benchmark::State& state) {
  Bench& b = bench();
  auto& check = benchsupport::SelfCheck::get();
  b.show(b.list);
  int64_t turned = 0, drawn = 0, refilled = 0;
  bool first = true;
  for (auto _ : state) {
    const int before = b.list->pages()->thisPage();
    // A copy, taken before the swipe, so that the comparison after it is with the old page.
    const auto cards = b.list->pageCards();
    // In a broken run the first swipe is a tap and turns nothing, so of 3 iterations at most 2
    // count as turned and the check fails.
    b.pageTurn(first && check.broken());
    first = false;
    turned += b.list->pages()->thisPage() != before;
    drawn += b.runtime->lastFrameSubmitted();
    refilled += !b.list->pageCards().empty() && b.list->pageCards() != cards;
    benchmark::DoNotOptimize(b.renderer->stats().quads);
  }
  const int64_t n = state.iterations();
  const auto of = [n](int64_t k) { return std::to_string(k) + " of " + std::to_string(n); };
  check.expect(turned == n, "the card list's pager turned in " + of(turned) + " swipes");
  check.expect(drawn == n, "the card list's lift frame was drawn in " + of(drawn) + " turns");
  check.expect(refilled == n, "the card list showed another page's cards after " + of(refilled) + " turns");
  state.counters["turned"] = static_cast<double>(turned) / static_cast<double>(state.iterations());
  // Taken from the page showing when the loop ends; main divides the time of a turn by it.
  state.counters["cells"] = static_cast<double>(b.list->pageCards().size());
}
BENCHMARK(BM_CardListPageTurn)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->Apply(benchsupport::SelfCheck::shortened);

// An answer's rebuild: the 50 records made afresh, the cells in view given them, the frame drawn. Each answer
// refines the first item of the box by a level (as a refine's answer would), so every rebuild shows a change.
void BM_BoxGridRebuild(benchmark::State& state) {
  Bench& b = bench();
  b.show(b.box);
  auto view = b.box->equipmentBoxView;
  // The check makes main exit with a failure, while SkipWithError ends this benchmark before its
  // loop.
  if (!benchsupport::SelfCheck::get().expect(view != nullptr, "the box view was not built")) {
    state.SkipWithError("the box view was not built");
    return;
  }
  // A reference to the model's own list, so the level changed below is the one the box holds.
  auto& items = game::EquipmentBoxCtrl::getInstance().getEquipModel().equipmentData;
  // Broken, the answers change nothing, so each rebuild draws the last frame again.
  const bool refine = !benchsupport::SelfCheck::get().broken();
  int64_t drawn = 0;
  for (auto _ : state) {
    // Goes from 1 up to 9 and back to 1 (9 gives 1 + 9 % 9 = 1), so the new level always differs
    // from the old one.
    if (!items.empty() && refine) items.front()->level = 1 + items.front()->level % 9;
    view->refreshBox();
    Bench::frame();
    drawn += b.runtime->lastFrameSubmitted();
    benchmark::DoNotOptimize(b.renderer->stats().quads);
  }
  const int64_t n = state.iterations();
  benchsupport::SelfCheck::get().expect(drawn == n, "the box's frame was drawn after " + std::to_string(drawn) +
                                                        " of " + std::to_string(n) + " rebuilds");
  state.counters["cells"] = static_cast<double>(view->grid()->activeRenderers().size());
  state.counters["strip"] = static_cast<double>(b.box->cardStrip() ? b.box->cardStrip()->dataProvider()->length() : 0);
}
BENCHMARK(BM_BoxGridRebuild)->Unit(benchmark::kMicrosecond)->Repetitions(5)->Apply(benchsupport::SelfCheck::shortened);

using benchsupport::counter;
using benchsupport::Fastest;

}  // namespace

int main(int argc, char** argv) {
  auto& check = benchsupport::SelfCheck::begin("equipment_box", argc, argv);
  platform::log::setLevel(platform::log::Level::Error);
  benchmark::Initialize(&argc, argv);
  Fastest reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto list = reporter.best.find("BM_CardListPageTurn");
  auto box = reporter.best.find("BM_BoxGridRebuild");
  // A filter on the command line that leaves out either benchmark also fails here, as the ratio
  // needs both.
  check.expect(list != reporter.best.end() && box != reporter.best.end(), "the page turn or the rebuild did not run");
  // The status is kept rather than returned at once, because the teardown below has to run after a
  // failure too.
  const int status = check.passed() ? 0 : check.fail();
  if (status == 0) {
    reporter.print();
    // At least 1, so an empty page or grid does not divide by zero.
    const double lc = std::max(counter(list->second, "cells"), 1.0), bc = std::max(counter(box->second, "cells"), 1.0);
    // Both times are in microseconds because both benchmarks are registered with that unit. For
    // instance, 240 us over 24 cells is 10 us a cell.
    const double l = list->second.GetAdjustedCPUTime() / lc, g = box->second.GetAdjustedCPUTime() / bc;
    std::printf(
        "\nbox grid: %.0f cells in view, %.0f cards in the strip; card list: %.0f cells a page over %d cards, "
        "turns taken %.2f\n",
        bc, counter(box->second, "strip"), lc, kCards, counter(list->second, "turned"));
    std::printf("per refilled cell: box grid rebuild %.2f us, card list page turn %.2f us\n", g, l);
    std::printf("ratio %.2f\n", l > 0 ? g / l : 0);
  }
  benchmark::Shutdown();
  // Empty when no benchmark ran. The screens are disposed while their runtime still exists.
  if (auto& b = benchSlot()) {
    b->list->dispose();
    b->box->dispose();
  }
  game::GameLayerMgr::clear();
  game::StageManager::gpuStage.reset();
  // The stage goes before the singletons it was built on; left in its static slot, it would be
  // destroyed only at exit, after them.
  benchSlot().reset();
  platform::destroySingletons();
  return status;
}
