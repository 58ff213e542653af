// The readers of mail's messages over arbitrary bodies: the full list (401), the pushes (403, 404), the open
// answers (406, 407) and the delete and claim answers (408, 409), then the player-text rules over the same bytes.
// The first byte picks the reader.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "AtMessageBoundary.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "session/net/Order.h"
#include "shell/timer/GameTimer.h"
#include "shell/timer/TimerManager.h"
#include "social/mail/MailModel.h"
#include "social/mail/MailText.h"
#include "social/mail/MailWiring.h"
#include "social/mail/ProtocalMailInfo.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The timer pool before the scheduler, so that it outlives the scheduler when statics go at exit.
  (void)game::GameTimer::poolSize();
  (void)game::TimerManager::getInstance();
  platform::log::setLevel(platform::log::Level::Error);
  platform::App::instance().useManualClock();
  game::MailWiring::install();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  game::Order body(data + 1, size - 1);
  auto& mail = game::ProtocalMailInfo::getInstance();
  fuzz::atMessageBoundary([&] {
    switch (data[0] % 9) {
      case 0:
        mail.backUpdateMail(body);
        break;
      case 1:
        mail.backMailSend(body);
        break;
      case 2:
        mail.backRecvPlayerMail(body);
        break;
      case 3:
        mail.backRecvSysMail(body);
        break;
      case 4:
        mail.backOpenPlayerMail(body);
        break;
      case 5:
        mail.backOpenSysMail(body);
        break;
      case 6:
        mail.backDeleteMail(body);
        break;
      case 7:
        mail.backGetPrizeMail(body);
        break;
      default: {
        const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
        game::MailText::playerMarkup(text, game::MailText::BODY_CHARS);
        game::MailText::playerPlain(text, game::MailText::TITLE_CHARS);
        break;
      }
    }
  });
  auto& model = game::MailModel::getInstance();
  model.unreadCount();
  if (model.dataProvider().size() > 256) model.setDataProvider({});
  if (model.mailNeedOpen.size() > 256) model.mailNeedOpen.clear();
  return 0;
}
