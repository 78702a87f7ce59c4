#pragma once

// The checker's findings as a list, one row each with its line, column,
// severity and message; choosing a row goes to the place in the editor.

#include <QListWidget>
#include <vector>

#include "script/ScriptChecker.h"

class ProblemList : public QListWidget {
    Q_OBJECT

public:
    explicit ProblemList(QWidget* parent = nullptr);

    void setDiagnostics(const std::vector<script::Diagnostic>& diagnostics);

signals:
    void findingChosen(int line, int column);
};
