#pragma once

#include <cstddef>
#include <functional>

namespace vorerudiv {

/// Calls work(k) for every k below `count`, spread over a few threads, and returns when all
/// calls have returned. The calls must not depend on one another. Raises what the call with
/// the least k raised, after all calls have ended. Called from within the work of this function
/// or of forEachInOrder, it makes its calls on the calling thread: the threads are busy already.
void forEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work);

/// Calls work(k) for every k below `count` on a few threads, and done(k) on the calling thread
/// for k = 0, 1, ... in turn, each as soon as work(k) has returned, while later calls of work
/// go on. The calls of work must not depend on one another. When work(k) or done(k) raises, no
/// further call of work starts, and what it raised is raised in done(k)'s place once the calls
/// under way have ended.
void forEachInOrder(std::size_t count, const std::function<void(std::size_t)>& work,
                    const std::function<void(std::size_t)>& done);

}  // namespace vorerudiv
