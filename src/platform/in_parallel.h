#pragma once

#include <algorithm>
#include <cstddef>
#include <thread>
#include <vector>

namespace vorerudiv {

/// Runs `work(begin, end)` over [0, count) cut into one contiguous range per core (at most
/// eight), each on a thread of its own, and returns when every range is done. Below
/// `smallest` items a thread costs more than it saves, and all runs on the calling thread.
/// `work` must not raise.
template <typename Work>
void inParallel(std::size_t count, std::size_t smallest, Work work) {
  const std::size_t cores = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
  const std::size_t ranges = count < smallest ? 1 : cores;
  if (ranges == 1) {
    work(std::size_t{0}, count);
    return;
  }
  std::vector<std::thread> threads;
  threads.reserve(ranges - 1);
  for (std::size_t r = 1; r < ranges; ++r) threads.emplace_back(work, count * r / ranges, count * (r + 1) / ranges);
  work(std::size_t{0}, count / ranges);
  for (std::thread& thread : threads) thread.join();
}

}  // namespace vorerudiv
