#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class Order;

// One mail as the server describes it. The readers fill the fields of their layout and leave the rest at 0;
// each returns nullopt (logged) when the body ends inside a field.
struct MailInfo {
  static constexpr int32_t READ = 2;

  int32_t Mail_MailType = 0;  // 0 system mail, 1 player mail
  int32_t Mail_MailId = 0;
  int32_t Mail_MailState = 0;  // below 2 unread
  std::string Mail_SenderName;
  int32_t Mail_nSenderId = 0;
  std::string Mail_strTitle;
  std::string Mail_strMail;
  int32_t Mail_nTime = 0;  // Unix seconds
  int32_t Mail_hasPrize = 0;
  int32_t prize_needOpen = 0;
  int32_t Prize_addMoney = 0;
  int32_t Prize_addGold = 0;
  int32_t Prize_addExp = 0;
  int32_t Prize_addSP = 0;
  int32_t Prize_addCredit = 0;
  int32_t Prize_addCoin = 0;
  int32_t Prize_itemNum = 0;
  std::vector<std::array<int32_t, 3>> Prize_arr;  // [kind, table id, count]; kind 0 card, 1 item, 2 equipment

  bool isRead() const { return Mail_MailState >= READ; }
  bool fromPlayer() const { return !Mail_SenderName.empty(); }

  static std::optional<MailInfo> readForMailInfo(Order& body);     // a 401 row
  static std::optional<MailInfo> readForNewMailInfo(Order& body);  // 403
  static std::optional<MailInfo> readForGMMailInfo(Order& body);   // 404
  static std::optional<MailInfo> openPlayerMailInfo(Order& body);  // 406
  static std::optional<MailInfo> openSysMailInfo(Order& body);     // 407
};

using MailInfoPtr = std::shared_ptr<MailInfo>;

}  // namespace game
