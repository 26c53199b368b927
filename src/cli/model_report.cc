/*
 * Condenses the log into one summary per model by recognising lines by their wording, which must
 * therefore match what the commands log. "Loaded " starts a model, the lines after it fill in
 * counts and output name, and the next "Loaded " or a final call of finish() prints the result.
 */
#include "cli/model_report.h"

#include <charconv>

#include "cli/embedded_output.h"
#include "document/document.h"
#include "model/line_fields.h"
#include "platform/path_text.h"

namespace vorerudiv {
namespace {

// Replace's summary «Boxed 5 parts (B\T).»: the count and the prefix.
bool readBoxedLine(std::string_view line, long& count, std::string& prefix) {
  constexpr std::string_view kStart = "Boxed ", kMiddle = " parts (", kEnd = ").";
  if (!line.starts_with(kStart) || !line.ends_with(kEnd)) return false;
  line.remove_prefix(kStart.size());
  // Stops at the first character that is no digit: "5 parts (B\T)." gives 5 and leaves " parts
  // (B\T)." to be matched.
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), count);
  if (error != std::errc()) return false;
  line.remove_prefix(static_cast<size_t>(end - line.data()));
  if (!line.starts_with(kMiddle)) return false;
  line.remove_prefix(kMiddle.size());
  // The length cannot fall below zero: the line ends in ")." and the part just cut ends in "(", so
  // the two do not overlap.
  prefix = line.substr(0, line.size() - kEnd.size());
  return true;
}

size_t placementCount(const Document& document) {
  size_t count = 0;
  for (size_t i = 0; i < document.count(); ++i) count += ldLineType(document.line(i)) == 1 ? 1 : 0;
  return count;
}

}  // namespace

void ModelReport::lineAppended(std::string_view line) {
  long count = 0;
  std::string prefix;
  if (line.starts_with("Loaded ")) {
    // Prints the previous model while its name is still in place.
    finish();
    model_ = line.substr(7);
  } else if (line == "Finished task.") {
    checked_ = true;
    // Counted now, since the document is shared with the session and holds another model after the
    // next Open.
    placements_ = placementCount(document_);
  } else if (line.starts_with("Saved ")) {
    output_ = fileNamePart(line.substr(6));
  } else if (line.starts_with("Wrote ") && line.ends_with(kEmbeddedSuffix)) {
    // The self-contained documents are written after the run, each on a line of its own.
    const std::string_view name = fileNamePart(line.substr(6));
    out_ << name.substr(0, name.size() - kEmbeddedSuffix.size()) << ": self-contained document -> " << name << "\n";
  } else if (readBoxedLine(line, count, prefix)) {
    boxed_.emplace_back(std::move(prefix), count);
  }
}

void ModelReport::finish() {
  // A model whose check never logged "Finished task." gets no summary, but its counts are still
  // cleared for the next one.
  if (checked_) {
    long total = 0;
    for (const auto& [prefix, count] : boxed_) total += count;
    out_ << model_ << ": ";
    if (total == 0) {
      out_ << "nothing covered, no output written\n";
    } else {
      // Counts of 5 for B\T and 2 for B\B among 40 placements read "7 of 40 placements boxed (5
      // B\T, 2 B\B)".
      out_ << total << " of " << placements_ << " placements boxed (";
      for (size_t i = 0; i < boxed_.size(); ++i)
        out_ << (i > 0 ? ", " : "") << boxed_[i].second << " " << boxed_[i].first;
      out_ << ")" << (output_.empty() ? ", no output written" : " -> " + output_) << "\n";
    }
  }
  checked_ = false;
  placements_ = 0;
  boxed_.clear();
  output_.clear();
}

}  // namespace vorerudiv
