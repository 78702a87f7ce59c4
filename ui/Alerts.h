#pragma once

// Message boxes, questions and the beep, behind an interface so that tests
// can record and answer them instead of blocking on a dialog.

#include <QString>

class QWidget;

class Alerts {
public:
    enum class UnsavedEdits { Save, Discard, Cancel };

    virtual ~Alerts() = default;
    virtual void message(QWidget* parent, const QString& text) = 0;
    // Save, Discard or Cancel, for edits that would be lost.
    virtual UnsavedEdits askAboutUnsavedEdits(QWidget* parent, const QString& text) = 0;
    // Yes or No; No is the default.
    virtual bool confirm(QWidget* parent, const QString& text) = 0;
    virtual void beep() = 0;
};

class SystemAlerts final : public Alerts {
public:
    void message(QWidget* parent, const QString& text) override;
    UnsavedEdits askAboutUnsavedEdits(QWidget* parent, const QString& text) override;
    bool confirm(QWidget* parent, const QString& text) override;
    void beep() override;
};
