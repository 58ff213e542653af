/*
 * Builds the question about waiting mails and shows it when the list of mails to open is not
 * empty.
 */
#include "shop/market/PendingMailPrompt.h"

#include <vector>

#include "platform/core/Singleton.h"
#include "session/records/PlayerCtrl.h"
#include "social/mail/MailCtrl.h"
#include "social/mail/MailModel.h"
#include "tables/text/KeyWord.h"
#include "uikit/alert/Alert.h"

namespace game {

std::string PendingMailPrompt::text(int32_t stamina, int32_t warnFrom) {
  std::string t = lan(1026);
  // The limit itself counts: with 60001, a stamina of 60000 gets the plain question and 60001 the
  // added warning.
  if (stamina >= warnFrom) t += lan(1716);
  return t;
}

bool PendingMailPrompt::offer(int32_t warnFrom) {
  if (MailModel::getInstance().mailNeedOpen.empty()) return false;
  const int32_t stamina =
      platform::Singleton<PlayerCtrl>::exists() ? int32_t(PlayerCtrl::getInstance().playerData.Player_Stamina) : 0;
  Alert::show(
      text(stamina, warnFrom), "提示", 0,
      [] {
        // Copied first: a claim's answer may change the list while we walk it.
        const std::vector<int32_t> ids = MailModel::getInstance().mailNeedOpen;
        // Cleared before the claims go out, so an id added while they run is kept for the next
        // offer.
        MailModel::getInstance().mailNeedOpen.clear();
        for (int32_t id : ids) MailCtrl::getInstance().getMailPrize(id);
      },
      [] { MailModel::getInstance().mailNeedOpen.clear(); }, lan(KeyWord::StrId_Common_Confirm),
      lan(KeyWord::StrId_Common_Cancel));
  return true;
}

}  // namespace game
