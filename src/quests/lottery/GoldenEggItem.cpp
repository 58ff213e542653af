/*
 * Plays the egg animation and sends prize icons flying from a common start point to their places.
 * The opening clip runs once and its completion swaps in a looping one. clickHandell stores the
 * count type that setDate later consults, while setArray lays out a list result. Clips and tweens
 * run in the shared juggler, so dispose takes them out before releasing them.
 */
#include "quests/lottery/GoldenEggItem.h"

#include "platform/core/Singleton.h"
#include "platform/display/DisplayObject.h"
#include "platform/tween/Juggler.h"
#include "quests/lottery/GoldenEggCtrl.h"
#include "quests/lottery/GoldenEggModel.h"
#include "quests/lottery/LotteryText.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/icons/GoodsItem.h"

namespace game {

namespace {
constexpr double kFlySeconds = 0.5;
constexpr double kIconScale = 0.8;

bool hasJuggler() { return platform::Singleton<platform::Juggler>::exists(); }
}  // namespace

GoldenEggItem::GoldenEggItem(int32_t kind) : kind_(kind) { playEgg(); }
GoldenEggItem::~GoldenEggItem() = default;

void GoldenEggItem::playEgg() {
  clip_ = ComponentsFactory::createMC("LuckEgg_s");
  if (!clip_) return;
  clip_->setLoop(false);
  clip_->setTouchable(false);
  clip_->setPosition(-clip_->width() / 2, 0);
  clip_->addEventListener(platform::DisplayEvents::COMPLETE, [this](platform::Event&) { onEggDone(); });
  addChild(clip_);
  platform::Juggler::main().add(clip_);
}

void GoldenEggItem::onEggDone() {
  stopClip();
  clip_ = ComponentsFactory::createMC("LuckEgg_t");
  if (!clip_) return;
  clip_->setLoop(true);
  clip_->setTouchable(false);
  clip_->setPosition(-clip_->width() / 2, 0);
  addChild(clip_);
  platform::Juggler::main().add(clip_);
}

// The pointer is moved to a local first: clip_ is already null while the clip is being removed,
// and the clip itself survives until the end. That matters in onEggDone, which runs inside the
// clip's own COMPLETE event.
void GoldenEggItem::stopClip() {
  if (!clip_) return;
  auto c = std::move(clip_);
  clip_.reset();
  if (hasJuggler()) platform::Juggler::main().remove(c.get());
  c->removeFromParent(true);
}

void GoldenEggItem::clickHandell(int32_t type) {
  type_ = type;
  GoldenEggCtrl::getInstance().hitHammer(kind_, type);
}

// The cell is added and recorded before its row is looked up, so even an empty one is removed by
// the next setArray. Null tells the caller that there is no row.
std::shared_ptr<GoodsItem> GoldenEggItem::icon(int32_t id) {
  auto cell = std::make_shared<GoodsItem>();
  cell->setScale(kIconScale);
  cell->setPosition(START_X, START_Y);
  addChild(cell);
  icons_.push_back(cell);
  auto row = GoldenEggModel::prizeRow(kind_, id);
  if (!row) return nullptr;
  lottery::showPrize(*cell, row);
  return cell;
}

// Keeps the tween in tweens_ so that dispose can take it out of the juggler if the item goes away
// in mid-flight.
void GoldenEggItem::fly(const std::shared_ptr<GoodsItem>& cell, double x, double y) {
  auto t = std::make_shared<platform::Tween>(cell, kFlySeconds);
  t->moveTo(x, y);
  tweens_.push_back(t);
  platform::Juggler::main().add(t);
}

// Replaces the single prize icon. It starts hidden and stays so if the row is missing or its
// Csv_ItemOrCardId is 0.
void GoldenEggItem::setDate(int32_t id) {
  if (single_) single_->removeFromParent(true);
  single_ = std::make_shared<GoodsItem>();
  single_->setScale(kIconScale);
  single_->setPosition(START_X, START_Y);
  single_->setVisible(false);
  addChild(single_);
  auto row = GoldenEggModel::prizeRow(kind_, id);
  if (!row || row->getInt("Csv_ItemOrCardId") == 0) return;
  lottery::showPrize(*single_, row);
  // Only a one-hammer smash shows its single prize.
  if (type_ != 0) return;
  single_->setVisible(true);
  // The egg's shell is centred on the item's x: the prize rises from below it into the shell's middle.
  const double x = -single_->width() / 2;
  // With a clip 300 high and an icon 80 high, y is 110, which centres the icon on the shell.
  // Without a clip the fixed height is used.
  const double y = clip_ ? (clip_->height() - single_->height()) / 2 : SINGLE_Y;
  // x is set before the flight starts, so the icon moves straight up.
  single_->setX(x);
  fly(single_, x, y);
}

// The first row takes icons 0 to 4 at x -200, -90, 20, 130 and 240. The second takes icons 5 to
// 10, from x -200 to 350. Any later index gets the start point.
std::pair<double, double> GoldenEggItem::placeOf(size_t i) {
  if (i < 5) return {110.0 * static_cast<double>(i) - 200, 150};
  if (i < 11) return {110.0 * static_cast<double>(i - 5) - 200, 250};
  return {START_X, START_Y};
}

// Clears the previous icons and shows a new list; the last two parameters are ignored. If the
// third of five ids has no row, two icons fly and the last two ids are never looked at.
void GoldenEggItem::setArray(const std::vector<int32_t>& ids, int32_t, int32_t) {
  for (auto& c : icons_) c->removeFromParent(true);
  icons_.clear();
  for (size_t i = 0; i < ids.size(); ++i) {
    auto cell = icon(ids[i]);
    if (!cell) break;  // the first missing row ends the list; its empty icon stays at the start point
    const auto [x, y] = placeOf(i);
    if (i < 11) fly(cell, x, y);
  }
}

// Tweens leave the juggler before the icons are released, so none goes on moving an icon of a
// disposed item.
void GoldenEggItem::dispose() {
  stopClip();
  if (hasJuggler())
    for (auto& t : tweens_) platform::Juggler::main().remove(t.get());
  tweens_.clear();
  icons_.clear();
  single_.reset();
  Sprite::dispose();
}

}  // namespace game
