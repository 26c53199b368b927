/*
 * Pins down how forEachInParallel and forEachInOrder spread work over threads. The first makes its
 * calls in no fixed order and reports the failure of the lowest index; the second runs the work in
 * parallel but calls done in index order on the calling thread, and a failure of either surfaces
 * at its own turn. Parallel work started inside parallel work stays on the thread that starts it.
 * Atomic counters record what may run on several threads at once.
 */
#include "fitting/parallel_work.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace vorerudiv {
namespace {

TEST(ForEachInParallel, EveryCallRunsOnceAndTheFailureOfTheLeastIndexIsRaised) {
  std::vector<std::atomic<int>> calls(40);
  EXPECT_THROW(
      {
        try {
          forEachInParallel(calls.size(), [&](size_t k) {
            ++calls[k];
            if (k == 7 || k == 31) throw std::runtime_error("call " + std::to_string(k));
          });
        } catch (const std::runtime_error& failure) {
          EXPECT_STREQ(failure.what(), "call 7");
          throw;
        }
      },
      std::runtime_error);
  for (size_t k = 0; k < calls.size(); ++k) EXPECT_EQ(calls[k], 1) << k;
  forEachInParallel(0, [](size_t) { FAIL() << "no call for no work"; });
}

TEST(ForEachInOrder, WorkRunsOnceEachAndDoneFollowsInOrderOnTheCallingThread) {
  const std::thread::id caller = std::this_thread::get_id();
  std::vector<std::atomic<int>> calls(60);
  // Needs no lock, as done is expected on the calling thread alone.
  std::vector<size_t> order;
  forEachInOrder(
      calls.size(),
      [&](size_t k) {
        // Later work ends first now and then, so that done has to wait for it in turn.
        if (k % 7 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ++calls[k];
      },
      [&](size_t k) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        // The work on k has to be complete before done is called for k, and must not have run
        // twice.
        EXPECT_EQ(calls[k], 1) << k;
        order.push_back(k);
      });
  for (size_t k = 0; k < calls.size(); ++k) EXPECT_EQ(calls[k], 1) << k;
  ASSERT_EQ(order.size(), calls.size());
  for (size_t k = 0; k < order.size(); ++k) EXPECT_EQ(order[k], k);
  forEachInOrder(
      0, [](size_t) { FAIL() << "no work for no count"; }, [](size_t) { FAIL() << "nothing done for no count"; });
}

TEST(ForEachInOrder, AFailureEndsTheRunAtItsTurn) {
  const struct {
    const char* name;
    bool workFails;
  } rows[] = {{"work raises", true}, {"done raises", false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<size_t> done;
    std::atomic<size_t> worked{0};
    const size_t count = 400;
    try {
      forEachInOrder(
          count,
          [&](size_t k) {
            ++worked;
            if (row.workFails && k == 5) throw std::runtime_error("work 5");
          },
          [&](size_t k) {
            if (!row.workFails && k == 5) throw std::runtime_error("done 5");
            done.push_back(k);
          });
      ADD_FAILURE() << "no failure raised";
    } catch (const std::runtime_error& failure) {
      EXPECT_STREQ(failure.what(), row.workFails ? "work 5" : "done 5");
    }
    // Later work may have finished before index 5 fails, yet none of it may reach done.
    EXPECT_EQ(done, (std::vector<size_t>{0, 1, 2, 3, 4}));
    // Indexes 0 to 5 must have been worked on by the time 5 fails. Workers may have run ahead by
    // an amount that varies, so no upper bound is checked.
    EXPECT_GE(worked, 6u);
  }
}

TEST(ForEachInParallel, WithinParallelWorkItsCallsRunOnTheCallingThread) {
  std::atomic<int> elsewhere{0};
  forEachInOrder(
      4,
      [&](size_t) {
        const std::thread::id worker = std::this_thread::get_id();
        forEachInParallel(16, [&](size_t) {
          // Counts calls that left the thread of the enclosing work; both outer loops below add to
          // it, and it must end at 0.
          if (std::this_thread::get_id() != worker) ++elsewhere;
        });
      },
      [](size_t) {});
  forEachInParallel(4, [&](size_t) {
    const std::thread::id worker = std::this_thread::get_id();
    forEachInParallel(16, [&](size_t) {
      if (std::this_thread::get_id() != worker) ++elsewhere;
    });
  });
  EXPECT_EQ(elsewhere, 0);
}

}  // namespace
}  // namespace vorerudiv
