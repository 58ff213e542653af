/*
 * Supplies the arena building's pop menu with its three entries. The first two open ArenaCtrl with
 * mode 0 or 1; the third checks the player's rank at the tap, so a promotion counts without
 * rebuilding the menu.
 */
#include "town/areanlink/AreanLink.h"

#include "session/records/PlayerCtrl.h"
#include "shell/screens/CtrlRegistry.h"
#include "tables/text/KeyWord.h"
#include "town/TownHooks.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

namespace {
void openArena(int32_t mode) { CtrlRegistry::open("ArenaCtrl", mode); }
}  // namespace

AreanLink::AreanLink() : LinkMenu(FADE_IN_SECONDS) {}

std::vector<LinkMenu::Entry> AreanLink::entries() {
  return {
      {"jjcbtn1", "jjcbtn2", 55, -38, [] { openArena(0); }},
      {"jdcbtn1", "jdcbtn2", -27, 67, [] { openArena(1); }},
      {"qzbtn1", "qzbtn2", 144, 67,
       [] {
         const auto& p = PlayerCtrl::getInstance().playerData;
         // Rank 15 opens mode 2; rank 14 gets a message naming the rank that is needed.
         if (p.Player_Rank >= DOMAIN_RANK) {
           openArena(2);
           return;
         }
         auto& name = TownHooks::instance().rankHonourNameByLvCamp;
         const std::string rank = name ? name(DOMAIN_RANK, p.Player_Camp) : std::string();
         MessageCtrl::getInstance().showMessage(lan(KeyWord::StrId_Arena_Str68, rank), MessageCtrl::MESSAGE_UP_ROLL);
       }},
  };
}

}  // namespace game
