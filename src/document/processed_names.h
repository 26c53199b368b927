#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace vorerudiv {

/// `lstProcessed`: the names (without directory) of the output files written since start-up, in
/// the order written, a name written twice standing twice.
class ProcessedNames {
 public:
  void append(std::string name);
  /// True when a recorded name equals `name` with ASCII letter case ignored.
  bool containsIgnoringCase(std::string_view name) const;
  const std::vector<std::string>& names() const { return names_; }

 private:
  std::vector<std::string> names_;
  std::unordered_set<std::string> folded_;  // the names in lower case, for the membership test
};

}  // namespace vorerudiv
