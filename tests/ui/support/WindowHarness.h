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
#include <QStatusBar>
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
#include "DrawMap.h"
#include "FileBytes.h"
#include "FileDialogs.h"
#include "LevelDocument.h"
#include "MainWindow.h"
#include "MapView.h"
#include "PictureImage.h"
#include "ScriptDocument.h"
#include "WindowSettings.h"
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
// Generate asks before it replaces an unsaved level only where a test asks
// for that: most tests generate again and again.
struct WindowHarness {
    QTemporaryDir folder;  // for the test's files
    QTemporaryDir settingsFolder;
    QSettings store;
    WindowSettings settings{store};
    ScriptedFileDialogs dialogs;
    RecordingAlerts alerts;
    std::unique_ptr<MainWindow> made;
    MainWindow& window;

    explicit WindowHarness(const QString& settingsFile = {}, bool askBeforeReplacingLevel = false)
        : store(settingsFile.isEmpty() ? settingsFolder.filePath(QStringLiteral("settings.ini")) : settingsFile,
                QSettings::IniFormat),
          made(makeWindow(askBeforeReplacingLevel)),
          window(*made) {
        window.resize(1400, 900);  // more than the offscreen screen, so the map has room beside the panels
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
    const LevelDocument& level() { return *control<LevelDocument>("levelDocument"); }
    ScriptDocument& scriptDocument() { return *control<ScriptDocument>("scriptDocument"); }
    MapView* map() { return control<MapView>("mapView"); }
    // The map as the viewport shows it, without the view's margins.
    QImage shownMap() {
        return map()->viewport()->grab(map()->mapArea()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    QString statusMessage() { return window.statusBar()->currentMessage(); }
    // The map shows the level on screen as drawn, rolled by the view's offsets.
    bool mapShowsTheLevel() {
        const preview::Picture drawn = preview::pictureOf(level().level(), map()->zoom());
        const QPoint offset = map()->scrollOffset();
        const QImage shown = shownMap();
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != drawn.at((x + offset.x()) % drawn.width, (y + offset.y()) % drawn.height))
                    return false;
        return true;
    }
    // The next question about an unsaved generated level is answered Discard.
    void discardUnsavedLevel() { alerts.unsavedAnswers.push_back(Alerts::UnsavedEdits::Discard); }
    // A level saved without a word but the status line's.
    bool savedQuietly() {
        return alerts.messages.isEmpty() && statusMessage().startsWith(QStringLiteral("Save Successful! "));
    }
    // Clicks a check box on its box, where a click always lands.
    void toggle(const char* name) {
        auto* box = control<QCheckBox>(name);
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
    }
    ScriptEditor* editor() { return control<ScriptEditor>("scriptEditor"); }
    // What Generate runs: the editor's text as the generator takes it.
    std::string script() { return scriptDocument().script(); }
    QAction* action(const char* name) { return control<QAction>(name); }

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

    // Clicks the command button `name` and answers its dialog with `answer`;
    // returns once the panels have settled round what it showed.
    void click(const char* name, const QString& answer = {}) {
        dialogs.answers.push_back(answer);
        QTest::mouseClick(button(name), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // Clicks Generate and waits for the run to end: it runs on a thread of its own.
    void generate() {
        QSignalSpy finished(&window, &MainWindow::generationFinished);
        QTest::mouseClick(button("generateButton"), Qt::LeftButton);
        if (!finished.wait(120000)) qFatal("the generation did not end");
        QCoreApplication::processEvents();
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

private:
    std::unique_ptr<MainWindow> makeWindow(bool askBeforeReplacingLevel) {
        settings.setAskBeforeReplacingLevel(askBeforeReplacingLevel);
        return std::make_unique<MainWindow>(dialogs, alerts, settings);
    }
};

using files::bytesOf;
