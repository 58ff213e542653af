/*
 * Shows one constellation at a time, with its stars, the lines between them, the summed bonuses
 * and the player's purse, and lets the player light the next star. configUI builds the parts once,
 * and refreshTheSigns redraws them from sign_ and the player's last lit star. A touched star opens
 * a panel whose callback, touchTheStar, checks the conditions and sends the request; UPDATE_STAR
 * then brings the result back to updateStar. Both listeners start in the constructor, before
 * configUI, so their handlers must cope with parts that don't exist yet.
 */
#include "goddess/GoddessSigns.h"

#include <algorithm>
#include <cmath>

#include "goddess/GoddessModel.h"
#include "goddess/GoddessParts.h"
#include "goddess/GoddessStarTipsView.h"
#include "goddess/GoddessTouchStarView.h"
#include "goddess/ProtocalGoddessSystem.h"
#include "goddess/SingleStar.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/display/FragmentFilter.h"
#include "platform/tween/Juggler.h"
#include "session/SessionHooks.h"
#include "session/models/ModenManager.h"
#include "session/records/PlayerCtrl.h"
#include "shell/config/GameConfig.h"
#include "shell/events/GameDispatcher.h"
#include "shell/resources/Assets.h"
#include "shell/resources/CacheMgr.h"
#include "shell/screens/ScreenManager.h"
#include "tables/info/GoddessConstellationInfo.h"
#include "tables/text/KeyWord.h"
#include "uikit/alert/Alert.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/controls/DisplayFilters.h"

namespace game {

namespace {

using goddessparts::model;
using goddessparts::rowInt;

constexpr const char* kBackground = "Signs_Bg";
constexpr uint32_t kLitLine = 0x66FFFF, kDarkLine = 0xCCCCCC;
// Star positions are top-left corners; adding kHalf gives the centre, where lines and effects are
// anchored.
constexpr double kLineWidth = 8, kHalf = SingleStar::SIZE / 2;

const Player& player() { return PlayerCtrl::getInstance().playerData; }
int64_t playerStar() { return static_cast<int64_t>(player().Player_GoddessStarId); }

}  // namespace

GoddessSigns::GoddessSigns() {
  model().addEventListener(GoddessModel::UPDATE_STAR, platform::Listener::bind(this, &GoddessSigns::updateStar));
  GameDispatcher::getInstance().addEventListener(PlayerCtrl::UPDATE_PLAYERDATA,
                                                 platform::Listener::bind(this, &GoddessSigns::onPlayer));
  listening_ = true;
}

GoddessSigns::~GoddessSigns() = default;

int32_t GoddessSigns::firstSign(int64_t starId) {
  // The view opens on the sign that holds the last lit star, even when that star completes it. A
  // player without stars gives a negative quotient or 0, and the clamp makes that sign 0.
  return static_cast<int32_t>(std::clamp<int64_t>((starId - FIRST_STAR) / STARS, 0, SIGNS - 1));
}

// Gives a clip pivoted on its centre, or null when its frames are missing, so users of marker_ and
// lighting_ test them first. The clip doesn't run until playOver adds it to the juggler.
std::shared_ptr<platform::MovieClip> GoddessSigns::clip(const std::string& name, bool loop) {
  auto c = ComponentsFactory::createMC(name);
  if (!c) {
    platform::log::debug("constellation: no frames for {}", name);
    return nullptr;
  }
  c->setTouchable(false);
  c->setLoop(loop);
  c->setPivotX(c->width() / 2);
  c->setPivotY(c->height() / 2);
  return c;
}

void GoddessSigns::configUI() {
  bg_ = std::make_shared<platform::Image>();
  bg_->setTouchable(false);
  addChild(bg_);
  bgRequested_ = true;
  goddessparts::bigPicture(this, kBackground, bg_, GameConfig::GAME_WIDTH, GameConfig::GAME_HEIGHT);

  signBg_ = std::make_shared<platform::Image>();
  signBg_->setPosition(AREA_X, AREA_Y);
  signBg_->setTouchable(false);
  addChild(signBg_);
  // Lines get their own layer below the stars because refreshTheSigns makes them anew each time;
  // in one shared layer the new lines would cover the stars.
  lineLayer_ = std::make_shared<platform::Sprite>();
  lineLayer_->setPosition(AREA_X, AREA_Y);
  lineLayer_->setTouchable(false);
  addChild(lineLayer_);
  starLayer_ = std::make_shared<platform::Sprite>();
  starLayer_->setPosition(AREA_X, AREA_Y);
  addChild(starLayer_);
  for (int k = 0; k < STARS; ++k) {
    // The stars are made once and carry their place k for good. Changing sign only gives them new
    // ids, icons and positions.
    auto s = std::make_shared<SingleStar>([this](int index, int state) { openStar(index, state); }, k);
    starLayer_->addChild(s);
    stars_[static_cast<size_t>(k)] = s;
  }

  addChild(goddessparts::skin("signsNameDi", 700, 80));
  signName_ = goddessparts::skin("signs1", 720, 86);
  addChild(signName_);
  rate_ = std::make_shared<MyLabel>("", 220, 0x00FF00, "left", 26, 16);
  rate_->setPosition(700, 150);
  addChild(rate_);
  free_ = std::make_shared<MyLabel>("", 240, 0xFFFF00, "left", 26, 16);
  free_->setPosition(700, 176);
  addChild(free_);
  addChild(goddessparts::skin("signsTotalDi", 690, 220));
  totals_ = std::make_shared<MyLabel>("", 220, 0xFFFFFF, "left", 180, 16);
  totals_->setPosition(705, 236);
  addChild(totals_);

  up_ = ComponentsFactory::createButton("Signs_Up1", "Signs_Up2", "", "", [this](platform::Event&) { clickUpBtn(); });
  up_->setPosition(4, 320);
  addChild(up_);
  down_ = ComponentsFactory::createButton("Signs_Down1", "Signs_Down2", "", "",
                                          [this](platform::Event&) { clickDownBtn(); });
  down_->setPosition(AREA_X + AREA_W - 10, 320);
  addChild(down_);

  purseImg_ = std::make_shared<platform::Image>();
  purseImg_->setPosition(700, 14);
  addChild(purseImg_);
  purse_ = std::make_shared<MyLabel>("", 120, 0xFFFFFF, "left", 28, 18);
  purse_->setPosition(744, 20);
  addChild(purse_);
  close_ = ComponentsFactory::createButton("default_close_btn", "down_close_btn", "", "",
                                           [](platform::Event&) { ScreenManager::getInstance().gotoMainScene(); });
  close_->validate();
  close_->setPosition(GameConfig::GAME_WIDTH - close_->width() - 6, 6);
  addChild(close_);

  lighting_ = clip("starEffectOne", false);
  if (lighting_)
    lighting_->addEventListener("complete", [this](platform::Event&) {
      // dispose empties lighting_, so a late completion finds nothing to do.
      if (!lighting_) return;
      platform::Juggler::main().remove(lighting_.get());
      lighting_->removeFromParent();
    });
  marker_ = clip("starEffectTwo", true);

  writePurse();
  // The sign has to be chosen before the first refresh, which draws whatever sign_ holds.
  sign_ = firstSign(playerStar());
  refreshTheSigns();
  AModuleView::configUI();
}

void GoddessSigns::writePurse() {
  if (!purse_) return;
  const bool gold = GameConfig::ISNEEDCHANGE;
  const std::string icon = gold ? "gold_icon" : "stone_icon";
  // The picture is fetched again only when the currency changes, as this runs on every player
  // update.
  if (icon != purseIcon_) {
    purseIcon_ = icon;
    if (auto t = Assets::getTexture(icon)) {
      purseImg_->setTexture(t);
      purseImg_->readjustSize();
    }
  }
  purse_->setText(std::to_string(gold ? int64_t{player().Player_Gold} : int64_t{player().Player_Money}));
  const int64_t times = player().Player_GoddessActStarTimes;
  free_->setText(times > 0 ? "今日免费次数剩余：" + std::to_string(times) + "次" : std::string("今日免费次数已用完"));
}

void GoddessSigns::onPlayer(platform::Event&) { writePurse(); }

void GoddessSigns::setArrow(const std::shared_ptr<platform::Button>& b, bool on) {
  b->setIsEnabled(on);
  b->setFilter(on ? nullptr : DisplayFilters::gray());
}

void GoddessSigns::releaseSign() {
  // The cancel needs the name under which the picture was requested. Clearing it afterwards makes
  // a second call do nothing.
  if (!signPic_.empty() && platform::Singleton<CacheMgr>::exists()) CacheMgr::getInstance().cancelAtlas(this, signPic_);
  signPic_.clear();
}

void GoddessSigns::refreshTheSigns() {
  // Null before configUI and again after dispose.
  if (!starLayer_) return;
  sign_ = std::clamp(sign_, 0, SIGNS - 1);
  const int64_t held = playerStar();
  // starId_ is the last lit star, and starId_ + 1 the one that may be lit next; with none held it
  // is 999. The cap keeps a larger 64-bit id from wrapping when it is narrowed.
  starId_ = held <= 0 ? 999 : static_cast<int32_t>(std::min<int64_t>(held, INT32_MAX));
  setArrow(up_, sign_ > 0);
  // The arrow depends only on the sign's position. Whether the next sign is open yet is decided in
  // clickDownBtn, which answers with a toast.
  setArrow(down_, sign_ < SIGNS - 1);

  const std::string n = std::to_string(sign_ + 1);
  // Must come before signPic_ is overwritten, or the old picture's request could no longer be
  // cancelled by name.
  releaseSign();
  signPic_ = "signsdi" + n;
  goddessparts::bigPicture(this, signPic_, signBg_, AREA_W, AREA_H);
  if (auto t = Assets::getTexture("signs" + n)) {
    signName_->setTexture(t);
    signName_->readjustSize();
  }

  // The rate belongs to the next star, not to the last lit one; without a row for it the label is
  // blank.
  auto next = GoddessConstellationInfo::readConfig(starId_ + 1);
  rate_->setText(next ? "成功率：" + std::to_string(next->getInt32("Csv_Rate")) + "%" : std::string());

  if (marker_) {
    // Taken off first, because the marker returns only if the next star lies in the sign being
    // drawn.
    platform::Juggler::main().remove(marker_.get());
    marker_->removeFromParent();
  }
  markerIndex_ = -1;

  const auto& stats = GoddessStarTipsView::statList();
  std::vector<int64_t> sums(stats.size(), 0);
  // The sum runs from the very first star through the last lit one, so the totals cover earlier
  // signs as well as the one on show. Ids without a row are passed over.
  for (int32_t id = FIRST_STAR; id <= starId_; ++id) {
    auto row = GoddessConstellationInfo::readConfig(id);
    if (!row) continue;
    for (size_t i = 0; i < stats.size(); ++i) sums[i] += row->getInt32(stats[i].column);
  }
  std::string totals;
  for (size_t i = 0; i < stats.size(); ++i)
    if (sums[i] > 0)
      totals += (totals.empty() ? "" : "\n") + std::string(stats[i].label) + ": +" + std::to_string(sums[i]);
  totals_->setText(totals);

  const auto places = GoddessModel::getSignsData(sign_);
  for (int k = 0; k < STARS; ++k) {
    const int32_t id = FIRST_STAR + STARS * sign_ + k;
    const auto [px, py] = k < static_cast<int>(places.size()) ? places[static_cast<size_t>(k)] : std::pair{0, 0};
    // Line k joins star k to star k + 1, so the last star starts no line.
    if (k < STARS - 1) {
      auto& line = lines_[static_cast<size_t>(k)];
      if (line) {
        line->removeFromParent();
        line->dispose();
      }
      const auto [qx, qy] =
          k + 1 < static_cast<int>(places.size()) ? places[static_cast<size_t>(k + 1)] : std::pair{px, py};
      const double dx = qx - px, dy = qy - py;
      // A line is lit only when both its ends are: if star k is the last lit one, id equals
      // starId_, so the star shows lit while the line leading on from it stays dark.
      line = std::make_shared<platform::Quad>(std::hypot(dx, dy), kLineWidth, id < starId_ ? kLitLine : kDarkLine);
      // With the pivot at mid-height of its left edge, the line turns about the first star's
      // centre. In sign 0 the first line goes from (173, 59) to (44, 209): dx is -129, dy is 150
      // and the length about 198.
      line->setPivotY(kLineWidth / 2);
      line->setPosition(px + kHalf, py + kHalf);
      line->setRotation(std::atan2(dy, dx));
      line->setFilter(std::make_shared<platform::BlurFilter>(4, 4));
      line->setTouchable(false);
      lineLayer_->addChild(line);
    }
    auto& star = stars_[static_cast<size_t>(k)];
    star->setId(id);
    star->setIcons(id <= starId_ ? SingleStar::LIT : SingleStar::UNLIT);
    star->setPosition(px, py);
    if (id == starId_ + 1 && marker_) {
      markerIndex_ = k;
      playOver(marker_, k);
    }
  }
}

void GoddessSigns::playOver(const std::shared_ptr<platform::MovieClip>& c, int index) {
  const auto& star = stars_[static_cast<size_t>(index)];
  // The clip is a child of the view while the star sits in starLayer_, hence the added area
  // offset. The star must already have its position when this is called.
  c->setPosition(AREA_X + star->x() + kHalf, AREA_Y + star->y() + kHalf);
  c->setCurrentFrame(0);
  addChild(c);
  c->play();
  platform::Juggler::main().add(c);
}

void GoddessSigns::openStar(int index, int state) {
  // One panel serves all stars; the callback, index and state are handed over anew on each
  // opening, before the star's id.
  if (!panel_) panel_ = std::make_shared<GoddessTouchStarView>();
  panel_->initData([this](int i) { touchTheStar(i); }, index, state);
  panel_->setData(FIRST_STAR + STARS * sign_ + index);
  addChild(panel_);
}

// Tests order, table row, player level and price in turn, and the first failure ends the attempt
// with nothing sent. No star is lit here: the display changes when UPDATE_STAR arrives.
void GoddessSigns::touchTheStar(int index) {
  const int32_t id = FIRST_STAR + STARS * sign_ + index;
  if (id != starId_ + 1) {
    goddessparts::toast(ORDER_TOAST);
    return;
  }
  auto row = GoddessConstellationInfo::readConfig(id);
  if (!row) {
    platform::log::warn("constellation: star {} has no row; nothing sent", id);
    return;
  }
  const auto& p = player();
  const int32_t needLevel = row->getInt32("Csv_NeedLevel");
  if (p.Player_Level < needLevel) {
    goddessparts::toast("点亮该星星需要玩家等级达到" + std::to_string(needLevel) + "级！");
    return;
  }
  const int64_t price = row->getInt32("Csv_Money");
  const bool free = p.Player_GoddessActStarTimes > 0;
  if (GameConfig::ISNEEDCHANGE) {
    // In gold the price is the table value times 10000, so 5 means 50000 gold. It is 64-bit
    // because the product could exceed 32 bits. A free attempt left skips the price test in both
    // currencies.
    if (int64_t{p.Player_Gold} < price * 10000 && !free) {
      goddessparts::toast(GOLD_TOAST);
      return;
    }
  } else if (int64_t{p.Player_Money} < price && !free) {
    Alert::show(
        DIAMOND_DIALOG, "", 0, [] { SessionHooks::fire(SessionHooks::instance().payforweb); }, {}, lan(440), lan(437));
    return;
  }
  // Remembered for updateStar, which plays the lighting effect over this star; it is set only for
  // an attempt that is really sent.
  starIndex_ = index;
  ProtocalGoddessSystem::getInstance().sendActiveStar();
}

void GoddessSigns::updateStar(platform::Event&) {
  if (!starLayer_) return;
  // Compares the first star of the next sign with the one that may be lit next. While the sign's
  // last star is unlit the former is larger and the view stays; once it is lit the two are equal
  // and the view moves on through clickDownBtn.
  if (FIRST_STAR + STARS * (sign_ + 1) > playerStar() + 1) {
    if (lighting_ && starIndex_ >= 0 && starIndex_ < STARS) playOver(lighting_, starIndex_);
    refreshTheSigns();
  } else {
    clickDownBtn();
  }
}

void GoddessSigns::clickUpBtn() {
  if (sign_ <= 0) return;
  --sign_;
  refreshTheSigns();
}

void GoddessSigns::clickDownBtn() {
  // The same comparison as in updateStar, read from the player's data rather than starId_, which
  // still holds the value of the last refresh. It comes before the bound below, so an unfinished
  // last sign also answers with the toast.
  if (FIRST_STAR + STARS * (sign_ + 1) > playerStar() + 1) {
    goddessparts::toast(NEXT_TOAST);
    return;
  }
  if (sign_ >= SIGNS - 1) return;
  ++sign_;
  refreshTheSigns();
}

void GoddessSigns::dispose() {
  if (isDisposed()) return;
  // Holds the view until the end, as the steps below may release the last other reference to it.
  auto keep = handle();
  if (listening_) {
    listening_ = false;
    // During shutdown the singletons may already be gone, so each is tested before it is used.
    if (platform::Singleton<ModenManager>::exists())
      model().removeEventListener(GoddessModel::UPDATE_STAR, platform::Listener::bind(this, &GoddessSigns::updateStar));
    GameDispatcher::getInstance().removeEventListener(PlayerCtrl::UPDATE_PLAYERDATA,
                                                      platform::Listener::bind(this, &GoddessSigns::onPlayer));
  }
  if (platform::Singleton<CacheMgr>::exists() && bgRequested_) CacheMgr::getInstance().cancelAtlas(this, kBackground);
  bgRequested_ = false;
  releaseSign();
  // The clips leave the juggler before they are disposed of, so that it doesn't go on advancing a
  // disposed clip.
  if (platform::Singleton<platform::Juggler>::exists()) {
    if (marker_) platform::Juggler::main().remove(marker_.get());
    if (lighting_) platform::Juggler::main().remove(lighting_.get());
  }
  // Looping over the members' addresses lets reset empty the members themselves rather than
  // copies.
  for (auto* c : {&marker_, &lighting_})
    if (*c) {
      (*c)->removeFromParent();
      (*c)->dispose();
      c->reset();
    }
  for (auto& s : stars_)
    if (s) s->dispose();
  stars_ = {};
  for (auto& l : lines_)
    if (l) l->dispose();
  lines_ = {};
  if (panel_) panel_->dispose();
  panel_.reset();
  // An empty starLayer_ is what makes refreshTheSigns and updateStar return at once from here on.
  starLayer_.reset();
  AModuleView::dispose();
}

}  // namespace game
