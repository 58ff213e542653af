/*
 * Shows the player's own qualifying state, with one layout for divisions 1 to 6 and another for
 * the stages outside them. fill reads the state from QualifyMyData at the end of construction and
 * again on UPDATA_MYDATA, so the panel keeps no copy of it. The two buttons pass their clicks on
 * to QualifyCtrl, and the challenge button first makes sure that the model has a list with
 * opponents in it.
 */
#include "arena/qualify/QualifySelfInfo.h"

#include "arena/qualify/QualifyCtrl.h"
#include "arena/qualify/QualifyModel.h"
#include "arena/qualify/QualifyMyData.h"
#include "platform/core/Singleton.h"
#include "shell/resources/Assets.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

using platform::Listener;

namespace {
constexpr int32_t TEXT_PLACE = 1171;
constexpr int32_t TEXT_POINTS = 1177;
constexpr int32_t TEXT_WINS = 1178;
constexpr int32_t TEXT_STREAK = 1179;
constexpr int32_t TEXT_LOSSES = 1180;
constexpr int32_t TEXT_UNRANKED = 1181;
constexpr int32_t TEXT_PLACEMENT_WINS = 1182;
constexpr int32_t TEXT_BEATEN = 1183;
constexpr int32_t TEXT_TO_BEAT = 1184;
constexpr int32_t TEXT_MATCH = 1170;
constexpr const char* PLACEMENT_TITLE = "入榜评级赛";
constexpr const char* NONE = "--";
constexpr int32_t LAST_DIVISION = 6;
// whichArea also carries stages that are no divisions: 10 is the placement, and 11 to 16 are the
// challenges for divisions 1 to 6.
constexpr int32_t PLACEMENT = 10;
constexpr int32_t FIRST_CHALLENGE = 11;
constexpr int32_t LAST_CHALLENGE = 16;

std::string white(const std::string& v) { return "<font color='#ffffff'>" + v + "</font>"; }
std::string white(int32_t v) { return white(std::to_string(v)); }
}  // namespace

QualifySelfInfo::QualifySelfInfo() {
  if (auto bg = ComponentsFactory::createCommonInstance9Img("qualifyInfoBg", WIDTH, HEIGHT)) addChild(bg);
  auto heading = std::make_shared<MyLabel>(HEADING, 140, 0xFFD24A, "left", 28, 20, true);
  heading->setPosition(20, 10);
  addChild(heading);
  emblem_ = std::make_shared<platform::Image>();
  emblem_->setPosition(24, 48);
  addChild(emblem_);
  setEmblem(std::string(EMBLEM) + "1");
  title_ = std::make_shared<MyLabel>("", 140, 0xFFFFFF, "center", 26, 16);
  title_->setPosition(0, 150);
  addChild(title_);
  for (size_t i = 0; i < items_.size(); ++i) {
    items_[i] = std::make_shared<QualifyInfoItem>();
    // Three lines to a column, filled downwards: LOSSES has index 4, so it stands at x 160 + 1 *
    // 260 = 420 and y 14 + 1 * 40 = 54.
    items_[i]->setPosition(160 + static_cast<double>(i / 3) * 260, 14 + static_cast<double>(i % 3) * 40);
    addChild(items_[i]);
  }
  progress_ = std::make_shared<MyLabel>("", 500, 0xFFE9B5, "left", 56, 16);
  progress_->setPosition(160, 132);
  addChild(progress_);
  challenge_ = ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "", lan(TEXT_MATCH),
                                               [this](platform::Event&) { onChallenge(); });
  challenge_->setPosition(660, 30);
  challenge_->setVisible(false);
  addChild(challenge_);
  board_ = ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "", BOARD_LABEL,
                                           [this](platform::Event&) { onBoard(); });
  board_->setPosition(660, 110);
  addChild(board_);
  listen(true);
  // The listener hears only later updates, so the state already held is shown by this direct call.
  fill();
}

void QualifySelfInfo::listen(bool on) {
  // Guards against a double registration and against a model that does not exist, so dispose may
  // run after the model is gone.
  if (listening_ == on || !platform::Singleton<QualifyModel>::exists()) return;
  listening_ = on;
  auto& m = QualifyModel::getInstance();
  if (on)
    m.addEventListener(QualifyModel::UPDATA_MYDATA, Listener::bind(this, &QualifySelfInfo::onMyData));
  else
    m.removeEventListener(QualifyModel::UPDATA_MYDATA, Listener::bind(this, &QualifySelfInfo::onMyData));
}

void QualifySelfInfo::onMyData(platform::Event&) { fill(); }

void QualifySelfInfo::setEmblem(const std::string& name) {
  emblemName_ = name;
  emblem_->setTexture(Assets::getTexture(name));
  emblem_->readjustSize();
}

void QualifySelfInfo::setLine(Line line, const std::string& text) { items_[line]->setData(ICONS[line], text); }

void QualifySelfInfo::fill() {
  const auto& my = QualifyMyData::Instance();
  const int32_t area = my.whichArea;
  if (area >= 1 && area <= LAST_DIVISION) {
    setEmblem(EMBLEM + std::to_string(area));
    title_->setText("");
    board_->setVisible(true);
    setLine(PLACE, lan(TEXT_PLACE, white(my.order)));
    // In division 6 the points give way to dashes, as in the board's rows.
    setLine(POINTS, lan(TEXT_POINTS, area == LAST_DIVISION ? white(NONE) : white(my.score)));
    setLine(WINS, lan(TEXT_WINS, white(my.winCount)));
    setLine(STREAK, lan(TEXT_STREAK, white(my.cw)));
    setLine(LOSSES, lan(TEXT_LOSSES, white(my.loseCount)));
    challenge_->setVisible(area != LAST_DIVISION);
  } else {
    // Every area outside 1 to 6 ends here, 0 included. The board button goes away and the emblem
    // stays the one set last.
    challenge_->setVisible(true);
    board_->setVisible(false);
    setLine(PLACE, lan(TEXT_PLACE, NONE));
    setLine(POINTS, lan(TEXT_POINTS, NONE));
    setLine(WINS, lan(TEXT_UNRANKED));
    // Both start empty and are written in any case, so an area that sets neither clears the texts
    // of the stage before.
    std::string streak, losses;
    if (area == PLACEMENT) {
      streak = lan(TEXT_PLACEMENT_WINS, white(QualifyModel::getInstance().getEvalWinCount()));
      title_->setText(PLACEMENT_TITLE);
    } else if (area == FIRST_CHALLENGE) {
      streak = lan(TEXT_TO_BEAT, QualifyCtrl::divisionName(1));
    } else if (area > FIRST_CHALLENGE && area <= LAST_CHALLENGE) {
      // Area 13 has division 2 beaten (13 - 11) and division 3 still to beat (13 - 10). Area 11
      // has its own case because it would give division 0 as beaten.
      streak = lan(TEXT_BEATEN, QualifyCtrl::divisionName(area - 11));
      losses = lan(TEXT_TO_BEAT, QualifyCtrl::divisionName(area - 10));
    }
    setLine(STREAK, streak);
    setLine(LOSSES, losses);
  }
  progress_->setHtmlText(QualifyCtrl::progressText(my, true));
}

void QualifySelfInfo::onChallenge() {
  auto& m = QualifyModel::getInstance();
  if (QualifyMyData::Instance().whichArea == PLACEMENT) {
    // The placement takes its opponent from the evaluation list, which may be null or empty; then
    // the click does nothing.
    if (m.evaluateList() && !m.evaluateList()->empty()) QualifyCtrl::getInstance().PkTarget(m.getEvalDataActorId());
    return;
  }
  if (!m.targetList().empty()) QualifyCtrl::getInstance().PkTarget(0);
}

void QualifySelfInfo::onBoard() { QualifyCtrl::getInstance().toggleRank(true); }

void QualifySelfInfo::dispose() {
  listen(false);
  platform::Sprite::dispose();
}

}  // namespace game
