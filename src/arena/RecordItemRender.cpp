/*
 * Draws one ladder fight as a list row. initialize builds the background, result picture, text
 * label and replay button; commitData fills the picture and text from the row's RecordInfo. lineOf
 * and ageText are static and touch no controls, so a line's text depends on the record alone.
 */
#include "arena/RecordItemRender.h"

#include <algorithm>
#include <cstdio>

#include "arena/RecordInfo.h"
#include "battle/BattleSceneCtrl.h"
#include "shell/resources/Assets.h"
#include "tables/text/KeyWord.h"
#include "tables/utils/WordMatchUtil.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

namespace {
std::string hex(uint32_t rgb) {
  char buf[8];
  // The mask keeps six digits at most, which with the terminator fit the eight bytes; 0x00FF99
  // gives "00FF99".
  std::snprintf(buf, sizeof buf, "%06X", rgb & 0xFFFFFFu);
  return buf;
}

// The opponent: underlined name, then its rank, both white.
std::string opponent(const RecordInfo& r) {
  return "<font color='#FFFFFF'><u>" + WordMatchUtil::asText(r.destName) + "</u>（" + std::to_string(r.destOrder) +
         "名）</font>";
}
}  // namespace

// Uses the largest unit that fits and drops the rest: 7300 seconds give 2 with text 1037, 150 give
// 2 with text 1038. Zero and negative ages fall through to text 1040.
std::string RecordItemRender::ageText(int32_t seconds) {
  if (seconds / 3600 > 0) return std::to_string(seconds / 3600) + lan(1037);
  if (seconds / 60 > 0) return std::to_string(seconds / 60) + lan(1038);
  if (seconds % 60 > 0) return std::to_string(seconds % 60) + lan(1039);
  return lan(1040);
}

RecordItemRender::Line RecordItemRender::lineOf(const RecordInfo& r) {
  const std::string n = opponent(r);
  Line line;
  std::string body;
  if (r.isAttack == 1) {
    if (r.result == 1) {
      // The smaller number is the better place: opponent 5 against own 8 gives 5.
      body = lan(1247, n, std::min(r.destOrder, r.myOrder));
    } else {
      body = lan(1249, n);
      line.colour = LOST_COLOUR;
    }
  } else if (r.result == 1) {
    body = n + lan(1250);
  } else {
    // The opponent's place is named only when its number is larger than the player's, as with 9
    // against 4.
    body = r.destOrder > r.myOrder ? n + lan(1251, r.destOrder) : n + lan(1252);
    line.colour = LOST_COLOUR;
  }
  line.markup = "<font color='#" + hex(line.colour) + "'>" + ageText(r.time) + body + "</font>";
  return line;
}

void RecordItemRender::initialize() {
  setXlWidth(WIDTH);
  setXlHeight(HEIGHT);
  bg_ = ComponentsFactory::skinImage("arena_recordBg");
  bg_->setWidth(WIDTH);
  bg_->setHeight(HEIGHT);
  addChild(bg_);
  // Starts as the loss picture until commitData sets the real one.
  result_ = ComponentsFactory::skinImage("arean_lose");
  result_->setPosition(10, 18);
  addChild(result_);
  line_ = std::make_shared<MyLabel>("", 340, PLAIN_COLOUR, "left", 84, 16);
  line_->setPosition(90, 8);
  line_->setWordWrap(true);
  line_->setLeading(15);
  addChild(line_);
  replay_ =
      ComponentsFactory::createButton("btn_arena1", "btn_arena2", "", "查看", [this](platform::Event&) { onReplay(); });
  replay_->setScale(0.8);
  replay_->setPosition(440, 28);
  addChild(replay_);
}

void RecordItemRender::commitData() {
  auto r = data().object<RecordInfo>();
  // Without a record the row keeps its former picture and text.
  if (!r) return;
  resultName_ = r->result == 1 ? "arean_win" : "arean_lose";
  result_->setTexture(Assets::getTexture(resultName_));
  line_->setHtmltext(lineOf(*r).markup);
}

void RecordItemRender::onReplay() {
  // The record is looked up at the click, so a reused row replays the fight it shows now.
  if (auto r = data().object<RecordInfo>()) BattleSceneCtrl::getInstance().requestReport(r->reportId, REPLAY_KIND);
}

}  // namespace game
