/*
 * Shows each Alerts request as the desktop's standard message box, titled with the program's name,
 * and sounds the beep through the application.
 */
#include "Alerts.h"

#include <QApplication>
#include <QMessageBox>

namespace {
const QString Title = QStringLiteral("Quenlor Random Map Generator");
}

void SystemAlerts::message(QWidget* parent, const QString& text) { QMessageBox::information(parent, Title, text); }

Alerts::UnsavedEdits SystemAlerts::askAboutUnsavedEdits(QWidget* parent, const QString& text) {
    const auto answer = QMessageBox::warning(
        parent, Title, text, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    // Any answer other than Save or Discard, such as closing the box, is taken as Cancel, so
    // nothing is lost by default.
    if (answer == QMessageBox::Save) return UnsavedEdits::Save;
    if (answer == QMessageBox::Discard) return UnsavedEdits::Discard;
    return UnsavedEdits::Cancel;
}

bool SystemAlerts::confirm(QWidget* parent, const QString& text) {
    // Only an explicit Yes confirms; No is the preselected button, so pressing Enter alone
    // declines.
    return QMessageBox::question(parent, Title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

void SystemAlerts::beep() { QApplication::beep(); }
