/*
 * Sends each line at or above one level to a spdlog logger, which writes to stderr and an optional
 * file, and then to the registered receivers. All of it works on a single State, built on first
 * use. write() serves the receivers as well; writeOffLoop() stops after the logger.
 */
#include "platform/core/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <map>
#include <memory>

namespace platform::log {

namespace {
struct State {
  std::shared_ptr<spdlog::logger> logger;
  std::shared_ptr<spdlog::sinks::basic_file_sink_mt> file;
  std::map<int, std::function<void(Level, const std::string&)>> sinks;
  int nextSink = 1;
  Level level = Level::Info;
  State() {
    logger = std::make_shared<spdlog::logger>("quor", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    logger->set_pattern("%H:%M:%S.%e %^%l%$ %v");
    // The logger lets everything through, so State::level is the only filter.
    logger->set_level(spdlog::level::trace);
  }
};
State& state() {
  static State s;
  return s;
}
spdlog::level::level_enum toSpd(Level l) {
  switch (l) {
    case Level::Trace:
      return spdlog::level::trace;
    case Level::Debug:
      return spdlog::level::debug;
    case Level::Info:
      return spdlog::level::info;
    case Level::Warn:
      return spdlog::level::warn;
    case Level::Error:
      return spdlog::level::err;
  }
  return spdlog::level::info;
}
}  // namespace

bool enabled(Level level) { return level >= state().level; }

void write(Level level, std::string_view message) {
  auto& s = state();
  if (level < s.level) return;
  // The message goes in as an argument, so braces in it are printed as they are and not read as a
  // format.
  s.logger->log(toSpd(level), "{}", message);
  if (s.sinks.empty()) return;
  std::string line(message);
  auto sinks = s.sinks;  // a sink may remove itself
  for (auto& [id, fn] : sinks) fn(level, line);
}

void writeOffLoop(Level level, std::string_view message) {
  auto& s = state();
  if (level < s.level) return;
  s.logger->log(toSpd(level), "{}", message);
  s.logger->flush();
}

int addSink(std::function<void(Level, const std::string&)> sink) {
  auto& s = state();
  // Ids are not reused, and the map is ordered by id, so receivers run in the order they were
  // added.
  int id = s.nextSink++;
  s.sinks[id] = std::move(sink);
  return id;
}

void removeSink(int id) { state().sinks.erase(id); }

void setLevel(Level level) { state().level = level; }

void setFile(const std::string& path) {
  auto& s = state();
  auto& sinks = s.logger->sinks();
  if (s.file) {
    // The logger shares ownership of the file sink, so both references must go before the file can
    // close.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), s.file), sinks.end());
    s.file.reset();
  }
  if (path.empty()) return;
  try {
    // True truncates an existing file. If opening throws, s.file stays null and lines still reach
    // stderr.
    s.file = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, true);
    sinks.push_back(s.file);
  } catch (const spdlog::spdlog_ex& e) {
    s.logger->error("cannot open trace log {}: {}", path, e.what());
  }
}

}  // namespace platform::log
