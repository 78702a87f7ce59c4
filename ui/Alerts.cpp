#include "Alerts.h"

#include <QApplication>
#include <QMessageBox>

void SystemAlerts::message(QWidget* parent, const QString& text) {
    QMessageBox::information(parent, QStringLiteral("Quenlor Random Map Generator"), text);
}

void SystemAlerts::beep() { QApplication::beep(); }
