#pragma once

#include <optional>
#include <string>

namespace vorerudiv {

class TForm1;

/// Shows the window as the program starts it: the LDraw directory field holding `ldrawDirectory`
/// (LDRAWDIR's bytes; empty leaves the field empty), and `model`, when given, opened once the
/// event loop runs, as if confirmed in the Open dialog, so that an error box has the window behind.
void startWindow(TForm1& form, const std::string& ldrawDirectory, const std::optional<std::string>& model);

}  // namespace vorerudiv
