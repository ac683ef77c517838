#pragma once
#include <QColor>
#include <QObject>

class QSplitter;

// Paints a splitter's handles with a vertical gradient. A style sheet on the splitter would do
// the same but re-polish every widget inside it, which at start-up cost more than the rest of
// the colour scheme.
class SplitterGradient : public QObject {
    Q_OBJECT
public:
    // From top to bottom; invalid colours give the handles back their default look.
    static void set(QSplitter* splitter, const QColor& from, const QColor& to);
    // The colours set on splitter (invalid when none).
    static QColor from(const QSplitter* splitter);
    static QColor to(const QSplitter* splitter);

private:
    explicit SplitterGradient(QSplitter* splitter);
    static SplitterGradient* of(const QSplitter* splitter);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void watchHandles();
    QSplitter* m_splitter;
    QColor m_from, m_to;
};
