#include "window/window_start.h"

#include <QLineEdit>
#include <QTimer>

#include "window/display_text.h"
#include "window/t_form1.h"

namespace vorerudiv {

void startWindow(TForm1& form, const std::string& ldrawDirectory, const std::optional<std::string>& model) {
  form.txtBaseDir->setText(displayText(ldrawDirectory));
  form.show();
  // The path is copied because `model` may be gone when the timer fires; `form` as context drops
  // the call if the window dies first.
  if (model) QTimer::singleShot(0, &form, [&form, path = *model] { form.openModel(path); });
}

}  // namespace vorerudiv
