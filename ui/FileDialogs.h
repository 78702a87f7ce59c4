#pragma once

// The file dialogs the window shows, behind an interface so that tests can
// answer them without a user.

#include <QString>

class QWidget;

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The chosen full path, or an empty string when the user cancels.
    // `filter` uses Qt's form: "Description (pattern);;Description (pattern)".
    virtual QString openFile(QWidget* parent, const QString& title, const QString& startAt, const QString& filter) = 0;
    virtual QString saveFile(QWidget* parent, const QString& title, const QString& startAt, const QString& filter) = 0;
};

// The desktop's own dialogs.
class SystemFileDialogs final : public FileDialogs {
public:
    QString openFile(QWidget* parent, const QString& title, const QString& startAt, const QString& filter) override;
    QString saveFile(QWidget* parent, const QString& title, const QString& startAt, const QString& filter) override;
};
