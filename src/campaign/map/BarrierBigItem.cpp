/*
 * Draws one dungeon cell of a list and turns touches on it into selection or reward events. The
 * constructor builds the pictures once; commitData() then dresses them for the row held as data,
 * and updateBox() works out the lock, status flag and reward box from the row, the campaign model
 * and the player's level. Both leave the cell as it is when there is no row. touchHandler()
 * remembers where a touch began and what was selected, so that a drag can undo what a tap would
 * confirm.
 */
#include "campaign/map/BarrierBigItem.h"

#include "campaign/BarrierModel.h"
#include "platform/display/Quad.h"
#include "platform/tween/Juggler.h"
#include "session/models/ModenManager.h"
#include "session/records/PlayerCtrl.h"
#include "shell/events/GameDispatcher.h"
#include "shell/resources/Assets.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/controls/DisplayFilters.h"

namespace game {

namespace {

BarrierModel& model() { return ModenManager::getInstance().initBarrierModel(); }

// The search resumes after the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty: it would match at every position and the loop
// would not end.
std::string replaceAll(std::string text, const std::string& what, const std::string& with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

// Sets the picture's texture when one of that name exists; the previous one stays otherwise.
void showTexture(platform::Image& image, const std::string& name) {
  if (auto t = Assets::getTexture(name)) {
    image.setTexture(t);
    image.readjustSize();
  }
}

}  // namespace

BarrierBigItem::BarrierBigItem() {
  setXlWidth(ITEM_WIDTH);
  setXlHeight(ITEM_HEIGHT);
  base_ = std::make_shared<platform::Sprite>();
  // Pivot and position are both the centre, so the cell stays in place at full size and shrinks
  // towards its middle when pressed.
  base_->setPivotX(ITEM_WIDTH / 2);
  base_->setPivotY(ITEM_HEIGHT / 2);
  base_->setPosition(ITEM_WIDTH / 2, ITEM_HEIGHT / 2);
  addChild(base_);

  // The cell takes touches over its whole face, whatever its background picture.
  auto face = std::make_shared<platform::Quad>(ITEM_WIDTH, ITEM_HEIGHT);
  face->setAlpha(0);
  base_->addChild(face);
  bg_ = std::make_shared<platform::Image>(Assets::getTexture("barrier_small_1"));
  bg_->setSmoothing(false);
  bg_->setWidth(ITEM_WIDTH);
  bg_->setHeight(ITEM_HEIGHT);
  base_->addChild(bg_);
  map_ = std::make_shared<platform::Image>();
  map_->setPosition(13, 21);
  // Decorations ignore touches, so they cannot take them from the face, the background or the box
  // button beneath or beside them.
  map_->setTouchable(false);
  base_->addChild(map_);
  mirror_ = std::make_shared<platform::Image>();
  // A negative vertical scale flips the picture about its origin and makes it extend upwards,
  // hence a position near the foot of the map area, not at its middle.
  mirror_->setScaleY(-1);
  mirror_->setPosition(13, 21 + BASE_ITEM_HEIGHT - 2);
  mirror_->setTouchable(false);
  base_->addChild(mirror_);
  flag_ = std::make_shared<platform::Image>();
  flag_->setPosition(61, 3);
  flag_->setTouchable(false);
  base_->addChild(flag_);
  name_ = std::make_shared<platform::Image>();
  name_->setPosition(53, 108);
  name_->setTouchable(false);
  base_->addChild(name_);
  boxBtn_ = ComponentsFactory::createButton("barrier_reward_unopen1", "barrier_reward_unopen2");
  // Must name the skin the button was just created with, without the final digit, because
  // setBoxSkin() compares against it to skip needless changes.
  boxSkin_ = "barrier_reward_unopen";
  boxBtn_->setPosition(16, 360);
  base_->addChild(boxBtn_);
  auto tf = ComponentsFactory::defaultTF();
  tf.hAlign = platform::HAlign::Center;
  tf.color = 0xCCCCCC;
  tf.size = 18;
  levelLabel_ = std::make_shared<platform::TextField>(128, 28, "", tf);
  levelLabel_->setPosition(10, 408);
  levelLabel_->setTouchable(false);
  levelLabel_->setVisible(false);
  base_->addChild(levelLabel_);
}

BarrierBigItem::~BarrierBigItem() = default;

// Gives null both when the cell has no data and when the data is of another type; callers test for
// it.
CsvRowPtr BarrierBigItem::row() const {
  const auto* r = data().as<CsvRowPtr>();
  return r ? *r : nullptr;
}

void BarrierBigItem::initialize() {}

void BarrierBigItem::commitData() {
  const CsvRowPtr r = row();
  if (!r) return;
  if (auto t = Assets::getTexture("barrier_small_" + std::to_string(r->getInt("Csv_Difficulty")))) {
    bg_->setTexture(t);
    // The size is set again after each change of texture, so the background fills the cell
    // whatever the picture's own size.
    bg_->setWidth(ITEM_WIDTH);
    bg_->setHeight(ITEM_HEIGHT);
  }
  auto mapTexture = Assets::getTexture("map_" + std::to_string(r->getInt("Csv_MapId")));
  // Both halves show the same texture, each at half the map height; the second is the reflection
  // of the first.
  for (auto* picture : {map_.get(), mirror_.get()}) {
    picture->setTexture(mapTexture);
    picture->setWidth(BASE_ITEM_WIDTH);
    picture->setHeight(BASE_ITEM_HEIGHT / 2);
  }
  name_->setTexture(Assets::getTexture("mapName_" + std::to_string(r->getInt("Csv_MapNameId"))));
  name_->setWidth(46);
  name_->setHeight(244);
  updateBox();
}

// Takes the name without its state digit: "1" is added for the normal skin and "2" for the pressed
// one. An unchanged name returns early and creates no new images.
void BarrierBigItem::setBoxSkin(const std::string& name) {
  if (name == boxSkin_) return;
  boxSkin_ = name;
  boxBtn_->setDefaultSkin(ComponentsFactory::skinImage(name + "1"));
  boxBtn_->setDownSkin(ComponentsFactory::skinImage(name + "2"));
}

void BarrierBigItem::updateBox() {
  const CsvRowPtr r = row();
  if (!r) return;
  // Cleared first, so a cell that was gray for a locked row does not stay gray when it shows an
  // open one.
  setFilter(nullptr);
  const bool started = r->getInt(BarrierModel::FUBEN_IS_PASS) == BarrierModel::HAS_PASS;
  const int64_t dungeon = r->getInt("Csv_InstanceId");
  // Dungeon ids are offset by 1000 from the entries: dungeon 1003 reads entry 3.
  const int32_t state = model().entryAt(BarrierModel::PERFECT_BOX, dungeon - 1000);
  const int64_t openLevel = r->getInt("Csv_Level");
  std::string flag = "barrier_big_status_open";
  std::string box = "barrier_reward_unopen";
  bool locked = false;
  if (!started) {
    // Only a dungeon not marked as passed can be locked. The player's level may equal the required
    // one: at 30 for 30 the cell is open.
    locked = PlayerCtrl::getInstance().playerData.Player_Level < openLevel;
  } else if (state == 0) {
    // The finished check runs only while the box state is 0; any other state shows the "ko" flag,
    // and states 1 and 2 also change the box picture.
    if (model().checkBarrierIsFinish(static_cast<int32_t>(dungeon), model().curFubenType))
      flag = "barrier_big_status_over";
  } else {
    flag = "barrier_big_status_ko";
    if (state == 1) box = "barrier_reward_gain";
    if (state == 2) box = "barrier_reward_finish";
  }
  // The flag and box are never shown together with the level label: a locked cell has the label,
  // an open one the other two.
  flag_->setVisible(!locked);
  boxBtn_->setVisible(!locked);
  levelLabel_->setVisible(locked);
  if (locked) {
    // A required level of 30 gives "30级开启".
    levelLabel_->setText(replaceAll("$Level级开启", "$Level", std::to_string(openLevel)));
    setFilter(DisplayFilters::gray());
    // The flag picture and box skin keep their earlier look, which does not show because both are
    // hidden; the next unlocked update sets them again.
    flagName_.clear();
    return;
  }
  flagName_ = flag;
  showTexture(*flag_, flag);
  setBoxSkin(box);
}

void BarrierBigItem::touchHandler(platform::Event& event) {
  // The base class sees the event first and may change the selection itself; the steps below then
  // set the state this cell wants.
  ListItemRenderer::touchHandler(event);
  auto* te = dynamic_cast<platform::TouchEvent*>(&event);
  if (!te) return;
  const platform::Touch* t = nullptr;
  switch (touch_.follow(*te, this, &t)) {
    case TapOrDrag::Step::Began:
      // Decided once, where the finger goes down, and used again at the tap. A touch that starts
      // on the box therefore asks for the rewards, and the cell does not shrink.
      onBox_ = t->isTouching(boxBtn_.get());
      if (!onBox_) base_->setScale(0.98);
      _logSelected = isSelected();
      break;
    case TapOrDrag::Step::Drag:
      base_->setScale(1);
      // Puts back the selection noted at the start, so scrolling the list does not select a cell.
      setIsSelected(_logSelected);
      break;
    case TapOrDrag::Step::Tap:
      base_->setScale(1);
      // Toggles from the noted state, not the present one, so a change made during the touch is
      // not counted twice. The event goes out after the scale and selection are settled.
      setIsSelected(!_logSelected);
      GameDispatcher::getInstance().dispatch(onBox_ ? BIG_ITEM_SHOW_REWARDS : BIG_ITEM_SELECT_EVENT, row());
      break;
    case TapOrDrag::Step::None:
      break;
  }
}

void BarrierBigItem::dispose() {
  // Tweens aimed at this cell are removed before the base class tears it down, so none keeps
  // running on a disposed object.
  platform::Juggler::main().removeTweens(this);
  setFilter(nullptr);
  ListItemRenderer::dispose();
}

}  // namespace game
