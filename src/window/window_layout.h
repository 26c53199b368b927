#pragma once

#include <QRect>
#include <QSize>

namespace vorerudiv {

/// Where each control of the main window sits, in the window's pixels. The first group is
/// placed in the client area, the second inside `Panel`.
struct WindowLayout {
  QRect chklstInfile;
  QRect cmdOpen;
  QRect cmdReplace;
  QRect cmdFittings;
  QRect cmdSave;
  QRect cmdExit;
  QRect Panel;
  QRect memActivityLog;

  QRect lblBaseDir;
  QRect txtBaseDir;
  QRect lblSource;
  QRect lblFilename;
  QRect lblBatch;
  QRect txtBatch;
  QRect btnBath;
};

/// The designed top left corner of the window's frame on the screen.
QPoint designedWindowPosition();

/// The designed client area at `scale` (the screen's logical dpi over 96).
QSize designedClientSize(double scale);

/// The places of all controls for a client area of `client` at `scale`: the buttons follow the
/// right edge, Exit keeps its distance to the bottom, the panel and the log span the width at the
/// bottom, and the document view keeps its width and fills the height above the panel.
WindowLayout windowLayout(QSize client, double scale);

}  // namespace vorerudiv
