#pragma once
#include <memory>
#include <string>

#include "platform/media/Audio.h"

namespace game {

// One cached effect, by URL.
struct SoundInfo {
  std::string id;
  bool type = false;  // true once loaded
  std::string url;
  std::shared_ptr<platform::media::Sound> sound;
  std::shared_ptr<platform::media::SoundChannel> soundChannel;  // the latest play
};

}  // namespace game
