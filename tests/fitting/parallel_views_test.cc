/*
 * Checks that forEachInParallel makes its call once for each index, still makes the others when
 * some fail, and then raises the failure of the lowest index.
 */
#include "fitting/parallel_views.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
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
            // Two calls fail, and 31 may do so earlier in time; 7 must still be the one reported.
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

}  // namespace
}  // namespace vorerudiv
