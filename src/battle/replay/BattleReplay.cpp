/*
 * Drives a recorded fight through the live battle code: run() swaps in its own clock, sound, hooks
 * and, where absent, display objects, then loops over finished(), feedQueued() and one app step.
 * Server frames wait in queued_ and are fed one per turn. Client messages come back through
 * onSend(), which releases the next server frames when the message matches the file. The shared
 * cursor next_ ties the two sides together, and the destructor gives back the state kept in
 * saved_.
 */
#include "battle/replay/BattleReplay.h"

#include <sstream>

#include "battle/BattleHooks.h"
#include "battle/BattleRewardCtrl.h"
#include "battle/BattleSceneCtrl.h"
#include "battle/BattleSceneModel.h"
#include "battle/play/ActionMananger.h"
#include "battle/play/BattleSceneCtrlBase.h"
#include "battle/report/BattleActionInfo.h"
#include "cards/CardLayoutCtrl.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayRuntime.h"
#include "platform/display/Stage.h"
#include "platform/media/Audio.h"
#include "platform/render/NullRenderer.h"
#include "session/models/ModenManager.h"
#include "session/net/Connection.h"
#include "session/net/GameController.h"
#include "shell/config/GameConfig.h"
#include "shell/root/GameLayerMgr.h"
#include "shell/root/GameNavigator.h"
#include "shell/screens/ScreenManager.h"
#include "shell/startup/Global.h"
#include "shell/startup/StageManager.h"
#include "tables/info/BattleBarrierInfo.h"
#include "tables/utils/ObjectUtils.h"

namespace game {

namespace {
constexpr size_t kRunFrame = 16383;  // a frame of this size opens a run of frames (the frame reader's rule)
constexpr size_t kMaxFrame = 32767;

void putShort(std::vector<uint8_t>& out, size_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xff));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
}

void appendFrame(std::vector<uint8_t>& out, const uint8_t* p, size_t n) {
  putShort(out, n);
  out.insert(out.end(), p, p + n);
}

// One server message as the socket brings it: flag 0, the id, the body; a long one as a run of frames.
std::vector<uint8_t> serverBytes(int32_t id, const std::vector<uint8_t>& body) {
  std::vector<uint8_t> data;
  putShort(data, 0);
  // The cast keeps the low 16 bits, so a negative id such as -1 travels as 65535.
  putShort(data, static_cast<size_t>(static_cast<uint16_t>(id)));
  data.insert(data.end(), body.begin(), body.end());
  std::vector<uint8_t> out;
  // A body of 19996 bytes makes 20000 with flag and id and goes as one frame. Exactly 16383 bytes
  // cannot, since that size opens a run.
  if (data.size() != kRunFrame && data.size() <= kMaxFrame) {
    appendFrame(out, data.data(), data.size());
    return out;
  }
  size_t at = 0;
  appendFrame(out, data.data(), kRunFrame);
  at = kRunFrame;
  while (true) {
    const size_t rest = data.size() - at;
    // Reached just when data is exactly 16383 bytes: rest is 0 and an empty frame ends the run.
    // Longer data leaves at least 16385 bytes here.
    if (rest < kRunFrame) {
      appendFrame(out, data.data() + at, rest);
      break;
    }
    // For 40000 bytes the opening frame takes 16383, the remaining 23617 go as one frame, and a
    // frame of four zero bytes follows.
    if (rest <= kMaxFrame) {
      appendFrame(out, data.data() + at, rest);
      const uint8_t closing[4] = {0, 0, 0, 0};
      appendFrame(out, closing, sizeof closing);
      break;
    }
    appendFrame(out, data.data() + at, kRunFrame);
    at += kRunFrame;
  }
  return out;
}

std::string hexOf(const std::vector<uint8_t>& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string s;
  for (uint8_t b : bytes) {
    s += digits[b >> 4];
    s += digits[b & 15];
  }
  return s.empty() ? "-" : s;
}

BattleSceneModel& model() { return ModenManager::getInstance().initBattleSceneModel(); }

// Builds one trace line that can be compared as text. In words, positions are split by ";", their
// rows by "|" and the entries of a row by "+", so position 3 with rows 7,8 and 9 reads "3:7+8|9".
std::string describe(const ActionMananger::StruckStep& step) {
  std::ostringstream out;
  out << "step caster=" << step.caster << " skill=" << step.skill << " targets=";
  for (size_t i = 0; i < step.targets.size(); ++i) out << (i ? "," : "") << step.targets[i];
  out << " results=";
  for (size_t i = 0; i < step.results.size(); ++i) {
    const auto& r = *step.results[i];
    out << (i ? "," : "") << int32_t{r.Common_Type} << ":" << r.Common_SrcPos();
  }
  out << " words=";
  bool first = true;
  for (const auto& [pos, rows] : step.words) {
    out << (first ? "" : ";") << pos << ":";
    first = false;
    for (size_t i = 0; i < rows.size(); ++i) {
      out << (i ? "|" : "");
      for (size_t k = 0; k < rows[i].size(); ++k) out << (k ? "+" : "") << rows[i][k];
    }
  }
  out << " shake=" << (step.shake ? 1 : 0);
  return out.str();
}
}  // namespace

// What the run changes and gives back afterwards.
struct BattleReplay::Saved {
  bool silent = false;
  bool rest = true;
  std::function<bool()> autoFight;
  std::function<void(const ActionMananger::StruckStep&)> onStruck;
  bool madeLayers = false;
};

BattleReplay::BattleReplay(BattleFile file, Options options)
    : file_(std::move(file)), options_(std::move(options)), saved_(std::make_unique<Saved>()) {
  if (options_.fixedStep > 0) options_.frameMs = options_.fixedStep;
  // A frame of zero or negative length would never bring the manual clock to the limit.
  if (options_.frameMs <= 0) options_.frameMs = 16;
}

BattleReplay::~BattleReplay() {
  // The send handler and the struck handler both capture this, so they must be replaced before the
  // object is gone.
  Connection::getInstance().setInProcess({});
  platform::media::AudioEngine::setForceSilent(saved_->silent);
  CardLayoutCtrl::getInstance().isrecess = saved_->rest;
  BattleHooks::instance().curFubenIsAuto = saved_->autoFight;
  ActionMananger::getInstance().onStruck = saved_->onStruck;
  if (navigator_) {
    navigator_->removeFromParent();
    // Compared first, so that a navigator or, below, a stage installed by someone else in the
    // meantime stays in place.
    if (Global::navigator == navigator_) Global::navigator.reset();
  }
  if (saved_->madeLayers) GameLayerMgr::clear();
  if (runtime_) {
    if (StageManager::gpuStage == runtime_->stage()) StageManager::gpuStage.reset();
    runtime_.reset();
  }
}

int64_t BattleReplay::elapsed() const { return platform::App::instance().now() - startAt_; }

void BattleReplay::line(std::string text) { result_.trace.push_back(std::to_string(elapsed()) + " " + text); }

BattleReplay::Result BattleReplay::run() {
  auto& app = platform::App::instance();
  if (!app.manualClock()) app.useManualClock();
  // Taken after the switch to the manual clock, so that elapsed() measures on one clock
  // throughout.
  startAt_ = app.now();
  ObjectUtils::seedRandom(options_.seed);
  saved_->silent = platform::media::AudioEngine::forceSilent();
  platform::media::AudioEngine::setForceSilent(true);
  // Only what the process lacks is made here; runtime_, navigator_ and madeLayers then tell the
  // destructor what to take down. The stage comes first because the navigator is added to it.
  if (!StageManager::gpuStage) {
    runtime_ = std::make_unique<platform::DisplayRuntime>(std::make_shared<platform::NullRenderer>());
    runtime_->attach(app);
    StageManager::gpuStage = runtime_->stage();
  }
  if (!GameLayerMgr::skillEffectLayer) {
    GameLayerMgr::initLayer();
    saved_->madeLayers = true;
  }
  if (!Global::navigator) {
    navigator_ = std::make_shared<GameNavigator>();
    StageManager::gpuStage->addChildAt(navigator_, 0);
    Global::navigator = navigator_;
  }
  if (options_.screens) BattleScreenFactory::set(options_.screens);

  auto& layout = CardLayoutCtrl::getInstance();
  saved_->rest = layout.isrecess;
  layout.isrecess = options_.rest;
  auto& hooks = BattleHooks::instance();
  saved_->autoFight = hooks.curFubenIsAuto;
  // A local copy lets the hook hold the value itself and not a pointer to this replay.
  const bool autoFight = options_.autoFight;
  hooks.curFubenIsAuto = [autoFight] { return autoFight; };
  auto& interpreter = ActionMananger::getInstance();
  saved_->onStruck = interpreter.onStruck;
  interpreter.onStruck = [this](const ActionMananger::StruckStep& step) { line(describe(step)); };

  GameController::getInstance();  // the dispatch of received messages
  // Installed before start(), whose request must already reach onSend() to be traced and answered.
  Connection::getInstance().setInProcess(
      [this](int32_t id, const std::vector<uint8_t>& body, bool waits) { onSend(id, body, waits); });

  // Kept so that finished() can tell a record made by this fight from one left by an earlier one.
  recordAtStart_ = BattleRewardCtrl::getInstance().rewardPacker();
  start();
  while (elapsed() < options_.limitMs) {
    if (finished()) break;
    feedQueued();
    if (options_.fixedStep > 0)
      app.runOnce();
    else
      app.advance(options_.frameMs, options_.frameMs);
  }
  if (!result_.completed) line("limit");
  return result_;
}

void BattleReplay::start() {
  // A fight starts from a feature's screen: a battle or result screen left from an earlier run would queue the
  // report, and the kind's screen counts as opened last until another module opens.
  if (BattleSceneCtrl::getInstance().isEnter()) ScreenManager::getInstance().gotoScene(ScreenManager::MAINUI_SCREEN);
  GameConfig::preScreen.reset();
  auto* ctrl = ActionMananger::getInstance().sceneCtrl();
  // A controller still completed from an earlier fight must not be traced as a completion of this
  // run.
  wasCompleted_ = ctrl && ctrl->completed();
  // Must come before the request: onSend() compares with the frame at next_, which has to be the
  // first client frame by then.
  next_ = queueServerFrames(0);
  if (file_.startKind == BattleFile::UNASKED) return;
  std::any param;
  if (file_.startKind == BattleSceneModel::REPORT_TYPE_BARRIER) {
    auto row = BattleBarrierInfo::getRecord(file_.startParam);
    if (!row) platform::log::warn("replay: stage {} has no stage row; the request sends nothing", file_.startParam);
    // A null row still gives param a value, so the campaign kind sends nothing instead of falling
    // back to the stage the model holds.
    param = row;
  } else {
    param = file_.startParam;
  }
  BattleSceneCtrl::getInstance().requestReport(std::move(param), file_.startKind);
}

// With frames server, server, client, server, a call from 0 queues two and returns 2. When the
// client frame is matched, the call from 3 queues the last and returns 4, the end of the file.
size_t BattleReplay::queueServerFrames(size_t i) {
  for (; i < file_.frames.size() && file_.frames[i].fromServer; ++i)
    queued_.push_back(serverBytes(file_.frames[i].id, file_.frames[i].body));
  return i;
}

void BattleReplay::feedQueued() {
  // One message per turn, as a server's answers come one after another.
  if (queued_.empty()) return;
  // Taken out of the queue before feeding, because handling the message can send a reply and so
  // append to queued_ through onSend().
  auto bytes = std::move(queued_.front());
  queued_.pop_front();
  Connection::getInstance().feed(bytes.data(), bytes.size());
}

void BattleReplay::onSend(int32_t id, const std::vector<uint8_t>& body, bool waits) {
  result_.sends.push_back({elapsed(), id, body, waits});
  line("send " + std::to_string(id) + " " + hexOf(body) + " wait=" + (waits ? "1" : "0"));
  if (next_ >= file_.frames.size()) return;
  const auto& expected = file_.frames[next_];
  // Id and body must both match exactly. Any other send is traced but gets no answer, and next_
  // stays on the expected frame.
  if (expected.fromServer || expected.id != id || expected.body != body) return;
  next_ = queueServerFrames(next_ + 1);
}

// Called once per turn. It traces each change to completed, presses for the next wave at a rest,
// and returns true when nothing is queued, requested or resting and, if asked for, the result
// screen has closed.
bool BattleReplay::finished() {
  auto* ctrl = ActionMananger::getInstance().sceneCtrl();
  const bool completed = ctrl && ctrl->completed();
  if (completed && !wasCompleted_) line("complete wave=" + std::to_string(model().getCurBattleBarrier()));
  // A new wave is playing, so the next rest may be timed and pressed afresh.
  if (!completed) {
    askedAtRest_ = false;
    restSince_ = -1;
  }
  wasCompleted_ = completed;
  if (!completed || !queued_.empty()) return false;
  auto& m = model();
  if (m.getRequestReportState()) return false;
  // A rest between waves: the next-wave control's press.
  if (ctrl->resting() && !askedAtRest_) {
    if (restSince_ < 0) restSince_ = elapsed();
    // With a hold of 500 and frames of 16, a rest first seen at 1000 is pressed at 1512. A hold of
    // 0 presses in the same call.
    if (elapsed() - restSince_ < options_.restHoldMs) return false;
    // Set before the request, so one rest gets one press however many turns the answer takes.
    askedAtRest_ = true;
    line("next wave");
    ctrl->requestNextReport();
    return false;
  }
  if (ctrl->resting()) return false;
  // The packers are compared by pointer: an unchanged one means no new result came, and the run
  // ends without waiting for a screen.
  if (options_.throughResult && BattleRewardCtrl::getInstance().rewardPacker() != recordAtStart_) {
    auto* nav = dynamic_cast<platform::ScreenNavigator*>(Global::navigator.get());
    if (nav && nav->activeScreenID() == ScreenManager::SCREEN_BATTLE_REPORT) {
      if (!sawResult_) line("result shown");
      sawResult_ = true;
      return false;
    }
    if (!sawResult_) return false;  // the result screen is still loading
    line("result closed");
  }
  result_.completed = true;
  // With throughResult and a new record, this is the time the result screen was found closed, not
  // the end of the fight.
  result_.completedAt = elapsed();
  return true;
}

}  // namespace game
