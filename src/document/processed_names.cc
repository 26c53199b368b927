#include "document/processed_names.h"

#include "platform/path_text.h"

namespace vorerudiv {
namespace {

std::string folded(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = asciiLower(c);
  return lower;
}

}  // namespace

void ProcessedNames::append(std::string name) {
  folded_.insert(folded(name));
  names_.push_back(std::move(name));
}

bool ProcessedNames::containsIgnoringCase(std::string_view name) const {
  return folded_.count(folded(name)) != 0;
}

}  // namespace vorerudiv
