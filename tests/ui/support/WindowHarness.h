#pragma once

// A window under test with scripted dialogs and recorded message boxes and
// beeps, so that no test waits for a user.

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Alerts.h"
#include "ChildControl.h"
#include "FileBytes.h"
#include "FileDialogs.h"
#include "MainWindow.h"
#include "WindowSettings.h"
#include "WindowState.h"
#include "level/LevelLayout.h"

struct DialogRequest {
    QString kind;  // "open" or "save"
    QString title;
    QString startAt;
    QString filter;
};

// Answers each dialog with the next queued path; an empty path is Cancel.
class ScriptedFileDialogs final : public FileDialogs {
public:
    std::deque<QString> answers;
    std::vector<DialogRequest> requests;

    QString openFile(QWidget*, const QString& title, const QString& startAt, const QString& filter) override {
        return answer({QStringLiteral("open"), title, startAt, filter});
    }
    QString saveFile(QWidget*, const QString& title, const QString& startAt, const QString& filter) override {
        return answer({QStringLiteral("save"), title, startAt, filter});
    }

private:
    QString answer(DialogRequest request) {
        requests.push_back(std::move(request));
        if (answers.empty()) return {};
        QString path = answers.front();
        answers.pop_front();
        return path;
    }
};

// Records every message and question; answers questions from queues, with
// Cancel and No when nothing is queued.
class RecordingAlerts final : public Alerts {
public:
    QStringList messages;
    QStringList questions;
    std::deque<UnsavedEdits> unsavedAnswers;
    std::deque<bool> confirmAnswers;
    int beeps = 0;

    void message(QWidget*, const QString& text) override { messages << text; }
    UnsavedEdits askAboutUnsavedEdits(QWidget*, const QString& text) override {
        questions << text;
        return next(unsavedAnswers, UnsavedEdits::Cancel);
    }
    bool confirm(QWidget*, const QString& text) override {
        questions << text;
        return next(confirmAnswers, false);
    }
    void beep() override { ++beeps; }

private:
    template <typename Answer>
    static Answer next(std::deque<Answer>& queue, Answer otherwise) {
        if (queue.empty()) return otherwise;
        const Answer answer = queue.front();
        queue.pop_front();
        return answer;
    }
};

// What a window remembers goes to a scratch file: the harness's own, or one
// that a test hands to a second window to see what the first one left.
struct WindowHarness {
    QTemporaryDir folder;  // for the test's files
    QTemporaryDir settingsFolder;
    QSettings store;
    WindowSettings settings{store};
    WindowState state;
    ScriptedFileDialogs dialogs;
    RecordingAlerts alerts;
    MainWindow window{state, dialogs, alerts, settings};

    explicit WindowHarness(const QString& settingsFile = {})
        : store(settingsFile.isEmpty() ? settingsFolder.filePath(QStringLiteral("settings.ini")) : settingsFile,
                QSettings::IniFormat) {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) qFatal("window not exposed");
        window.activateWindow();  // keyboard shortcuts go to the active window
        if (!QTest::qWaitForWindowActive(&window)) qFatal("window not active");
    }

    template <typename Control>
    Control* control(const char* name) {
        return childControl<Control>(window, QString::fromLatin1(name));
    }
    QPushButton* button(const char* name) { return control<QPushButton>(name); }
    // Clicks a check box on its box, where a click always lands.
    void toggle(const char* name) {
        auto* box = control<QCheckBox>(name);
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
    }
    ScriptEditor* editor() { return control<ScriptEditor>("scriptEditor"); }
    // What Generate runs: the editor's text as the generator takes it.
    std::string script() { return editor()->script(); }
    QAction* action(const char* name) { return control<QAction>(name); }
    PreviewBox* preview() { return control<PreviewBox>("preview"); }

    // Types `text` into `editor` where its cursor is, a newline as Return.
    static void type(ScriptEditor* editor, const QString& text) {
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (qsizetype k = 0; k < lines.size(); ++k) {
            if (k > 0) QTest::keyClick(editor, Qt::Key_Return);
            QTest::keyClicks(editor, lines[k]);
        }
    }
    // Replaces the editor's text by typing `text`.
    void typeScript(const QString& text) {
        editor()->setFocus();
        editor()->selectAll();
        type(editor(), text);
    }
    // Replaces the seed box's text by typing `seed`.
    void typeSeed(const QString& seed) {
        auto* box = control<QLineEdit>("seedBox");
        box->selectAll();
        QTest::keyClicks(box, seed);
    }

    // Clicks the command button `name` and answers its dialog with `answer`.
    void click(const char* name, const QString& answer = {}) {
        dialogs.answers.push_back(answer);
        QTest::mouseClick(button(name), Qt::LeftButton);
    }

    // Clicks Generate and waits for the run to end: it runs on a thread of its own.
    void generate() {
        QSignalSpy finished(&window, &MainWindow::generationFinished);
        QTest::mouseClick(button("generateButton"), Qt::LeftButton);
        if (!finished.wait(120000)) qFatal("the generation did not end");
    }

    QString path(const QString& name) const { return folder.filePath(name); }

    QString writeFile(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) qFatal("cannot write test file");
        return file.fileName();
    }

    static QByteArray readFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void loadScript(const QByteArray& script) {
        click("openScriptButton", writeFile(QStringLiteral("script.txt"), script));
    }
};

using files::bytesOf;
