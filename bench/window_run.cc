// One Open and AutoCheck of a model in the real window, offscreen, as a whole process:
//   window_run LDRAW_DIR MODEL
// The window is shown, both buttons are clicked and the window has painted what they left.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include <iostream>
#include <optional>

#include "platform/local_file_system.h"
#include "window/open_dialog.h"
#include "window/t_form1.h"

namespace {

class ModelAnswer : public vorerudiv::OpenDialog {
 public:
  explicit ModelAnswer(std::string path) : path_(std::move(path)) {}
  std::optional<std::string> execute(QWidget* /*parent*/, std::string_view /*sourcePath*/) override { return path_; }

 private:
  std::string path_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: window_run LDRAW_DIR MODEL\n";
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  vorerudiv::LocalFileSystem fileSystem;
  vorerudiv::TForm1 form(fileSystem, std::string(argv[2]) + ".window", std::make_unique<ModelAnswer>(argv[2]));
  form.txtBaseDir->setText(QString::fromLocal8Bit(argv[1]));
  form.show();
  QApplication::processEvents();
  QTest::mouseClick(form.cmdOpen, Qt::LeftButton);
  QApplication::processEvents();
  QTest::mouseClick(form.cmdFittings, Qt::LeftButton);
  QApplication::processEvents();
  return form.session().BoxedTotal > 0 ? 0 : 1;
}
