#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tween/Animatable.h"

namespace platform {

class Tween;

// A sequence of tweens and calls placed on one time line, played as one Animatable (add it to a juggler).
// Each tween starts at its place (its own delay counts from there) and reads its start values when the
// playhead first reaches it, so a tween appended after another on the same property continues from it.
// Calls run when the playhead crosses their time in the playing direction; seek() moves without running them.
// A timeline that has completed leaves its juggler; add it again after restart() or reverse().
class Timeline : public Animatable {
 public:
  Timeline() = default;

  // Places the item after the current end, moved by offset (negative overlaps the end). Returns its start.
  // Tweens that repeat forever have no end and are refused with a log line (returns -1).
  double append(std::shared_ptr<Tween> tween, double offset = 0);
  double appendCall(std::function<void()> fn, double offset = 0);
  // Places the item at an absolute time, or at a label plus offset; an unknown label is first set at the end.
  double insert(std::shared_ptr<Tween> tween, double time);
  double insert(std::shared_ptr<Tween> tween, std::string_view label, double offset = 0);
  double insertCall(std::function<void()> fn, double time);
  double insertCall(std::function<void()> fn, std::string_view label, double offset = 0);

  // A label at a time; without a time, at the current end. Setting a label again moves it.
  void addLabel(std::string name, std::optional<double> time = std::nullopt);
  std::optional<double> labelTime(std::string_view name) const;

  void play() { paused_ = false; }
  void pause() { paused_ = true; }
  bool paused() const { return paused_; }
  // Moves the playhead to a time (clamped to the timeline) without running calls or callbacks.
  void seek(double time);
  // False for an unknown label.
  bool seek(std::string_view label);
  // Turns the direction of play; a completed timeline plays again from where it stands.
  void reverse();
  void setReversed(bool reversed);
  bool reversed() const { return reversed_; }
  // Back to the start of the playing direction, first cycle, playing.
  void restart();

  // Cycles to play (0 = forever); each cycle starts again from its start values.
  void setRepeatCount(int count) { repeatCount_ = count < 0 ? 0 : count; }
  int repeatCount() const { return repeatCount_; }

  double duration() const;
  double currentTime() const { return time_; }

  std::function<void()> onUpdate;
  std::function<void()> onRepeat;
  // Runs when the playhead reaches the end of the playing direction on the last cycle.
  std::function<void()> onComplete;

  void advanceTime(double seconds) override;
  bool isComplete() const override { return complete_; }

 private:
  struct Item {
    double start = 0;
    double end = 0;
    std::shared_ptr<Tween> tween;
    std::function<void()> call;
  };
  double place(Item item);
  // Moves the playhead from time_ to to; with inclusive, an item exactly at time_ counts as crossed.
  void render(double to, bool events, bool inclusive);

  std::vector<Item> items_;
  std::vector<std::pair<std::string, double>> labels_;
  double time_ = 0;
  int repeatCount_ = 1;
  int cycle_ = 0;
  bool reversed_ = false;
  bool paused_ = false;
  bool complete_ = false;
  bool begun_ = false;
  uint64_t generation_ = 0;
};

}  // namespace platform
