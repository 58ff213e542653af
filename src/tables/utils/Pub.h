#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// Time texts: date patterns, differences and minute-based durations, and the server clock.
class Pub {
 public:
  // ms after 1970-01-01 UTC (0 means now) in the device's local time. Patterns: "YYYY/MM/DD", "hh:mm:ss",
  // "YYYY-MM-DD hh:mm:ss", "MM-DD hh:mm", "MM-DD", "hh:mm"; any other gives "YYYY/MM/DD hh:mm:ss", and
  // the empty pattern gives ms itself as text.
  static std::string getTimeFormat(double ms = 0, std::string_view pattern = "YYYY/MM/DD hh:mm:ss");
  // Days, hours, minutes and seconds of t2 - t1 milliseconds, each truncated toward zero.
  static std::array<int64_t, 4> getTimeDifference(double t1, double t2);
  // "2时30分", or with days "1天1时0分".
  static std::string getTime(double minutes);
  // "2:30:0" (the third field is always 0), or with days the days alone ("2天").
  static std::string getGiftTime(double minutes);
  static double getServerTime();
};

}  // namespace game
