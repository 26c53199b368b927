#pragma once

#include <cstddef>
#include <functional>

namespace vorerudiv {

/// Calls work(k) for every k below `count`, spread over a few threads, and returns when all
/// calls have returned. The calls must not depend on one another. Raises what the call with
/// the least k raised, after all calls have ended.
void forEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace vorerudiv
