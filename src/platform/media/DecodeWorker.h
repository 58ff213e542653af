#pragma once
// Pictures read and decoded on a thread of their own, so that a screen opening does not stall the loop. The loop
// submits files in the order it needs them and takes the finished pixels back; it alone makes textures of them.
//   auto ticket = DecodeWorker::instance().submit(path);
//   if (DecodeWorker::instance().ready(ticket)) upload(DecodeWorker::instance().take(ticket));
// On a manual clock (tests, --fixed-step runs) takers wait for the result they need, so that such a run turns out
// the same on any machine; the decoding still happens on the worker.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/media/Image.h"

namespace platform::media {

struct Decoded {
  std::optional<Image> image;
  std::string error;
  // The file could not be read at all (as against read and found damaged).
  bool readFailed = false;
  // Every pixel of the image is opaque (allOpaque), found on the worker.
  bool opaque = false;
  // The opaque rectangles about its middle (findOpaqueInterior), found on the worker too.
  OpaqueInterior interior{};
};

struct DecodeJob;
using DecodeTicket = std::shared_ptr<DecodeJob>;

class DecodeWorker {
 public:
  static DecodeWorker& instance();
  DecodeWorker();
  ~DecodeWorker();
  DecodeWorker(const DecodeWorker&) = delete;
  DecodeWorker& operator=(const DecodeWorker&) = delete;

  // Queued behind the files needed before it and ahead of every prefetch. A file being prefetched is taken over.
  DecodeTicket submit(const std::filesystem::path& file);
  // The files of a coming screen, decoded when nothing is needed and kept for a later submit of the same file.
  // Replaces the previous list: kept results it does not name are dropped.
  void prefetch(const std::vector<std::filesystem::path>& files);
  // Drops every kept prefetch result and every prefetch not yet started.
  void dropPrefetched();
  // Has the system back the pages of a fresh blank block (PixelBytes::assignZeroPages) before the next decode,
  // so that the loop's first writes there do not stop on page faults. Nothing of the bytes is read or written;
  // `owner` keeps the block mapped until then (PixelBytes::share); it is let go on the caller's thread.
  void prefault(std::shared_ptr<const void> owner, const void* data, size_t bytes);

  bool ready(const DecodeTicket& ticket) const;
  // The result, once: waits while the job is still queued or running.
  Decoded take(const DecodeTicket& ticket);
  // The result is not wanted any more; a job not started is not run, and take() gives nothing.
  void cancel(const DecodeTicket& ticket);
  // Waits until nothing is queued or running, prefetches included.
  void drain();
  // Nothing is queued or running, prefetches included.
  bool idle() const;

  // Whether a taker should wait for the result it needs instead of coming back next turn: on a manual clock,
  // unless a test says otherwise.
  bool waitForResults() const;
  void setWaitForResults(std::optional<bool> wait) { waitOverride_ = wait; }

  // Held prefetch results and their pixel bytes.
  size_t keptCount() const;
  size_t keptBytes() const;
  // Jobs decoded so far, and whether each ran on the worker's thread (never the caller's).
  uint64_t decodedCount() const;
  bool decodedOffTheCallerThread() const;

  // Prefetch results past this many pixel bytes are not kept.
  static constexpr size_t kKeepBytes = size_t{96} << 20;

 private:
  void run();
  void startLocked();
  DecodeTicket findQueuedLocked(const std::filesystem::path& file, bool prefetchOnly);

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::deque<DecodeTicket> needs_;
  std::deque<DecodeTicket> prefetches_;
  std::map<std::filesystem::path, DecodeTicket> kept_;
  struct Prefault {
    std::shared_ptr<const void> owner;
    const void* data = nullptr;
    size_t bytes = 0;
  };
  std::deque<Prefault> prefaults_;
  // Holders of backed blocks, dropped at the end of the caller's next call (after the lock): a holder is the
  // caller's, and may be one that only the caller's thread may let go.
  mutable std::vector<std::shared_ptr<const void>> spent_;
  // The lock every call of the caller takes. As it ends it takes the holders spent so far (also while the call
  // waited), releases the lock and lets them go, on the caller's thread.
  struct CallerLock {
    explicit CallerLock(const DecodeWorker& w) : worker(w), lock(w.mutex_) {}
    ~CallerLock() {
      std::vector<std::shared_ptr<const void>> spent;
      spent.swap(worker.spent_);
      lock.unlock();
    }
    CallerLock(const CallerLock&) = delete;
    CallerLock& operator=(const CallerLock&) = delete;
    const DecodeWorker& worker;
    std::unique_lock<std::mutex> lock;
  };
  bool prefaulting_ = false;
  DecodeTicket running_;
  std::thread thread_;
  std::thread::id callerThread_;
  bool stop_ = false;
  uint64_t decoded_ = 0;
  bool onCallerThread_ = false;
  std::optional<bool> waitOverride_;
};

}  // namespace platform::media
