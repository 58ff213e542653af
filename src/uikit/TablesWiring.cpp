#include "uikit/TablesWiring.h"

#include <optional>
#include <string>

#include "session/models/ItemPartModen.h"
#include "session/models/ModenManager.h"
#include "session/records/EquipmentInfo.h"
#include "shell/config/GameConfig.h"
#include "shell/resources/Assets.h"
#include "tables/info/GiftShopInfo.h"
#include "tables/text/DataFilterModel.h"
#include "tables/utils/Utils.h"
#include "tables/utils/WordMatchUtil.h"
#include "uikit/UiKitHooks.h"

namespace game {

namespace {

// Card links name the card collection's row of the id; the collection's lookup sits in the kit's hooks.
CsvRowPtr cardRow(int32_t id) {
  const auto& lookup = UiKitHooks::instance().getCardConfigById;
  return lookup ? lookup(id) : nullptr;
}

}  // namespace

void TablesWiring::install() {
  // The server's clock is the device's less the difference the login's time sync measured.
  Utils::setClockOffsetSource([] { return GameConfig::clientServerTimeInterval; });
  WordMatchUtil::setRowLookups({
      &cardRow,
      [](int32_t id) { return ModenManager::getInstance().initItemPartModen().getItemConfigById(id); },
      [](int32_t id) { return GiftShopInfo::getRecord(id); },
      [](int32_t id) { return EquipmentInfo::getRecord(id); },
  });
  // The loading screen loads "res/xml/data_filter.xml" and keeps it as bytes under this name.
  DataFilterModel::getInstance().setDataSource([]() -> std::optional<std::string> {
    auto bytes = Assets::getByteArray("data_filter");
    if (!bytes) return std::nullopt;
    return std::string(bytes->bytes().begin(), bytes->bytes().end());
  });
}

}  // namespace game
