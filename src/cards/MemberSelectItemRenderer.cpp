/*
 * Draws a selectable card row and keeps its check mark in step with the layout model's picks. The
 * children are built on the first commitData(), which then refills them whenever the row gets new
 * data. A tap changes nothing here: it sends a request on the dispatcher, and the mark is redrawn
 * when the model announces a changed team list. The model listener is added with the children and
 * must be taken off once, by dispose() or else by the destructor.
 */
#include "cards/MemberSelectItemRenderer.h"

#include "cards/CardLayoutModel.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "session/records/Card.h"
#include "shell/events/GameDispatcher.h"
#include "shell/resources/Assets.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

using platform::Listener;

namespace {
constexpr const char* kLayout = "cardSellListitem";
constexpr const char* kPicked = "check-selected-down1";
constexpr const char* kUnpicked = "check-selected-up1";
CardLayoutModel& model() { return ModenManager::getInstance().initCardLayoutModel(); }
}  // namespace

MemberSelectItemRenderer::MemberSelectItemRenderer() {
  setXlWidth(WIDTH);
  setXlHeight(HEIGHT);
}

MemberSelectItemRenderer::~MemberSelectItemRenderer() {
  // Runs only if dispose() did not. The exists() test keeps a late destruction from asking for a
  // manager that is already gone.
  if (listening_ && platform::Singleton<ModenManager>::exists())
    model().removeEventListener(CardLayoutModel::SELECT_TEAM_LIST_CHANGE,
                                Listener::bind(this, &MemberSelectItemRenderer::onTeamChange));
}

std::shared_ptr<Card> MemberSelectItemRenderer::card() const { return data().object<Card>(); }

void MemberSelectItemRenderer::initialize() {
  // commitData() calls this each time, so the guard prevents a second set of children and a second
  // listener.
  if (built_) return;
  built_ = true;
  if (auto bg = ComponentsFactory::createCommonInstance9Img("teamCellBg", WIDTH, HEIGHT)) {
    bg->setTouchable(true);
    addChild(bg);
  }
  avatar_ = std::make_shared<Avatar>(Avatar::SIZE_SMALL, true);
  avatar_->setTipsDelay(500);
  avatar_->setPosition(12, 14);
  Assets::positionDisplay(avatar_.get(), kLayout, "carditemhead");
  addChild(avatar_);
  name_ = std::make_shared<MyLabel>("", 190, 0xFFFFFF, "left", 30, 22, true);
  name_->setPosition(128, 10);
  Assets::positionDisplay(name_.get(), kLayout, "carditemname");
  addChild(name_);
  auto attackIcon = ComponentsFactory::createCommonInstanceImg("card.AttackIcon", 128, 84);
  auto hpIcon = ComponentsFactory::createCommonInstanceImg("card.hp", 228, 84);
  attackIcon->setTouchable(false);
  hpIcon->setTouchable(false);
  addChild(attackIcon);
  addChild(hpIcon);
  attack_ = std::make_shared<MyLabel>("", 64, 0xFFFFFF, "left", 30, 18);
  attack_->setPosition(164, 88);
  addChild(attack_);
  hp_ = std::make_shared<MyLabel>("", 64, 0xFFFFFF, "left", 30, 18);
  hp_->setPosition(264, 88);
  addChild(hp_);
  check_ = ComponentsFactory::createCommonInstanceImg(kUnpicked, WIDTH - 48, 10);
  check_->setTouchable(false);
  addChild(check_);
  model().addEventListener(CardLayoutModel::SELECT_TEAM_LIST_CHANGE,
                           Listener::bind(this, &MemberSelectItemRenderer::onTeamChange));
  listening_ = true;
}

void MemberSelectItemRenderer::commitData() {
  initialize();
  auto c = card();
  // The stars are made for one card's quality, so the old sprite goes before the empty case is
  // handled; otherwise an emptied row would keep them.
  if (stars_) {
    stars_->removeFromParent(true);
    stars_.reset();
  }
  if (!c || !c->pCsv) {
    avatar_->clearAvatar();
    name_->setText("");
    attack_->setText("");
    hp_->setText("");
    // The mark is redrawn here too, so a row that lost its card does not stay checked.
    drawCheck();
    return;
  }
  avatar_->updateData(c);
  if (avatar_->_qualityNum) avatar_->_qualityNum->setVisible(false);
  for (const auto& part : {avatar_->_occupationBg, avatar_->_occupation, avatar_->_avatarBg})
    if (part) part->setVisible(true);
  name_->setText(c->pCsv->getString("Csv_Name"));
  stars_ = Avatar::getCardAvatarStartSpr(c->pCsv->getInt32("Csv_Quality"));
  stars_->setPosition(128, 46);
  stars_->setTouchable(false);
  addChild(stars_);
  attack_->setText(std::to_string(c->Card_Attack()));
  hp_->setText(std::to_string(c->Card_HP()));
  drawCheck();
}

void MemberSelectItemRenderer::drawCheck() {
  auto c = card();
  // The state is stored before the sprite is looked at, so checked() is right even when there is
  // no mark to draw.
  checked_ = c && model().isSelectCard(c);
  if (!check_) return;
  // If the texture is not found the mark keeps its former picture, while checked_ has already
  // changed.
  if (auto t = Assets::getTexture(checked_ ? kPicked : kUnpicked)) {
    check_->setTexture(t);
    check_->readjustSize();
  }
}

void MemberSelectItemRenderer::onTeamChange(platform::Event&) { drawCheck(); }

void MemberSelectItemRenderer::clickHandler(platform::TouchEvent& event) {
  ListItemRenderer::clickHandler(event);
  // A touch that the avatar's tip claims must not also pick or unpick the card.
  if (avatar_ && avatar_->isTipsStopBubble()) return;
  auto c = card();
  if (!c) return;
  // The model is asked at the moment of the tap, not checked_, so the request is the opposite of
  // the model's current state.
  GameDispatcher::getInstance().dispatch(model().isSelectCard(c) ? EVENT_CARD_UNSELECT : EVENT_CARD_SELECT, c);
}

void MemberSelectItemRenderer::dispose() {
  if (isDisposed()) return;
  if (listening_) {
    model().removeEventListener(CardLayoutModel::SELECT_TEAM_LIST_CHANGE,
                                Listener::bind(this, &MemberSelectItemRenderer::onTeamChange));
    // Clearing the flag tells the destructor that the listener is already off.
    listening_ = false;
  }
  if (avatar_) avatar_->dispose();
  ListItemRenderer::dispose();
}

}  // namespace game
