#pragma once

// The editor's panel: the script editor, the hint that names the parameters
// of the command being written, and two bars that open under it on demand,
// Find (Ctrl+F) and Go to line (Ctrl+G). Esc closes a bar and returns to
// the editor.

#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QWidget>

#include "ScriptEditor.h"

class QTextDocument;

class ScriptPanel : public QWidget {
    Q_OBJECT

public:
    ScriptPanel(QTextDocument* document, QWidget* parent = nullptr);

    ScriptEditor& editor() { return editor_; }

    // Opens the Find bar with the editor's selection as the text to find.
    void showFind();
    // The next (or previous) place of the Find text after the cursor, round
    // the end; false when the script does not hold it.
    bool findNext(bool backward = false);
    void showGoToLine();

signals:
    // A short report for the status line.
    void statusMessage(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void closeBars();

    ScriptEditor editor_;
    QLabel parameterHint_{this};
    QWidget findBar_{this};
    QLineEdit findBox_{&findBar_};
    QToolButton findPrevious_{&findBar_};
    QToolButton findNextButton_{&findBar_};
    QWidget goToBar_{this};
    QSpinBox lineBox_{&goToBar_};
};
