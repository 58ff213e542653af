#pragma once
#include <array>
#include <memory>
#include <string>

#include "arena/qualify/QualifyInfoItem.h"
#include "platform/controls/Button.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// The own-info panel: the division emblem, the stage title, place, points, wins, streak and losses, the
// progress text, the challenge button and the board button. It fills when built and on every own-state update.
class QualifySelfInfo : public platform::Sprite {
 public:
  static constexpr double WIDTH = 810, HEIGHT = 196;
  static constexpr const char* HEADING = "我的信息";
  static constexpr const char* BOARD_LABEL = "英雄榜";
  static constexpr const char* EMBLEM = "qualifyIcon";
  enum Line { PLACE, POINTS, WINS, STREAK, LOSSES, LINES };
  static constexpr const char* ICONS[LINES] = {"qualifyCup", "qualifyDiamod", "qualifyWin", "qualifyWinningStreak",
                                               "qualifyFail"};

  QualifySelfInfo();
  void fill();
  void dispose() override;
  void onChallenge();
  void onBoard();

  const std::string& emblemName() const { return emblemName_; }
  const std::shared_ptr<platform::Image>& emblem() const { return emblem_; }
  const std::shared_ptr<MyLabel>& stageTitle() const { return title_; }
  // The plain text of an info line.
  std::string lineText(Line line) const { return items_[line]->label()->text(); }
  const std::shared_ptr<QualifyInfoItem>& item(Line line) const { return items_[line]; }
  const std::shared_ptr<MyLabel>& progress() const { return progress_; }
  const std::shared_ptr<platform::Button>& challengeButton() const { return challenge_; }
  const std::shared_ptr<platform::Button>& boardButton() const { return board_; }

 private:
  void onMyData(platform::Event&);
  void listen(bool on);
  void setEmblem(const std::string& name);
  void setLine(Line line, const std::string& text);

  std::shared_ptr<platform::Image> emblem_;
  std::shared_ptr<MyLabel> title_, progress_;
  std::array<std::shared_ptr<QualifyInfoItem>, LINES> items_;
  std::shared_ptr<platform::Button> challenge_, board_;
  std::string emblemName_;
  bool listening_ = false;
};

}  // namespace game
