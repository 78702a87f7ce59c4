// quenlor-rmg: the generator's window.

#include <QApplication>

#include "Alerts.h"
#include "FileDialogs.h"
#include "MainWindow.h"
#include "WindowState.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    WindowState state;
    SystemFileDialogs dialogs;
    SystemAlerts alerts;
    MainWindow window(state, dialogs, alerts);
    window.show();
    return application.exec();
}
