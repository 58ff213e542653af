/*
 * Runs one background thread that serves three queues under a single mutex: page prefaults first,
 * then needed files, then prefetches. A ticket is a job shared by both sides; the worker fills it
 * with the lock released during the slow part, then signals done_, on which take() and drain()
 * wait. Finished prefetches move to kept_, where a later submit of the same path picks them up.
 * The thread starts with the first queued work and is joined on destruction.
 */
#include "platform/media/DecodeWorker.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>

#include "platform/core/App.h"
#include "platform/core/Singleton.h"
#include "platform/io/Files.h"

namespace platform::media {

// Shared by the ticket holder and the worker. The flags and the result change under the worker's
// mutex, while the path stays fixed once the job is queued.
struct DecodeJob {
  std::filesystem::path file;
  bool prefetch = false;
  bool done = false;
  bool cancelled = false;
  bool taken = false;
  Decoded result;
};

namespace {

// Unfinished and failed jobs count as 0 bytes.
size_t pixelBytes(const DecodeTicket& job) {
  return job->done && job->result.image ? job->result.image->rgba.size() : 0;
}

// Runs without the lock, so it touches nothing but its own path and result. A damaged picture
// leaves image empty and readFailed false.
Decoded decodeFile(const std::filesystem::path& file) {
  Decoded out;
  auto bytes = Files::readFile(file, &out.error);
  if (!bytes) {
    out.readFailed = true;
    return out;
  }
  out.image = decodeImage(*bytes, &out.error);
  out.opaque = out.image && allOpaque(*out.image);
  if (out.image) out.interior = findOpaqueInterior(*out.image, out.opaque);
  return out;
}

}  // namespace

DecodeWorker& DecodeWorker::instance() { return Singleton<DecodeWorker>::getInstance(); }

DecodeWorker::DecodeWorker() : callerThread_(std::this_thread::get_id()) {}

DecodeWorker::~DecodeWorker() {
  {
    // Set under the mutex so that the thread cannot miss it between testing its condition and
    // going to sleep. A decode under way is finished before the join returns; queued jobs are
    // abandoned.
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void DecodeWorker::startLocked() {
  if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
}

// Looks for the file among finished, running and queued prefetches, in that order. Needed jobs are
// not matched: a result can be taken only once, so two submits of one file get a job each.
DecodeTicket DecodeWorker::findQueuedLocked(const std::filesystem::path& file, bool prefetchOnly) {
  if (auto it = kept_.find(file); it != kept_.end()) {
    auto job = it->second;
    kept_.erase(it);
    return job;
  }
  if (running_ && running_->prefetch && running_->file == file) return running_;
  for (auto it = prefetches_.begin(); it != prefetches_.end(); ++it)
    if ((*it)->file == file) {
      auto job = *it;
      prefetches_.erase(it);
      if (!prefetchOnly) needs_.push_back(job);
      return job;
    }
  return nullptr;
}

DecodeTicket DecodeWorker::submit(const std::filesystem::path& file) {
  CallerLock lock(*this);
  if (auto job = findQueuedLocked(file, false)) {
    // Clearing the flag on a job still running keeps its result out of kept_, as it now belongs to
    // this ticket.
    job->prefetch = false;
    return job;
  }
  auto job = std::make_shared<DecodeJob>();
  job->file = file;
  needs_.push_back(job);
  startLocked();
  wake_.notify_one();
  return job;
}

void DecodeWorker::prefetch(const std::vector<std::filesystem::path>& files) {
  CallerLock lock(*this);
  auto named = [&](const std::filesystem::path& p) { return std::find(files.begin(), files.end(), p) != files.end(); };
  for (auto it = kept_.begin(); it != kept_.end();) it = named(it->first) ? std::next(it) : kept_.erase(it);
  prefetches_.erase(
      std::remove_if(prefetches_.begin(), prefetches_.end(), [&](const DecodeTicket& j) { return !named(j->file); }),
      prefetches_.end());
  for (const auto& file : files) {
    // Files already held, running or queued are skipped, so repeating a list does not decode them
    // again.
    if (kept_.count(file) || (running_ && running_->file == file)) continue;
    auto queued = [&](const std::deque<DecodeTicket>& q) {
      return std::any_of(q.begin(), q.end(), [&](const DecodeTicket& j) { return j->file == file; });
    };
    if (queued(prefetches_) || queued(needs_)) continue;
    auto job = std::make_shared<DecodeJob>();
    job->file = file;
    job->prefetch = true;
    prefetches_.push_back(std::move(job));
  }
  if (!prefetches_.empty()) {
    startLocked();
    wake_.notify_one();
  }
}

void DecodeWorker::dropPrefetched() {
  CallerLock lock(*this);
  // A prefetch already running is not touched and may still enter kept_ when it ends.
  kept_.clear();
  prefetches_.clear();
}

void DecodeWorker::prefault(std::shared_ptr<const void> owner, const void* data, size_t bytes) {
  if (!data || !bytes) return;
  CallerLock lock(*this);
  prefaults_.push_back({std::move(owner), data, bytes});
  startLocked();
  wake_.notify_one();
}

bool DecodeWorker::ready(const DecodeTicket& ticket) const {
  if (!ticket) return true;
  CallerLock lock(*this);
  return ticket->done;
}

Decoded DecodeWorker::take(const DecodeTicket& ticket) {
  if (!ticket) return {};
  CallerLock lock(*this);
  // Checked before the wait: a second take, or one after cancel, returns an empty result at once.
  if (ticket->taken || ticket->cancelled) return {};
  done_.wait(lock.lock, [&] { return ticket->done; });
  ticket->taken = true;
  return std::move(ticket->result);
}

void DecodeWorker::cancel(const DecodeTicket& ticket) {
  if (!ticket) return;
  CallerLock lock(*this);
  ticket->cancelled = true;
  // Nobody waits for it any more.
  ticket->done = ticket->done || running_ != ticket;
  needs_.erase(std::remove(needs_.begin(), needs_.end(), ticket), needs_.end());
  ticket->result = {};
}

void DecodeWorker::drain() {
  CallerLock lock(*this);
  done_.wait(lock.lock,
             [&] { return needs_.empty() && prefetches_.empty() && prefaults_.empty() && !running_ && !prefaulting_; });
}

bool DecodeWorker::idle() const {
  CallerLock lock(*this);
  return needs_.empty() && prefetches_.empty() && prefaults_.empty() && !running_ && !prefaulting_;
}

bool DecodeWorker::waitForResults() const {
  if (waitOverride_) return *waitOverride_;
  return App::exists() && App::instance().manualClock() != nullptr;
}

size_t DecodeWorker::keptCount() const {
  CallerLock lock(*this);
  return kept_.size();
}

size_t DecodeWorker::keptBytes() const {
  CallerLock lock(*this);
  size_t n = 0;
  for (const auto& [file, job] : kept_) n += pixelBytes(job);
  return n;
}

uint64_t DecodeWorker::decodedCount() const {
  CallerLock lock(*this);
  return decoded_;
}

bool DecodeWorker::decodedOffTheCallerThread() const {
  CallerLock lock(*this);
  return decoded_ > 0 && !onCallerThread_;
}

void DecodeWorker::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stop_ || !needs_.empty() || !prefetches_.empty() || !prefaults_.empty(); });
    // Tested before the queues, so stopping wins over work still waiting.
    if (stop_) return;
    if (!prefaults_.empty()) {
      // A few hundred page faults taken here rather than on the loop; a system without the call takes them there.
      Prefault job = std::move(prefaults_.front());
      prefaults_.pop_front();
      // The entry has left its queue but is not finished; this flag keeps idle() and drain() from
      // taking the worker as free while the lock is released.
      prefaulting_ = true;
      lock.unlock();
#ifdef MADV_POPULATE_WRITE
      const auto page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
      // madvise needs a page-aligned start, so the address is rounded down: with 4096-byte pages,
      // 0x12345 becomes 0x12000.
      const auto from = reinterpret_cast<uintptr_t>(job.data) & ~(page - 1);
      const auto to = reinterpret_cast<uintptr_t>(job.data) + job.bytes;
      ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#endif
      lock.lock();
      // Its holder may be the block's last: it lets go on the caller's thread, at the next call there.
      spent_.push_back(std::move(job.owner));
      prefaulting_ = false;
      done_.notify_all();
      continue;
    }
    // Chosen anew for each job, so a needed file waits for at most the one prefetch already
    // running.
    auto& queue = needs_.empty() ? prefetches_ : needs_;
    running_ = queue.front();
    queue.pop_front();
    const auto file = running_->file;
    lock.unlock();
    Decoded result = decodeFile(file);
    lock.lock();
    auto job = std::move(running_);
    running_.reset();
    // Failed and cancelled decodes count too.
    ++decoded_;
    if (std::this_thread::get_id() == callerThread_) onCallerThread_ = true;
    job->done = true;
    if (!job->cancelled) job->result = std::move(result);
    if (job->prefetch && !job->cancelled) {
      // With 94 MiB held, a 1024x1024 picture (4 MiB) would make 98, past the limit of 96, so it
      // is dropped and a later submit decodes it again. A failed prefetch adds 0 bytes and is
      // kept, so that submit gets its error without another read.
      size_t held = 0;
      for (const auto& [f, kept] : kept_) held += pixelBytes(kept);
      if (held + pixelBytes(job) <= kKeepBytes) kept_[job->file] = job;
    }
    done_.notify_all();
  }
}

}  // namespace platform::media
