/*
 * Runs the panel where a card is chosen, a new captain or buff skill is rolled as an offer, and
 * the offer can be learnt. The controller's model holds the card; seleCardChange() copies it in,
 * and refresh() redraws from it, also when items or player data change. Rerolls and learning go
 * out through the controller, and changeSkill() and changeBuff() read the offers back from it.
 * Learning shows the new text at once and redraws after a delay. Choosing a card and disposing the
 * panel both drop the offers.
 */
#include "growth/SkillSysDetailPanel.h"

#include <cstdlib>
#include <string>

#include "battle/effects/SkillItemEffect.h"
#include "battle/play/SkillManager.h"
#include "cards/CardPartModen.h"
#include "growth/GrowthHooks.h"
#include "growth/GrowthPanels.h"
#include "growth/SkillSysCardItem.h"
#include "growth/SkillSystemCtrl.h"
#include "platform/core/App.h"
#include "platform/display/TouchEvent.h"
#include "platform/tween/Juggler.h"
#include "session/models/ItemPartModen.h"
#include "session/models/ModenManager.h"
#include "session/records/Card.h"
#include "session/records/PlayerCtrl.h"
#include "shell/config/GameConfig.h"
#include "shell/events/GameDispatcher.h"
#include "shell/resources/CacheMgr.h"
#include "shell/screens/CtrlRegistry.h"
#include "tables/info/CoefInfo.h"
#include "tables/managers/BuffMananger.h"
#include "tables/managers/CoefManager.h"
#include "tables/text/KeyWord.h"
#include "tables/utils/Utils.h"
#include "uikit/alert/Alert.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/settings/SystemCtrl.h"
#include "uikit/tips/TipsManager.h"

namespace game {

using platform::Event;
using platform::Listener;

namespace {

constexpr int32_t kMagicStoneKind = 7;
constexpr double kSectionW = 330;
constexpr double kSlideSeconds = 0.3;

int32_t coefParam(const char* key) {
  auto row = CoefInfo::getRecord(key);
  // A missing row reads as 0, for the free allowance as well as for the price.
  return row ? row->getInt32("Csv_Param1") : 0;
}

std::string coloured(const std::string& text, const char* colour) {
  // The result is markup, so callers pass it to setHtmltext() and not to setText().
  return "<font color='" + std::string(colour) + "'>" + text + "</font>";
}

// Name, a line break and the description in white.
std::string describe(const CsvRowPtr& row) {
  // The row must not be null; callers check their lookup first.
  return row->getString("Csv_Name") + "<br>" + coloured(row->getString("Csv_Desc"), "#ffffff");
}

std::shared_ptr<MyLabel> label(platform::Sprite& parent, double x, double y, double w, double h = 30) {
  auto l = std::make_shared<MyLabel>("", w, 0xFFFFFF, "left", h, 18);
  l->setPosition(x, y);
  parent.addChild(l);
  return l;
}

std::shared_ptr<platform::Button> button(platform::Sprite& parent, const std::string& text, double x, double y,
                                         std::function<void()> fn) {
  auto b =
      ComponentsFactory::createButton("cardBtn_up", "cardBtn_down", "", text, [f = std::move(fn)](Event&) { f(); });
  b->setPosition(x, y);
  parent.addChild(b);
  return b;
}

// A section's control that slides the area to the other section.
std::shared_ptr<platform::Button> expander(platform::Sprite& parent, const char* skin, std::function<void()> fn) {
  auto b = ComponentsFactory::createButton(skin, skin, "", "", [f = std::move(fn)](Event&) { f(); });
  b->setPosition(280, 0);
  parent.addChild(b);
  return b;
}

}  // namespace

// --- SkillSysBuffIcon ---------------------------------------------------------------------------------------

SkillSysBuffIcon::SkillSysBuffIcon() {
  if (auto frame = ComponentsFactory::createCommonInstanceImg("illustrated.Buffbg", 0, 0)) addChild(frame);
}

void SkillSysBuffIcon::setIcon(const CsvRowPtr& row) {
  // The frame stays and just the picture is replaced, so an icon can be set again. A null row
  // leaves the frame empty.
  if (pic_) {
    pic_->removeFromParent();
    pic_.reset();
  }
  row_ = row;
  if (!row) return;
  pic_ = ComponentsFactory::createCommonInstanceImg(row->getString("Csv_ClassName"), 4, 4);
  if (pic_) addChild(pic_);
  // What the buff does, above the icon.
  auto bag = TipsBag::ensure(this);
  bag->set(TipsManager::PROP_TYPE, TipsManager::BUFF_TIPS);
  bag->set(TipsManager::PROP_DATA, row);
  // shared_from_this() needs an owner, so setIcon() must be called on an icon already held by a
  // shared_ptr, not from the constructor.
  TipsManager::getIns().setUpTips(std::static_pointer_cast<platform::DisplayObject>(shared_from_this()), "top");
}

// --- SkillSysDetailPanel ------------------------------------------------------------------------------------

SkillSysDetailPanel::SkillSysDetailPanel(SkillSystemCtrl& ctrl) : ctrl_(ctrl) {
  // Allowance, price and currency are read once, so drawPrice() and onCaptainReroll() work from
  // the same figures for as long as the panel lives.
  allowance_ = coefParam("CardFreeStudyCount");
  priceValue_ = coefParam("CardStudySkillMoney");
  goldPrice_ = GameConfig::ISNEEDCHANGE;

  bg_ = std::make_shared<platform::Image>(nullptr);
  bg_->setTouchable(false);
  addChild(bg_);
  // Remembered so that dispose() cancels the request for this image.
  bgRequested_ = true;
  CacheMgr::getInstance().requestAtlas(bg_, BACKGROUND, GameConfig::CHACHE_BIG_IMG);
  choose_ = ComponentsFactory::createButton("Skill.chooseCardDi", "Skill.chooseCardDi", "", "",
                                            [this](Event&) { chooseCard(); });
  choose_->setPosition(20, 20);
  addChild(choose_);
  // The hint lies on the button; the tap goes through it.
  if ((hint_ = ComponentsFactory::createCommonInstanceImg("Skill.chooseCardDiLabel", 40, 80))) {
    hint_->setTouchable(false);
    addChild(hint_);
  }
  cardItem_ = std::make_shared<SkillSysCardItem>();
  cardItem_->setPosition(20, 20);
  // With a card chosen the button is hidden, so this item takes the tap instead. Waiting for Ended
  // gives one call when the finger lifts, not one for each phase of the touch.
  cardItem_->addEventListener(platform::TouchEvent::TOUCH, Listener([this](Event& e) {
                                auto* t = dynamic_cast<platform::TouchEvent*>(&e);
                                if (t && t->getTouch(cardItem_.get(), platform::TouchPhase::Ended)) chooseCard();
                              }));
  addChild(cardItem_);

  // The order of these titles must match names_[0] to names_[4] in refresh(): general, active,
  // passive, captain and buff skill. Rows are 30 apart, from y 200 to y 320.
  const int rows[] = {303, 300, 309, 306, 302};
  for (int i = 0; i < 5; ++i) {
    auto title = label(*this, 20, 200 + i * 30, 100);
    title->setText(lan(rows[i]));
    names_.push_back(label(*this, 120, 200 + i * 30, 200));
  }
  auto boxTitle = label(*this, 20, 355, 200);
  boxTitle->setText(lan(272));
  iconBox_ = std::make_shared<platform::Sprite>();
  iconBox_->setPosition(20, 385);
  addChild(iconBox_);

  // Two sections side by side; the one shown is slid into place.
  auto clip = std::make_shared<platform::Sprite>();
  clip->setPosition(360, 10);
  // The clip is one section wide. The captain half sits at x 0 and the buff half at 330, so moving
  // sections_ to 0 shows the first and to -330 the second.
  clip->setClipRect(platform::Rectangle{0, 0, kSectionW, 450});
  addChild(clip);
  sections_ = std::make_shared<platform::Sprite>();
  clip->addChild(sections_);
  auto cap = std::make_shared<platform::Sprite>();
  auto buff = std::make_shared<platform::Sprite>();
  buff->setX(kSectionW);
  sections_->addChild(cap);
  sections_->addChild(buff);

  // The help stands first, so that its tip has the room to its right.
  help_ = growthpanels::helpIcon(*cap, CAPTAIN_HELP, 450, 120, 0, 0, "right");
  label(*cap, 44, 0, 200)->setText(lan(274));
  capNow_ = label(*cap, 10, 40, 310, 90);
  if (auto mark = ComponentsFactory::createCommonInstanceImg("btnLeaderSkill1", 10, 140)) cap->addChild(mark);
  capOffer_ = label(*cap, 40, 140, 280, 90);
  if (auto icon = ComponentsFactory::createCommonInstanceImg(goldPrice_ ? "gold_icon" : "stone_icon", 10, 250))
    cap->addChild(icon);
  price_ = label(*cap, 50, 250, 270);
  capReroll_ = button(*cap, lan(1400), 20, 300, [this] { onCaptainReroll(); });
  capLearn_ = button(*cap, lan(1390), 170, 300, [this] { onLearnCaptain(); });
  expandCap_ = expander(*cap, "btnSkillExpand2", [this] { toggleSection(); });

  label(*buff, 10, 0, 200)->setText(lan(275));
  buffNow_ = label(*buff, 10, 40, 310, 90);
  if (auto mark = ComponentsFactory::createCommonInstanceImg("btnBuffSkill1", 10, 140)) buff->addChild(mark);
  buffOffer_ = label(*buff, 40, 140, 280, 90);
  if (auto icon = ComponentsFactory::createCommonInstanceImg("millstone_icon", 10, 250)) buff->addChild(icon);
  stone_ = label(*buff, 50, 250, 270);
  buffReroll_ = button(*buff, lan(1400), 20, 300, [this] { onBuffReroll(); });
  buffLearn_ = button(*buff, lan(1390), 170, 300, [this] { onLearnBuff(); });
  expandBuff_ = expander(*buff, "btnSkillExpand1", [this] { toggleSection(); });
  // Starts on the buff half: 330 - 330 puts it at the clip's left edge.
  sections_->setX(-kSectionW);
  expandBlink_[0].start(expandCap_, PULSE_SECONDS, PULSE_LOWEST);
  expandBlink_[1].start(expandBuff_, PULSE_SECONDS, PULSE_LOWEST);

  auto& bus = GameDispatcher::getInstance();
  // The dispatcher is shared, so dispose() must take off these same two bindings. The constructor
  // draws no card data; seleCardChange() or one of these events brings the first refresh().
  bus.addEventListener(ItemPartModen::ITEM_LIST_CHANGE, Listener::bind(this, &SkillSysDetailPanel::onBus));
  bus.addEventListener(PlayerCtrl::UPDATE_PLAYERDATA, Listener::bind(this, &SkillSysDetailPanel::onBus));
}

SkillSysDetailPanel::~SkillSysDetailPanel() = default;

void SkillSysDetailPanel::onBus(Event&) { refresh(); }

void SkillSysDetailPanel::seleCardChange() {
  card_ = ctrl_.model().card;
  refresh();
}

void SkillSysDetailPanel::toggleSection() {
  captainShown_ = !captainShown_;
  // A slide still running is taken out first, or two tweens would pull x towards opposite ends.
  // The new one starts from wherever the sections stand.
  if (slide_) platform::Juggler::main().remove(slide_.get());
  slide_ = std::make_shared<platform::Tween>(sections_, kSlideSeconds, platform::Ease::EaseIn);
  slide_->animate("x", captainShown_ ? 0 : -kSectionW);
  platform::Juggler::main().add(slide_);
}

void SkillSysDetailPanel::drawPrice() {
  const auto& p = PlayerCtrl::getInstance().playerData;
  // Player_FreeStudyCount counts the free rerolls used: with an allowance of 5 and a count of 2,
  // the line shows 3 left and no price.
  if (p.Player_FreeStudyCount < allowance_) {
    // The count is the server's: a negative one would take the difference past an int.
    price_->setHtmltext(coloured(lan(1384, int64_t{allowance_} - p.Player_FreeStudyCount), GREEN));
    return;
  }
  // The gold price is kept in units of 万 (10,000): a value of 20 needs 200,000 gold and is shown
  // as "20万". The other currency is compared as it stands.
  const double need = goldPrice_ ? priceValue_ * 10000.0 : priceValue_;
  const double have = goldPrice_ ? p.Player_Gold : p.Player_Money;
  const std::string text = goldPrice_ ? Utils::getValueFormat(have) + "/" + std::to_string(priceValue_) + "万"
                                      : Utils::getValueFormat(have) + "/" + std::to_string(priceValue_);
  price_->setHtmltext(coloured(text, have >= need ? GREEN : RED));
}

void SkillSysDetailPanel::drawStone() {
  const int32_t n = ModenManager::getInstance().initItemPartModen().getItemNumById(ItemPartModen::ItemId_Dimensity);
  // A buff reroll asks for one stone, hence the count out of 1.
  stone_->setHtmltext(coloured(std::to_string(n) + "/1", n == 0 ? RED : GREEN));
}

std::vector<std::string> SkillSysDetailPanel::buffList() const {
  std::vector<std::string> out;
  // Without a card or its table row the list is empty. refresh() draws an icon for each entry, and
  // onBuffReroll() wants at least two of them.
  if (!card_ || !card_->pCsv) return out;
  for (auto v : card_->pCsv->getList("Csv_BuffSkill")) out.emplace_back(v);
  if (out.empty()) out.emplace_back();  // an empty column is one empty entry
  return out;
}

void SkillSysDetailPanel::refresh() {
  // A card without its table row counts as no card, since the code after the early return reads
  // the row unchecked.
  const bool has = card_ && card_->pCsv;
  // The chosen card stands where the button and its hint stood: the hint would show between its figures.
  choose_->setVisible(!has);
  if (hint_) hint_->setVisible(!has);
  if (has)
    chooseBlink_.stop();
  else
    chooseBlink_.start(hint_, PULSE_SECONDS, PULSE_LOWEST);
  cardItem_->setVisible(has);
  for (auto& n : names_) n->setVisible(has);
  for (auto* b : {&capReroll_, &capLearn_, &buffReroll_, &buffLearn_}) (*b)->setVisible(has);
  // Drawn before the early return, so the price and stone figures follow the player's data even
  // with no card chosen.
  drawPrice();
  drawStone();
  if (!has) return;

  cardItem_->setCardData(card_);
  auto& skills = SkillManager::getInstance();
  auto& buffs = BuffMananger::getInstance();
  const auto& row = *card_->pCsv;
  auto nameOf = [](const CsvRowPtr& r) { return r ? r->getString("Csv_Name") : lan(283); };
  // Captain skills are looked up directly among the buffs, while a buff skill has a row of its own
  // that leads on to a buff through Csv_BuffId.
  auto captain = buffs.getBuffInfoById(card_->Card_CaptainSkill);
  auto buffSkill = buffs.getBuffSkillInfoById(card_->Card_BuffSkill);
  names_[0]->setText(nameOf(skills.getSkillInfoById(row.getInt32("Csv_GeneralSkill"))));
  names_[1]->setText(nameOf(skills.getSkillInfoById(row.getInt32("Csv_ActiveSkill"))));
  names_[2]->setText(nameOf(buffs.getBuffInfoById(row.getInt32("Csv_PassiveSkill"))));
  names_[3]->setText(nameOf(captain));
  names_[4]->setText(nameOf(buffSkill));
  tipNames();

  if (captain) {
    const std::string same = ctrl_.model().getSameSkillNumBySkillId(static_cast<int32_t>(card_->Card_CaptainSkill));
    capNow_->setHtmltext(captain->getString("Csv_Name") + same + "<br>" +
                         coloured(captain->getString("Csv_Desc"), "#ffffff"));
  } else {
    capNow_->setText(lan(283));
  }
  capOffer_->setText("");
  // The name list shows the buff skill's own name, but this text describes the buff it points to.
  // A miss at either step falls back to lan(283).
  auto buffRow = buffSkill ? buffs.getBuffInfoById(buffSkill->getInt32("Csv_BuffId")) : nullptr;
  if (buffRow)
    buffNow_->setHtmltext(describe(buffRow));
  else
    buffNow_->setText(lan(283));
  buffOffer_->setText("");

  for (auto& icon : icons_) {
    // The tips manager was given each icon in setIcon(), so the tip is taken off before the icon
    // is dropped.
    TipsManager::getIns().removeEvent(icon);
    icon->removeFromParent();
  }
  icons_.clear();
  const auto list = buffList();
  for (size_t i = 0; i < list.size(); ++i) {
    auto icon = std::make_shared<SkillSysBuffIcon>();
    // Two lookups: the entry is a skill id as text, which gives a buff id, which gives the row. If
    // no row is found, the icon stays an empty frame.
    icon->setIcon(buffs.getBuffInfoById(skills.getBuffInfoIdBySkillId(std::atoi(list[i].c_str()))));
    // Five to a line, 60 apart: index 7 lands at x 120, y 60.
    icon->setPosition(static_cast<double>(i % 5) * 60, static_cast<double>(i / 5) * 60);
    iconBox_->addChild(icon);
    icons_.push_back(icon);
  }
  // The offers are read again on each redraw, which refills the two texts cleared above and sets
  // the learn buttons.
  changeSkill();
  changeBuff();
}

void SkillSysDetailPanel::tipNames() {
  // Touching a skill name shows the card, above it.
  const auto row = ctrl_.model().getCardConfigById(static_cast<int32_t>(card_->Card_Id));
  // Done again at each refresh, so that all the names carry the row of the card now chosen.
  for (const auto& name : names_) {
    auto bag = TipsBag::ensure(name.get());
    bag->set(TipsManager::PROP_TYPE, TipsManager::CARD_TIPS);
    bag->set(TipsManager::PROP_DATA, row);
    TipsManager::getIns().setUpTips(name, "top");
  }
}

void SkillSysDetailPanel::changeSkill() {
  capOffer_->setText("");
  // Disabled until a row is found, so neither an id of 0 nor one without a row leaves the button
  // open.
  capLearn_->setIsEnabled(false);
  shownCap_ = ctrl_.lastCaptainSkillId();
  if (!shownCap_) return;
  if (auto row = BuffMananger::getInstance().getBuffInfoById(shownCap_)) {
    capOffer_->setHtmltext(describe(row));
    capLearn_->setIsEnabled(true);
  }
}

void SkillSysDetailPanel::changeBuff() {
  buffOffer_->setText("");
  // Follows the steps of changeSkill(), but the id is one of a buff skill and so is looked up
  // among those rows, not among the buffs.
  buffLearn_->setIsEnabled(false);
  shownBuff_ = ctrl_.lastBuffSkillId();
  if (!shownBuff_) return;
  if (auto row = BuffMananger::getInstance().getBuffSkillInfoById(shownBuff_)) {
    buffOffer_->setHtmltext(describe(row));
    buffLearn_->setIsEnabled(true);
  }
}

void SkillSysDetailPanel::onCaptainReroll() {
  if (!card_) return;
  const auto& p = PlayerCtrl::getInstance().playerData;
  auto send = [this] { ctrl_.refreshSkill(); };
  // A free reroll goes out without a question. Once the allowance is used up, the gold price asks
  // each time, and the other price asks when detectionConsumerTips() returns true.
  if (p.Player_FreeStudyCount < allowance_) {
    send();
    return;
  }
  if (goldPrice_) {
    Alert::show("您是否要消耗<font color='#3896f9'>" + std::to_string(priceValue_) + "万金币</font>来刷新技能？",
                "提示", 0, send, {}, lan(440), lan(437));
  } else if (!SystemCtrl::getInstance().detectionConsumerTips(priceValue_)) {
    send();
  } else {
    Alert::show(lan(1392, priceValue_), "提示", 0, send, {}, lan(440), lan(437));
  }
}

void SkillSysDetailPanel::onBuffReroll() {
  if (!card_) return;
  const int32_t gold = CoefManager::getInstance().getCardBuffSkillLearnGold();
  Alert::show(
      lan(276, Utils::getValueFormat(gold)), "提示", 0,
      [this] {
        // These checks run on confirming, not when the question opens, so they see the stones and
        // gold of that moment. With fewer than two skills in the card's list nothing is sent.
        if (buffList().size() < 2) return;
        const int32_t stones =
            ModenManager::getInstance().initItemPartModen().getItemNumById(ItemPartModen::ItemId_Dimensity);
        if (stones >= 1) {
          // A stone and the gold are both needed. The stone is checked first; with a stone but too
          // little gold the player gets a notice and no request goes out.
          if (PlayerCtrl::getInstance().playerData.Player_Gold < CoefManager::getInstance().getCardBuffSkillLearnGold())
            Alert::show(lan(148), "提示", -1);
          else
            ctrl_.refreshBuff();
          return;
        }
        Alert::show(
            lan(277), "提示", 0,
            [] {
              // preScreen() comes before open(), so this screen's name is passed on before the
              // other controller opens.
              CtrlRegistry::preScreen("ShortcutBuyCtrl", SkillSystemCtrl::NAME);
              CtrlRegistry::open("ShortcutBuyCtrl", kMagicStoneKind);
            },
            {}, lan(440), lan(437));
      },
      {}, lan(440), lan(437));
}

void SkillSysDetailPanel::onLearnCaptain() {
  if (!card_ || !shownCap_) return;
  auto row = BuffMananger::getInstance().getBuffInfoById(shownCap_);
  // The call goes out before the offer is zeroed in the model; learnSkill() takes no argument, so
  // keep that order.
  ctrl_.learnSkill();
  if (row) capNow_->setHtmltext(describe(row));
  ctrl_.model().lastCaptainSkillId = 0;
  learnLater(true);
}

void SkillSysDetailPanel::onLearnBuff() {
  if (!card_ || !shownBuff_) return;
  auto row = BuffMananger::getInstance().getBuffSkillInfoById(shownBuff_);
  ctrl_.learnBuff();
  // Shows the learnt skill right away; the delayed refresh() then redraws the text from what the
  // card holds.
  if (row) buffNow_->setHtmltext(describe(row));
  ctrl_.model().lastBuffSkillId = 0;
  learnLater(false);
}

void SkillSysDetailPanel::learnLater(bool captain) {
  auto& timers = platform::App::instance().timers();
  // Slot 0 belongs to the captain skill and slot 1 to the buff skill, so learning one leaves the
  // other's timer and effect alone. Learning again in the same slot restarts its delay.
  const int k = captain ? 0 : 1;
  timers.clear(timer_[k]);
  std::weak_ptr<bool> alive = alive_;
  timer_[k] = timers.setTimeout(
      [this, alive, k] {
        // The callback holds a raw this, so the token tells whether the panel may still be
        // touched; dispose() drops it.
        if (alive.expired()) return;
        timer_[k] = 0;
        // The slot's earlier effect is disposed before a new one takes its place, so replays do
        // not pile up on the panel.
        if (clip_[k]) clip_[k]->dispose();
        clip_[k] = std::make_shared<SkillItemEffect>(100, 0, 150, 0, 0, 120, "camp_Learn");
        clip_[k]->setContainer(std::static_pointer_cast<platform::DisplayObjectContainer>(shared_from_this()));
        clip_[k]->play();
        refresh();
      },
      LEARN_DELAY_MS);
}

void SkillSysDetailPanel::chooseCard() {
  auto& m = ctrl_.model();
  // The offers were rolled for the present card, so they go before the list opens, even if the
  // player then picks no other card.
  m.lastCaptainSkillId = 0;
  m.lastBuffSkillId = 0;
  GrowthHooks::instance().setSelected(0);
  // An explicit std::string, because a bare literal put into a std::any would be held as a const
  // char* and a cast to string would fail.
  CtrlRegistry::open("CardListCtrl", std::string("skill"));
}

void SkillSysDetailPanel::dispose() {
  if (isDisposed()) return;
  // Dropping the token and clearing both timers stops a pending learnLater() from playing its
  // effect or refreshing a panel that is gone.
  alive_.reset();
  auto& timers = platform::App::instance().timers();
  for (auto& t : timer_) {
    timers.clear(t);
    t = 0;
  }
  for (auto& c : clip_)
    if (c) c->dispose();
  if (slide_) platform::Juggler::main().remove(slide_.get());
  slide_.reset();
  chooseBlink_.stop();
  for (auto& b : expandBlink_) b.stop();
  if (bgRequested_) CacheMgr::getInstance().cancelAtlas(bg_, BACKGROUND);
  bgRequested_ = false;
  auto& tips = TipsManager::getIns();
  // The tips manager is shared, so the names, icons and help are each taken off it before the
  // panel goes.
  for (const auto& name : names_) tips.removeEvent(name);
  for (const auto& icon : icons_) tips.removeEvent(icon);
  if (help_) tips.removeEvent(help_);
  auto& bus = GameDispatcher::getInstance();
  bus.removeEventListener(ItemPartModen::ITEM_LIST_CHANGE, Listener::bind(this, &SkillSysDetailPanel::onBus));
  bus.removeEventListener(PlayerCtrl::UPDATE_PLAYERDATA, Listener::bind(this, &SkillSysDetailPanel::onBus));
  // The offers lie in the controller's model and not in the panel, so without this a panel opened
  // later could show them again.
  auto& m = ctrl_.model();
  m.lastCaptainSkillId = 0;
  m.lastBuffSkillId = 0;
  platform::Sprite::dispose();
}

}  // namespace game
