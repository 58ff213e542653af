#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "battle/play/BattleScreenFactory.h"
#include "battle/report/BattleFile.h"

namespace platform {
class DisplayRuntime;
}

namespace game {

class BattleRewardPacker;

class GameNavigator;

// Plays a battle file to its end with no window and no server: the file's server frames go through the
// connection's frame reader and the message dispatch as if they came from the socket, each client message the
// file expects is answered with the server frames after it, the next wave is asked for at a rest as the
// next-wave control does, and the app is stepped on the manual clock in fixed frames until the fight has
// completed or the limit has passed. Draws (ObjectUtils::random) start from the seed and audio is silent, so
// two runs of one file give the same trace.
//
// The caller has loaded the tables and installed the wiring (the battle side at least). A display tree and a
// screen navigator are made for the run when the process has none.
class BattleReplay {
 public:
  struct Options {
    int64_t frameMs = 16;
    // The app runs on a fixed step of this length (quor --fixed-step): each turn of the loop moves the clock by
    // itself, so a frame is one turn, of this length. 0: frames of frameMs on the manual clock.
    int64_t fixedStep = 0;
    // Clock time after which the run stops, finished or not.
    int64_t limitMs = 10 * 60 * 1000;
    uint64_t seed = 1;
    // The rest between waves (CardLayoutCtrl.isrecess) and the campaign's auto-fight for the run.
    bool rest = false;
    bool autoFight = false;
    // How long a rest shows the next-wave control before the replay presses it.
    int64_t restHoldMs = 0;
    // Runs on after the fight through the result screen until it closes, when a new record reaches it.
    bool throughResult = false;
    // The battle screens; empty: the shell's own.
    BattleScreenFactory::Factory screens;
  };
  struct Send {
    int64_t at = 0;  // ms since the start of the run
    int32_t id = 0;
    std::vector<uint8_t> body;
    bool waits = false;  // armed the wait indicator
  };
  struct Result {
    bool completed = false;
    int64_t completedAt = -1;
    // In order: each step at its struck moment, each send, each wave asked for at a rest, the completions.
    std::vector<std::string> trace;
    std::vector<Send> sends;
  };

  BattleReplay(BattleFile file, Options options);
  ~BattleReplay();
  BattleReplay(const BattleReplay&) = delete;
  BattleReplay& operator=(const BattleReplay&) = delete;

  Result run();

 private:
  void onSend(int32_t id, const std::vector<uint8_t>& body, bool waits);
  // Queues the server frames from index i up to the next client frame; returns the index after them.
  size_t queueServerFrames(size_t i);
  void feedQueued();
  void start();
  bool finished();
  int64_t elapsed() const;
  void line(std::string text);

  BattleFile file_;
  Options options_;
  Result result_;
  size_t next_ = 0;  // the next frame of the file not yet answered or fed
  std::deque<std::vector<uint8_t>> queued_;
  int64_t startAt_ = 0;
  bool askedAtRest_ = false;
  int64_t restSince_ = -1;
  bool wasCompleted_ = false;
  bool sawResult_ = false;
  std::shared_ptr<BattleRewardPacker> recordAtStart_;
  std::unique_ptr<platform::DisplayRuntime> runtime_;
  std::shared_ptr<GameNavigator> navigator_;
  struct Saved;
  std::unique_ptr<Saved> saved_;
};

}  // namespace game
