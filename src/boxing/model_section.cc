/*
 * Recognises section markers by exact field text, so lower-case "file" does not count.
 */
#include "boxing/model_section.h"

namespace vorerudiv {

bool beginsModelSection(const LineFields& fields) {
  return field(fields, 1) == "0" && (field(fields, 2) == "FILE" || field(fields, 2) == "NOFILE");
}

}  // namespace vorerudiv
