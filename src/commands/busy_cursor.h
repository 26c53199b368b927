#pragma once

#include "commands/host.h"

namespace vorerudiv {

/// Shows the busy cursor for its lifetime and then sets back the cursor that was in force,
/// also when an error ends the command.
class BusyCursor {
 public:
  explicit BusyCursor(Host& host) : host_(host), remembered_(host.cursor()) { host_.setCursor(Cursor::Busy); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
  ~BusyCursor() { host_.setCursor(remembered_); }

 private:
  Host& host_;
  Cursor remembered_;
};

}  // namespace vorerudiv
