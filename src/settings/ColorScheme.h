#pragma once
#include "platform/Colors.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <utility>

class Workbench;

// An interface colour scheme ("*.hcs"): 17 lines, each a colour in decimal or "$" hex, for the
// main window's menus (1-7), the two tool-panel headers (8-9) and the file browser's
// navigation pane (10-17).
class ColorScheme {
public:
    static constexpr int LineCount = 17;
    using Values = std::array<std::optional<Colors::TColor>, LineCount>;

    // Converts lines 1 to 17 in order into values; stops at the first line that is missing or
    // not an integer, returns false with the error, and keeps the lines converted before it.
    // The error names the scheme file when one is given.
    static bool convert(const QStringList& lines, Values& values, QString* error, const QString& file = {});
    // Reads the lines of a scheme file: a regular file of a sane size, or the error naming it.
    static bool readFile(const QString& path, QStringList* lines, QString* error);

    // The style sheets for what the values paint (unset values keep the default look).
    static QString menuStyleSheet(const Values& v);
    static QString panelCaptionStyleSheet(const QString& frameName, const Values& v);
    static QString navigationPaneStyleSheet(const Values& v);
    // The file browser splitter's handle gradient, top to bottom (invalid colours: unset).
    static std::pair<QColor, QColor> splitterGradient(const Values& v);

    // Gives every menu of the main window the painter and paints the targets.
    static void paint(Workbench& wb, const Values& v);
};
