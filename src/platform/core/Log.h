#pragma once
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace platform::log {

enum class Level { Trace, Debug, Info, Warn, Error };

void write(Level level, std::string_view message);
// From a thread other than the loop's: the line goes to stderr and the trace file (flushed at once), not to the
// extra receivers, which belong to the loop.
void writeOffLoop(Level level, std::string_view message);

// Extra receivers of every line (the overlay's debug list, tests). Returns an id for removeSink.
int addSink(std::function<void(Level, const std::string&)> sink);
void removeSink(int id);
void setLevel(Level level);
// Where the trace log goes besides stderr; empty closes the file.
void setFile(const std::string& path);

// Whether a line of this level is written anywhere; below the level a call formats nothing.
bool enabled(Level level);

template <class... A>
void trace(fmt::format_string<A...> f, A&&... a) {
  if (enabled(Level::Trace)) write(Level::Trace, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void debug(fmt::format_string<A...> f, A&&... a) {
  if (enabled(Level::Debug)) write(Level::Debug, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void info(fmt::format_string<A...> f, A&&... a) {
  if (enabled(Level::Info)) write(Level::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void warn(fmt::format_string<A...> f, A&&... a) {
  if (enabled(Level::Warn)) write(Level::Warn, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void error(fmt::format_string<A...> f, A&&... a) {
  if (enabled(Level::Error)) write(Level::Error, fmt::format(f, std::forward<A>(a)...));
}

}  // namespace platform::log
