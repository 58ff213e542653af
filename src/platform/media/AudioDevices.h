#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform::media {

// Whether the kernel's list of sound cards (the text of /proc/asound/cards) names one.
bool soundCardListed(std::string_view cards);

// The audio drivers worth trying, as a comma-separated list, on a machine without a sound card: the sound
// servers alone (PipeWire, PulseAudio), which fail quietly. ALSA, and the drivers built on it or on device
// files, print a run of their own errors on stderr there. Empty when nothing is left.
std::string driversWithoutCard(const std::vector<std::string>& drivers);

}  // namespace platform::media
