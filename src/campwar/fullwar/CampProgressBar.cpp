/*
 * Shows both camps' kills as one bar and works out the gold each camp would get. The constructor
 * builds the layers, subscribes to the kill event and runs onKills once by hand. onKills takes the
 * kills from the model, the gold settings from the config table and the player's level, passes
 * them to split, then writes the gold back to the model and moves the strip and marker.
 */
#include "campwar/fullwar/CampProgressBar.h"

#include <algorithm>

#include "campwar/fullwar/FullWarModel.h"
#include "session/records/PlayerCtrl.h"
#include "tables/csv/ConfigCsvData.h"
#include "tables/csv/CsvManager.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

namespace {
FullWarModel& model() { return FullWarModel::getInstance(); }
int32_t C(const char* name) { return CsvManager::Instance().configCsv().configValueByName(name); }
}  // namespace

CampProgressBar::Split CampProgressBar::split(int32_t tribeKills, int32_t allianceKills, int32_t dailyGold,
                                              int32_t goldPerLevel, int32_t level) {
  Split s;
  const double H = tribeKills, A = allianceKills;
  // No kills at all would divide by zero; the defaults stand instead, with no gold and no red
  // strip.
  if (H + A == 0) return s;
  const double D = dailyGold, L = goldPerLevel, lv = level;
  // In doubles, then into the int range: a cast of a value past it would be undefined.
  auto gold = [](double v) { return static_cast<int32_t>(std::clamp(v, -2147483648.0, 2147483647.0)); };
  // The daily gold and the level bonus are both shared by kills. With 30 kills to 10, 1000 gold,
  // 10 per level and level 20, the tribe gets 750 + 150 = 900 and the alliance 250 + 50 = 300.
  // Fractions are cut off.
  s.G1 = gold(D * H / (H + A) + L * lv * H / (H + A));
  s.G2 = gold(D * A / (H + A) + L * lv * A / (H + A));
  // Keeps the strip inside the bar even if one of the counts is negative.
  s.redShare = std::clamp(H / (H + A), 0.0, 1.0);
  return s;
}

CampProgressBar::CampProgressBar() {
  addChild(ComponentsFactory::createCommonInstanceImg("fullWar.blIcon", 0, 0));
  addChild(ComponentsFactory::createCommonInstanceImg("fullWar.blueBar", ICON_W, 10, BAR_W, BAR_H));
  // The clip belongs to this holder, so the red image keeps its full size and only the visible
  // part changes. Added after the blue bar, it lies on top of it.
  redClip_ = std::make_shared<platform::Sprite>();
  redClip_->setPosition(ICON_W, 10);
  redClip_->addChild(ComponentsFactory::createCommonInstanceImg("fullWar.redBar", 0, 0, BAR_W, BAR_H));
  redClip_->setClipRect(platform::Rectangle{0, 0, 0, BAR_H});
  addChild(redClip_);
  addChild(ComponentsFactory::createCommonInstanceImg("fullWar.lmIcon", ICON_W + BAR_W, 0));
  marker_ = ComponentsFactory::skinImage("fullWar.moveIcon");
  marker_->setPosition(ICON_W - MARKER_BACK, 4);
  addChild(marker_);
  tribe_ = std::make_shared<MyLabel>("", 200, 0xFF6050, "left", 24, 16);
  tribe_->setPosition(ICON_W, 34);
  alliance_ = std::make_shared<MyLabel>("", 200, 0x60A0FF, "right", 24, 16);
  alliance_->setPosition(ICON_W + BAR_W - 200, 34);
  addChild(tribe_);
  addChild(alliance_);
  model().addEventListener(FullWarModel::CAMPKILLS, platform::Listener::bind(this, &CampProgressBar::onKills));
  // onKills does not look at the event, so any name will do here.
  platform::Event e("build");
  onKills(e);
}

void CampProgressBar::onKills(platform::Event&) {
  auto& m = model();
  const Split s = split(m.HordeKill, m.AllianceKill, C("War_DailyGold"), C("War_DailyGoldLv"),
                        PlayerCtrl::getInstance().playerData.Player_Level);
  // Stored in the model, so readers there get the gold that fits the latest kills.
  m.G1 = s.G1;
  m.G2 = s.G2;
  tribe_->setText(lan(1470) + ": " + std::to_string(m.HordeKill));
  alliance_->setText(lan(1470) + ": " + std::to_string(m.AllianceKill));
  const double w = BAR_W * s.redShare;
  redClip_->setClipRect(platform::Rectangle{0, 0, w, BAR_H});
  // The marker is set back by 20 from the strip's end: a share of 0.75 gives w = 315 and x = 345.
  marker_->setX(ICON_W + w - MARKER_BACK);
}

// Without a clip the strip would be uncut, hence the full width.
double CampProgressBar::redWidth() const { return redClip_->clipRect() ? redClip_->clipRect()->width : BAR_W; }

void CampProgressBar::dispose() {
  if (isDisposed()) return;
  model().removeEventListener(FullWarModel::CAMPKILLS, platform::Listener::bind(this, &CampProgressBar::onKills));
  platform::Sprite::dispose();
}

}  // namespace game
