#include "boxing/model_section.h"

namespace vorerudiv {

bool beginsModelSection(const LineFields& fields) {
  return fields[0] == "0" && (fields[1] == "FILE" || fields[1] == "NOFILE");
}

}  // namespace vorerudiv
