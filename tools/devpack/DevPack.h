#pragma once
#include <filesystem>

namespace devpack {

// Each part of the development pack writes its files under the pack's root folder.
// Returns false (after printing why) when something could not be written.
bool writeArt(const std::filesystem::path& root);             // logo and placeholder atlases
bool writeTables(const std::filesystem::path& root);          // "res/csv/csv_config.zip" from tools/devpack/tables
bool writeServerFiles(const std::filesystem::path& root);     // "ver.xml", "serverlist.xml", "config.xml" ...
bool writeShellFiles(const std::filesystem::path& root);      // "ScreensPos.xml", "xml/ResourceConfig.xml", sounds ...
bool writeUiKitFiles(const std::filesystem::path& root);      // widget textures, portrait layouts, effect sheets
bool writeFilterFiles(const std::filesystem::path& root);     // "res/xml/data_filter.xml", the banned words
bool writeTownFiles(const std::filesystem::path& root);       // town map, buildings, menus, animation placements
bool writeBattleFiles(const std::filesystem::path& root);     // "battles/<name>.battle" from the battle sources
bool writeFormationFiles(const std::filesystem::path& root);  // formation and team-selection pictures, layouts
bool writeCardsFiles(const std::filesystem::path& root);      // card list, sell and resolve, card detail
bool writeBattleFigureFiles(const std::filesystem::path& root);  // battle figures, HP skins, goddess art, gauges
bool writeTowerFiles(const std::filesystem::path& root);  // tower list, climb and mop-up pictures, layout group "tower"
bool writeBattleScreenFiles(const std::filesystem::path& root);  // battle maps, top bars, controls, their layout
bool writeBattleResultFiles(const std::filesystem::path& root);  // the result screen's pictures and effects
bool writeCampaignFiles(const std::filesystem::path& root);      // campaign map cells, flags, box skins, dungeon maps
bool writeGrowthFiles(const std::filesystem::path& root);        // strengthening screen, its panels and effect sheets
bool writeGoddessFiles(const std::filesystem::path& root);       // goddess screen, its cells, effects and large pictures
bool writeEquipmentFiles(const std::filesystem::path& root);     // workshop, item popup and recast effect sheet
bool writeItemBagFiles(const std::filesystem::path& root);       // item bag: its pictures and the list's place
bool writeForgeFiles(const std::filesystem::path& root);  // the box's refine and recast layout keys
bool writeArenaFiles(const std::filesystem::path& root);         // arena ladder: its module atlas and layout
bool writeRoomsFiles(const std::filesystem::path& root);         // arena rooms and military rank: their layout
bool writeRankingsFiles(const std::filesystem::path& root);      // leaderboards: their pictures and layout
bool writeQualifyFiles(const std::filesystem::path& root);       // the qualifying screen's pictures

// The world boss's entrance, battlefield and result board pictures, its boss clips and layout entries.
bool writeCampWarFiles(const std::filesystem::path& root);
// The cross-server boss's pictures (written by writeCampWarFiles).
bool writeBurnBossFiles(const std::filesystem::path& root);
// The full war's pictures and layout entries (written by writeCampWarFiles).
bool writeFullWarFiles(const std::filesystem::path& root);
// The camp choice's layout entries; called by writeCampWarFiles.
bool writeCampBattleFiles(const std::filesystem::path& root);

// Effect-clip atlases under "textures/1x/game/skill/" and the skill sounds under "res/sound/skill/".
bool writeSkillEffectFiles(const std::filesystem::path& root);

// Mail's list, row, reader and attachment pictures.
bool writeMailFiles(const std::filesystem::path& root);
// The recharge list's and the first-recharge gift's pictures.
bool writeShopFiles(const std::filesystem::path& root);
// The auction house's pictures.
bool writeAuctionFiles(const std::filesystem::path& root);
// The help-battle list's title picture.
bool writeFriendFiles(const std::filesystem::path& root);
// The quests' pictures and the quest list's layout entry.
bool writeQuestsFiles(const std::filesystem::path& root);
// The lotteries' and the gold tree's layout; called by writeQuestsFiles.
bool writeLotteryFiles(const std::filesystem::path& root);

// The test tool's module sheet and module entry, the previewer's reference folder and sheet (after the shell's).
bool writeDevtoolsFiles(const std::filesystem::path& root);

}  // namespace devpack
