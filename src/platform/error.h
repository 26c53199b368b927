#pragma once

#include <stdexcept>
#include <string>

namespace vorerudiv {

/// An error that ends the running command; what() is the exact text the user sees.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace vorerudiv
