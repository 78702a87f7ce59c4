// quenlor-rmg: the generator's window.

#include "Alerts.h"
#include "FileDialogs.h"
#include "Module.h"
#include "frmMain.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    Module module;
    SystemFileDialogs dialogs;
    SystemAlerts alerts;
    frmMain window(module, dialogs, alerts);
    window.show();
    return application.exec();
}
