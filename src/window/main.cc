#include <QApplication>

#include "platform/executable_path.h"
#include "platform/local_file_system.h"
#include "window/t_form1.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  vorerudiv::LocalFileSystem fileSystem;
  vorerudiv::TForm1 form(fileSystem, vorerudiv::executablePath());
  form.show();
  application.exec();
  return 0;
}
