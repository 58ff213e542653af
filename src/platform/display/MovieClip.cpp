/*
 * Plays a list of textures by time: each frame pairs a texture with a duration in seconds, and the
 * base image shows the current one. advanceTime moves time_ forward, steps current_ past the
 * frames that have ended, has showFrame assign the texture, and raises the complete event at the
 * end of the list. Jumping, stopping and removing go through setCurrentFrame, which recomputes
 * time_ as the sum of the durations before the current frame.
 */
#include "platform/display/MovieClip.h"

#include <cmath>

#include "platform/core/Log.h"

namespace platform {

namespace {
// Slack for rounding: a duration such as 1.0 / 12 is not exact in binary, so a summed time can
// fall just short of a frame's end.
constexpr double kEps = 1e-9;
}

MovieClip::MovieClip(std::vector<std::shared_ptr<Texture>> frames, double fps)
    : Image(frames.empty() ? nullptr : frames.front()), fps_(fps > 0 && std::isfinite(fps) ? fps : 12) {
  if (!(fps > 0) || !std::isfinite(fps)) log::warn("movie clip: frame rate {} replaced by 12", fps);
  for (auto& f : frames) frames_.push_back({std::move(f), 1.0 / fps_});
}

void MovieClip::addFrame(std::shared_ptr<Texture> texture, double duration) {
  addFrameAt(numFrames(), std::move(texture), duration);
}

void MovieClip::addFrameAt(int index, std::shared_ptr<Texture> texture, double duration) {
  if (index < 0 || index > numFrames()) {
    log::warn("movie clip: frame index {} out of 0..{}", index, numFrames());
    return;
  }
  // The negated test also sends NaN to the default; a duration of zero is kept.
  if (!(duration >= 0) || !std::isfinite(duration)) duration = 1.0 / fps_;
  bool first = frames_.empty();
  frames_.insert(frames_.begin() + index, {std::move(texture), duration});
  if (first) {
    assignTexture(frames_[0].texture);
    readjustSize();
  }
  // Inserting at or before the current frame moves that frame up by one: with current_ 2, an
  // insert at 1 makes it 3, the same texture.
  if (index <= current_ && !first) ++current_;
  if (current_ >= numFrames()) current_ = numFrames() - 1;
}

void MovieClip::removeFrameAt(int index) {
  if (index < 0 || index >= numFrames()) {
    log::warn("movie clip: frame index {} out of 0..{}", index, numFrames() - 1);
    return;
  }
  frames_.erase(frames_.begin() + index);
  if (current_ >= numFrames()) current_ = std::max(0, numFrames() - 1);
  setCurrentFrame(current_);
}

std::shared_ptr<Texture> MovieClip::getFrameTexture(int index) const {
  if (index < 0 || index >= numFrames()) return nullptr;
  return frames_[index].texture;
}

void MovieClip::setFrameTexture(int index, std::shared_ptr<Texture> texture) {
  if (index < 0 || index >= numFrames()) return;
  frames_[index].texture = std::move(texture);
  if (index == current_) showFrame();
}

double MovieClip::getFrameDuration(int index) const {
  if (index < 0 || index >= numFrames()) return 0;
  return frames_[index].duration;
}

void MovieClip::setFrameDuration(int index, double seconds) {
  if (index < 0 || index >= numFrames() || !(seconds >= 0) || !std::isfinite(seconds)) return;
  frames_[index].duration = seconds;
}

void MovieClip::setFps(double fps) {
  if (!(fps > 0) || !std::isfinite(fps)) {
    log::warn("movie clip: frame rate {} ignored", fps);
    return;
  }
  double k = fps_ / fps;
  for (auto& f : frames_) f.duration *= k;
  // Time scales with the durations, so the clip keeps its place within the frame: going from 12 to
  // 24 halves both.
  time_ *= k;
  fps_ = fps;
}

double MovieClip::totalTime() const {
  double t = 0;
  for (auto& f : frames_) t += f.duration;
  return t;
}

void MovieClip::setCurrentFrame(int frame) {
  if (frames_.empty()) {
    current_ = 0;
    time_ = 0;
    return;
  }
  current_ = std::clamp(frame, 0, numFrames() - 1);
  time_ = 0;
  for (int i = 0; i < current_; ++i) time_ += frames_[i].duration;
  showFrame();
}

void MovieClip::stop() {
  playing_ = false;
  setCurrentFrame(0);
}

bool MovieClip::isPlaying() const { return playing_ && (loop_ || time_ < totalTime() - kEps); }

bool MovieClip::finished() const { return !loop_ && !frames_.empty() && time_ >= totalTime() - kEps; }

void MovieClip::showFrame() {
  if (current_ >= 0 && current_ < numFrames() && texture_ != frames_[current_].texture)
    assignTexture(frames_[current_].texture);
}

void MovieClip::advanceTime(double seconds) {
  if (!playing_ || frames_.empty() || !(seconds > 0) || !std::isfinite(seconds)) return;
  double total = totalTime();
  // With only zero durations there is no time to play through, and the fmod below would divide by
  // zero.
  if (total <= 0) return;
  // A loop rests on its last frame after completing and restarts on the next step; so does a
  // finished clip that was since set to loop.
  if (loop_ && time_ >= total - kEps) {
    time_ = 0;
    current_ = 0;
  }
  if (time_ >= total - kEps) return;  // a finished clip stays on its last frame
  time_ += seconds;
  double frameEnd = 0;
  for (int i = 0; i <= current_; ++i) frameEnd += frames_[i].duration;
  bool completed = false;
  double rest = 0;
  const int last = numFrames() - 1;
  while (time_ >= frameEnd - kEps) {
    if (current_ == last) {
      completed = true;
      rest = time_ - total;
      time_ = total;
      break;
    }
    ++current_;
    frameEnd += frames_[current_].duration;
  }
  showFrame();
  if (!completed) return;
  auto keep = handle();  // a "complete" listener may drop the last reference
  dispatchEventWith(DisplayEvents::COMPLETE);
  // Time beyond the end carries into the next pass. With a total of 0.5, a step of 0.7 from the
  // start leaves 0.2, which the nested call plays from frame 0. The modulo keeps that call shorter
  // than one pass. playing_ is read after the dispatch because a listener may have paused the
  // clip.
  if (loop_ && playing_ && rest > kEps) advanceTime(std::fmod(rest, total));
}

}  // namespace platform
