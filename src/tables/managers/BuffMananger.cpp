/*
 * Forwards buff and buff-skill lookups to the info classes and keeps no state.
 */
#include "tables/managers/BuffMananger.h"

#include "platform/core/Singleton.h"
#include "tables/info/BuffInfo.h"
#include "tables/info/BuffSkillInfo.h"

namespace game {

BuffMananger& BuffMananger::getInstance() { return platform::Singleton<BuffMananger>::getInstance(); }

CsvRowPtr BuffMananger::getBuffInfoById(const CsvKey& buffId) { return BuffInfo::getRecord(buffId); }

// Looking up by own id leaves the static offsets in BuffSkillInfo unchanged.
CsvRowPtr BuffMananger::getBuffSkillInfoById(const CsvKey& buffId) { return BuffSkillInfo::readConfigSkillId(buffId); }

}  // namespace game
