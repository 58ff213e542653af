/*
 * Fills a twelve-cell book grid with the card ids of the chosen filter, one page at a time. The
 * constructor takes the first list from IllustratedModel; later a kind or colour button replaces
 * pages_, sets page_ back to 0 and redraws, while the page buttons only move page_ within the
 * list. Buttons and avatars carry their index as their name, which the shared handlers turn back
 * into a number. A finished touch on an avatar hands its card row to IllustratedCtrl, which brings
 * up that card's page.
 */
#include "cards/illustrated/IllustratedCardView.h"

#include <string>

#include "cards/illustrated/IllustratedCtrl.h"
#include "cards/illustrated/IllustratedModel.h"
#include "platform/core/Log.h"
#include "platform/display/TouchEvent.h"
#include "platform/tween/Juggler.h"
#include "session/records/Card.h"
#include "shell/resources/Assets.h"
#include "tables/csv/CsvManager.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/controls/DisplayFilters.h"
#include "uikit/tips/TipsManager.h"

namespace game {

using platform::Listener;
using platform::TouchEvent;
using platform::TouchPhase;

namespace {

// Cells run row by row down the left page (0 to 5), then down the right one (6 to 11); cell 7 at
// (700, 70) is the right column of the right page's top row. A page's ids fill the cells in this
// order.
constexpr double kCorners[IllustratedCardView::CELLS][2] = {{140, 70},  {300, 70},  {140, 230}, {300, 230},
                                                            {140, 390}, {300, 390}, {540, 70},  {700, 70},
                                                            {540, 230}, {700, 230}, {540, 390}, {700, 390}};

// The row number is the kind that selectKind passes unchanged to returnArray, so these rows must
// keep the order of the model's kinds.
constexpr const char* kKindSkins[IllustratedCardView::KINDS][3] = {
    {"illustratedbottomAll1", "illustratedbottomAll2", "illustratedbottomAll3"},
    {"illustratedYx1", "illustratedYx2", "illustratedYx3"},
    {"illustratedJy1", "illustratedJy2", "illustratedJy3"},
    {"illustratedYg1", "illustratedYg2", "illustratedYg3"}};

// Rows share their order with the states in colourState and the columns of kShown; the three must
// be changed together.
constexpr const char* kColourSkins[IllustratedCardView::COLOURS][3] = {
    {"illustratedRightall1", "illustratedRightall2", "illustratedRightall3"},
    {"illustratedwhile1", "illustratedwhile12", "illustratedwhile13"},
    {"illustratedgreen1", "illustratedgreen2", "illustratedgreen3"},
    {"illustratedblue1", "illustratedblue2", "illustratedblue3"},
    {"illustratedpurple1", "illustratedpurple2", "illustratedpurple3"},
    {"illustratedgolden1", "illustratedgolden2", "illustratedgolden3"}};

// Colour buttons all, white, green, blue, purple, orange shown under each kind.
constexpr bool kShown[IllustratedCardView::KINDS][IllustratedCardView::COLOURS] = {
    {true, true, true, true, true, true},
    {true, false, false, false, false, false},
    {true, false, true, true, true, false},
    {true, true, true, false, false, false}};

// Reads the index back from a name such as "11". Null, an empty name, more than two characters or
// a non-digit give -1, which the callers' range checks refuse; the same tests keep std::stoi from
// throwing.
int indexOf(const platform::DisplayObject* o) {
  if (!o || o->name().empty() || o->name().size() > 2) return -1;
  for (char c : o->name())
    if (c < '0' || c > '9') return -1;
  return std::stoi(o->name());
}

// Moves a button to its place, at once or in the row's tween.
void moveTo(const std::shared_ptr<platform::Button>& b, const char* property, double to, bool animate) {
  auto& juggler = platform::Juggler::main();
  // A tween still running from an earlier choice would go on pulling the button to its old target.
  juggler.removeTweens(b.get());
  if (animate)
    juggler.tween(b, IllustratedCardView::MOVE_SECONDS, {{property, to}});
  else if (std::string(property) == "x")
    b->setX(to);
  else
    b->setY(to);
}

}  // namespace

IllustratedCardView::IllustratedCardView() {
  for (int i = 0; i < CELLS; ++i) {
    const auto idx = static_cast<size_t>(i);
    frames_[idx] = std::make_shared<platform::Image>(Assets::getTexture(FRAME));
    if (frames_[idx]->texture()) frames_[idx]->readjustSize();
    frames_[idx]->setPosition(kCorners[i][0], kCorners[i][1]);
    // The frame is only a backdrop: touches are listened for on the avatar, which is added after
    // it.
    frames_[idx]->setTouchable(false);
    // Must name the texture the frame really has, since setFrame skips a look that is already
    // noted here.
    looks_[idx] = FRAME;
    addChild(frames_[idx]);
    auto avatar = std::make_shared<Avatar>(Avatar::SIZE_BIG);
    avatar->setScale(0.8);
    avatar->setPosition(kCorners[i][0] + 10, kCorners[i][1] + 10);
    avatar->setName(std::to_string(i));
    avatar->setTipsDelay();
    avatar->addEventListener(TouchEvent::TOUCH, Listener::bind(this, &IllustratedCardView::onAvatarTouch));
    avatar->setVisible(false);
    avatars_[idx] = avatar;
    addChild(avatar);
  }
  prev_ = ComponentsFactory::createButton("illustratedpreBtn1", "illustratedpreBtn2", "illustratedpreBtn3", "",
                                          Listener::keyed(this, "prev", [this](platform::Event&) { prevPage(); }));
  prev_->setPosition(100, 530);
  addChild(prev_);
  next_ = ComponentsFactory::createButton("illustratednextBtn1", "illustratednextBtn2", "illustratednextBtn3", "",
                                          Listener::keyed(this, "next", [this](platform::Event&) { nextPage(); }));
  next_->setPosition(830, 530);
  addChild(next_);

  // initArray comes before the first query. The result of the colour query is dropped and only the
  // kind query fills pages_, the same sequence as in selectKind.
  auto& model = IllustratedModel::getInstance();
  model.initArray();
  model.returnArray(IllustratedModel::COLOR_ALL);
  // If the model returns no list, pages_ is empty and showPage leaves the grid blank.
  pages_ = model.returnArray(IllustratedModel::KIND_ALL).value_or(std::vector<std::vector<int32_t>>());

  for (int i = 0; i < KINDS; ++i) {
    auto b = ComponentsFactory::createButton(kKindSkins[i][0], kKindSkins[i][1], kKindSkins[i][2], "",
                                             Listener::bind(this, &IllustratedCardView::onKind));
    b->setName(std::to_string(i));
    b->setPosition(180 + 40 * i, KIND_Y);
    kinds_[static_cast<size_t>(i)] = b;
    addChild(b);
  }
  // All six buttons start visible, which agrees with the row of kShown for kind 0, the one
  // selected at the start.
  for (int i = 0; i < COLOURS; ++i) {
    auto b = ComponentsFactory::createButton(kColourSkins[i][0], kColourSkins[i][1], kColourSkins[i][2], "",
                                             Listener::bind(this, &IllustratedCardView::onColour));
    b->setName(std::to_string(i));
    b->setPosition(COLOUR_X, 100 + 40 * i);
    colours_[static_cast<size_t>(i)] = b;
    addChild(b);
  }
  placeKinds(false);
  placeColours(false);
  showPage(0);
}

IllustratedCardView::~IllustratedCardView() = default;

// Button 0 gives 9 and buttons 1 to 5 give 4 to 8, so button 3 asks the model for 6; an index out
// of range counts as all colours.
int IllustratedCardView::colourState(int button) {
  static constexpr int states[COLOURS] = {9, 4, 5, 6, 7, 8};
  return button >= 0 && button < COLOURS ? states[button] : IllustratedModel::COLOR_ALL;
}

// The range tests stand before the table lookup, so an index of -1 gives false and never reads
// outside kShown.
bool IllustratedCardView::colourShown(int kind, int button) {
  return kind >= 0 && kind < KINDS && button >= 0 && button < COLOURS && kShown[kind][button];
}

// Goes over the whole row, not just the new choice, so that the button chosen before loses its
// grey filter and returns to KIND_Y.
void IllustratedCardView::placeKinds(bool animate) {
  for (int i = 0; i < KINDS; ++i) {
    const auto& b = kinds_[static_cast<size_t>(i)];
    b->setFilter(i == kind_ ? DisplayFilters::gray() : nullptr);
    moveTo(b, "y", i == kind_ ? KIND_SELECTED_Y : KIND_Y, animate);
  }
}

void IllustratedCardView::placeColours(bool animate) {
  for (int i = 0; i < COLOURS; ++i) {
    const auto& b = colours_[static_cast<size_t>(i)];
    b->setFilter(i == colour_ ? DisplayFilters::gray() : nullptr);
    moveTo(b, "x", i == colour_ ? COLOUR_SELECTED_X : COLOUR_X, animate);
  }
}

void IllustratedCardView::showPage(int p) {
  // Everything is hidden first, so cells without a card stay blank: a page of five ids leaves
  // cells 5 to 11 hidden, and a page number out of range leaves the whole grid empty.
  for (auto& a : avatars_) a->setVisible(false);
  if (pages_.empty() || p < 0 || p >= static_cast<int>(pages_.size())) return;
  const auto& ids = pages_[static_cast<size_t>(p)];
  for (size_t i = 0; i < ids.size() && i < avatars_.size(); ++i) {
    auto row = Card::getRecord(ids[i]);
    if (!row) {
      platform::log::warn("handbook card {} has no row", ids[i]);
      // The cell of a missing row stays empty; later cards keep their own cells and do not move
      // up.
      continue;
    }
    avatars_[i]->setVisible(true);
    avatars_[i]->updateData(row);
  }
}

void IllustratedCardView::selectKind(int kind) {
  if (kind < 0 || kind >= KINDS) return;
  // A kind starts from every colour again.
  colour_ = 0;
  placeColours(true);
  auto& model = IllustratedModel::getInstance();
  model.returnArray(IllustratedModel::COLOR_ALL);
  kind_ = kind;
  placeKinds(true);
  page_ = 0;
  pages_ = model.returnArray(kind).value_or(std::vector<std::vector<int32_t>>());
  // Under kind 1 only button 0 remains; under kind 2 the buttons 0, 2, 3 and 4 do.
  for (int i = 0; i < COLOURS; ++i) colours_[static_cast<size_t>(i)]->setVisible(colourShown(kind, i));
  showPage(0);
}

// Keeps the kind and its button as they are; only the colour, the list and the page change.
void IllustratedCardView::selectColour(int button) {
  if (button < 0 || button >= COLOURS) return;
  colour_ = button;
  placeColours(true);
  page_ = 0;
  pages_ =
      IllustratedModel::getInstance().returnArray(colourState(button)).value_or(std::vector<std::vector<int32_t>>());
  showPage(0);
}

void IllustratedCardView::prevPage() {
  // On the first page this gives max(0, -1) = 0, so the same page is drawn again.
  page_ = std::max(0, page_ - 1);
  showPage(page_);
}

void IllustratedCardView::nextPage() {
  // Stops on the last page (with three pages, 2 + 1 >= 3) and also for an empty list, where 0 + 1
  // >= 0.
  if (page_ + 1 >= static_cast<int>(pages_.size())) return;
  ++page_;
  showPage(page_);
}

void IllustratedCardView::onKind(platform::Event& e) {
  selectKind(indexOf(dynamic_cast<platform::DisplayObject*>(e.currentTarget())));
}

void IllustratedCardView::onColour(platform::Event& e) {
  selectColour(indexOf(dynamic_cast<platform::DisplayObject*>(e.currentTarget())));
}

void IllustratedCardView::setFrame(int cell, const char* look) {
  const auto idx = static_cast<size_t>(cell);
  // Compares pointers, not text, so callers pass FRAME or FRAME_SELECTED themselves. The cell must
  // be within 0 to 11, as it is not checked here.
  if (looks_[idx] == look) return;
  looks_[idx] = look;
  frames_[idx]->setTexture(Assets::getTexture(look));
}

void IllustratedCardView::onAvatarTouch(platform::Event& e) {
  auto* touch = dynamic_cast<TouchEvent*>(&e);
  auto* avatar = dynamic_cast<Avatar*>(e.currentTarget());
  const int cell = indexOf(avatar);
  if (!touch || !avatar || cell < 0 || cell >= CELLS) return;
  // The pointer left this cell (for another one, whose frame is already set): only this frame goes back.
  if (!touch->interactsWith(avatar)) {
    setFrame(cell, FRAME);
    return;
  }
  // Every frame goes back before one may be marked, so at most one cell looks selected.
  for (int i = 0; i < CELLS; ++i) setFrame(i, FRAME);
  const bool hovered = touch->getTouch(avatar, TouchPhase::Hover) != nullptr;
  // A release counts as a choice only if the same event holds no hover over this avatar; an avatar
  // without a row opens nothing.
  if (touch->getTouch(avatar, TouchPhase::Ended) && !hovered) {
    if (auto row = avatar->_card) IllustratedCtrl::getInstance().openCard(row);
    return;
  }
  // Pointer devices only: a touch screen never hovers.
  if (hovered) setFrame(cell, FRAME_SELECTED);
}

void IllustratedCardView::dispose() {
  // A second call ends here. Tweens and tips are held by shared managers outside this view, so
  // they are taken off before the children are disposed.
  if (isDisposed()) return;
  auto& juggler = platform::Juggler::main();
  for (auto& b : kinds_) juggler.removeTweens(b.get());
  for (auto& b : colours_) juggler.removeTweens(b.get());
  for (auto& a : avatars_) {
    TipsManager::getIns().removeEvent(a);
    a->removeEventListeners(TouchEvent::TOUCH);
  }
  removeChildren(0, -1, true);
  platform::Sprite::dispose();
}

}  // namespace game
