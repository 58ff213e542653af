/*
 * Fills one cell of the feeding list from a card and settles how a press on its picture and the
 * cell's selection get along. The children are built once, on the first commitData(), and later
 * commits refill them, because the list can hand a cell new data. The tip marks live in
 * TipsManager, keyed by the picture: a new press or new data clears them, while setIsSelected()
 * and the list's veto read them. The exp shown comes from the card part model, whose all-choose
 * event the cell listens to until dispose().
 */
#include "growth/CardUpSmallHandlerListItemRenderer.h"

#include "cards/CardPartModen.h"
#include "platform/display/TouchEvent.h"
#include "session/models/ModenManager.h"
#include "session/records/Card.h"
#include "shell/resources/Assets.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/tips/TipsManager.h"

namespace game {

using platform::Listener;

namespace {
// The small picture (99 x 100, with its ground and badges 111 x 111) is drawn at three quarters, so that it stays
// inside the cell's 100 rows; the plate, the stars and the exp start right of it.
constexpr double HEAD_SCALE = 0.75;
// At the fallback x of 10 the scaled picture ends at 10 + 111 * 0.75 = 93.25, just left of this.
constexpr double TEXT_X = 94;
}  // namespace

CardUpSmallHandlerListItemRenderer::CardUpSmallHandlerListItemRenderer() {
  setXlWidth(WIDTH);
  setXlHeight(HEIGHT);
  _cardPartMgr = &ModenManager::getInstance().initCardPartModel();
  _cardPartMgr->addEventListener(CardPartModen::CARDUP_ALLCHOOSE,
                                 Listener::bind(this, &CardUpSmallHandlerListItemRenderer::onAllChoose));
}

CardUpSmallHandlerListItemRenderer::~CardUpSmallHandlerListItemRenderer() = default;

void CardUpSmallHandlerListItemRenderer::initialize() {
  // commitData() calls this on every change of data, so without the guard each change would stack
  // duplicate children.
  if (built_) return;
  built_ = true;
  if (auto bg = ComponentsFactory::createCommonInstance9Img("listItemRendererBg", WIDTH, HEIGHT)) {
    bg->setTouchable(true);
    addChild(bg);
  }
  addChild(ComponentsFactory::createCommonInstanceImg("cardNamebg", TEXT_X, 6));
  _cardName = std::make_shared<MyLabel>("", 134, 0xFFFFFF, "left", 26, 17, true);
  _cardName->setPosition(TEXT_X + 6, 8);
  addChild(_cardName);
  _cardHead = std::make_shared<Avatar>(Avatar::SIZE_SMALL, true);
  const auto pos = Assets::getPosition(SCREEN_NAME, "carditemhead");
  _cardHead->setPosition(pos ? pos->x : 10, pos ? pos->y : 12);
  _cardHead->setScale(HEAD_SCALE);
  _cardHead->setTipsDelayAndClose(500);
  addChild(_cardHead);
  addChild(ComponentsFactory::createCommonInstanceImg("card.expIcon", TEXT_X, 58));
  exp_ = std::make_shared<MyLabel>("", 100, 0xFFE040, "left", 26, 17, true);
  exp_->setPosition(TEXT_X + 34, 60);
  addChild(exp_);
  _check = ComponentsFactory::createCommonInstanceImg("CardStrengthSlectImg", WIDTH - 44, HEIGHT - 44);
  _check->setVisible(false);
  addChild(_check);
}

bool CardUpSmallHandlerListItemRenderer::tipMarksSet() const {
  return _cardHead && TipsManager::isTipsStopBubble(_cardHead.get());
}

void CardUpSmallHandlerListItemRenderer::clearTipMarks() {
  if (_cardHead) TipsManager::resetStopBubble(_cardHead.get());
}

// An empty pointer or another kind of cell fails the cast and is not vetoed.
bool CardUpSmallHandlerListItemRenderer::refuses(const platform::ItemRendererPtr& cell) {
  auto c = std::dynamic_pointer_cast<CardUpSmallHandlerListItemRenderer>(cell);
  return c && c->tipMarksSet();
}

void CardUpSmallHandlerListItemRenderer::setIsSelected(bool selected) {
  // Setting the value the cell already has still reaches the base class; just a real change is
  // held back.
  if (selected != isSelected() && tipMarksSet()) return;
  ListItemRenderer::setIsSelected(selected);
}

void CardUpSmallHandlerListItemRenderer::touchHandler(platform::Event& event) {
  auto& te = static_cast<platform::TouchEvent&>(event);
  // Marks left by the previous gesture must go before the base class handles this press, or they
  // would block the selection it leads to.
  if (te.getTouch(this, platform::TouchPhase::Began)) clearTipMarks();
  ListItemRenderer::touchHandler(event);
}

void CardUpSmallHandlerListItemRenderer::clickHandler(platform::TouchEvent& event) {
  ListItemRenderer::clickHandler(event);
}

void CardUpSmallHandlerListItemRenderer::commitData() {
  initialize();
  // The stars depend on the quality, so the old sprite is taken out first, also when the new data
  // turns out empty.
  if (stars_) {
    stars_->removeFromParent();
    stars_.reset();
  }
  _cardData = data().object<Card>();
  clearTipMarks();
  // No card, or a card without its table row, leaves a blank cell; the check mark still follows
  // the selection.
  if (!_cardData || !_cardData->pCsv) {
    _cardHead->clearAvatar();
    _cardName->setText("");
    exp_->setText("");
    selectDraw();
    return;
  }
  _cardName->setText(_cardData->pCsv->getString("Csv_Name"));
  _cardHead->updateData(_cardData);
  if (_cardHead->_qualityNum) _cardHead->_qualityNum->setVisible(false);
  for (auto& part : {_cardHead->_occupationBg, _cardHead->_occupation, _cardHead->_avatarBg})
    if (part) part->setVisible(true);
  stars_ = Avatar::getCardAvatarStartSpr(_cardData->pCsv->getInt32("Csv_Quality"));
  if (stars_) {
    stars_->setScale(0.8);
    stars_->setPosition(TEXT_X, 34);
    stars_->setTouchable(false);
    addChild(stars_);
  }
  exp_->setText(std::to_string(_cardPartMgr->getUpExp(_cardData.get())));
  selectDraw();
}

void CardUpSmallHandlerListItemRenderer::selectDraw() {
  if (_check) _check->setVisible(isSelected());
}

void CardUpSmallHandlerListItemRenderer::onAllChoose(platform::Event&) {
  // With the marks gone, a selection set after this event is accepted.
  clearTipMarks();
  selectDraw();
}

void CardUpSmallHandlerListItemRenderer::dispose() {
  if (isDisposed()) return;
  // Must name the same event and method as the constructor, or the model would keep the binding to
  // a disposed cell.
  _cardPartMgr->removeEventListener(CardPartModen::CARDUP_ALLCHOOSE,
                                    Listener::bind(this, &CardUpSmallHandlerListItemRenderer::onAllChoose));
  if (_cardHead) _cardHead->dispose();
  _cardHead.reset();
  ListItemRenderer::dispose();
}

}  // namespace game
