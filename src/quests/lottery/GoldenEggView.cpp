/*
 * Runs the egg lottery screen, with one column per egg kind around a shared hammer count and lucky
 * list. In a column the egg panel and the smash buttons slide past each other inside a clipped
 * window. A smash button leads to hit, which tests the stock, records kind and count type, and
 * opens a GoldenEggPrizeView that smashes by itself. updatePrize later uses the recorded kind to
 * pick the model list it passes to that panel. Tweens and the item listener live outside the view,
 * so dispose has to detach them.
 */
#include "quests/lottery/GoldenEggView.h"

#include <algorithm>
#include <any>
#include <string>

#include "platform/controls/ListCollection.h"
#include "platform/core/Singleton.h"
#include "platform/tween/Juggler.h"
#include "quests/lottery/GoldenEggCtrl.h"
#include "quests/lottery/GoldenEggLuckList.h"
#include "quests/lottery/GoldenEggModel.h"
#include "quests/lottery/GoldenEggPrizeView.h"
#include "quests/lottery/GoldenEggRewardView.h"
#include "session/models/ItemPartModen.h"
#include "session/records/PlayerCtrl.h"
#include "shell/events/GameDispatcher.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"
#include "town/guide/GuideCtrl.h"
#include "uikit/alert/Alert.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/notify/MessageCtrl.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

using platform::Listener;

namespace {
constexpr double kWindowY = 180, kWindowW = 400, kWindowH = 400;
// Left edges of the two clip windows. Panel children are placed relative to these, so the egg
// button at 110 appears at x 70 in the golden column and at 730 in the colour one.
constexpr double kGoldX = -40, kColourX = 620;

bool hasJuggler() { return platform::Singleton<platform::Juggler>::exists(); }
}  // namespace

GoldenEggView::GoldenEggView() = default;
GoldenEggView::~GoldenEggView() = default;

// Compares only and takes no hammers. The type is an index into COSTS: type 1 needs 5, so 4
// hammers fail and 5 pass. Types outside 0..2 cost the same as the nearest valid one.
bool GoldenEggView::enoughHammers(int32_t type) {
  return GoldenEggCtrl::getInstance().getCuiziNum() >= COSTS[std::clamp(type, 0, 2)];
}

void GoldenEggView::openQuickBuy() {
  CtrlRegistry::preScreen("ShortcutBuyCtrl", GoldenEggCtrl::NAME);
  CtrlRegistry::open("ShortcutBuyCtrl", GOLDEGG_ITEM);
}

void GoldenEggView::askToBuy() {
  Alert::show(
      SHORT_TEXT, "提示", 0, [] { openQuickBuy(); }, {}, "是", "否");
}

void GoldenEggView::configUI() {
  // A second call must not add the children and the listener again.
  if (built_) return;
  built_ = true;
  setCloseBtn(false);
  initPanel4([this] { back(); }, 775, 520, 70, 90);
  setViewPanleBg(false);
  if (auto bg = ComponentsFactory::createCommonInstance9Img("goldEggBg", 704, 523)) {
    bg->setPosition(128, 100);
    addChild(bg);
  }
  buildColumn(GoldenEggModel::GOLDENEGG_STYPE, kGoldX);
  buildColumn(GoldenEggModel::COLOREGG_STYPE, kColourX);

  if (auto mid = ComponentsFactory::createCommonInstanceImg("goldEggBg2", 352, 120)) addChild(mid);
  if (auto hammer = ComponentsFactory::createCommonInstanceImg("goldEggHammerItem", 380, 130)) addChild(hammer);
  hammers_ = std::make_shared<MyLabel>("", 100, 0xFFFFFF, "left", 30, 20);
  hammers_->setPosition(440, 140);
  addChild(hammers_);
  add_ = ComponentsFactory::createButton("add_btn_default", "add_btn_default", "", "",
                                         [](platform::Event&) { openQuickBuy(); });
  add_->setPosition(550, 135);
  addChild(add_);
  luck_ = ComponentsFactory::createList(
      std::make_shared<platform::ListCollection>(std::vector<platform::DataItem>{}),
      [] { return std::make_shared<GoldenEggLuckList>(); }, 4, {}, false);
  luck_->setPosition(352, 190);
  luck_->setSize(256, 370);
  addChild(luck_);

  GameDispatcher::getInstance().addEventListener(ItemPartModen::ITEM_LIST_CHANGE,
                                                 Listener::bind(this, &GoldenEggView::onItems));
  listening_ = true;
  platform::Event none("");
  // The label starts empty, so the handler is called once by hand; it ignores its event. The lucky
  // list is likewise filled from what the model already holds.
  onItems(none);
  updateLuckList();
  BaseModuleView::configUI();
}

// Kind 0 fills the first column and any other kind the second. Backgrounds and titles are added to
// the view itself, so they stay put while the panels inside the window slide.
void GoldenEggView::buildColumn(int32_t kind, double x) {
  Column& c = columns_[kind == 0 ? 0 : 1];
  const bool gold = kind == GoldenEggModel::GOLDENEGG_STYPE;
  if (auto bg =
          ComponentsFactory::createCommonInstanceImg(gold ? "goldeggGoldBg" : "goldeggPurpleBg", gold ? 40 : 620, 110))
    addChild(bg);
  if (auto plate = ComponentsFactory::createCommonInstanceImg("titleBg", x + 90, 120)) addChild(plate);
  if (auto title =
          ComponentsFactory::createCommonInstanceImg(gold ? "goldeggGoldtitle" : "goldeggPurpletitle", x + 110, 125))
    addChild(title);
  c.window = std::make_shared<platform::Sprite>();
  c.window->setPosition(x, kWindowY);
  c.window->setClipRect(platform::Rectangle{0, 0, kWindowW, kWindowH});
  addChild(c.window);

  c.eggPanel = std::make_shared<platform::Sprite>();
  c.window->addChild(c.eggPanel);
  c.egg = ComponentsFactory::createButton(gold ? "goldEggItem1" : "purpleEgg1", gold ? "goldEggItem2" : "purpleEgg2",
                                          "", "", [this, kind](platform::Event&) { openShowcase(kind); });
  c.egg->setPosition(110, 10);
  c.eggPanel->addChild(c.egg);
  if (auto des = ComponentsFactory::createCommonInstanceImg(gold ? "goldeggGoldDes" : "goldeggPurpleDes", 90, 240))
    c.eggPanel->addChild(des);
  c.find = ComponentsFactory::createButton(
      "default_btn_skin", "down_btn_skin", "", gold ? "砸蛋" : "扭蛋", [this, kind, gold](platform::Event&) {
        // The golden egg has no level test here. The guide is checked after showButtons, when
        // ifGoldBtnsShown already reports true.
        if (gold) {
          showButtons(kind);
          GuideCtrl::getInstance().check();
          return;
        }
        const int32_t need = GoldenEggModel::getInstance().GOLD_EGG_PURPLE_OPEN_LEVEL;
        // With the default level of 40, a player at 39 gets the message and one at 40 gets the
        // buttons.
        if (PlayerCtrl::getInstance().playerData.Player_Level < need) {
          std::string t = PURPLE_LEVEL_TEXT;
          // Replaces the six characters of "$Level". The text must keep that placeholder, since
          // replace throws std::out_of_range when find returns npos.
          t.replace(t.find("$Level"), 6, std::to_string(need));
          MessageCtrl::getInstance().showMessage(t, 1);
          return;
        }
        showButtons(kind);
      });
  c.find->setPosition(140, 320);
  c.eggPanel->addChild(c.find);

  c.btnPanel = std::make_shared<platform::Sprite>();
  c.btnPanel->setVisible(false);
  c.btnPanel->setY(SLIDE);
  c.window->addChild(c.btnPanel);
  c.back = ComponentsFactory::createButton("btnSkillExpands", "btnSkillExpands", "", "",
                                           [this, kind](platform::Event&) { showEgg(kind); });
  c.back->setPosition(180, 10);
  c.btnPanel->addChild(c.back);
  // t serves as label index, cost index and count type alike, so HIT_LABELS, COSTS and
  // AGAIN_LABELS must keep the same order. The buttons sit at y 110, 190 and 270.
  for (int32_t t = 0; t < 3; ++t) {
    c.hits[t] = ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "", HIT_LABELS[t],
                                                [this, kind, t](platform::Event&) { hit(kind, t); });
    c.hits[t]->setPosition(140, 110 + 80.0 * t);
    c.btnPanel->addChild(c.hits[t]);
  }
  // The pulse fades the back arrow only and is kept apart from the slide tweens: stopTweens leaves
  // it running and dispose ends it.
  c.pulse = std::make_shared<platform::Tween>(c.back, SLIDE_SECONDS, platform::Ease::EaseInOut);
  c.pulse->fadeTo(0.1);
  c.pulse->setRepeatCount(0);
  c.pulse->setReverse(true);
  platform::Juggler::main().add(c.pulse);
}

// Removal is skipped when no Juggler instance exists, so a view can still be disposed then. The
// pointer is cleared either way.
void GoldenEggView::stopTween(std::shared_ptr<platform::Tween>& t) {
  if (t && hasJuggler()) platform::Juggler::main().remove(t.get());
  t.reset();
}

void GoldenEggView::stopTweens(Column& c) {
  stopTween(c.eggTween);
  stopTween(c.btnTween);
}

// Both panels are reset to their start positions, so a click in mid-slide restarts the movement
// from a known state. The old tweens must stop first: a leftover completion from showEgg would
// hide the button panel just shown.
void GoldenEggView::showButtons(int32_t kind) {
  Column& c = columns_[kind == 0 ? 0 : 1];
  stopTweens(c);
  c.eggPanel->setY(0);
  c.eggTween = std::make_shared<platform::Tween>(c.eggPanel, SLIDE_SECONDS);
  c.eggTween->animate("y", -SLIDE);
  // Moving by 350 does not clear the 400 high window entirely, so the panel is also hidden at the
  // end. The weak pointer keeps the callback from prolonging the panel's life.
  c.eggTween->onComplete = [p = std::weak_ptr<platform::Sprite>(c.eggPanel)] {
    if (auto s = p.lock()) s->setVisible(false);
  };
  c.btnPanel->setVisible(true);
  c.btnPanel->setY(SLIDE);
  c.btnTween = std::make_shared<platform::Tween>(c.btnPanel, SLIDE_SECONDS);
  c.btnTween->animate("y", 0);
  platform::Juggler::main().add(c.eggTween);
  platform::Juggler::main().add(c.btnTween);
}

// Mirror of showButtons: the buttons go down from 0 to 350 while the egg comes from -350 to 0. The
// egg panel has to be made visible again, because the earlier slide hid it on completion.
void GoldenEggView::showEgg(int32_t kind) {
  Column& c = columns_[kind == 0 ? 0 : 1];
  stopTweens(c);
  c.btnPanel->setY(0);
  c.btnTween = std::make_shared<platform::Tween>(c.btnPanel, SLIDE_SECONDS);
  c.btnTween->animate("y", SLIDE);
  c.btnTween->onComplete = [p = std::weak_ptr<platform::Sprite>(c.btnPanel)] {
    if (auto s = p.lock()) s->setVisible(false);
  };
  c.eggPanel->setVisible(true);
  c.eggPanel->setY(-SLIDE);
  c.eggTween = std::make_shared<platform::Tween>(c.eggPanel, SLIDE_SECONDS);
  c.eggTween->animate("y", 0);
  platform::Juggler::main().add(c.eggTween);
  platform::Juggler::main().add(c.btnTween);
}

void GoldenEggView::hit(int32_t kind, int32_t type) {
  if (!enoughHammers(type)) {
    askToBuy();
    return;
  }
  // Recorded before the panel is built, because its constructor already smashes and updatePrize
  // chooses the result list by kind_.
  kind_ = kind;
  type_ = type;
  if (prizeView_) prizeView_->removeFromParent(true);
  prizeView_ = std::make_shared<GoldenEggPrizeView>(type, kind);
  addChild(prizeView_);
}

// The address is compared so that an older panel closing late cannot clear the reference to a
// newer one.
void GoldenEggView::forgetPrizeView(const GoldenEggPrizeView* view) {
  if (prizeView_.get() == view) prizeView_.reset();
}

void GoldenEggView::openShowcase(int32_t kind) {
  if (showcase_) showcase_->removeFromParent(true);
  showcase_ = std::make_shared<GoldenEggRewardView>(kind);
  addChild(showcase_);
}

// The pointer form of any_cast yields null when the transfer data is empty or of another type, so
// nothing is thrown. Only a std::string equal to SKILL_FROM leads back to the skill screen.
void GoldenEggView::back() {
  const auto* from = std::any_cast<std::string>(&ctrlTransData());
  if (from && *from == GoldenEggCtrl::SKILL_FROM) {
    CtrlRegistry::open("SkillSystemCtrl");
    return;
  }
  doCloseHander();
}

// Does nothing before configUI or after dispose. A merged list that was never set shows as an
// empty list.
void GoldenEggView::updateLuckList() {
  if (!luck_) return;
  std::vector<platform::DataItem> items;
  if (const auto& all = GoldenEggModel::getInstance()._allLuckList)
    for (const auto& e : *all) items.emplace_back(e);
  luck_->setDataProvider(std::make_shared<platform::ListCollection>(std::move(items)));
}

// Results are ignored when no panel is open, its item was dropped, or the list is still unset.
// With prizeType 0 only the first id is passed on; otherwise the whole list goes.
void GoldenEggView::updatePrize() {
  auto& m = GoldenEggModel::getInstance();
  const auto& list = kind_ == GoldenEggModel::GOLDENEGG_STYPE ? m.prizeList() : m.prizeExList();
  if (!prizeView_ || !prizeView_->item() || !list) return;
  if (m.prizeType == 0) {
    if (!list->empty()) prizeView_->eggItemData(list->front());
  } else {
    prizeView_->eggItemArrData(*list);
  }
}

void GoldenEggView::onItems(platform::Event&) {
  if (hammers_) hammers_->setText("X" + std::to_string(GoldenEggCtrl::getInstance().getCuiziNum()));
}

// True from the start of showButtons until the slide back to the egg has ended, so during a slide
// getFindGoldBtn can succeed as well.
bool GoldenEggView::ifGoldBtnsShown() const { return columns_[0].btnPanel && columns_[0].btnPanel->visible(); }

// The pointers are borrowed from the view. Both are null while the egg panel is hidden or not yet
// built.
std::pair<platform::Button*, GoldenEggView*> GoldenEggView::getFindGoldBtn() {
  if (columns_[0].eggPanel && columns_[0].eggPanel->visible()) return {columns_[0].find.get(), this};
  return {nullptr, nullptr};
}

std::pair<platform::Button*, GoldenEggView*> GoldenEggView::getClick1GoldBtn() {
  if (ifGoldBtnsShown()) return {columns_[0].hits[0].get(), this};
  return {nullptr, nullptr};
}

void GoldenEggView::dispose() {
  if (isDisposed()) return;
  if (listening_) {
    listening_ = false;
    GameDispatcher::getInstance().removeEventListener(ItemPartModen::ITEM_LIST_CHANGE,
                                                      Listener::bind(this, &GoldenEggView::onItems));
  }
  // Tweens are removed before the base class tears the view down, so the juggler no longer drives
  // its panels. The resets below turn later updatePrize and updateLuckList calls into no-ops.
  for (auto& c : columns_) {
    stopTweens(c);
    stopTween(c.pulse);
  }
  prizeView_.reset();
  showcase_.reset();
  luck_.reset();
  BaseModuleView::dispose();
}

}  // namespace game
