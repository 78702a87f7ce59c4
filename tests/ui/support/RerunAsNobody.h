#pragma once

// Root may read and write any file, so a test of what a user may not do runs
// its own test function again as nobody, in a second copy of the program.

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "AsNobody.h"

// True when `function` passed (and was not skipped) as nobody; `output` holds what it printed.
inline bool passesAsNobody(const std::vector<std::string>& prefix, const char* function, QString& output) {
    QStringList arguments;
    for (const std::string& word : prefix) arguments << QString::fromStdString(word);
    arguments << QCoreApplication::applicationFilePath() << QString::fromLatin1(function);
    QProcess again;
    again.setProcessChannelMode(QProcess::MergedChannels);
    again.start(arguments.takeFirst(), arguments);
    if (!again.waitForFinished(120000)) again.kill();
    output = QString::fromLocal8Bit(again.readAll());
    return again.exitStatus() == QProcess::NormalExit && again.exitCode() == 0 &&
           output.contains(QStringLiteral(" 0 failed, 0 skipped"));
}

// As the first lines of a test function that needs a user other than root.
#define RUN_AS_NOBODY_WHEN_ROOT(function)                                                           \
    do {                                                                                            \
        const auto prefix = asNobodyPrefix(QCoreApplication::applicationFilePath().toStdString());  \
        if (!prefix) QSKIP("root reads and writes any file, and nobody cannot run this test here"); \
        if (!prefix->empty()) {                                                                     \
            QString output;                                                                         \
            QVERIFY2(passesAsNobody(*prefix, function, output), qPrintable(output));                \
            return;                                                                                 \
        }                                                                                           \
    } while (false)
