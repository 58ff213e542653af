/*
 * Formats timestamps, time spans and minute counts as display text. Spans are cut into parts with
 * fmod and pass through whole(), which turns NaN, infinite or oversized values into 0 before the
 * integer cast. Both minute formats share splitMinutes and differ in how they treat days. No state
 * is kept here; the current time comes from the platform clock or from Utils.
 */
#include "tables/utils/Pub.h"

#include <cmath>
#include <ctime>

#include "platform/core/App.h"
#include "tables/csv/CsvValue.h"
#include "tables/utils/Utils.h"

namespace game {

namespace {

std::string pad2(int v) { return v < 10 ? "0" + std::to_string(v) : std::to_string(v); }

// Whole parts of a duration; values beyond what a clock can show count as 0.
int64_t whole(double v) { return std::isfinite(v) && std::fabs(v) < 9.2e18 ? static_cast<int64_t>(v) : 0; }

struct Dhm {
  int64_t days, hours, minutes;
};

// Since fmod keeps the sign of its first argument, a negative m gives parts that are all negative
// or zero: -1500 becomes -1, -1, 0.
Dhm splitMinutes(double m) {
  if (!std::isfinite(m)) return {0, 0, 0};
  return {whole(m / 1440), whole(std::fmod(m, 1440) / 60), whole(std::fmod(std::fmod(m, 1440), 60))};
}

}  // namespace

std::string Pub::getTimeFormat(double ms, std::string_view pattern) {
  if (pattern.empty()) return csv::numberToText(ms);
  if (ms == 0) ms = static_cast<double>(platform::App::instance().wallNow());
  // Rounding down rather than toward zero puts -1 ms in second -1, just before 1970.
  double secs = std::floor(ms / 1000);
  std::tm tm{};
  std::time_t t = std::isfinite(secs) && std::fabs(secs) < 1e15 ? static_cast<std::time_t>(secs) : 0;
  // localtime_r returns null for a time it cannot express; second 0 then fills tm instead.
  if (!localtime_r(&t, &tm)) {
    t = 0;
    localtime_r(&t, &tm);
  }
  std::string year = std::to_string(tm.tm_year + 1900);
  std::string mon = pad2(tm.tm_mon + 1), day = pad2(tm.tm_mday);
  std::string hh = pad2(tm.tm_hour), mm = pad2(tm.tm_min), ss = pad2(tm.tm_sec);
  if (pattern == "YYYY/MM/DD") return year + "/" + mon + "/" + day;
  if (pattern == "hh:mm:ss") return hh + ":" + mm + ":" + ss;
  if (pattern == "YYYY-MM-DD hh:mm:ss") return year + "-" + mon + "-" + day + " " + hh + ":" + mm + ":" + ss;
  if (pattern == "MM-DD hh:mm") return mon + "-" + day + " " + hh + ":" + mm;
  if (pattern == "MM-DD") return mon + "-" + day;
  if (pattern == "hh:mm") return hh + ":" + mm;
  return year + "/" + mon + "/" + day + " " + hh + ":" + mm + ":" + ss;
}

std::array<int64_t, 4> Pub::getTimeDifference(double t1, double t2) {
  double d = t2 - t1;
  if (!std::isfinite(d)) return {0, 0, 0, 0};
  // For d = 90061000 the remainders are 3661000 and then 61000, giving 1, 1, 1, 1.
  double inDay = std::fmod(d, 86400000);
  double inHour = std::fmod(inDay, 3600000);
  return {whole(d / 86400000), whole(inDay / 3600000), whole(inHour / 60000), whole(std::fmod(inHour, 60000) / 1000)};
}

std::string Pub::getTime(double minutes) {
  Dhm p = splitMinutes(minutes);
  std::string hm = std::to_string(p.hours) + "时" + std::to_string(p.minutes) + "分";
  return p.days == 0 ? hm : std::to_string(p.days) + "天" + hm;
}

std::string Pub::getGiftTime(double minutes) {
  Dhm p = splitMinutes(minutes);
  // Once there is a whole day the remainder is dropped, so 1500 minutes reads "1天".
  if (p.days != 0) return std::to_string(p.days) + "天";
  // Callers pass seconds / 60; the small bias keeps 3725 / 60 * 60 from reading 3724.999….
  int64_t secs = std::isfinite(minutes) ? whole(std::floor(std::fmod(minutes * 60, 60) + 1e-6)) % 60 : 0;
  return std::to_string(p.hours) + ":" + std::to_string(p.minutes) + ":" + std::to_string(secs);
}

double Pub::getServerTime() { return Utils::getServerTime(); }

}  // namespace game
