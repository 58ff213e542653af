#pragma once
// A frame-sequence clip: an image that shows its frames in turn at a frame rate. It is an Animatable: add it to
// a juggler (Juggler::main().add(clip)) for it to play. Raises "complete" each time the last frame ends (and,
// when not looping, stops there).
//   auto clip = std::make_shared<MovieClip>(atlas->getTextures("walk_"), 12);
//   clip->setLoop(false); clip->play(); Juggler::main().add(clip);
#include <memory>
#include <vector>

#include "platform/display/Image.h"
#include "platform/tween/Animatable.h"

namespace platform {

class MovieClip : public Image, public Animatable {
 public:
  // At least one frame is needed to show anything; an empty clip draws nothing and never completes.
  explicit MovieClip(std::vector<std::shared_ptr<Texture>> frames, double fps = 12);

  // duration < 0 uses 1 / fps.
  void addFrame(std::shared_ptr<Texture> texture, double duration = -1);
  void addFrameAt(int index, std::shared_ptr<Texture> texture, double duration = -1);
  void removeFrameAt(int index);
  std::shared_ptr<Texture> getFrameTexture(int index) const;
  void setFrameTexture(int index, std::shared_ptr<Texture> texture);
  double getFrameDuration(int index) const;
  void setFrameDuration(int index, double seconds);
  int numFrames() const { return static_cast<int>(frames_.size()); }

  double fps() const { return fps_; }
  // Rescales every frame's duration to the new rate.
  void setFps(double fps);
  bool loop() const { return loop_; }
  void setLoop(bool l) { loop_ = l; }
  int currentFrame() const { return current_; }
  // Jumps to a frame (clamped); the time moves to that frame's start.
  void setCurrentFrame(int frame);
  double totalTime() const;
  double currentTime() const { return time_; }

  void play() { playing_ = true; }
  void pause() { playing_ = false; }
  // Pauses and goes back to the first frame.
  void stop();
  bool isPlaying() const;
  // A clip that does not loop and has reached its end.
  bool finished() const;

  void advanceTime(double seconds) override;

 private:
  struct Frame {
    std::shared_ptr<Texture> texture;
    double duration;
  };
  void showFrame();
  std::vector<Frame> frames_;
  double fps_;
  double time_ = 0;
  int current_ = 0;
  bool loop_ = true;
  bool playing_ = true;
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

}  // namespace platform
