#pragma once

// A small tmpfs mounted for one test, standing in for a full disk or a
// read-only folder (root writes anywhere else). Unmounted when destroyed.

#include <unistd.h>

#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>

class ScratchMount {
public:
    // Empty `why` when mounted; otherwise the reason to skip the test.
    ScratchMount(const QString& mountPoint, const QString& size) : mountPoint_(mountPoint) {
        if (::geteuid() != 0) {
            why_ = QStringLiteral("mounting needs root");
            return;
        }
        QDir().mkpath(mountPoint_);
        const QStringList arguments{"-t", "tmpfs", "-o", "size=" + size, "tmpfs", mountPoint_};
        if (QProcess::execute(QStringLiteral("mount"), arguments) != 0) {
            why_ = QStringLiteral("cannot mount a tmpfs here");
            return;
        }
        mounted_ = true;
    }
    ~ScratchMount() {
        if (mounted_) QProcess::execute(QStringLiteral("umount"), {mountPoint_});
    }
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;

    const QString& why() const { return why_; }
    bool makeReadOnly() const {
        return QProcess::execute(QStringLiteral("mount"), {"-o", "remount,ro", mountPoint_}) == 0;
    }

private:
    QString mountPoint_;
    QString why_;
    bool mounted_ = false;
};
