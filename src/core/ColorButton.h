#pragma once
#include "platform/Colors.h"

#include <QToolButton>

class Dialogs;
class QMenu;

// An office-style colour button: the face shows the colour and a click on it is an ordinary
// click; the arrow opens a palette with "Без цвета", "Автоматически" and "Другие цвета...".
// The colour is a TColor, so system colours, clNone and clDefault survive a load and a save.
class ColorButton : public QToolButton {
    Q_OBJECT
public:
    ColorButton(const QString& name, const QString& paletteCaption, Colors::TColor initial, Dialogs* dialogs,
                QWidget* parent = nullptr, bool systemColors = false);

    Colors::TColor color() const { return m_color; }
    // Emits colorChanged only when the colour really changes.
    void setColor(Colors::TColor c);
    // What "Автоматически" and "Без цвета" stand for when the colour is painted.
    void setAutomaticColor(Colors::TColor c) { m_automatic = c; }
    QColor effectiveColor() const;
    QString paletteCaption() const { return m_caption; }

    // The palette's choices, as a user makes them.
    void pick(Colors::TColor c);
    void pickNone() { pick(Colors::clNone); }
    void pickAutomatic() { pick(Colors::clDefault); }
    void chooseOther(); // "Другие цвета...": the colour dialog

    QMenu* paletteMenu() const { return m_menu; }
    // Fills the palette; runs by itself the first time the palette opens.
    void ensurePalette();

signals:
    void colorChanged(Colors::TColor color);

private:
    void buildPalette();
    void updateFace();

    Colors::TColor m_color;
    Colors::TColor m_automatic = Colors::clBlack;
    QString m_caption;
    Dialogs* m_dialogs;
    QMenu* m_menu = nullptr;
    bool m_systemColors = false;
    bool m_paletteBuilt = false;
};
