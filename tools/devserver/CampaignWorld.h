#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "devserver/Accounts.h"
#include "devserver/SessionScript.h"

namespace devserver {

// The campaign and the towers of a role as the game server reports them.
namespace campaignworld {

// 146: one campaign-info list (kind 0 elite entries, 1 hell entries, 2 perfect wins, 3 box states) as digits.
Message barrierInfo(int32_t kind, const std::string& digits);
// The four lists of the role, kinds 0 to 3.
std::vector<Message> campaignInfo(const Role& role);
// 163: both towers' progress, the day's resets, the revives and the perfect flags.
Message towerInfo(const Role& role);

}  // namespace campaignworld
}  // namespace devserver
