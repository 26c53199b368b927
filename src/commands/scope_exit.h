#pragma once

#include <utility>

namespace vorerudiv {

/// Runs a step when the scope ends, also when an error ends it: the steps a command runs in
/// every case ("Loaded ", "Finished task.").
template <typename Step>
class ScopeExit {
 public:
  explicit ScopeExit(Step step) : step_(std::move(step)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() { step_(); }

 private:
  Step step_;
};

}  // namespace vorerudiv
