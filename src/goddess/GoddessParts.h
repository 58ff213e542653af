#pragma once
#include <any>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "session/records/Card.h"
#include "tables/csv/CsvRow.h"

namespace game {

class GoddessModel;

// Small pieces the goddess growth views share: the model, toasts, skins of the goddess atlas, the transparent
// cover of a panel, large pictures from the cache, font mark-up and row reads.
namespace goddessparts {

GoddessModel& model();
void toast(const std::string& text);
// A picture of the goddess atlas (any atlas when that one lacks it), at its own size.
std::shared_ptr<platform::Image> skin(const std::string& name, double x = 0, double y = 0);
// The full-screen cover that keeps touches from what lies below a panel.
void addCover(platform::Sprite& owner);
// Requests a large picture for `requester` into `image` at the given size; give it back with
// CacheMgr::cancelAtlas(requester, name).
void bigPicture(const void* requester, const std::string& name, const std::shared_ptr<platform::Image>& image,
                double width, double height);
std::string font(const std::string& colour, const std::string& text);
int32_t rowInt(const CsvRowPtr& row, const char* column);
// The card id with its last decimal digit made 1: the goddess's base form.
int32_t baseId(int32_t cardId);
// The goddessConfig row of a goddess's base form.
CsvRowPtr configOf(const Card& goddess);
// A coef row, or nothing before the tables are read.
CsvRowPtr coef(const char* key);
// The colour text of a card row's quality.
std::string qualityColour(const CsvRowPtr& row);

// One stat of a card row: the columns of its base and its growth per level (hundredths), and its icon.
struct Stat {
  const char* base;
  const char* grow;
  const char* icon;
};
// The seven stat rows in their order: attack first (physical, or spell by the row's active skill), then hit and
// crit; HP and the rest lower down.
constexpr size_t kStatCount = 7;
const Stat& statAt(size_t i, bool physical);
// Whether the row's active skill strikes physically.
bool physicalAttack(const CsvRowPtr& row);
// A stat's value at a level, cut toward zero.
int64_t statValue(const CsvRowPtr& row, const Stat& stat, int32_t level);

}  // namespace goddessparts

}  // namespace game
