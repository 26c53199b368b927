#pragma once

#include <string>
#include <utility>

#include "platform/error.h"

namespace vorerudiv {

/// Raised when a part is not one the generator can describe: it is skipped, never guessed.
/// `category` is a short fixed text that the run's summary counts; what() adds the detail.
class NotAnalysable : public Error {
 public:
  NotAnalysable(std::string category, const std::string& detail)
      : Error(category + " (" + detail + ")"), category_(std::move(category)) {}

  const std::string& category() const { return category_; }

 private:
  std::string category_;
};

}  // namespace vorerudiv
