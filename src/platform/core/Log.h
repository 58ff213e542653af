#pragma once
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace platform::log {

enum class Level { Trace, Debug, Info, Warn, Error };

void write(Level level, std::string_view message);

// Extra receivers of every line (the overlay's debug list, tests). Returns an id for removeSink.
int addSink(std::function<void(Level, const std::string&)> sink);
void removeSink(int id);
void setLevel(Level level);
// Where the trace log goes besides stderr; empty closes the file.
void setFile(const std::string& path);

template <class... A>
void trace(fmt::format_string<A...> f, A&&... a) {
  write(Level::Trace, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void debug(fmt::format_string<A...> f, A&&... a) {
  write(Level::Debug, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void info(fmt::format_string<A...> f, A&&... a) {
  write(Level::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void warn(fmt::format_string<A...> f, A&&... a) {
  write(Level::Warn, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void error(fmt::format_string<A...> f, A&&... a) {
  write(Level::Error, fmt::format(f, std::forward<A>(a)...));
}

}  // namespace platform::log
