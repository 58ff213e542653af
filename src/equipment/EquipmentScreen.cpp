/*
 * Builds the workshop once in configUI and then keeps its cells in step with the output records.
 * The controller adds and removes cells one by one, and a delayed pass renumbers those that
 * remain; a picked-up item also sends a copy flying to the box button. Cells and technician rows
 * are stored in the shared EquipmentModel, which outlives the screen, so dispose has to empty
 * those lists. Delayed callbacks test alive_ before touching anything.
 */
#include "equipment/EquipmentScreen.h"

#include <algorithm>

#include "equipment/EquipTechItem.h"
#include "equipment/EquipmentCtrl.h"
#include "equipment/EquipmentModel.h"
#include "equipment/EquipmentOutPutItem.h"
#include "equipment/SingleEquipment.h"
#include "platform/core/App.h"
#include "platform/core/Singleton.h"
#include "platform/tween/Juggler.h"
#include "platform/tween/Tween.h"
#include "session/models/ItemPartModen.h"
#include "session/models/ModenManager.h"
#include "session/records/EquipmentInfo.h"
#include "session/records/PlayerCtrl.h"
#include "shell/config/GameConfig.h"
#include "shell/events/GameDispatcher.h"
#include "shell/resources/Assets.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/tips/TipsBag.h"
#include "uikit/tips/TipsManager.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

using platform::Listener;

namespace {
// The layout file's place of a part, when it names one; the part keeps its own size.
void placeAt(platform::DisplayObject& part, const std::string& item) {
  // Without a layout entry the part stays where it is, so callers set a default position before
  // calling this.
  if (auto r = Assets::getPosition(EquipmentScreen::LAYOUT, item)) part.setPosition(r->x, r->y);
}
}  // namespace

EquipmentScreen::EquipmentScreen() = default;
EquipmentScreen::~EquipmentScreen() = default;

EquipmentModel& EquipmentScreen::model() { return ModenManager::getInstance().initEquipmentModel(); }

void EquipmentScreen::configUI() {
  // A second call would add every part again.
  if (built_) return;
  built_ = true;
  initPanel4();
  setViewFloorBg(false);
  setViewPanleBg(false);
  setTopView(false);
  setReturnBtn(false);
  setCloseBtn(true);
  ground_ = ComponentsFactory::skinImage(BACKGROUND);
  ground_->setTouchable(false);
  ground_->setWidth(GameConfig::GAME_WIDTH);
  ground_->setHeight(GameConfig::GAME_HEIGHT);
  // Index 0 puts the picture behind whatever the panel already holds.
  addChildAt(ground_, 0);

  auto& m = model();
  m.techItemClass.clear();
  for (size_t i = 0; i < m.techData.size(); ++i) {
    // EquipTechItem gets a number counted from 1, while the model's arrays count from 0.
    auto tech = std::make_shared<EquipTechItem>(static_cast<int32_t>(i) + 1, m.techData[i].name, m.techData[i].state);
    tech->setPosition(TECH_X, TECH_Y + static_cast<double>(i) * TECH_ROW);
    addChild(tech);
    m.techItemClass.push_back(tech);
  }
  hammer_ = ComponentsFactory::skinImage(HAMMER);
  hammer_->setPosition(TECH_X, TECH_Y + 5 * TECH_ROW + 10);
  hammerCount_ = std::make_shared<MyLabel>("", 80, 0xFFFFFF, "left", 20, 18);
  hammerCount_->setPosition(TECH_X + 60, TECH_Y + 5 * TECH_ROW + 25);
  // Icon and count share one tooltip, so both are registered here and both are removed again in
  // dispose.
  for (const platform::DisplayObjectPtr& d :
       {platform::DisplayObjectPtr(hammer_), platform::DisplayObjectPtr(hammerCount_)}) {
    auto bag = TipsBag::ensure(d.get());
    bag->set(TipsManager::PROP_TYPE, TipsManager::GOODS_TIPS);
    bag->set(TipsManager::PROP_DATA, HAMMER_ID);
    TipsManager::getIns().setUpTips(d, "top");
    addChild(d);
  }
  desc_ = ComponentsFactory::skinImage(DESC);
  desc_->setTouchable(false);
  desc_->setPosition(OUTPUT_X, GameConfig::GAME_HEIGHT - 60);
  addChild(desc_);

  output_ = std::make_shared<platform::Sprite>();
  output_->setPosition(OUTPUT_X, OUTPUT_Y);
  placeAt(*output_, "workshop_output");
  addChild(output_);
  m.outputEquipmentClass.clear();
  // Records can arrive while the workshop is closed and then have no cell, so all cells are made
  // anew from the records. output_ must exist by now, because addEquipmentItem returns without it.
  for (const auto& e : m.outputEquipData) addEquipmentItem(e);

  auto& ctrl = EquipmentCtrl::getInstance();
  // Each entry pairs the text id of a button with the controller method it runs, in order from top
  // to bottom.
  const std::pair<int, void (EquipmentCtrl::*)()> keys[] = {{586, &EquipmentCtrl::oneKeyMake},
                                                            {589, &EquipmentCtrl::oneKeySell},
                                                            {591, &EquipmentCtrl::oneKeyPickup},
                                                            {572, &EquipmentCtrl::oneKeyDecompose}};
  keys_.clear();
  for (const auto& key : keys) {
    // The method pointer is copied into the lambda, since the keys array is gone when the button
    // is pressed.
    auto action = key.second;
    auto b = ComponentsFactory::createButton("btn_equip_key1", "btn_equip_key2", "", lan(key.first),
                                             [&ctrl, action](platform::Event&) { (ctrl.*action)(); });
    // The number of buttons made so far serves as the row: the first sits at KEYS_Y, the third at
    // KEYS_Y + 2 * KEYS_ROW. The push_back has to follow for this to work.
    b->setPosition(KEYS_X, KEYS_Y + static_cast<double>(keys_.size()) * KEYS_ROW);
    addChild(b);
    keys_.push_back(b);
  }
  box_ = ComponentsFactory::createButton("btn_equip_box1", "btn_equip_box2", "", "",
                                         [](platform::Event&) { EquipmentCtrl::getInstance().openEquipBoxView(); });
  box_->setPosition(KEYS_X, KEYS_Y + 4 * KEYS_ROW + 30);
  placeAt(*box_, "workshop_box");
  addChild(box_);
  // The close button stays above the ground picture and the cells.
  if (auto close = getCloseBtn()) addChild(close);
  refreshHammer();
  BaseModuleView::configUI();
}

// The flag keeps repeated calls from registering the listeners twice and lets removeEvent do
// nothing when none are registered.
void EquipmentScreen::addEvent() {
  if (listening_) return;
  listening_ = true;
  auto& bus = GameDispatcher::getInstance();
  bus.addEventListener(PlayerCtrl::UPDATE_PLAYERDATA, Listener::bind(this, &EquipmentScreen::onBagOrPlayer));
  bus.addEventListener(ItemPartModen::ITEM_LIST_CHANGE, Listener::bind(this, &EquipmentScreen::onBagOrPlayer));
}

void EquipmentScreen::removeEvent() {
  if (!listening_) return;
  listening_ = false;
  if (!platform::Singleton<GameDispatcher>::exists()) return;
  auto& bus = GameDispatcher::getInstance();
  bus.removeEventListener(PlayerCtrl::UPDATE_PLAYERDATA, Listener::bind(this, &EquipmentScreen::onBagOrPlayer));
  bus.removeEventListener(ItemPartModen::ITEM_LIST_CHANGE, Listener::bind(this, &EquipmentScreen::onBagOrPlayer));
}

void EquipmentScreen::onBagOrPlayer(platform::Event&) { refreshHammer(); }

void EquipmentScreen::refreshHammer() {
  // The label exists only after configUI, and an event may come earlier.
  if (!hammerCount_) return;
  hammerCount_->setText(std::to_string(ModenManager::getInstance().initItemPartModen().getItemNumById(HAMMER_ID)));
}

void EquipmentScreen::addEquipmentItem(const std::shared_ptr<EquipmentInfo>& data) {
  if (!output_ || !data) return;
  auto& cells = model().outputEquipmentClass;
  auto cell = std::make_shared<EquipmentOutPutItem>(data);
  // The index is taken before the push_back, so it equals the new cell's place in the list: with 7
  // cells present the new one gets 7.
  cell->setIndex(static_cast<int32_t>(cells.size()));
  output_->addChild(cell);
  cells.push_back(cell);
}

void EquipmentScreen::removeEquipmentItem(int32_t guid, const std::string& marker) {
  auto& cells = model().outputEquipmentClass;
  auto it =
      std::find_if(cells.begin(), cells.end(), [guid](const auto& c) { return c->data() && c->data()->guid == guid; });
  if (it == cells.end()) return;
  // Holds a reference of its own, because the erase and the removal from the parent drop others
  // while dispose still needs the cell.
  auto cell = *it;
  // Made while the cell is still in place, since the copy starts from its position. Selling and
  // decomposing send no copy.
  if (marker == "getequip") addCloneEquip(*cell);
  cells.erase(it);
  cell->removeFromParent();
  cell->dispose();
}

// Each call cancels the pending pass and starts the wait again, so a run of removals leads to a
// single renumbering, REINDEX_MS after the last one. Until then the remaining cells keep their old
// positions.
void EquipmentScreen::refreshOutputEquipIndex() {
  auto& timers = platform::App::instance().timers();
  auto& m = model();
  timers.clear(m.timeOut);
  m.timeOut = timers.setTimeout(
      [alive = std::weak_ptr<bool>(alive_)] {
        // The screen may be gone by the time the timer fires; the weak flag is then expired or
        // false, and the cells stay untouched.
        if (auto a = alive.lock(); !a || !*a) return;
        auto& cells = model().outputEquipmentClass;
        // Marks that no pass is pending, so the id of a finished timer is not cleared later.
        model().timeOut = 0;
        for (size_t i = 0; i < cells.size(); ++i) cells[i]->setIndex(static_cast<int32_t>(i));
      },
      REINDEX_MS);
}

void EquipmentScreen::refreshTechState(int32_t index) {
  auto& m = model();
  // Besides bad indexes this covers the time before configUI and after dispose, when techItemClass
  // is empty.
  if (index < 0 || static_cast<size_t>(index) >= m.techItemClass.size() ||
      static_cast<size_t>(index) >= m.techData.size())
    return;
  m.techItemClass[static_cast<size_t>(index)]->setState(m.techData[static_cast<size_t>(index)].state);
}

void EquipmentScreen::addCloneEquip(const EquipmentOutPutItem& cell) {
  if (!box_) return;
  auto copy = std::make_shared<SingleEquipment>(cell.data());
  copy->setTouchable(false);
  // The copy becomes a child of the screen, while the icon sits inside a cell inside output_, so
  // the three offsets are added. For cell 7 that is output_ plus 180 + 5 across and 90 + 5 down.
  const double sx = cell.x() + output_->x() + cell.icon()->x(), sy = cell.y() + output_->y() + cell.icon()->y();
  copy->setPosition(sx, sy);
  copy->setWidth(EquipmentOutPutItem::ICON);
  copy->setHeight(EquipmentOutPutItem::ICON);
  addChild(copy);
  const double ex = box_->x(), ey = box_->y();
  // The curve passes through a point three quarters of the way across but only a sixth of the way
  // in height. From (100, 500) to (500, 100) that is x 400 and y about 433, so the copy first
  // moves mostly sideways.
  const platform::PathPoint through{ex + (sx - ex) / 4, ey + (sy - ey) / 1.2};
  auto tween = std::make_shared<platform::Tween>(copy, FLIGHT_SECONDS);
  tween->bezierTo(platform::BezierPath::Type::Through, {through, {ex, ey}});
  tween->scaleTo(1);
  // Items of one batch leave one after another: indexOut 0 starts at once and 3 waits three
  // stagger steps.
  tween->setDelay(model().indexOut * STAGGER_SECONDS);
  // The callback holds the copy weakly; flights_ keeps it until it lands.
  std::weak_ptr<SingleEquipment> weak = copy;
  tween->onComplete = [this, weak, alive = std::weak_ptr<bool>(alive_)] {
    auto a = alive.lock();
    auto c = weak.lock();
    // Must come before the lists are used, as they belong to the screen that this points to.
    if (!a || !*a || !c) return;
    std::erase(flights_, c);
    std::erase_if(tweens_, [](const auto& t) { return t->isComplete(); });
    c->removeFromParent();
    c->dispose();
  };
  flights_.push_back(copy);
  tweens_.push_back(tween);
  platform::Juggler::main().add(tween);
}

void EquipmentScreen::dispose() {
  if (isDisposed()) return;
  *alive_ = false;
  auto& m = model();
  // Cancels the pending renumbering; its id is in the model and would otherwise outlast the
  // screen.
  if (platform::App::exists()) platform::App::instance().timers().clear(m.timeOut);
  m.timeOut = 0;
  // Tweens leave the juggler before their copies are disposed, so none goes on moving a disposed
  // icon.
  for (const auto& t : tweens_) platform::Juggler::main().remove(t.get());
  tweens_.clear();
  for (const auto& f : flights_) f->dispose();
  flights_.clear();
  for (const auto& c : m.outputEquipmentClass) c->dispose();
  for (const auto& t : m.techItemClass) t->dispose();
  // Only the display lists are emptied. outputEquipData stays, and the next configUI builds its
  // cells from it.
  m.outputEquipmentClass.clear();
  m.techItemClass.clear();
  for (const platform::DisplayObjectPtr& d :
       {platform::DisplayObjectPtr(hammer_), platform::DisplayObjectPtr(hammerCount_)})
    if (d && platform::Singleton<TipsManager>::exists()) TipsManager::getIns().removeEvent(d);
  BaseModuleView::dispose();
}

}  // namespace game
