#pragma once

// Message boxes and the beep, behind an interface so that tests can record
// them instead of blocking on a dialog.

#include <QString>

class QWidget;

class Alerts {
public:
    virtual ~Alerts() = default;
    virtual void message(QWidget* parent, const QString& text) = 0;
    virtual void beep() = 0;
};

class SystemAlerts final : public Alerts {
public:
    void message(QWidget* parent, const QString& text) override;
    void beep() override;
};
