#pragma once
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <vector>

#include "../figures/FiguresFixture.h"
#include "battle/BattleRewardPacker.h"
#include "battle/report/BattleHeaderInfo.h"
#include "battle/result/BattleReportRewardView.h"
#include "cards/CardsHooks.h"
#include "shell/screens/CtrlRegistry.h"

namespace resulttest {

using game::BattleReportRewardView;

// The battle figures' world with a fight result held in the playback model and the campaign map's opens and
// the help-battle withdrawals recorded.
class Result : public figurestest::FiguresFixture {
 protected:
  void SetUp() override {
    FiguresFixture::SetUp();
    game::CtrlRegistry::add("BarrierCtrl", [this](const std::any& data) { barrierOpens.push_back(data); });
    game::CardsHooks::instance().requestChangeAssistPos = [this](int32_t actor, int32_t pos, bool) {
      withdrawals.push_back(actor * 100 + pos);
    };
  }
  static void result(bool won, int32_t level, int32_t barrierId = 1) {
    auto report = std::make_shared<game::BattleReportInfo>();
    report->reportHead = std::make_shared<game::BattleHeaderInfo>();
    report->reportHead->result = won ? game::BattleHeaderInfo::WINNER_ISLEFT : 2;
    report->reportHead->resultLevel = level;
    report->reportHead->barrierId = barrierId;
    model().setBattleReport(report);
  }
  static std::shared_ptr<game::BattleRewardPacker> record(std::vector<int32_t> boxes, int32_t countDown = 0) {
    auto p = std::make_shared<game::BattleRewardPacker>();
    p->boxList = std::move(boxes);
    p->countDown = countDown;
    p->goldnum = 10;
    return p;
  }
  // A reward panel on the stage showing the record, as the screen builds it after its entry slide.
  std::shared_ptr<BattleReportRewardView> panel(const std::shared_ptr<game::BattleRewardPacker>& p) {
    auto v = std::make_shared<BattleReportRewardView>();
    field->addChild(v);
    v->setData(p);
    v->beginAnimate();
    v->beginRewardTimer();
    v->beginCloseTimer();
    return v;
  }
  void run(int64_t ms) {
    for (int64_t t = 0; t < ms; t += 16) advance(16, 1);
  }
  std::vector<std::any> barrierOpens;
  std::vector<int32_t> withdrawals;
};

}  // namespace resulttest
