#pragma once

#include <string>

#include "platform/error.h"

namespace vorerudiv::testing {

/// The message of the Error that `call` raises, or "(nothing raised)".
template <typename Call>
std::string raisedMessage(Call&& call) {
  try {
    call();
  } catch (const Error& error) {
    return error.what();
  }
  return "(nothing raised)";
}

}  // namespace vorerudiv::testing
