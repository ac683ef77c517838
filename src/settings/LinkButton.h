#pragma once
#include <QPushButton>

// A text link ("По умолчанию", "Поиск браузеров..."): blue and underlined, red under the mouse,
// hand cursor; a click is a button click.
class LinkButton : public QPushButton {
    Q_OBJECT
public:
    LinkButton(const QString& name, const QString& text, bool bold, QWidget* parent = nullptr);
};
