#pragma once

// The window's command line: quenlor-rmg [FILE...], each FILE a script to
// open into the editor or a level to show.

#include <QCommandLineParser>

void setUpCommandLine(QCommandLineParser& parser);
