// A burst of card entity updates (188 kind 1) on a collection of some hundreds of cards, each update
// re-sorting the whole collection as the collection does, beside a floor of decoding the same updates into
// the same cards without any sorting.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "../common/CardBlock.h"
#include "../common/FastestReporter.h"
#include "../common/SelfCheck.h"
#include "cards/CardPartModen.h"
#include "cards/CardsWiring.h"
#include "cards/ProtocalCardInfo.h"
#include "platform/codec/Zip.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "session/records/Attr.h"
#include "tables/csv/CsvManager.h"
#include "tables/writer/TableSource.h"

namespace {

using Bytes = std::vector<uint8_t>;
// More cards than table rows, so many cards share a row: 400 cards over 60 ids is between six and
// seven a row on average.
constexpr int kCards = 400;
constexpr int kRows = 60;
constexpr int kUpdates = 1000;

using benchsupport::cardBlock;
using benchsupport::putLittleEndian;

// Card rows of every type and of qualities 2 to 18.
void loadCardTable() {
  std::string text = "Id,Name,Quality,Type,Flags\nkey,nstr,i8,i8,i8\n";
  // Row 20, for example, has id 1020, quality 2 + 20 % 17 = 5, type 20 % 6 = 2 and flags 20 % 4 =
  // 0. The fields must keep the order of the header line.
  for (int i = 0; i < kRows; ++i)
    text += std::to_string(1000 + i) + ",卡" + std::to_string(i) + "," + std::to_string(2 + i % 17) + "," +
            std::to_string(i % 6) + "," + std::to_string(i % 4) + "\n";
  std::string error;
  auto source = game::TableSource::parse(text, "card", &error);
  platform::codec::ZipWriter zip;
  zip.add("card.csv", game::writeBinTable(*source));
  platform::ByteArray bytes(zip.finish());
  game::CsvManager::Instance().configData(bytes);
}

// targets and updates run in parallel: entry i of one belongs to entry i of the other.
struct Burst {
  Bytes fullList;                           // 207 body
  std::vector<uint32_t> targets;            // uid of each update
  std::vector<Bytes> updates;               // the card block of each update
  std::map<uint32_t, uint32_t> finalLevel;  // of each card updated: its last update's level
};

// Built once on first use from a fixed seed, so both benchmarks replay the same updates and runs
// can be compared.
const Burst& burst() {
  static const Burst b = [] {
    Burst out;
    std::mt19937 rng(7);
    // The card count goes first as four bytes, then the card blocks back to back.
    putLittleEndian(out.fullList, kCards, 4);
    for (int i = 0; i < kCards; ++i) {
      const uint32_t guid = 100000 + static_cast<uint32_t>(i);
      // Ids fall in 1000 to 1059, the rows loadCardTable writes, so a change to either range must
      // be made in both.
      Bytes rec = cardBlock(guid, {{game::Attr::Card_Id, 1000 + rng() % kRows},
                                   {game::Attr::Card_Guid, guid},
                                   {game::Attr::Card_Lock, (rng() % 4 == 0) ? 2u : 0u},
                                   {game::Attr::Card_Level, 1 + rng() % 90}});
      out.fullList.insert(out.fullList.end(), rec.begin(), rec.end());
    }
    for (int i = 0; i < kUpdates; ++i) {
      const uint32_t guid = 100000 + static_cast<uint32_t>(rng() % kCards);
      const uint32_t level = 1 + rng() % 90;
      out.targets.push_back(guid);
      // Overwrites on a repeat: a card drawn with level 12 and later with level 40 is expected to
      // end at 40. With 1000 draws over 400 cards, repeats are certain.
      out.finalLevel[guid] = level;
      out.updates.push_back(cardBlock(guid, {{game::Attr::Card_Level, level}, {game::Attr::Card_Exp, rng() % 500}}));
    }
    return out;
  }();
  return b;
}

// Broken, the collection never arrives: every update finds no card.
game::CardPartModen& collection() {
  // The static makes the list load once, at the first call, however many times the benchmarks and
  // the check come here.
  static bool filled = [] {
    if (benchsupport::SelfCheck::get().broken()) return false;
    game::Order list(burst().fullList);
    list.MsgId = 207;
    game::ProtocalCardInfo::getInstance().updateCardList(list);
    return true;
  }();
  (void)filled;
  return game::ModenManager::getInstance().initCardPartModel();
}

// Every card the burst names holds its last update's level.
void expectUpdated(const std::string& what) {
  size_t right = 0;
  for (const auto& [guid, level] : burst().finalLevel) {
    auto card = collection().getCardByGuid(guid);
    // A missing card adds 0 rather than being dereferenced, so a broken run ends with a count of 0
    // and fails the check.
    right += card && static_cast<uint32_t>(card->Card_Level) == level;
  }
  benchsupport::SelfCheck::get().expect(right == burst().finalLevel.size(),
                                        what + " left " + std::to_string(right) + " of " +
                                            std::to_string(burst().finalLevel.size()) +
                                            " cards at their last update's level");
}

// Each iteration replays the whole burst in order, so the final levels are the same after any
// number of iterations.
void BM_UpdateBurstWithSort(benchmark::State& state) {
  auto& cards = collection();
  const Burst& b = burst();
  for (auto _ : state)
    for (size_t i = 0; i < b.updates.size(); ++i) {
      // Built inside the timed loop here and in the floor, so its cost is on both sides of the
      // ratio.
      game::Order body(b.updates[i]);
      // The 1 matches the word cardBlock writes after the uid.
      cards.updateCardByUid(game::Int64{b.targets[i], 1}, body);
    }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * b.updates.size()));
  expectUpdated("the burst");
}

void BM_DecodeFloor(benchmark::State& state) {
  auto& cards = collection();
  const Burst& b = burst();
  std::vector<game::Card*> byUpdate;
  // Looked up before timing starts, so the floor pays for decoding alone. The pointers own
  // nothing: the cards must stay in the collection while the loop runs.
  for (uint32_t guid : b.targets) byUpdate.push_back(cards.getCardByGuid(guid).get());
  for (auto _ : state)
    for (size_t i = 0; i < b.updates.size(); ++i) {
      // Null in a broken run, where the collection is empty.
      if (!byUpdate[i]) continue;
      game::Order body(b.updates[i]);
      byUpdate[i]->RefreshCard(body, game::Card::AttrList);
      benchmark::DoNotOptimize(byUpdate[i]->Card_Level);
    }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * b.updates.size()));
  expectUpdated("the floor");
}

BENCHMARK(BM_UpdateBurstWithSort)->Apply(benchsupport::SelfCheck::shortened);
BENCHMARK(BM_DecodeFloor)->Apply(benchsupport::SelfCheck::shortened);

using Reporter = benchsupport::Fastest;

}  // namespace

int main(int argc, char** argv) {
  auto& check = benchsupport::SelfCheck::begin("cards", argc, argv);
  platform::log::setLevel(platform::log::Level::Error);
  // The wiring and the table must be in place before the benchmarks run, since the first of them
  // fills the collection.
  game::CardsWiring::install();
  loadCardTable();
  benchmark::Initialize(&argc, argv);
  Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Seconds per update, looked up by function name, so a renamed benchmark must be renamed here
  // too. A rate of 2,000,000 a second gives 0.0000005, printed below as 0.50 us.
  const double sorted = reporter.perItem("BM_UpdateBurstWithSort"), floor = reporter.perItem("BM_DecodeFloor");
  // perItem gives 0 for a benchmark that was filtered out, so this also keeps the division below
  // from a zero floor.
  check.expect(sorted > 0 && floor > 0, "the burst or its floor did not run");
  const int status = check.passed() ? 0 : check.fail();
  if (status == 0) reporter.print();
  if (status == 0) {
    std::printf("\n%d updates on %d cards (%d table rows)\n", kUpdates, kCards, kRows);
    std::printf("%-26s %12s %12s %8s\n", "", "us/update", "floor", "x floor");
    std::printf("%-26s %12.2f %12.2f %8.1f\n", "BM_UpdateBurstWithSort", sorted * 1e6, floor * 1e6, sorted / floor);
  }
  benchmark::Shutdown();
  // The benchmarks reach the cards through singletons, so this comes after the last run.
  platform::destroySingletons();
  return status;
}
