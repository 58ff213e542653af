#include "platform/io/IoService.h"

#include <chrono>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"

namespace platform {

IoService& IoService::instance() { return Singleton<IoService>::getInstance(); }
bool IoService::exists() { return Singleton<IoService>::exists(); }

IoService::IoService() : context_(std::make_unique<asio::io_context>(1)) {
  hook_ = App::instance().addHook(App::Phase::Io, [this] { poll(); });
}

IoService::~IoService() {
  if (App::exists()) App::instance().removeHook(hook_);
  // Sockets close first; their aborted handlers then run (and find nothing to do) before the context goes.
  auto clients = std::move(clients_);
  for (auto& [id, release] : clients) release();
  try {
    context_->restart();
    context_->poll();
  } catch (const std::exception& e) {
    log::error("socket handler failed during shutdown: {}", e.what());
  }
  context_.reset();
}

void IoService::poll() {
  context_->restart();
  spent_ = 0;
  auto end = std::chrono::steady_clock::now() + std::chrono::microseconds(IoBudget::TURN_MICROS);
  try {
    while (context_->poll_one() > 0)
      if (spent_ >= IoBudget::TURN_BYTES || std::chrono::steady_clock::now() >= end) break;
  } catch (const std::exception& e) {
    // A listener's exception must not stop the loop or leave the context stopped.
    log::error("socket handler failed: {}", e.what());
  }
}

int IoService::addClient(std::function<void()> release) {
  int id = nextClient_++;
  clients_.emplace_back(id, std::move(release));
  return id;
}

void IoService::removeClient(int id) {
  for (auto it = clients_.begin(); it != clients_.end(); ++it)
    if (it->first == id) {
      clients_.erase(it);
      return;
    }
}

}  // namespace platform
