/*
 * Keeps each name as written and also case-folded, so that a lookup needs no scan of the list.
 */
#include "document/processed_names.h"

#include "platform/path_text.h"

namespace vorerudiv {

void ProcessedNames::append(std::string name) {
  folded_.insert(foldedCase(name));
  names_.push_back(std::move(name));
}

bool ProcessedNames::containsIgnoringCase(std::string_view name) const { return folded_.count(foldedCase(name)) != 0; }

}  // namespace vorerudiv
