/*
 * Computes where the controls of the main window go, from sizes measured at 96 dpi and a scale
 * factor. The log and then the panel are stacked up from the bottom edge, the document view takes
 * the height left above them, and the buttons are measured from the right edge. No state is kept,
 * so the same client size and scale give the same layout.
 */
#include "window/window_layout.h"

#include <QtMath>
#include <algorithm>

namespace vorerudiv {
namespace {

// The design, in pixels at 96 dpi.
constexpr int kClientWidth = 487;
constexpr int kClientHeight = 537;
constexpr int kListWidth = 385;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kButtonRightGap = 13;
constexpr int kExitBottomGap = 192;
constexpr int kPanelHeight = 88;
constexpr int kLogHeight = 77;

// One design rectangle at `scale`, each edge rounded on its own so that neighbours stay flush.
QRect scaled(int left, int top, int width, int height, double scale) {
  const auto px = [scale](int v) { return qRound(v * scale); };
  // QRect's two-corner form counts the bottom right pixel as inside, hence the - 1. At scale 1.25
  // a left of 8 and a width of 77 give px(8) = 10 and px(85) = 106, so the rectangle covers
  // columns 10 to 105.
  return QRect(QPoint(px(left), px(top)), QPoint(px(left + width) - 1, px(top + height) - 1));
}

}  // namespace

QPoint designedWindowPosition() { return QPoint(623, 181); }

QSize designedClientSize(double scale) { return QSize(qRound(kClientWidth * scale), qRound(kClientHeight * scale)); }

WindowLayout windowLayout(QSize client, double scale) {
  const auto px = [scale](int v) { return qRound(v * scale); };
  const int logTop = client.height() - px(kLogHeight);
  const int panelTop = logTop - px(kPanelHeight);
  const int buttonLeft = client.width() - px(kButtonRightGap + kButtonWidth);
  const QSize button(px(kButtonWidth), px(kButtonHeight));
  const auto rightButton = [&](int top) { return QRect(QPoint(buttonLeft, px(top)), button); };

  WindowLayout layout;
  // A client area lower than panel and log together, 88 + 77 = 165 pixels at scale 1, makes
  // panelTop negative; the view then gets height 0.
  layout.chklstInfile = QRect(0, 0, px(kListWidth), std::max(0, panelTop));
  layout.cmdOpen = rightButton(8);
  layout.cmdFittings = rightButton(40);
  layout.cmdReplace = rightButton(72);
  layout.cmdSave = rightButton(104);
  layout.cmdExit = QRect(QPoint(buttonLeft, client.height() - px(kExitBottomGap + kButtonHeight)), button);
  layout.Panel = QRect(0, panelTop, client.width(), px(kPanelHeight));
  layout.memActivityLog = QRect(0, logTop, client.width(), px(kLogHeight));

  layout.lblBaseDir = scaled(8, 8, 77, 13, scale);
  layout.txtBaseDir = scaled(96, 4, 377, 19, scale);
  layout.lblSource = scaled(8, 32, 53, 13, scale);
  layout.lblFilename = scaled(96, 27, 377, 19, scale);
  layout.lblBatch = scaled(8, 56, 149, 13, scale);
  layout.txtBatch = scaled(168, 56, 217, 19, scale);
  layout.btnBath = scaled(398, 53, 75, 25, scale);
  return layout;
}

}  // namespace vorerudiv
