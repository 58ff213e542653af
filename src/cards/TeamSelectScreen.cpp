/*
 * Runs one visit to team selection, from building the controls to handing over the team. Select
 * and unselect events arrive over the bus, their handlers check the limits and change the model's
 * selection, and the model's change event redraws the heads, the leadership figure and the grid
 * marks. The model owns the selection, so a refused pick is undone by copying the model's state
 * back to the grid. The visit ends either through onBack, which sends and then waits for the
 * formation update, or through removal from the stage, which sends without waiting; closedByHand_
 * keeps the second from repeating the first.
 */
#include "cards/TeamSelectScreen.h"

#include <algorithm>
#include <cmath>

#include "cards/CardLayoutCtrl.h"
#include "cards/CardLayoutModel.h"
#include "cards/CardTeamCtrl.h"
#include "cards/CardsHooks.h"
#include "cards/MemberSelectItemRenderer.h"
#include "cards/ShopOpenData.h"
#include "cards/TeamSelectCtrl.h"
#include "platform/controls/ListCollection.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/display/TouchEvent.h"
#include "platform/tween/Juggler.h"
#include "session/models/ModenManager.h"
#include "shell/events/GameDispatcher.h"
#include "shell/resources/Assets.h"
#include "shell/screens/CtrlRegistry.h"
#include "tables/text/KeyWord.h"
#include "uikit/alert/Alert.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

using platform::Event;
using platform::Listener;
using platform::TouchEvent;
using platform::TouchPhase;

namespace {

constexpr double kGridX = 60, kGridY = 128, kGridW = 676, kGridH = 404;
constexpr double kColumnX = 752, kHeadScale = 0.8;
constexpr double kPulseSeconds = 1;

void toast(const std::string& text) { MessageCtrl::getInstance().showMessage(text); }

// A missing card or table row counts as 0, so an empty captain's place can go straight into the
// sums.
int32_t leadershipOf(const std::shared_ptr<Card>& c) { return c && c->pCsv ? c->pCsv->getInt32("Csv_Leadership") : 0; }

// any_cast matches the exact type, and a text origin may be held as a std::string or as a plain
// character pointer, so both are tried. An empty or different value gives false, which leads back
// to the formation screen.
bool isFromMain(const std::any& origin) {
  if (const auto* s = std::any_cast<std::string>(&origin)) return *s == TeamSelectCtrl::FROM_MAIN_CARD_OPEN;
  if (const auto* c = std::any_cast<const char*>(&origin))
    return *c && std::string(*c) == TeamSelectCtrl::FROM_MAIN_CARD_OPEN;
  return false;
}

}  // namespace

TeamSelectScreen::TeamSelectScreen() = default;

// Covers a screen destroyed without dispose, whose tweens would otherwise stay on the main
// juggler.
TeamSelectScreen::~TeamSelectScreen() { stopPulses(); }

CardLayoutModel& TeamSelectScreen::model() const { return ModenManager::getInstance().initCardLayoutModel(); }

int32_t TeamSelectScreen::formationType() const { return CardTeamCtrl::getInstance().getMemberSelectViewType(); }

void TeamSelectScreen::configUI() {
  // A second build would add every control again and start the selection over from the formation.
  if (built_) return;
  built_ = true;
  // 1. The frame's back button sends the team; the currency bar stays.
  setCloseBtn(false);
  initPanel4([this] { onBack(); });

  // 2. The selection as the formation has it.
  model().initSelectCardTeam(formationType());

  // 3. The grid, the page control with swipes, the leadership figure and the team column.
  list_ = ComponentsFactory::createGridList(
      std::make_shared<platform::ListCollection>(), [] { return std::make_shared<MemberSelectItemRenderer>(); }, kGridW,
      kGridH, 12, 8, {}, true, true);
  list_->setPosition(kGridX, kGridY);
  addChild(list_);
  // One page of one is a placeholder; showPage sets the real count below.
  pages_ = std::make_shared<CustomPages>(1, 1, 0, 300);
  pages_->setPosition(kGridX + (kGridW - 300) / 2, kGridY + kGridH + 14);
  pages_->supportTouchMove(true);
  pages_->addEventListener(CustomPages::PAGES_CHANGE, Listener::bind(this, &TeamSelectScreen::onPagesChange));
  addChild(pages_);

  team_ = std::make_shared<platform::Sprite>();
  team_->setPosition(kColumnX, 124);
  addChild(team_);
  auto captainTitle = std::make_shared<MyLabel>("队长", 160, 0xFFE080, "center", 26, 20, true);
  captainTitle->setPosition(0, 0);
  team_->addChild(captainTitle);
  captain_ = std::make_shared<Avatar>(Avatar::SIZE_SMALL, false);
  captain_->setScale(kHeadScale);
  captain_->setPosition(40, 26);
  team_->addChild(captain_);
  for (int i = 0; i < MEMBER_HEADS; ++i) {
    const auto k = static_cast<size_t>(i);
    members_[k] = std::make_shared<Avatar>(Avatar::SIZE_SMALL, false);
    members_[k]->setScale(kHeadScale);
    // Two columns 90 apart and rows 118 apart: head 3 lands at x 1 * 90 - 5 = 85 and y 126 + 1 *
    // 118 = 244.
    members_[k]->setPosition((i % 2) * 90 - 5, 126 + (i / 2) * 118);
    team_->addChild(members_[k]);
    labels_[k] = std::make_shared<MyLabel>("设为队长", 90, 0xFFFFFF, "center", 24, 16, true);
    labels_[k]->setPosition(members_[k]->x() - 5, members_[k]->y() + 84);
    labels_[k]->Glow();
    team_->addChild(labels_[k]);
    // Kept in pulses_ as well as on the juggler, since stopPulses needs the pointer to take the
    // tween off again.
    pulses_[k] = std::make_shared<platform::Tween>(labels_[k], kPulseSeconds);
    pulses_[k]->fadeTo(0).setReverse(true).setRepeatCount(0);
    platform::Juggler::main().add(pulses_[k]);
  }
  // One listener on the column serves all the heads; onHeadTouch works out which one was hit.
  team_->addEventListener(TouchEvent::TOUCH, Listener::bind(this, &TeamSelectScreen::onHeadTouch));
  auto leadIcon = ComponentsFactory::createCommonInstanceImg("lingdaoli_icon", kColumnX - 4, 500);
  addChild(leadIcon);
  lead_ = std::make_shared<MyLabel>("", 150, 0xFFFFFF, "left", 30, 18, true);
  lead_->setPosition(kColumnX + 30, 504);
  addChild(lead_);

  // 4. Its own removal from the stage; the bus and model listeners come with addEvent.
  addEventListener(platform::DisplayEvents::REMOVED_FROM_STAGE,
                   Listener::bind(this, &TeamSelectScreen::onRemovedFromStage));
  // Drawn directly, so the first picture does not depend on a change event from the model. The
  // list, pages and heads must exist by now.
  drawTeam();
  showPage();
  BaseModuleView::configUI();
}

void TeamSelectScreen::addEvent() {
  // The flag pairs this with removeEvent, so repeated calls neither register twice nor remove
  // twice.
  if (listening_) return;
  listening_ = true;
  model().addEventListener(CardLayoutModel::SELECT_TEAM_LIST_CHANGE,
                           Listener::bind(this, &TeamSelectScreen::onTeamChange));
  auto& bus = GameDispatcher::getInstance();
  bus.addEventListener(EVENT_CARD_SELECT, Listener::bind(this, &TeamSelectScreen::onSelect));
  bus.addEventListener(EVENT_CARD_UNSELECT, Listener::bind(this, &TeamSelectScreen::onUnselect));
}

void TeamSelectScreen::removeEvent() {
  if (!listening_) return;
  listening_ = false;
  // model() goes through ModenManager, so at shutdown the singleton is checked before it is used,
  // as the dispatcher is below.
  if (platform::Singleton<ModenManager>::exists()) {
    model().removeEventListener(CardLayoutModel::SELECT_TEAM_LIST_CHANGE,
                                Listener::bind(this, &TeamSelectScreen::onTeamChange));
    // This listener was added by onBack, not by addEvent.
    model().removeEventListener(CardLayoutModel::FORMATION_UPDATE,
                                Listener::bind(this, &TeamSelectScreen::onFormationUpdate));
  }
  if (platform::Singleton<GameDispatcher>::exists()) {
    auto& bus = GameDispatcher::getInstance();
    bus.removeEventListener(EVENT_CARD_SELECT, Listener::bind(this, &TeamSelectScreen::onSelect));
    bus.removeEventListener(EVENT_CARD_UNSELECT, Listener::bind(this, &TeamSelectScreen::onUnselect));
  }
}

void TeamSelectScreen::drawTeam() {
  auto& m = model();
  const auto& cap = m.getCaptainCard();
  if (cap && cap->pCsv)
    captain_->updateData(cap);
  else
    captain_->setDefAvatar();
  const auto& picked = m.selectCardTeamList();
  // The captain is not part of the picked list, so his cost starts the sum and the picks are added
  // after the heads are drawn.
  int32_t used = leadershipOf(cap);
  for (int i = 0; i < MEMBER_HEADS; ++i) {
    const auto k = static_cast<size_t>(i);
    // A slot past the end of the list, a null card and a card without a table row all give the
    // default head and hide its captain label.
    const bool sits = picked.size() > k && picked[k] && picked[k]->pCsv;
    if (sits)
      members_[k]->updateData(picked[k]);
    else
      members_[k]->setDefAvatar();
    labels_[k]->setVisible(sits);
  }
  for (const auto& c : picked) used += leadershipOf(c);
  const int32_t limit = m.getLeaderShipLimit();
  // Only going over the limit turns the figure red: 21 of 20 shows a red 21, while 20 of 20 stays
  // plain.
  const std::string figure = used > limit ? "<font color='#ff0000'>" + std::to_string(used) +
                                                "</font><font color='#eeeeed'>/" + std::to_string(limit) + "</font>"
                                          : std::to_string(used) + "/" + std::to_string(limit);
  lead_->setHtmltext("领导力：" + figure);
}

void TeamSelectScreen::showPage() {
  all_ = model().teamAllList();
  const int count = static_cast<int>(all_.size());
  std::vector<platform::DataItem> rows;
  // With no candidates the control still shows page 1 of 1, because the clamp below needs at least
  // one page.
  if (count == 0) {
    pages_->set_maxPage(1);
    pages_->setThisPage(1);
    pages_->setText(lan(KeyWord::StrId_CardPage_Word3, 0, 1, 1));
  } else {
    // Rounds up: 24 cards give 47 / 24 = 1 page, 25 cards give 48 / 24 = 2.
    const int pageCount = (count + PAGE_SIZE - 1) / PAGE_SIZE;
    pages_->set_maxPage(pageCount);
    // The candidate list may have become shorter since the page was chosen: page 3 of what are now
    // 2 pages becomes page 2.
    int page = std::clamp(pages_->thisPage(), 1, pageCount);
    pages_->setThisPage(page);
    const int first = (page - 1) * PAGE_SIZE;
    // The last index is inclusive and stops at the end of the list: with 25 cards, page 2 runs
    // from 24 to min(47, 24) = 24, a single row.
    const int last = std::min(first + PAGE_SIZE - 1, count - 1);
    for (int i = first; i <= last; ++i) rows.emplace_back(all_[static_cast<size_t>(i)]);
    pages_->setText(lan(KeyWord::StrId_CardPage_Word3, count, page, pageCount));
  }
  list_->setDataProvider(std::make_shared<platform::ListCollection>(std::move(rows)));
  // The grid selects by row index, and those indices mean other cards once the rows are replaced.
  restoreSelection();
}

// Rebuilds the grid's marks from the model. The indices are positions within the current page, so
// picks on other pages are not among them and stay in the model alone.
void TeamSelectScreen::restoreSelection() {
  if (!list_ || !list_->dataProvider()) return;
  std::vector<int> picked;
  const auto& items = list_->dataProvider()->items();
  for (size_t i = 0; i < items.size(); ++i)
    if (auto c = items[i].object<Card>(); c && model().isSelectCard(c)) picked.push_back(static_cast<int>(i));
  list_->setSelectedIndices(std::move(picked));
}

void TeamSelectScreen::onSelect(Event& e) {
  // The pointer form of any_cast gives null for any other payload type, so such an event is
  // ignored rather than throwing.
  const auto* c = std::any_cast<CardPtr>(&e.data());
  if (!c || !*c) return;
  auto& m = model();
  // The count is checked before the leadership. Both refusals restore the grid, whose cell may
  // already be marked as picked.
  if (static_cast<int>(m.selectCardTeamList().size()) >= CardLayoutModel::CardLayout_Team_MaxNum) {
    toast("最多只能上阵 5 张卡牌");
    restoreSelection();
    return;
  }
  int32_t used = leadershipOf(m.getCaptainCard());
  for (const auto& member : m.selectCardTeamList()) used += leadershipOf(member);
  // Reaching the limit exactly is allowed: with 18 in use and a limit of 20, a card of 2 is taken
  // and a card of 4 is refused.
  if (used + leadershipOf(*c) > m.getLeaderShipLimit()) {
    // Copied, because the alert and shop callbacks can run after this screen is gone, so they must
    // not hold it. The origin travels through the shop and back, and the reopened screen still
    // knows where its back button leads.
    const std::any origin = m_CtrlTransData;
    Alert::show(
        lan(KeyWord::StrId_team_Str8), lan(KeyWord::StrId_Chat_Tip), 0,
        [origin] {
          ShopOpenData shop;
          shop.shopindex = 1;
          shop.callback = [](const std::vector<std::any>& params) {
            TeamSelectCtrl::getInstance().openView(params.empty() ? std::any() : params.front());
          };
          shop.callbackparams = {origin};
          CtrlRegistry::open("SecretShopCtrl", shop);
        },
        {}, lan(KeyWord::StrId_Common_Buy), lan(KeyWord::StrId_Common_Cancel));
    restoreSelection();
    return;
  }
  // No redraw here: it comes through onTeamChange when the model reports the change.
  m.selectCard(*c);
  CardsHooks::fire(CardsHooks::instance().guideCheck, 4);
}

void TeamSelectScreen::onUnselect(Event& e) {
  const auto* c = std::any_cast<CardPtr>(&e.data());
  if (!c || !*c) return;
  auto& m = model();
  if (m.selectCardTeamList().empty()) {
    toast("至少需要上阵 1 张卡牌");
    restoreSelection();
    return;
  }
  m.unSelectCard(*c);
  CardsHooks::fire(CardsHooks::instance().guideCheck, 4);
}

// The page's rows stay as they are; only what depends on the picks is drawn again.
void TeamSelectScreen::onTeamChange(Event&) {
  drawTeam();
  restoreSelection();
}

void TeamSelectScreen::onPagesChange(Event&) { showPage(); }

void TeamSelectScreen::onHeadTouch(Event& e) {
  auto& te = static_cast<TouchEvent&>(e);
  const auto* t = te.getTouch(team_.get(), TouchPhase::Ended);
  if (!t) return;
  for (int i = 0; i < MEMBER_HEADS; ++i) {
    const auto& head = members_[static_cast<size_t>(i)];
    // The touch is converted to each head's own coordinates, which accounts for its position and
    // scale.
    if (!head->hitTest(t->getLocation(head.get()))) continue;
    const auto& picked = model().selectCardTeamList();
    // Heads are filled in list order, so an index past the end is an empty head, and there is
    // nobody to promote.
    if (static_cast<size_t>(i) >= picked.size()) {
      toast("请先选择上阵队员");
      return;
    }
    // A copy: the model writes the old captain into the member slot that a reference would name.
    const auto chosen = picked[static_cast<size_t>(i)];
    model().selectCaptain(chosen);
    return;
  }
}

// The captain goes first and the picks follow in their order. Both callers have checked that there
// is a captain, so the first entry is not null.
void TeamSelectScreen::sendTeam() {
  auto& m = model();
  std::vector<CardPtr> team = {m.getCaptainCard()};
  for (const auto& c : m.selectCardTeamList()) team.push_back(c);
  CardTeamCtrl::getInstance().sendCardTeamMember(team, formationType());
}

void TeamSelectScreen::onBack() {
  if (!model().getCaptainCard()) {
    toast("你必须拥有一名队长");
    return;
  }
  // Pressing back again while waiting sends the team again but does not add a second listener. The
  // listener goes on before the send, so an answer that comes at once is not missed.
  if (!waiting_) {
    waiting_ = true;
    model().addEventListener(CardLayoutModel::FORMATION_UPDATE,
                             Listener::bind(this, &TeamSelectScreen::onFormationUpdate));
  }
  sendTeam();
  // Tells onRemovedFromStage that the team has already been sent.
  closedByHand_ = true;
}

void TeamSelectScreen::onFormationUpdate(Event&) {
  // Removed before leaving, so a later formation update does not open the next screen again.
  model().removeEventListener(CardLayoutModel::FORMATION_UPDATE,
                              Listener::bind(this, &TeamSelectScreen::onFormationUpdate));
  waiting_ = false;
  if (isFromMain(m_CtrlTransData))
    CtrlRegistry::open("MainUICtrl", std::string(TeamSelectCtrl::FROM_MAIN_CARD_OPEN));
  else
    CardLayoutCtrl::getInstance().openView();
}

void TeamSelectScreen::onRemovedFromStage(Event&) {
  // Only the first removal counts; a repeated event must not send the team again.
  if (left_) return;
  left_ = true;
  if (closedByHand_) return;
  if (!model().getCaptainCard()) {
    toast("请选择队长，队伍中必须要有队长存在！");
    return;
  }
  sendTeam();
}

// Searches the current page only and stops at the first match, even if that row has no cell to
// return. The list is scrolled before the cell is asked for. shared_from_this requires the screen
// to be owned by a shared_ptr.
TeamSelectScreen::Target TeamSelectScreen::cellWhere(const std::function<bool(const CardPtr&)>& wanted) {
  if (!list_ || !list_->dataProvider()) return std::nullopt;
  const auto& items = list_->dataProvider()->items();
  for (size_t i = 0; i < items.size(); ++i) {
    auto c = items[i].object<Card>();
    if (!c || !wanted(c)) continue;
    list_->scrollToDisplayIndex(static_cast<int>(i));
    auto cell = list_->itemRendererAt(static_cast<int>(i));
    if (!cell) return std::nullopt;
    return std::make_pair(platform::DisplayObjectPtr(cell), shared_from_this());
  }
  return std::nullopt;
}

TeamSelectScreen::Target TeamSelectScreen::getBlankListItem() {
  return cellWhere([this](const CardPtr& c) { return !model().isSelectCard(c); });
}

TeamSelectScreen::Target TeamSelectScreen::getListItemByID(int32_t cardID) {
  return cellWhere([cardID](const CardPtr& c) { return static_cast<int32_t>(c->Card_Id) == cardID; });
}

// Called from both dispose and the destructor; resetting each pointer makes the second call do
// nothing.
void TeamSelectScreen::stopPulses() {
  if (!platform::Singleton<platform::Juggler>::exists()) return;
  for (auto& p : pulses_)
    if (p) {
      platform::Juggler::main().remove(p.get());
      p.reset();
    }
}

void TeamSelectScreen::dispose() {
  if (isDisposed()) return;
  stopPulses();
  // removeEvent returns early when the bus listeners are already off, so a pending formation
  // listener is taken off here on its own.
  if (waiting_ && platform::Singleton<ModenManager>::exists())
    model().removeEventListener(CardLayoutModel::FORMATION_UPDATE,
                                Listener::bind(this, &TeamSelectScreen::onFormationUpdate));
  waiting_ = false;
  removeEvent();
  if (team_) team_->removeEventListener(TouchEvent::TOUCH, Listener::bind(this, &TeamSelectScreen::onHeadTouch));
  BaseModuleView::dispose();
}

}  // namespace game
