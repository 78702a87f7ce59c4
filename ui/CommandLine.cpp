/*
 * Gives the parser its description, the standard help and version options, and any number of file
 * arguments.
 */
#include "CommandLine.h"

void setUpCommandLine(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Random Map Generator: edit level scripts for Quenlor, generate and save levels."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A script to open into the editor, or a level file (.DAT) to show."),
                                 QStringLiteral("[file...]"));
}
