/*
 * Shows one card of the handbook: its picture, gauges, skills, buffs and ways to obtain it, beside
 * the evolution chain it belongs to. The constructor builds the fixed parts and requests the
 * flower picture, which arrives through a callback; setData then refills those parts and redraws
 * the chain for each new card. The chain's ids stay in _arrId for the next button, and codes_ runs
 * parallel to avenues_ so that a touched label finds its code. dispose ends the request and takes
 * off tips and listeners before the children go.
 */
#include "cards/illustrated/IllustratedEvolutionView.h"

#include <algorithm>
#include <cmath>

#include "cards/CardsHooks.h"
#include "cards/cardmessage/CardMessageScreen.h"
#include "cards/cardmessage/CardRowFigures.h"
#include "cards/illustrated/IllustratedChainParts.h"
#include "cards/illustrated/IllustratedCtrl.h"
#include "cards/illustrated/IllustratedModel.h"
#include "platform/core/Log.h"
#include "platform/display/TouchEvent.h"
#include "shell/config/GameConfig.h"
#include "shell/resources/Assets.h"
#include "shell/resources/CacheMgr.h"
#include "tables/text/KeyWord.h"
#include "uikit/UiKitHooks.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/tips/TipsManager.h"

namespace game {

using platform::Listener;
using Parts = IllustratedChainParts;

namespace {

// The chain winds down the page: 0 and 1 left to right, 2 below 1, 3 to its left, 4 below 3, 5 to
// its right.
constexpr double kHeads[IllustratedEvolutionView::HEADS][2] = {{530, 150}, {730, 150}, {730, 290},
                                                               {530, 290}, {530, 430}, {730, 430}};
// Slot k lies between heads k and k + 1; slot 5, used only with six members, points onward past
// the last head.
constexpr double kArrows[6][2] = {{640, 200}, {760, 250}, {725, 340}, {560, 390}, {640, 480}, {840, 480}};
constexpr const char* kAvenueSeparator = "、";

// The arrows of the card page by the number of members it draws.
std::vector<Parts::Arrow> arrowsFor(int n) {
  // Two members get one arrow and five get four, one less than the heads; six get six, the last
  // leading to the next page. Other counts get none.
  if (n == 2) return {{"illustratedarrow2"}};
  if (n == 5)
    return {{"illustratedarrow2"}, {"illustratedarrow1"}, {"illustratedarrow2", true, true}, {"illustratedarrow1"}};
  if (n == 6)
    return {{"illustratedarrow2"}, {"illustratedarrow1"}, {"illustratedarrow2", true},
            {"illustratedarrow1"}, {"illustratedarrow2"}, {"illustratedarrow3"}};
  return {};
}

// Keeps empty pieces: "a,,b" gives "a", "" and "b", and an empty text gives one empty piece. The
// separator must not be empty, or the search would never move on.
std::vector<std::string> split(const std::string& text, const std::string& sep) {
  std::vector<std::string> out;
  size_t from = 0;
  for (size_t at; (at = text.find(sep, from)) != std::string::npos; from = at + sep.size())
    out.push_back(text.substr(from, at - from));
  out.push_back(text.substr(from));
  return out;
}

std::shared_ptr<MyLabel> label(const std::string& text, double x, double y, double w = 150, uint32_t color = 0xFFFFFF,
                               double h = 24, float size = 16) {
  auto l = std::make_shared<MyLabel>(text, w, color, "left", h, size);
  l->setPosition(x, y);
  return l;
}

}  // namespace

IllustratedEvolutionView::IllustratedEvolutionView() {
  auto frame = std::make_shared<platform::Image>(Assets::getTexture("illustratedcardbg"));
  if (frame->texture()) frame->readjustSize();
  frame->setPosition(130, 70);
  frame->setTouchable(false);
  addChild(frame);
  avatar_ = std::make_shared<Avatar>(Avatar::SIZE_BIG);
  avatar_->setScale(0.8);
  avatar_->setPosition(140, 80);
  addChild(avatar_);
  // The order of the titles is the order in which setData fills bars_: attack, defence, HP.
  const char* titles[] = {"攻击:", "防御:", "血量:"};
  for (size_t i = 0; i < bars_.size(); ++i) {
    bars_[i] = std::make_shared<IllustratedEvolitionItemBar>(titles[i]);
    bars_[i]->setPosition(260, 70 + 30 * static_cast<double>(i));
    addChild(bars_[i]);
  }
  addChild(label("技能:", 260, 170, 50, 0xFFD040));
  skills_ = label("", 305, 170, 170);
  addChild(skills_);
  addChild(label("Buff技能:", 260, 196, 100, 0xFFD040));
  buffRow_ = std::make_shared<platform::Sprite>();
  buffRow_->setPosition(260, 222);
  addChild(buffRow_);
  name_ = label("", 130, 236, 140, 0xFFE080, 26, 18);
  addChild(name_);
  desc_ = label("", 130, 272, 340, 0xE0E0E0, 110, 15);
  addChild(desc_);
  addChild(label("获得方式:", 130, 392, 120, 0xFFD040));
  for (size_t i = 0; i < avenues_.size(); ++i) {
    avenues_[i] = label("", 140, 420 + 28 * static_cast<double>(i), 300, 0x80E0FF);
    avenues_[i]->setName(std::to_string(i));
    avenues_[i]->setVisible(false);
    avenues_[i]->addEventListener(platform::TouchEvent::TOUCH,
                                  Listener::bind(this, &IllustratedEvolutionView::onAvenueTouch));
    addChild(avenues_[i]);
  }
  flower_ = std::make_shared<platform::Image>();
  flower_->setPosition(520, 50);
  flower_->setTouchable(false);
  addChild(flower_);
  // The callback holds only a weak pointer to the flag, so it can tell that the view is gone
  // without touching it.
  std::weak_ptr<bool> alive = alive_;
  requested_ = true;
  // The address of flowerReq_ together with the picture's name marks this request; dispose cancels
  // it with the same pair.
  CacheMgr::getInstance().requestAtlas(&flowerReq_, Parts::FLOWER, GameConfig::CHACHE_BIG_IMG,
                                       [this, alive](const platform::TexturePtr& t, const std::any&) {
                                         // The flag is tested before isDisposed, because that call
                                         // already needs a living view.
                                         if (auto a = alive.lock(); a && *a && !isDisposed()) onFlower(t);
                                       });
  next_ = ComponentsFactory::createButton("illustratednextBtn1", "illustratednextBtn2", "illustratednextBtn3", "",
                                          Listener::bind(this, &IllustratedEvolutionView::onNext));
  next_->setPosition(830, 530);
  next_->setVisible(false);
  addChild(next_);
}

IllustratedEvolutionView::~IllustratedEvolutionView() = default;

void IllustratedEvolutionView::onFlower(const platform::TexturePtr& texture) {
  flower_->setTexture(texture);
  // Fixes the picture at 312 by 506, whatever the size of the texture.
  flower_->setWidth(Parts::FLOWER_W);
  flower_->setHeight(Parts::FLOWER_H);
}

const std::vector<std::string>& IllustratedEvolutionView::ObtainAvenueArr() {
  // Split once, on the first call, and kept for the rest of the run. The name of code c stands at
  // index c - 1.
  static const std::vector<std::string> names = split(lan(KeyWord::StrId_Illustrate_Str9), ",");
  return names;
}

void IllustratedEvolutionView::setData(const CsvRowPtr& card) {
  if (!card || isDisposed()) return;
  // Set before drawChain and fillAvenues, which both read card_. A null card has already returned,
  // leaving the former card on the page.
  card_ = card;
  drawChain();
  avatar_->updateData(card);
  name_->setText(card->getString("Csv_Name"));
  const std::string desc = card->getString("Csv_Desc");
  desc_->setText(desc.empty() ? std::string() : "     " + desc);
  const auto f = CardRowFigures::of(*card);
  // With level 20, base attack 400 and a larger growth of 150 the figure is 20 * 150 / 100 + 400 =
  // 430, so the gauge stands at 430 / 10000 = 0.043.
  bars_[0]->setBar(static_cast<double>(f.attack), CardRowFigures::ATTACK_SCALE);
  bars_[1]->setBar(static_cast<double>(f.defense), CardRowFigures::DEFENSE_SCALE);
  bars_[2]->setBar(static_cast<double>(f.hp), CardRowFigures::HP_SCALE);
  skills_->setText(CardMessageScreen::skillName(card->getInt32("Csv_GeneralSkill")) + "  " +
                   CardMessageScreen::skillName(card->getInt32("Csv_ActiveSkill")));
  buffRow_->removeChildren(0, -1, true);
  buffIcons_ = CardMessageBuffIcon::iconsOf(card, BUFF_SPACING);
  for (const auto& icon : buffIcons_) buffRow_->addChild(icon);
  fillAvenues();
}

void IllustratedEvolutionView::drawChain() {
  // The old chain is cleared before the early returns below, so a card without a chain shows no
  // parts of the last one and no next button.
  Parts::clear(arrows_);
  Parts::clear(heads_);
  _arrId.clear();
  next_->setVisible(false);
  const int32_t id = card_->getInt32("Csv_Id");
  const int list = IllustratedModel::chainListOf(id);
  if (list < 0) return;
  auto chain = IllustratedModel::getInstance().getDateArray(list, id);
  if (!chain) return;
  _arrId = *chain;
  // The count comes from the list's set length, not from the ids found, and is capped at the six
  // slots of this page.
  const int n = std::min(IllustratedModel::chainLength(list), HEADS);
  const auto looks = arrowsFor(n);
  // Arrows are drawn by count even where the chain has no id; from is then 0, and such an arrow
  // carries no tip.
  for (size_t k = 0; k < looks.size(); ++k) {
    // Arrow k leaves member k.
    const int32_t from = k < _arrId.size() ? _arrId[k] : 0;
    auto a = Parts::arrow(looks[k], kArrows[k][0], kArrows[k][1], from, "left");
    addChild(a);
    arrows_.push_back(a);
  }
  // An id without a card row gives no head and leaves its slot empty; the others keep their
  // places.
  for (int k = 0; k < n && k < static_cast<int>(_arrId.size()); ++k)
    if (auto h = Parts::head(_arrId[static_cast<size_t>(k)], kHeads[k][0], kHeads[k][1])) {
      addChild(h);
      heads_.push_back(h);
    }
  // Only a full page of six leads on to a second one.
  next_->setVisible(n == HEADS);
  addChild(next_);
}

void IllustratedEvolutionView::fillAvenues() {
  // Clears what the last card left; code 0 belongs to no avenue, so an unused label leads nowhere.
  for (size_t i = 0; i < avenues_.size(); ++i) {
    avenues_[i]->setText("");
    avenues_[i]->setVisible(false);
    avenues_[i]->setTouchable(false);
    codes_[i] = 0;
  }
  const std::string column = card_->getString("Csv_Handbook");
  if (column.empty()) return;
  const auto pieces = split(column, kAvenueSeparator);
  const auto& names = ObtainAvenueArr();
  size_t shown = 0;
  // p walks the pieces and shown the labels: a refused piece takes up no label, and pieces left
  // over once the labels are full are dropped.
  for (size_t p = 0; p < pieces.size() && shown < avenues_.size(); ++p) {
    // Only the text before the first bar is the code: "2|5" gives "2", and a piece without a bar
    // is taken whole.
    const std::string code = pieces[p].substr(0, pieces[p].find('|'));
    const double value = csv::textToNumber(code);
    const int c = std::isfinite(value) ? static_cast<int>(value) : 0;
    // The last test refuses fractions: 2.5 is cut to 2, which differs from the value. A value that
    // is not finite became 0 and fails the first test.
    if (c < 1 || c > static_cast<int>(names.size()) || c != value) {
      platform::log::warn("card {}: avenue '{}' is no code of 1 to {}; not shown", card_->getInt32("Csv_Id"), pieces[p],
                          names.size());
      continue;
    }
    auto& l = avenues_[shown];
    l->setText("【" + names[static_cast<size_t>(c - 1)] + "】");
    // Underline and touch follow the same test, so a label that answers touches is also one that
    // looks like a link.
    l->setUnderline(!plainAvenue(c));
    l->setTouchable(!plainAvenue(c));
    l->setVisible(true);
    codes_[shown] = c;
    ++shown;
  }
}

void IllustratedEvolutionView::onAvenueTouch(platform::Event& e) {
  auto* touch = dynamic_cast<platform::TouchEvent*>(&e);
  auto* target = dynamic_cast<platform::DisplayObject*>(e.currentTarget());
  if (!touch || !target || !touch->getTouch(target, platform::TouchPhase::Ended)) return;
  for (size_t i = 0; i < avenues_.size(); ++i)
    if (avenues_[i].get() == target) touchAvenue(static_cast<int>(i));
}

void IllustratedEvolutionView::touchAvenue(int label) {
  if (label < 0 || label >= AVENUES || !card_) return;
  // Only the shop avenue leads anywhere: the badge shop, whose close brings this card's page back.
  if (codes_[static_cast<size_t>(label)] != 2) return;
  auto& hooks = CardsHooks::instance();
  // Fired before the shop opens, so the way back is known by then; the card row goes along as the
  // data with which IllustratedCtrl opens on this card.
  CardsHooks::fire(hooks.shopPreScreen, std::string(IllustratedCtrl::NAME), std::any(card_));
  CardsHooks::fire(hooks.shopOpenView, 2);
}

void IllustratedEvolutionView::onNext(platform::Event&) {
  if (!_arrId.empty()) IllustratedCtrl::getInstance().openNextCardEvloution(_arrId);
}

void IllustratedEvolutionView::dispose() {
  if (isDisposed()) return;
  *alive_ = false;
  if (requested_) CacheMgr::getInstance().cancelAtlas(&flowerReq_, Parts::FLOWER);
  requested_ = false;
  // The chain parts go through clear rather than just removeChildren, since clear also takes off
  // their tips.
  Parts::clear(arrows_);
  Parts::clear(heads_);
  TipsManager::getIns().removeEvent(avatar_);
  for (auto& l : avenues_) l->removeEventListeners(platform::TouchEvent::TOUCH);
  buffIcons_.clear();
  removeChildren(0, -1, true);
  platform::Sprite::dispose();
}

}  // namespace game
