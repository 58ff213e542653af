#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "DevPack.h"
#include "ScreensFixture.h"
#include "battle/BattlePrefetch.h"
#include "battle/BattleSceneModel.h"
#include "battle/ProtocalBattleReport.h"
#include "battle/effects/SkillEffectsWiring.h"
#include "battle/figures/GoddesSkillEffect.h"
#include "battle/play/ActionMananger.h"
#include "battle/play/BattleSceneCtrlBase.h"
#include "battle/replay/BattleReplay.h"
#include "battle/screens/BattleSceneView.h"
#include "platform/display/TextureLedger.h"
#include "platform/media/DecodeWorker.h"
#include "platform/tween/DelayedCall.h"
#include "platform/tween/Juggler.h"
#include "session/records/Card.h"
#include "shell/root/GameNavigator.h"
#include "shell/startup/Global.h"
#include "support/Paths.h"
#include "tables/info/BattleBarrierInfo.h"

namespace screenstest {
namespace {

using game::BattleReplay;

size_t treeSize(const platform::DisplayObject& node) {
  size_t n = 1;
  if (const auto* c = dynamic_cast<const platform::DisplayObjectContainer*>(&node))
    for (int i = 0; i < c->numChildren(); ++i) n += treeSize(*c->getChildAt(i));
  return n;
}

// The pack with everything a fight opens: figures, screens, effect sheets and the result screen.
const std::filesystem::path& fightPack() {
  static const std::filesystem::path dir =
      uikittest::writePackOnce("fightmemory", [](const std::filesystem::path& root) {
        return devpack::writeBattleFigureFiles(root) && devpack::writeBattleScreenFiles(root) &&
               devpack::writeSkillEffectFiles(root) && devpack::writeBattleResultFiles(root);
      });
  return dir;
}

// The pack's three-wave campaign on the real battle screens, through its effects, again and again in one process.
class FightMemory : public ScreensFixture {
 protected:
  std::filesystem::path packFolder() override { return fightPack(); }
  void SetUp() override {
    ScreensFixture::SetUp();
    game::SkillEffectsWiring::install();
    nav = std::make_shared<game::GameNavigator>();
    stage().addChildAt(nav, 0);
    game::Global::navigator = nav;
  }
  void TearDown() override {
    game::GoddesSkillEffect::dispose();
    game::Global::navigator.reset();
    nav.reset();
    ScreensFixture::TearDown();
  }
  struct Sizes {
    size_t tree = 0, juggler = 0, textureBytes = 0, sheets = 0, kept = 0, records = 0, backRecords = 0;
    bool cached = false;
    bool operator==(const Sizes&) const = default;
  };
  friend std::ostream& operator<<(std::ostream& out, const Sizes& s) {
    return out << "tree " << s.tree << ", juggler " << s.juggler << ", " << s.textureBytes << " bytes in " << s.sheets
               << " sheets, " << s.kept << " kept decodes, reports of " << s.records << " and " << s.backRecords
               << " records" << (s.cached ? ", one queued" : "");
  }
  Sizes sizes() {
    auto records = [](const std::shared_ptr<game::BattleReportInfo>& r) {
      return r && r->pBattleReportContent ? r->pBattleReportContent->actionPacker.size() : 0;
    };
    auto& m = model();
    return {treeSize(stage()),
            platform::Juggler::main().size(),
            platform::TextureLedger::totalBytes(),
            platform::TextureLedger::sheets().size(),
            platform::media::DecodeWorker::instance().keptCount(),
            m.hasReport() ? records(m.battleReport()) : 0,
            records(m.battleReportBack()),
            m.hasCacheReport()};
  }
  static game::BattleFile file(const std::string& fight) {
    std::ifstream in(testsupport::sourceDir() / "tools/devpack/battle/reports" / (fight + ".txt"), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return game::BattleFile::fromSource(text.str());
  }
  BattleReplay::Result play(const std::string& fight = "campaign_three_waves") {
    BattleReplay::Options o;
    o.throughResult = true;
    o.screens = [](const std::string& id) -> platform::DisplayObjectPtr {
      return game::BattleSceneView::makeScreen(id);
    };
    BattleReplay replay(file(fight), o);
    auto result = replay.run();
    nav->clearScreen();
    advance(32, 16);
    return result;
  }
  std::shared_ptr<game::GameNavigator> nav;
};

TEST_F(FightMemory, EveryFightAfterTheFirstLeavesTheTreeTheLedgerAndTheReportsAsTheFirstDid) {
  const Sizes before = sizes();
  std::vector<Sizes> after;
  // The campaign's three waves and the resource fight the server sends unasked, each on its own screens, played
  // alone and one after the other.
  for (const auto& fights : std::vector<std::vector<std::string>>{
           {"campaign_three_waves"}, {"resource_fight"}, {"campaign_three_waves", "resource_fight"}}) {
    SCOPED_TRACE(fights.back() + (fights.size() > 1 ? " after the campaign" : ""));
    std::vector<Sizes> after;
    for (int round = 0; round < 4; ++round) {
      SCOPED_TRACE(round);
      for (const auto& fight : fights) ASSERT_TRUE(play(fight).completed) << fight;
      after.push_back(sizes());
    }
    for (size_t i = 1; i < after.size(); ++i) EXPECT_EQ(after[i], after[0]) << "round " << i;
    // The fight's own sheets are gone with its screen: the ledger is back where it was before any fight, but for
    // what stays for the run (the card heads' pages).
    EXPECT_EQ(after[0].tree, before.tree);
    EXPECT_EQ(after[0].kept, 0u);
    // The report read over for every wave holds the last wave's records only, and nothing waits in the queue.
    EXPECT_GT(after[0].records, 0u);
    EXPECT_FALSE(after[0].cached);
  }
}

// A resource fight the server sends while a campaign wave plays takes the model's report over and plays on its own
// screen; the campaign's controller stops stepping with it, so the one completion sent is the resource fight's and
// no next wave is asked for.
TEST_F(FightMemory, AResourceFightPushedMidWaveIsTheOnlyFightThatCompletes) {
  const auto pushed = file("resource_fight").frames.front();
  ASSERT_EQ(pushed.id, 145);
  bool midWave = false;
  auto push = platform::Juggler::main().delayedCall(
      [&] {
        auto* ctrl = game::ActionMananger::getInstance().sceneCtrl();
        if (midWave || model().reportType() != game::BattleSceneModel::REPORT_TYPE_BARRIER || !ctrl ||
            ctrl->completed() || model().getCurPlayAction() < 2)
          return;
        midWave = true;
        game::Order body(pushed.body);
        body.MsgId = pushed.id;
        game::ProtocalBattleReport::getInstance().backBattleRepor(body);
      },
      0.05);
  push->setRepeatCount(0);
  const auto result = play();
  platform::Juggler::main().remove(push.get());
  ASSERT_TRUE(midWave);
  ASSERT_TRUE(result.completed);
  std::vector<std::pair<int32_t, bool>> sends;
  for (const auto& s : result.sends) sends.emplace_back(s.id, s.waits);
  EXPECT_EQ(sends, (std::vector<std::pair<int32_t, bool>>{{141, true}, {142, true}}));
  EXPECT_EQ(model().reportType(), game::BattleSceneModel::REPORT_TYPE_RESFIGHT);
}

// What the formation screen hands to the decoder before a campaign fight: the stage's map first, the battle screen's
// pictures, the heads of the team and of the stage's enemies and their skills' effect sheets; each file once, only
// files that are there.
TEST_F(FightMemory, TheComingFightsPicturesAreListedMapFirstAndOnce) {
  auto stage = game::BattleBarrierInfo::getRecord(10001);
  ASSERT_TRUE(stage);
  std::vector<std::shared_ptr<game::Card>> team;
  for (int32_t id : {1101, 1102, 1101}) {
    auto card = std::make_shared<game::Card>();
    card->pCsv = game::Card::getRecord(id);
    ASSERT_TRUE(card->pCsv) << id;
    team.push_back(card);
  }
  const auto files = game::BattlePrefetch::filesFor(stage, team);
  ASSERT_GE(files.size(), 4u);
  const std::string map = "/map/" + std::to_string(stage->getInt32("Csv_MapId")) + "/";
  EXPECT_NE(files[0].string().find(map), std::string::npos) << files[0];
  std::set<std::filesystem::path> once(files.begin(), files.end());
  EXPECT_EQ(once.size(), files.size());
  auto has = [&](const std::string& part) {
    return std::any_of(files.begin(), files.end(),
                       [&](const auto& f) { return f.string().find(part) != std::string::npos; });
  };
  EXPECT_TRUE(has("/bigCardAvatar/" + team[0]->pCsv->getString("Csv_ResourceId") + ".png"));
  EXPECT_TRUE(has("/bigCardAvatar/" + game::Card::getRecord(5001)->getString("Csv_ResourceId") + ".png"))
      << "an enemy of the first wave";
  EXPECT_TRUE(has("/game/skill/"));
  for (const auto& f : files) EXPECT_TRUE(std::filesystem::is_regular_file(f)) << f;

  // Handed to the decoder, they are decoded ahead and the battle screen's close lets them go.
  platform::media::DecodeWorker::instance().prefetch(files);
  platform::media::DecodeWorker::instance().drain();
  EXPECT_EQ(platform::media::DecodeWorker::instance().keptCount(), files.size());
  ASSERT_TRUE(play().completed);
  EXPECT_EQ(platform::media::DecodeWorker::instance().keptCount(), 0u);
}

}  // namespace
}  // namespace screenstest
