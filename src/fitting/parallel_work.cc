/*
 * Spreads numbered calls over a few threads that each draw the next index from a shared atomic
 * counter, so a slow call holds up only its own thread. What a call raises on those threads is
 * kept in a slot of its index and raised again on the calling thread once the helpers are joined.
 * A thread-local flag makes nested requests run in place.
 */
#include "fitting/parallel_work.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace vorerudiv {
namespace {

// The machines the generator runs on share their cores; a few threads at once do not crowd them.
constexpr unsigned kMostThreads = 8;

// Set on the threads that run work, so that work which asks for threads again runs in place.
thread_local bool insideParallelWork = false;

/// Marks the current thread as running parallel work while it lives.
class ParallelWorkScope {
 public:
  // Keeps the former value because a nested forEachInParallel opens a second scope on the same
  // thread; clearing the flag when that one ends would let the rest of the outer work start
  // threads.
  ParallelWorkScope() : outer_(insideParallelWork) { insideParallelWork = true; }
  ~ParallelWorkScope() { insideParallelWork = outer_; }
  ParallelWorkScope(const ParallelWorkScope&) = delete;
  ParallelWorkScope& operator=(const ParallelWorkScope&) = delete;

 private:
  bool outer_;
};

unsigned threadsFor(std::size_t count) {
  if (insideParallelWork) return 1;
  // hardware_concurrency may return 0 when the number is unknown, hence the floor of 1. Three
  // calls on 16 cores give min(3, min(8, 16)) = 3.
  return static_cast<unsigned>(
      std::min<std::size_t>(count, std::min(kMostThreads, std::max(1u, std::thread::hardware_concurrency()))));
}

}  // namespace

void forEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::vector<std::exception_ptr> failures(count);
  std::atomic<std::size_t> next{0};
  auto run = [&] {
    ParallelWorkScope scope;
    for (std::size_t k = next++; k < count; k = next++) {
      try {
        work(k);
      } catch (...) {
        failures[k] = std::current_exception();
      }
    }
  };
  const unsigned threads = threadsFor(count);
  std::vector<std::thread> helpers;
  for (unsigned k = 1; k < threads; ++k) helpers.emplace_back(run);
  run();
  for (std::thread& helper : helpers) helper.join();
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

void forEachInOrder(std::size_t count, const std::function<void(std::size_t)>& work,
                    const std::function<void(std::size_t)>& done) {
  const unsigned threads = threadsFor(count);
  if (threads <= 1) {
    for (std::size_t k = 0; k < count; ++k) {
      work(k);
      done(k);
    }
    return;
  }
  std::vector<std::exception_ptr> failures(count);
  std::vector<char> finished(count, 0);  // guarded by `guard`
  std::mutex guard;
  std::condition_variable finishing;
  std::atomic<std::size_t> next{0};
  std::atomic<bool> stopped{false};
  auto run = [&] {
    ParallelWorkScope scope;
    for (std::size_t k = next++; k < count && !stopped; k = next++) {
      try {
        work(k);
      } catch (...) {
        // Stored before finished[k] is set under the lock, so the waiting thread can read it
        // afterwards without locking.
        failures[k] = std::current_exception();
      }
      {
        const std::lock_guard lock(guard);
        finished[k] = 1;
      }
      finishing.notify_all();
    }
  };
  std::vector<std::thread> helpers;
  // Starts at 0, unlike forEachInParallel, because the calling thread is kept for done.
  for (unsigned k = 0; k < threads; ++k) helpers.emplace_back(run);
  std::exception_ptr failure;
  for (std::size_t k = 0; k < count && !failure; ++k) {
    {
      std::unique_lock lock(guard);
      finishing.wait(lock, [&] { return finished[k] != 0; });
    }
    failure = failures[k];
    if (failure) break;
    try {
      done(k);
    } catch (...) {
      failure = std::current_exception();
    }
  }
  // Set only after the waiting loop has ended, so no index still waited for is skipped.
  stopped = true;
  for (std::thread& helper : helpers) helper.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace vorerudiv
