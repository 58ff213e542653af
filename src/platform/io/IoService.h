#pragma once
// Internal to platform/io: brings in Asio, so only .cpp files of this folder include it.
// <stdlib.h> first: Asio picks its allocator from the C++ library's config, which it only sees once a standard
// header is in. Without it, units disagree and memory from aligned_alloc is freed with operator delete.
#include <stdlib.h>

#include <asio.hpp>
#include <functional>
#include <memory>
#include <vector>

#include "platform/io/IoBudget.h"

namespace platform {

// Owns the io_context of the client's sockets and polls it once per loop turn from an App Io hook, so every
// completion handler runs on the loop thread.
class IoService {
 public:
  static IoService& instance();
  static bool exists();
  IoService();
  ~IoService();

  asio::io_context& context() { return *context_; }
  // Runs ready handlers without blocking, within the turn's IoBudget; the rest run, in order, next turn.
  void poll();
  // A read handler reports what it took in, so poll() can keep to its budget.
  void spend(size_t bytes) { spent_ += bytes; }

  // Clients whose Asio objects must be destroyed before the context is.
  int addClient(std::function<void()> release);
  void removeClient(int id);

 private:
  std::unique_ptr<asio::io_context> context_;
  int hook_ = 0;
  size_t spent_ = 0;
  int nextClient_ = 1;
  std::vector<std::pair<int, std::function<void()>>> clients_;
};

}  // namespace platform
