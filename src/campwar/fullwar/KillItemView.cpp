/*
 * Draws one opponent cell and turns a touch on it into a challenge. The constructor builds all
 * parts once and leaves the cell hidden; setData then fills them and picks one of two states,
 * blinking challenge label or grey cell with replay button. data_ is the state the touch and
 * replay handlers read, so both act on the opponent shown at that moment.
 */
#include "campwar/fullwar/KillItemView.h"

#include "campwar/fullwar/FullWarCtrl.h"
#include "campwar/fullwar/FullWarModel.h"
#include "cards/CardPartModen.h"
#include "platform/display/TouchEvent.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/controls/DisplayFilters.h"

namespace game {

namespace {
constexpr double BLINK_SECONDS = 0.5;
constexpr uint32_t TEXT = 0xFFE9B5;
}  // namespace

KillItemView::KillItemView(int32_t index) : index_(index) {
  bg_ = ComponentsFactory::skinImage("fullWar.cellBg");
  bg_->setWidth(WIDTH);
  bg_->setHeight(HEIGHT);
  addChild(bg_);
  addChild(ComponentsFactory::createCommonInstanceImg("fullWar.namePlate", 10, 6, WIDTH - 20, 30));
  name_ = std::make_shared<MyLabel>("", WIDTH, 0xFFFFFF, "center", 28, 18);
  name_->setY(10);
  name_->Glow();
  addChild(name_);
  avatar_ = std::make_shared<Avatar>(Avatar::SIZE_SMALL, false);
  avatar_->setPosition(35, 44);
  avatar_->setTouchable(false);
  addChild(avatar_);
  level_ = std::make_shared<MyLabel>("", WIDTH, TEXT, "center", 24, 16);
  level_->setY(150);
  addChild(level_);
  addChild(ComponentsFactory::createCommonInstanceImg("zdl_icon", 30, 174));
  power_ = std::make_shared<MyLabel>("", 90, TEXT, "left", 24, 16);
  power_->setPosition(66, 180);
  addChild(power_);
  challenge_ = std::make_shared<MyLabel>(CHALLENGE_TEXT, WIDTH, 0xFFFF00, "center", 28, 20, true);
  challenge_->setY(212);
  addChild(challenge_);
  replay_ = ComponentsFactory::createButton("fullWar.replayBtn", "fullWar.replayBtnDown", "", REPLAY_TEXT,
                                            [this](platform::Event&) {
                                              // data_ is read at the click, not when the button is
                                              // made, so a reused cell replays its present
                                              // opponent.
                                              if (data_) FullWarCtrl::replay(data_->actorId, data_->barrieId);
                                            });
  replay_->setPosition(25, 206);
  replay_->setVisible(false);
  addChild(replay_);
  addEventListener(platform::TouchEvent::TOUCH, platform::Listener::bind(this, &KillItemView::onTouch));
  setVisible(false);
}

// Covers a cell that is destroyed without dispose having run.
KillItemView::~KillItemView() { stopBlink(); }

// Null hides the cell and stops the blinking; the old texts stay in the labels until the next node
// overwrites them.
void KillItemView::setData(WarNodePtr node) {
  data_ = std::move(node);
  setVisible(static_cast<bool>(data_));
  if (!data_) {
    stopBlink();
    return;
  }
  // Cleared first because both branches may find no card and skip updateData; the previous
  // opponent's portrait would otherwise remain.
  avatar_->clearAvatar();
  // A barrier opponent takes name and portrait from its barrier id, and its level and power appear
  // as question marks.
  if (data_->isBarrier()) {
    const auto face = FullWarModel::getCardbyBarrieId(data_->barrieId);
    if (face.card) avatar_->updateData(FullWarModel::goldBoxCard(face.card));
    name_->setText(face.actorName);
    level_->setText("等级 ??");
    power_->setText("????");
  } else {
    if (auto row = CardPartModen::getCardConfigById(data_->cardId)) avatar_->updateData(row);
    name_->setText(data_->actorName);
    level_->setText("等级 " + std::to_string(data_->level));
    power_->setText(std::to_string(data_->fightPower));
  }
  // Result 2 marks a lost fight. Every other value leaves the cell open to challenge, so exactly
  // one of replay button and challenge label is visible.
  const bool lost = data_->result == 2;
  bg_->setFilter(lost ? DisplayFilters::gray() : nullptr);
  replay_->setVisible(lost);
  challenge_->setVisible(!lost);
  if (lost)
    stopBlink();
  else
    startBlink();
}

// Changes the label alone and leaves the grey background of a lost cell as it is. setData does not
// touch this state, so KillListView sets it again after each redraw.
void KillItemView::setSpent(bool spent) {
  challenge_->setFilter(spent ? DisplayFilters::gray() : nullptr);
  challenge_->setTouchable(!spent);
}

bool KillItemView::greyed() const { return bg_ && bg_->filter(); }

void KillItemView::onTouch(platform::Event& e) {
  auto* te = dynamic_cast<platform::TouchEvent*>(&e);
  // The pointer cast gives null for an event of another type. A visible replay button blocks the
  // challenge, since a press on that button lies inside the cell too. Only the end of a touch
  // counts.
  if (!te || !data_ || replay_->visible() || !te->getTouch(this, platform::TouchPhase::Ended)) return;
  // KillListView puts entry i of the current list into cell i, so this index is the opponent's
  // place in that list, not an id.
  FullWarCtrl::getInstance().challenge(index_);
}

void KillItemView::startBlink() { blink_.start(challenge_, BLINK_SECONDS); }

void KillItemView::stopBlink() { blink_.stop(); }

void KillItemView::dispose() {
  if (isDisposed()) return;
  stopBlink();
  removeEventListeners();
  platform::Sprite::dispose();
}

}  // namespace game
