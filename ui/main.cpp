// quenlor-rmg: the generator's window.

#include <QApplication>

#include "Alerts.h"
#include "FileDialogs.h"
#include "MainWindow.h"
#include "WindowSettings.h"
#include "WindowState.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quenlor"));
    QApplication::setApplicationName(QStringLiteral("quenlor-rmg"));
    WindowState state;
    SystemFileDialogs dialogs;
    SystemAlerts alerts;
    QSettings store;
    WindowSettings settings(store);
    MainWindow window(state, dialogs, alerts, settings);
    window.show();
    return application.exec();
}
