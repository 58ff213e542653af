#include "platform/media/AudioDevices.h"

namespace platform::media {

bool soundCardListed(std::string_view cards) {
  if (cards.find("no soundcards") != std::string_view::npos) return false;
  return cards.find_first_not_of(" \t\r\n") != std::string_view::npos;
}

std::string driversWithoutCard(const std::vector<std::string>& drivers) {
  std::string out;
  for (const auto& d : drivers) {
    // Others go through ALSA or a missing device file and print their own errors, or are no output at all.
    if (d != "pipewire" && d != "pulseaudio") continue;
    if (!out.empty()) out += ',';
    out += d;
  }
  return out;
}

}  // namespace platform::media
