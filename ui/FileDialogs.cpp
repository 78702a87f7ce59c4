/*
 * Passes each request straight to Qt's static file dialogs, which return an empty string on
 * cancel.
 */
#include "FileDialogs.h"

#include <QFileDialog>

QString SystemFileDialogs::openFile(QWidget* parent, const QString& title, const QString& startAt,
                                    const QString& filter) {
    return QFileDialog::getOpenFileName(parent, title, startAt, filter);
}

QString SystemFileDialogs::saveFile(QWidget* parent, const QString& title, const QString& startAt,
                                    const QString& filter) {
    // Qt's save dialog asks for confirmation before an existing file is chosen for overwriting.
    return QFileDialog::getSaveFileName(parent, title, startAt, filter);
}
