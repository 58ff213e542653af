#pragma once
#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// The small dark box with a spinner and a line of text that says the client is connecting or loading.
class LoadMC : public platform::Sprite {
 public:
  explicit LoadMC(const std::string& info = "");
  ~LoadMC() override;

  double theWidth = 150;
  double theHeight = 150;

  void setInfo(const std::string& info);
  const std::shared_ptr<MyLabel>& label() const { return label_; }
  // nullptr when the spinner's frames are not loaded.
  const platform::MovieClipPtr& spinner() const { return clip_; }

  void dispose() override;

 private:
  std::shared_ptr<platform::RoundedRect> box_;
  platform::MovieClipPtr clip_;
  std::shared_ptr<MyLabel> label_;
};

}  // namespace game
