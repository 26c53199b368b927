#pragma once

#include <cstddef>
#include <string_view>

namespace vorerudiv {

/// Told how far a long pass over the document's lines has come; a front end may show it. It is
/// no part of the activity log.
class ProgressSink {
 public:
  virtual ~ProgressSink() = default;
  /// `done` of the `total` lines of the pass named `pass` are behind; `done == total` ends it.
  virtual void progressed(std::string_view pass, size_t done, size_t total) = 0;
};

/// One pass's reports to a sink, which may be null: at the start, every few thousand lines, and
/// at the end, also when the pass raises.
class PassProgress {
 public:
  PassProgress(ProgressSink* sink, std::string_view pass, size_t total) : sink_(sink), pass_(pass), total_(total) {
    if (sink_ != nullptr) sink_->progressed(pass_, 0, total_);
  }
  PassProgress(const PassProgress&) = delete;
  PassProgress& operator=(const PassProgress&) = delete;
  ~PassProgress() {
    if (sink_ != nullptr) sink_->progressed(pass_, total_, total_);
  }

  /// The pass is at line `index`.
  void at(size_t index) {
    if (sink_ != nullptr && index % kEvery == 0 && index > 0) sink_->progressed(pass_, index, total_);
  }

 private:
  static constexpr size_t kEvery = 4096;
  ProgressSink* sink_;
  std::string_view pass_;
  size_t total_;
};

}  // namespace vorerudiv
