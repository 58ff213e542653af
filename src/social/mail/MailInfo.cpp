/*
 * Turns the bodies of the mail messages into MailInfo records, one reader per layout. Each reader
 * passes its field reads to guarded(), which supplies the empty record and handles a body that
 * ends too soon. The reads consume the body in order, so their sequence is the wire layout and
 * must not be rearranged.
 */
#include "social/mail/MailInfo.h"

#include "platform/core/ByteArray.h"
#include "platform/core/Log.h"
#include "session/net/Order.h"
#include "session/net/TextLimits.h"

namespace game {

namespace {

// The record is local and is returned only after all reads succeed, so callers never see a
// half-filled mail. Only EofError is caught; other exceptions pass through.
template <class Read>
std::optional<MailInfo> guarded(const char* layout, Read read) {
  MailInfo m;
  try {
    read(m);
  } catch (const platform::EofError&) {
    platform::log::warn("mail: {} ends inside its fields; dropped", layout);
    return std::nullopt;
  }
  return m;
}

// A player's title is shown as typed, a system mail's as the rich text the server wrote.
std::string readTitle(Order& body, bool fromPlayer) {
  return fromPlayer ? body.readUTF(TextLimits::MAIL_TITLE) : body.readMarkup(TextLimits::MAIL_TITLE);
}

}  // namespace

std::optional<MailInfo> MailInfo::readForMailInfo(Order& body) {
  return guarded("a 401 row", [&body](MailInfo& m) {
    m.Mail_MailType = body.readByte();
    m.Mail_MailId = body.readInt();
    m.Mail_MailState = body.readByte();
    m.Mail_SenderName = body.readUTF(TextLimits::NAME);
    // This row carries no sender id, so the name just read decides: an empty one means a system
    // mail, whose title is read as markup.
    m.Mail_strTitle = readTitle(body, !m.Mail_SenderName.empty());
    m.Mail_nTime = body.readInt();
    m.Mail_hasPrize = body.readByte();
  });
}

std::optional<MailInfo> MailInfo::readForNewMailInfo(Order& body) {
  return guarded("403", [&body](MailInfo& m) {
    // The type is not in the body; this layout is for player mails, so it is set here.
    m.Mail_MailType = 1;
    m.Mail_MailId = body.readInt();
    m.Mail_nSenderId = body.readInt();
    m.Mail_SenderName = body.readUTF(TextLimits::NAME);
    m.Mail_strTitle = readTitle(body, true);
    m.Mail_nTime = body.readInt();
    m.prize_needOpen = body.readByte();
  });
}

std::optional<MailInfo> MailInfo::readForGMMailInfo(Order& body) {
  return guarded("404", [&body](MailInfo& m) {
    m.Mail_MailId = body.readInt();
    m.Mail_strTitle = readTitle(body, false);
    m.Mail_nTime = body.readInt();
    m.Mail_hasPrize = body.readByte();
    m.prize_needOpen = body.readByte();
  });
}

std::optional<MailInfo> MailInfo::openPlayerMailInfo(Order& body) {
  return guarded("406", [&body](MailInfo& m) {
    m.Mail_MailType = 1;
    m.Mail_MailId = body.readInt();
    m.Mail_nSenderId = body.readInt();
    m.Mail_SenderName = body.readUTF(TextLimits::NAME);
    m.Mail_strTitle = readTitle(body, true);
    m.Mail_strMail = body.readUTF(TextLimits::MAIL_BODY);
    m.Mail_nTime = body.readInt();
  });
}

std::optional<MailInfo> MailInfo::openSysMailInfo(Order& body) {
  return guarded("407", [&body](MailInfo& m) {
    m.Mail_MailId = body.readInt();
    m.Mail_strTitle = readTitle(body, false);
    m.Mail_strMail = body.readMarkup(TextLimits::MAIL_BODY);
    m.Mail_nTime = body.readInt();
    m.Prize_addMoney = body.readInt();
    m.Prize_addGold = body.readInt();
    m.Prize_addExp = body.readInt();
    m.Prize_addSP = body.readInt();
    m.Prize_addCredit = body.readInt();
    m.Prize_addCoin = body.readInt();
    // This count is stored but does not bound the loop below, which goes by the bytes left.
    m.Prize_itemNum = body.readInt();
    // Triples to the end; a cut last triple is left out, the whole ones stand.
    while (body.bytesAvailable() >= 12) {
      // The 12 bytes are three 4-byte integers. With 30 bytes left, two triples are read and 6
      // bytes remain for the warning. Testing the length first keeps a cut triple from throwing
      // and losing the whole mail.
      const int32_t kind = body.readInt();
      const int32_t id = body.readInt();
      const int32_t count = body.readInt();
      m.Prize_arr.push_back({kind, id, count});
    }
    if (body.bytesAvailable() > 0)
      platform::log::warn("mail: 407 of mail {} ends inside a triple; its {} bytes dropped", m.Mail_MailId,
                          body.bytesAvailable());
  });
}

}  // namespace game
