// The keyboard of a code editor: Tab moves on and every command is reached
// by Tab or by keys listed in the menus; F8 walks the findings; Ctrl+F, Ctrl+G
// and Ctrl+/ find, jump and comment; Ctrl+. repairs what the checker names;
// keywords complete with a hint of the command's parameters, and a value
// under the pointer names its parameter and range.

#include <QAbstractItemView>
#include <QCompleter>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTextBlock>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

#include "WindowHarness.h"
#include "script/CommandTable.h"

namespace {

QString lineText(WindowHarness& harness, int line) {
    return harness.editor()->document()->findBlockByNumber(line - 1).text();
}

// Every action listed in a menu of the menu bar, submenus included.
QList<QAction*> menuActions(QMenu* menu) {
    // Descends into each submenu instead of listing the submenu's own action, and drops
    // separators, so only commands are collected.
    QList<QAction*> found;
    for (QAction* action : menu->actions()) {
        if (action->menu())
            found << menuActions(action->menu());
        else if (!action->isSeparator())
            found << action;
    }
    return found;
}

}  // namespace

// QtTest runs each private slot as a separate test; every slot builds its own WindowHarness, so no
// window state passes from one to the next.
class EditorKeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void tabLeavesTheEditorAndCtrlTabTypesATab();
    void tabReachesEveryToolBarCommand();
    void everyCommandIsInAMenuWithItsKeys();
    void f8WalksTheFindings();
    void findAndGoToLine();
    void toggleComment();
    void quickFixRepairsTheFinding();
    void keywordsCompleteWithAParameterHint();
    void hoverNamesAValuesParameter();
};

// A tab in a script starts the line with a tab, which the run does not read
// as a blank: the checker says so, with a repair.
void EditorKeyboardTest::tabLeavesTheEditorAndCtrlTabTypesATab() {
    WindowHarness harness;
    harness.editor()->setPlainText(QStringLiteral("PLAYERS=2\n"));
    harness.editor()->setFocus();
    harness.editor()->goToLine(2);
    QTest::keyClick(harness.editor(), Qt::Key_Tab);
    // Plain Tab moves focus out of the editor and leaves the text as it was.
    QVERIFY(!harness.editor()->hasFocus());
    // script() gives the text with CR LF line ends, so the editor's newline compares as \r\n.
    QCOMPARE(harness.script(), std::string("PLAYERS=2\r\n"));

    harness.editor()->setFocus();
    QTest::keyClick(harness.editor(), Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClicks(harness.editor(), QStringLiteral("SMOOTH=1"));
    QVERIFY(harness.editor()->hasFocus());
    QCOMPARE(harness.script(), std::string("PLAYERS=2\r\n\tSMOOTH=1"));
    const auto found = harness.editor()->diagnostics();
    QVERIFY(std::any_of(found.begin(), found.end(), [](const script::Diagnostic& d) {
        return d.line == 2 && d.message.find("a tab before the command") != std::string::npos;
    }));
    // Exactly one repair is offered while the cursor is still on the tabbed line.
    QCOMPARE(harness.editor()->quickFixesAtCursor().size(), std::size_t{1});
}

// Going round with Tab from the editor lands on each of these at least once.
void EditorKeyboardTest::tabReachesEveryToolBarCommand() {
    WindowHarness harness;
    auto* bar = harness.control<QToolBar>("toolBar");
    QSet<QWidget*> wanted;
    for (const char* name :
         {"newScriptAction", "saveScriptAsAction", "testSeedsAction", "copySeedAction", "stopAction", "generateAction"})
        wanted << bar->widgetForAction(harness.action(name));
    // Stop is greyed while nothing runs, and a greyed button takes no focus.
    wanted.remove(bar->widgetForAction(harness.action("stopAction")));
    for (const char* name :
         {"openLevelButton", "saveLevelButton", "openScriptButton", "playersButton", "generateButton"})
        wanted << harness.button(name);
    wanted << harness.control<QLineEdit>("seedBox") << harness.map();
    harness.editor()->setFocus();
    // Each press moves focus on and removes whatever widget now has it; the cap of 200 presses
    // ends the loop if the focus chain never reaches some widget, which the check below then
    // names.
    for (int press = 0; press < 200 && !wanted.isEmpty(); ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        wanted.remove(QApplication::focusWidget());
    }
    QStringList missed;
    // Names each unreached widget by object name and class, for the failure message.
    for (QWidget* widget : wanted)
        missed << widget->objectName() + QLatin1Char('/') + widget->metaObject()->className();
    QVERIFY2(wanted.isEmpty(), qPrintable(missed.join(' ')));
}

// A designer finds every command and its keys in the menus.
void EditorKeyboardTest::everyCommandIsInAMenuWithItsKeys() {
    WindowHarness harness;
    QList<QAction*> listed;
    QStringList menus;
    for (QAction* top : harness.window.menuBar()->actions()) {
        // Mnemonic ampersands are stripped, so "&File" compares as "File".
        menus << top->text().remove(QLatin1Char('&'));
        listed << menuActions(top->menu());
    }
    // The top-level menus must be exactly these five, in this order.
    QCOMPARE(menus, (QStringList{"File", "Edit", "Run", "View", "Help"}));
    for (QAction* action : harness.window.findChildren<QAction*>()) {
        // Unnamed actions and Qt's own qt_ ones are not window commands; every other named action
        // must appear in some menu.
        if (action->objectName().isEmpty() || action->objectName().startsWith(QStringLiteral("qt_"))) continue;
        QVERIFY2(listed.contains(action), qPrintable(action->objectName()));
    }
    // These commands must also carry a keyboard shortcut, which Qt shows beside the menu entry.
    for (const char* name :
         {"newScriptAction", "saveScriptAsAction", "testSeedsAction", "stopAction", "generateAction", "findAction",
          "goToLineAction", "toggleCommentAction", "quickFixAction", "nextProblemAction", "previousProblemAction",
          "fitAction", "copySeedAction", "rectangleToolAction"})
        QVERIFY2(!harness.action(name)->shortcut().isEmpty(), name);
}

void EditorKeyboardTest::f8WalksTheFindings() {
    WindowHarness harness;
    harness.editor()->setPlainText(QStringLiteral("PLAYERS=2\nILSAND=1\nSMOOTH=1\nRSITE=9,3,8,0,0,127,127"));
    harness.editor()->setFocus();
    harness.editor()->goToLine(1);
    QTest::keyClick(harness.editor(), Qt::Key_F8);
    QCOMPARE(harness.editor()->cursorLine(), 2);
    // Each jump also reports the finding in the status line, prefixed with its line number.
    QVERIFY2(harness.statusMessage().startsWith(QStringLiteral("Line 2: ")), qPrintable(harness.statusMessage()));
    QTest::keyClick(harness.editor(), Qt::Key_F8);
    QCOMPARE(harness.editor()->cursorLine(), 4);
    // Line 4 has a finding on each bad value; then round the end.
    int presses = 0;
    while (harness.editor()->cursorLine() == 4 && presses++ < 10) QTest::keyClick(harness.editor(), Qt::Key_F8);
    QCOMPARE(harness.editor()->cursorLine(), 2);
    QTest::keyClick(harness.editor(), Qt::Key_F8, Qt::ShiftModifier);
    QCOMPARE(harness.editor()->cursorLine(), 4);
}

void EditorKeyboardTest::findAndGoToLine() {
    WindowHarness harness;
    harness.editor()->setPlainText(QStringLiteral("PLAYERS=2\nSMOOTH=1\nTREES=5,0,0,9,9\nSMOOTH=2"));
    harness.editor()->setFocus();
    harness.editor()->goToLine(1);
    QTest::keyClick(harness.editor(), Qt::Key_F, Qt::ControlModifier);
    auto* findBox = harness.control<QLineEdit>("findBox");
    QVERIFY(findBox->hasFocus());
    // Lower-case text finds SMOOTH, so the search ignores case.
    QTest::keyClicks(findBox, QStringLiteral("smooth"));
    QTest::keyClick(findBox, Qt::Key_Return);
    QCOMPARE(harness.editor()->cursorLine(), 2);
    // F3 in the find box goes to the next match after the cursor.
    QTest::keyClick(findBox, Qt::Key_F3);
    QCOMPARE(harness.editor()->cursorLine(), 4);
    QTest::keyClick(findBox, Qt::Key_F3);
    QCOMPARE(harness.editor()->cursorLine(), 2);  // round the end
    // Escape hides the find bar and hands focus back to the editor.
    QTest::keyClick(findBox, Qt::Key_Escape);
    QVERIFY(harness.editor()->hasFocus());
    QVERIFY(!harness.control<QWidget>("findBar")->isVisible());

    QTest::keyClick(harness.editor(), Qt::Key_G, Qt::ControlModifier);
    // Ctrl+G focuses a line-number spin box; Return there jumps to the line and gives focus back
    // to the editor.
    auto* lineBox = harness.control<QSpinBox>("lineBox");
    QVERIFY(lineBox->hasFocus());
    QTest::keyClicks(lineBox, QStringLiteral("3"));
    QTest::keyClick(lineBox, Qt::Key_Return);
    QCOMPARE(harness.editor()->cursorLine(), 3);
    QVERIFY(harness.editor()->hasFocus());
}

void EditorKeyboardTest::toggleComment() {
    WindowHarness harness;
    harness.editor()->setPlainText(QStringLiteral("PLAYERS=2\nSMOOTH=1\nTREES=5,0,0,9,9"));
    harness.editor()->setFocus();
    QTextCursor selection(harness.editor()->document()->findBlockByNumber(1));
    selection.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor);
    selection.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    harness.editor()->setTextCursor(selection);
    QTest::keyClick(harness.editor(), Qt::Key_Slash, Qt::ControlModifier);
    QCOMPARE(harness.script(), std::string("PLAYERS=2\r\n// SMOOTH=1\r\n// TREES=5,0,0,9,9"));
    // A second press on the same lines, now all commented, removes the prefixes.
    QTest::keyClick(harness.editor(), Qt::Key_Slash, Qt::ControlModifier);
    QCOMPARE(harness.script(), std::string("PLAYERS=2\r\nSMOOTH=1\r\nTREES=5,0,0,9,9"));
    // Ctrl+Z takes back only the last toggle, so each toggle is a single undo step.
    QTest::keyClick(harness.editor(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(harness.script(), std::string("PLAYERS=2\r\n// SMOOTH=1\r\n// TREES=5,0,0,9,9"));
}

// The checker named ISLAND: Ctrl+. offers to write it, in one step Ctrl+Z takes back.
void EditorKeyboardTest::quickFixRepairsTheFinding() {
    WindowHarness harness;
    harness.editor()->setPlainText(QStringLiteral("PLAYERS=2\nILSAND=1,0,5,9,10,10,60,60"));
    harness.editor()->setFocus();
    harness.editor()->goToLine(2, 3);
    QTest::keyClick(harness.editor(), Qt::Key_Period, Qt::ControlModifier);
    auto* menu = harness.window.findChild<QMenu*>(QStringLiteral("quickFixMenu"));
    QVERIFY(menu);
    // QTRY_VERIFY keeps processing events while it polls, since the menu may appear only after the
    // key has been handled.
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().front()->text(), QStringLiteral("Write ISLAND"));
    // Triggering the action applies the repair; the menu is then closed by hand.
    menu->actions().front()->trigger();
    menu->close();
    QCOMPARE(lineText(harness, 2), QStringLiteral("ISLAND=1,0,5,9,10,10,60,60"));
    // Only errors must be gone; lesser findings may remain after the repair.
    QVERIFY(std::none_of(harness.editor()->diagnostics().begin(), harness.editor()->diagnostics().end(),
                         [](const script::Diagnostic& d) { return d.severity == script::Severity::Error; }));
    // One undo brings the misspelling back, so the repair is a single edit.
    harness.editor()->undo();
    QCOMPARE(lineText(harness, 2), QStringLiteral("ILSAND=1,0,5,9,10,10,60,60"));

    // Where the checker names no repair, the status line says so.
    harness.editor()->goToLine(1);
    // PLAYERS=2 draws no finding with a repair, so there is nothing to offer.
    QTest::keyClick(harness.editor(), Qt::Key_Period, Qt::ControlModifier);
    QCOMPARE(harness.statusMessage(), QStringLiteral("No quick fix for the cursor's line"));
}

void EditorKeyboardTest::keywordsCompleteWithAParameterHint() {
    WindowHarness harness;
    harness.editor()->setPlainText(QStringLiteral("PLAYERS=2\n"));
    harness.editor()->setFocus();
    harness.editor()->goToLine(2);
    // Lower-case letters still match ISLAND, so completion ignores case.
    QTest::keyClicks(harness.editor(), QStringLiteral("is"));
    auto* completer = harness.editor()->findChild<QCompleter*>(QStringLiteral("commandCompleter"));
    QVERIFY(completer);
    QTRY_VERIFY(completer->popup()->isVisible());
    QCOMPARE(completer->currentCompletion(), QStringLiteral("ISLAND"));
    // Return in the popup replaces the typed "is" with the keyword and its equals sign.
    QTest::keyClick(completer->popup(), Qt::Key_Return);
    QCOMPARE(lineText(harness, 2), QStringLiteral("ISLAND="));
    auto* hint = harness.control<QLabel>("parameterHint");
    // The hint bolds the parameter the cursor is in; just after the equals sign that is the first,
    // count.
    QCOMPARE(hint->text(),
             QStringLiteral("ISLAND=<b>count</b>,shape,size,height,x1,y1,x2,y2 &mdash; how many times the "
                            "line's work is done; only the low value is read: RND(a-b) gives a"));
    // After two values and their commas the cursor is in the third parameter, size, which the hint
    // now bolds.
    QTest::keyClicks(harness.editor(), QStringLiteral("1,0,"));
    QCOMPARE(hint->text(),
             QStringLiteral("ISLAND=count,shape,<b>size</b>,height,x1,y1,x2,y2 &mdash; island diameter in cells"));

    // Ctrl+Space offers every keyword a line can start with.
    harness.editor()->moveCursor(QTextCursor::End);
    QTest::keyClick(harness.editor(), Qt::Key_Return);
    // On an empty line Ctrl+Space opens the unfiltered list, one entry per command in
    // script::commands().
    QTest::keyClick(harness.editor(), Qt::Key_Space, Qt::ControlModifier);
    QTRY_VERIFY(completer->popup()->isVisible());
    QCOMPARE(completer->completionCount(), static_cast<int>(script::commands().size()));
    QTest::keyClick(completer->popup(), Qt::Key_Escape);
}

void EditorKeyboardTest::hoverNamesAValuesParameter() {
    WindowHarness harness;
    harness.editor()->setPlainText(QStringLiteral("RSITE=0,3,8,10,20,60,70"));
    ScriptEditor* editor = harness.editor();
    QTextCursor at(editor->document()->firstBlock());
    at.setPosition(at.block().position() + 15);  // the "2" of 20
    // Two pixels right of the cursor rectangle's centre, the point falls on the character after
    // position 15, the "2", rather than on the comma before it.
    const QPoint place = editor->cursorRect(at).center() + QPoint(2, 0);
    // A ToolTip help event at that point acts as the pointer resting there; its global position is
    // mapped from the viewport.
    QHelpEvent hover(QEvent::ToolTip, place, editor->viewport()->mapToGlobal(place));
    QApplication::sendEvent(editor->viewport(), &hover);
    QTRY_VERIFY(QToolTip::isVisible());
    // After the checker's findings there, if any.
    QVERIFY2(QToolTip::text().endsWith(QStringLiteral("\nRSITE parameter 5, yMin: cell row, 0 to 127, north to south")),
             qPrintable(QToolTip::text()));
}

// QTEST_MAIN supplies a main with the QApplication the widgets need; the moc include follows
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(EditorKeyboardTest)
#include "EditorKeyboardTest.moc"
