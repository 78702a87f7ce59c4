// quenlor-rmg: the generator's window.

#include <QApplication>

#include "Alerts.h"
#include "CommandLine.h"
#include "FileDialogs.h"
#include "MainWindow.h"
#include "WindowSettings.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // These names choose where the default-constructed QSettings store below is kept, so they must
    // be set before it is made.
    QApplication::setOrganizationName(QStringLiteral("Quenlor"));
    QApplication::setApplicationName(QStringLiteral("quenlor-rmg"));
    QApplication::setApplicationVersion(QStringLiteral(RMG_VERSION));
    QCommandLineParser parser;
    setUpCommandLine(parser);
    parser.process(application);

    SystemFileDialogs dialogs;
    SystemAlerts alerts;
    QSettings store;
    WindowSettings settings(store);
    MainWindow window(dialogs, alerts, settings);
    window.show();
    // Each file named on the command line is opened in turn, after the window is shown.
    for (const QString& file : parser.positionalArguments()) window.openFile(file);
    return application.exec();
}
