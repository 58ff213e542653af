/*
 * Fills a table of guide rows in the constructor and hands them out by id as shared pointers to
 * the stored objects, not copies. GuideModel opens an entry directly on such a row and makes a
 * copy only when it has parameters to merge in.
 */
#include "town/guide/GuideInfo.h"

#include "platform/core/Singleton.h"

namespace game {

using platform::codec::Json;

GuideInfo& GuideInfo::getInstance() { return platform::Singleton<GuideInfo>::getInstance(); }

GuideInfo::GuideInfo() {
  auto row = [this](int32_t id, Json value) { rows_[id] = std::make_shared<Json>(std::move(value)); };
  row(GuideIDs::ID_FIRSTFIGHT, {{"Type", "fight"}, {"BarrierIndex", 0}, {"MissionID", 1000}});
  row(GuideIDs::ID_DEPLOY, {{"Type", "deploy"}, {"BarrierIndex", 1}, {"CardID", 10204}, {"DeployIndex", 1}});
  row(GuideIDs::ID_STRENGTH, {{"Type", "strength"}});
  row(GuideIDs::ID_TOWER, {{"Type", "tower"}});
  row(GuideIDs::ID_BADGE, {{"Type", "badge"}});
  row(GuideIDs::ID_SELTEAM, {{"Type", "selteam"}});
  row(GuideIDs::ID_FULLWAR, {{"Type", "fullwar"}});
  row(GuideIDs::ID_FIRSTPAY, {{"Type", "firstpay"}});
  row(GuideIDs::ID_LIMITTIMEGIFT, {{"Type", "limittimegift"}});
  row(GuideIDs::ID_LIMITNUMGIFT, {{"Type", "limitnumgift"}});
  row(GuideIDs::ID_GODEGG, {{"Type", "godegg"}});
  row(GuideIDs::ID_ADVANCE, {{"Type", "advance"}});
  row(GuideIDs::ID_QUEST, {{"Type", "quest"}});
  row(GuideIDs::ID_ADVANCE2, {{"Type", "advance2"}});
  row(GuideIDs::ID_STRENGTH2, {{"Type", "strength2"}});
}

// An id without a row, such as ID_GIVECARD (9), gives nullptr; GuideModel then logs the id and
// opens no entry.
GuideInfo::Row GuideInfo::getGuide(int32_t id) const {
  auto it = rows_.find(id);
  return it == rows_.end() ? nullptr : it->second;
}

}  // namespace game
