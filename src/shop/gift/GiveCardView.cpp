/*
 * Draws the present-card offer and turns presses into selections and purchases. Each GiveCardItem
 * sends its button as event data, and the view listens on itself for these bubbling events and
 * reads the card index back from the button's name. Selecting a card or a player data update leads
 * to refresh, which redraws the detail panel, the clip and the buttons from GiveCardCtrl's
 * answers. A purchase therefore shows up through the updated player record, not through the press
 * itself.
 */
#include "shop/gift/GiveCardView.h"

#include "platform/display/TouchEvent.h"
#include "session/records/Card.h"
#include "session/records/PlayerCtrl.h"
#include "shell/events/GameDispatcher.h"
#include "shop/data/ShopPartManager.h"
#include "shop/gift/GiveCardCtrl.h"
#include "tables/text/KeyWord.h"
#include "uikit/alert/Alert.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/controls/DisplayFilters.h"
#include "uikit/icons/Avatar.h"
#include "uikit/icons/EffectObject.h"

namespace game {

using platform::Listener;

namespace {
constexpr double kPanelW = 900, kPanelH = 531, kPanelX = 30, kPanelY = 90;
constexpr double kCellX = 90, kCellY = kPanelY + 100, kCellStep = 205;

std::shared_ptr<platform::TextField> text(double w, double h, float size, uint32_t color) {
  platform::TextFormat tf;
  tf.size = size;
  tf.color = color;
  return std::make_shared<platform::TextField>(w, h, "", tf);
}
}  // namespace

// The index must be within 0 to CARDS - 1, as it is used on CARD_IDS unchecked. Without a table
// row the card gets level 1 and the picture is not filled.
GiveCardItem::GiveCardItem(int index) : index_(index) {
  const auto i = static_cast<size_t>(index);
  auto row = Card::getRecord(GiveCardCtrl::CARD_IDS[i]);
  cardInfo = std::make_shared<Card>();
  cardInfo->Card_Id = static_cast<uint32_t>(GiveCardCtrl::CARD_IDS[i]);
  cardInfo->Card_Level = row ? static_cast<int32_t>(row->getInt("Csv_Level")) : 1;
  cardInfo->pCsv = row;
  cardPic = std::make_shared<Avatar>("big");
  if (row) cardPic->updateData(cardInfo);
  cardPic->addEventListener(platform::TouchEvent::TOUCH, [this](platform::Event& e) {
    auto* t = dynamic_cast<platform::TouchEvent*>(&e);
    // Reacts to the start of a touch and passes btn, not the picture, so that both events carry
    // the same kind of data.
    if (t && t->getTouch(cardPic.get(), platform::TouchPhase::Began)) dispatchEventWith(CLICK_CARD, true, btn);
  });
  addChild(cardPic);
  btn = ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "", lan(396),
                                        Listener([this](platform::Event&) { onBuy(); }));
  // The view parses this name with std::stoi to find the card, so it must remain a plain number.
  btn->setName(std::to_string(index));
  btn->setPosition(0, 195);
  addChild(btn);
}

void GiveCardItem::onBuy() {
  // Asks for the state again at the press, because the flags may have changed since the button was
  // last drawn.
  if (!GiveCardCtrl::getInstance().getBtnInfo(index_).enabled) return;
  // Read once, so the amount compared with the player's diamonds is the one shown in the dialog.
  // Having exactly p is enough.
  const int32_t p = GiveCardCtrl::price(index_);
  if (PlayerCtrl::getInstance().playerData.Player_Money >= p) {
    // The answer comes after this method has returned. The callback locks the weak pointer before
    // it uses this, and does nothing once the button is gone.
    std::weak_ptr<platform::Button> weak = btn;
    Alert::show(GiveCardCtrl::confirmText(index_, p), "", 0, AlertCallback([this, weak] {
                  if (weak.lock()) dispatchEventWith(CLICK_BTN, true, btn);
                }),
                {}, lan(440), lan(437));
    return;
  }
  // With too few diamonds, agreeing leads to the payment page and sends no purchase; the player
  // has to press the buy button again afterwards.
  Alert::show(lan(94, p), "", 0, AlertCallback([] { ShopPartManager::getInstance().payforweb(); }), {}, lan(440),
              lan(437));
}

GiveCardInfoView::GiveCardInfoView() {
  if (auto bg = ComponentsFactory::createCommonInstance9Img("givecardBg1", 820, 120, 0, 0)) addChild(bg);
  const char* captions[] = {"名称：", "领导力：", "等级：", "战斗力："};
  // Lays the captions out in two columns and two rows. For i = 3 the column and row are both 1:
  // caption at (220, 60), plate at (305, 56), value at (310, 60).
  for (int i = 0; i < 4; ++i) {
    auto cap = text(90, 24, 18, 0xFFE6A0);
    cap->setText(captions[i]);
    cap->setPosition(20 + (i % 2) * 200, 20 + (i / 2) * 40);
    addChild(cap);
    // The plate is added before the value so that the text is drawn on top of it; without the art
    // the text stands alone.
    if (auto plate = ComponentsFactory::createCommonInstance9Img("givecardItemBg", 100, 28, 105 + (i % 2) * 200,
                                                                 16 + (i / 2) * 40))
      addChild(plate);
    auto v = text(100, 24, 18, 0xFFFFFF);
    v->setPosition(110 + (i % 2) * 200, 20 + (i / 2) * 40);
    addChild(v);
    values_.push_back(v);
  }
  condition_ = text(380, 80, 18, 0xFFFFFF);
  condition_->setPosition(420, 20);
  addChild(condition_);
}

void GiveCardInfoView::setData(const std::shared_ptr<Card>& card, int index) {
  if (card && card->pCsv) {
    // The indexes follow the order of the captions in the constructor. Three texts come straight
    // from the table row, while the attack is calculated by the card.
    values_[0]->setText(card->pCsv->getString("Csv_Name"));
    values_[1]->setText(card->pCsv->getString("Csv_Leadership"));
    values_[2]->setText(card->pCsv->getString("Csv_Level"));
    values_[3]->setText(std::to_string(card->Card_Attack()));
  }
  // Our own condition text, never another player's: plain text is enough.
  condition_->setText(GiveCardCtrl::conditionText(index));
}

void GiveCardView::configUI() {
  // A repeated call would add a second set of cards and listeners, so the first one sets built_
  // and later ones return here.
  if (built_) return;
  built_ = true;
  initPanel4({}, kPanelW, kPanelH, kPanelX, kPanelY);
  initPaneltitleBg(std::string("givecardTitle1"), (960 - 300) / 2.0, kPanelY - 30);
  if (auto bg = ComponentsFactory::createCommonInstance9Img("givecardbg", kPanelW - 40, kPanelH - 71, kPanelX + 20,
                                                            kPanelY + 50))
    addChild(bg);
  if (auto head = ComponentsFactory::createCommonInstanceImg("givecardTitle", 330, kPanelY + 40)) addChild(head);
  auto& ctrl = GiveCardCtrl::getInstance();
  for (int i = 0; i < GiveCardCtrl::CARDS; ++i) {
    auto item = std::make_shared<GiveCardItem>(i);
    // Puts the cards at x = 90, 295, 500 and 705.
    item->setPosition(kCellX + kCellStep * i, kCellY);
    addChild(item);
    items_.push_back(item);
  }
  addEventListener(GiveCardItem::CLICK_CARD, [this](platform::Event& e) {
    // Event data of another type gives a null pointer here and is ignored.
    if (auto b = std::any_cast<std::shared_ptr<platform::Button>>(&e.data())) select(std::stoi((*b)->name()));
  });
  addEventListener(GiveCardItem::CLICK_BTN, [](platform::Event& e) {
    if (auto b = std::any_cast<std::shared_ptr<platform::Button>>(&e.data()))
      GiveCardCtrl::getInstance().getCard(std::stoi((*b)->name()));
  });
  info_ = std::make_shared<GiveCardInfoView>();
  info_->setPosition(kPanelX + 40, kPanelY + 390);
  addChild(info_);
  effect_ = std::make_shared<EffectObject>("give.png");
  effect_->fps(12);
  effect_->setLoopTimes(0);
  // The clip lies over the selected card and would otherwise take the touches meant for it.
  effect_->setTouchable(false);
  addChild(effect_);
  effect_->play();
  // Starts on the first card for sale, and must be set before the refresh below, which reads it.
  selected_ = ctrl.initialSelection();
  GameDispatcher::getInstance().addEventListener(PlayerCtrl::UPDATE_PLAYERDATA,
                                                 Listener::bind(this, &GiveCardView::onPlayer));
  BaseModuleView::configUI();
  refresh();
}

void GiveCardView::onPlayer(platform::Event&) { refresh(); }

void GiveCardView::select(int index) {
  // Keeps selected_ a valid index into items_, on which refresh relies.
  if (index < 0 || index >= GiveCardCtrl::CARDS) return;
  selected_ = index;
  refresh();
}

void GiveCardView::refresh() {
  // Player updates can arrive while the view is off the stage or not yet built; they are dropped
  // here, as info_ and effect_ may still be null.
  if (!stage() || items_.empty()) return;
  const auto& sel = items_[static_cast<size_t>(selected_)];
  info_->setData(sel->cardInfo, selected_);
  effect_->setPosition(sel->x() - 10, sel->y() - 10);
  auto& ctrl = GiveCardCtrl::getInstance();
  for (const auto& item : items_) {
    const auto s = ctrl.getBtnInfo(item->index());
    // The button's touch state, filter and label are all set on each pass, so a card that becomes
    // available loses its gray look again.
    item->btn->setTouchable(s.enabled);
    item->btn->setFilter(s.enabled ? nullptr : DisplayFilters::gray());
    item->btn->setLabel(s.label);
  }
}

void GiveCardView::dispose() {
  // Names the same object and method as the registration in configUI; a listener left behind would
  // call into a destroyed view.
  GameDispatcher::getInstance().removeEventListener(PlayerCtrl::UPDATE_PLAYERDATA,
                                                    Listener::bind(this, &GiveCardView::onPlayer));
  // The clip is null if configUI never ran; items_ is then empty and the loop below does nothing.
  if (effect_) {
    effect_->stop();
    effect_->dispose();
  }
  for (auto& i : items_) i->btn->setFilter(nullptr);
  BaseModuleView::dispose();
}

}  // namespace game
