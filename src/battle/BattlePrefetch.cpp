/*
 * Works out which picture files a battle on a stage will open and queues them for decoding.
 * prefetchStage collects the cards of the campaign formation and passes them on with the stage;
 * filesFor turns both into a list of files without repeats, going through map, module pictures,
 * figure heads and skill effects.
 */
#include "battle/BattlePrefetch.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "battle/screens/SceneMapInfo.h"
#include "cards/CardLayoutModel.h"
#include "platform/media/DecodeWorker.h"
#include "session/models/ModenManager.h"
#include "session/records/Card.h"
#include "session/records/CardTeam.h"
#include "shell/resources/Assets.h"
#include "shell/resources/GameLoadinMan.h"
#include "shell/resources/ResAssetManager.h"
#include "shell/resources/TileTexture.h"
#include "tables/info/BattleBarrierInfo.h"
#include "tables/info/SkillInfo.h"

namespace game {

namespace {
constexpr const char* kModule = "SCREEN_BATTLE";
constexpr const char* kEffectColumns[] = {"Csv_MyEffect", "Csv_MiddleEffect", "Csv_StruckEffect", "Csv_RangeEffect"};
constexpr const char* kSkillColumns[] = {"Csv_ActiveSkill", "Csv_GeneralSkill"};
constexpr const char* kMonsterColumns[] = {"Csv_MonsterGroup1", "Csv_MonsterGroup2", "Csv_MonsterGroup3"};

// The ids of a list such as "5001|5002".
std::vector<int32_t> idsOf(const std::string& text) {
  std::vector<int32_t> ids;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('|', at);
    if (end == std::string::npos) end = text.size();
    const std::string item = text.substr(at, end - at);
    char* stop = nullptr;
    const long id = std::strtol(item.c_str(), &stop, 10);
    // The whole item must be a positive number: "5001|x|5002" gives 5001 and 5002, and empty
    // items, "12a", 0 and negative numbers are skipped without ending the scan.
    if (!item.empty() && stop && *stop == 0 && id > 0 && id <= INT32_MAX) ids.push_back(static_cast<int32_t>(id));
    // Steps over the bar. For the last item end is the text's size, so at lands beyond it and the
    // loop stops.
    at = end + 1;
  }
  return ids;
}
}  // namespace

std::vector<std::filesystem::path> BattlePrefetch::filesFor(const CsvRowPtr& stage,
                                                            const std::vector<std::shared_ptr<Card>>& team) {
  std::vector<std::filesystem::path> files;
  auto addPath = [&](const std::optional<std::filesystem::path>& path) {
    // Unresolved paths and files that aren't pictures are dropped here, so the steps below can
    // pass on whatever their lookup returns.
    if (!path || !ResAssetManager::isPicture(path->filename().string())) return;
    // The first mention keeps its place, so a file needed early isn't moved back by a later user
    // of it.
    if (std::find(files.begin(), files.end(), *path) == files.end()) files.push_back(*path);
  };
  auto add = [&](const std::optional<AssetFile>& file) {
    if (file) addPath(file->path);
  };
  // The stage's fight row holds its map and its waves' enemies; a row of its own kind stands in for it.
  CsvRowPtr fight = stage ? BattleBarrierInfo::getRecord(stage->getInt("Csv_Id")) : nullptr;
  // If the stage is null as well, the map and the enemies are left out, but the module pictures
  // and the team's figures are still listed.
  if (!fight) fight = stage;
  // What the battle screen needs first: its map, then its own pictures, then the figures and their effects.
  if (fight) {
    SceneMapInfo map(fight->getInt32("Csv_MapId"));
    for (const auto* paths : {&map.filePathArr, &map.filePathArr1})
      if (!paths->empty()) add(Assets::getResFile(paths->front()));
  }
  for (const auto& path : GameLoadinMan::getIns().getModuleResPath(kModule)) add(Assets::getResFile(path));
  // The own team comes before the enemies. Several figures may share a row; the check in addPath
  // removes the repeated files.
  std::vector<CsvRowPtr> figures;
  for (const auto& card : team)
    if (card && card->pCsv) figures.push_back(card->pCsv);
  if (fight)
    for (const char* column : kMonsterColumns)
      for (int32_t id : idsOf(fight->getString(column)))
        if (auto row = Card::getRecord(id)) figures.push_back(row);
  auto& heads = Assets::getTileTextureBig();
  // The heads have a loop of their own so that every figure's head comes before the first effect
  // sheet.
  for (const auto& row : figures) addPath(heads.fileOf(row->getString("Csv_ResourceId")));
  for (const auto& row : figures) {
    for (const char* column : kSkillColumns) {
      auto skill = SkillInfo::getRecord(row->getInt32(column));
      if (!skill) continue;
      for (const char* effect : kEffectColumns) {
        const std::string name = skill->getString(effect);
        // Both an empty column and "0" stand for no effect.
        if (!name.empty() && name != "0") add(Assets::getSkillResFile(name));
      }
    }
  }
  return files;
}

void BattlePrefetch::prefetchStage(const CsvRowPtr& stage) {
  std::vector<std::shared_ptr<Card>> team;
  auto& layout = ModenManager::getInstance().initCardLayoutModel();
  // Empty formation slots are passed over, so the team can be shorter than the formation, or
  // empty.
  for (const auto& slot : layout.getCardTeamList(CardLayoutModel::FormationType_Barrier))
    if (slot && slot->card) team.push_back(slot->card);
  platform::media::DecodeWorker::instance().prefetch(filesFor(stage, team));
}

}  // namespace game
