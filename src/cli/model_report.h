#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document/activity_log.h"

namespace vorerudiv {

class Document;

/// Follows the activity log as the commands write it and says in one line per model what became
/// of it, for example «car.ldr: 16 of 61 placements boxed (5 B\, 4 B\T, 7 B\B) ->
/// car.ldr.modified.ldr». A model is reported once its AutoCheck finished, when the next model is
/// loaded or at `finish`; one that failed before that is left to its error message. A
/// self-contained document gets a line as it is written.
class ModelReport : public LogSink {
 public:
  /// Reports on `document`, the session's, to `out`.
  ModelReport(const Document& document, std::ostream& out) : document_(document), out_(out) {}

  void lineAppended(std::string_view line) override;
  /// Reports the last model.
  void finish();

 private:
  const Document& document_;
  std::ostream& out_;
  std::string model_;  // the name the "Loaded " line gave; empty before the first
  bool checked_ = false;
  size_t placements_ = 0;
  std::vector<std::pair<std::string, long>> boxed_;  // per prefix, in the order of the passes
  std::string output_;                               // the file name the "Saved " line gave
};

}  // namespace vorerudiv
