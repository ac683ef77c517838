#pragma once
#include <QImage>
#include <QWidget>

class QToolButton;

// The buttons of plugin commands on the plugin bar: each at top 4, left 4 + counter x 23, the
// counter counting every button placed so far. It never goes down, so the buttons of a plugin
// loaded after an unloaded one still go to the right of where the old ones were.
class PluginBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kButtonWidth = 23;
    static constexpr int kButtonHeight = 22;

    explicit PluginBar(QWidget* parent = nullptr);

    // A new button with this hint and glyph (a strip of square images gives one per button
    // state); the caller connects its click and deletes it.
    QToolButton* addButton(const QString& hint, const QImage& glyph);
    int counter() const { return m_counter; }

    // Images per button state in a glyph: its width divided by its height; 1 (the default)
    // when that makes no number of images, a glyph of height 0 included.
    static int glyphCount(const QImage& glyph, int current = 1);

private:
    int m_counter = 0;
};
