/*
 * Dresses a flat push button as a text link with a style sheet; bold adds one more rule at %1.
 */
#include "settings/LinkButton.h"

LinkButton::LinkButton(const QString& name, const QString& text, bool bold, QWidget* parent)
    : QPushButton(text, parent) {
    setObjectName(name);
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    // Keeps the link out of the Tab order, and a click leaves the focus where it was.
    setFocusPolicy(Qt::NoFocus);
    const QString weight = bold ? QStringLiteral("font-weight: bold;") : QString();
    setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0; text-align: left; color: blue;"
                                 " text-decoration: underline; %1 }"
                                 " QPushButton:hover { color: red; }")
                      .arg(weight));
    // Stops a layout from stretching the clickable area beyond the text.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}
