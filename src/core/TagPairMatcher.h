#pragma once
#include <QObject>
#include <QStringList>

class QsciScintilla;
class QTimer;

// Highlights the matching opening and closing tag words ("HTML" and "/HTML") around the
// caret. Only the 240 pairs of pairs() count; the search is bounded so its cost does not grow
// with the document.
class TagPairMatcher : public QObject {
    Q_OBJECT
public:
    TagPairMatcher(QsciScintilla* editor, QObject* parent);
    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }

    // "HTML=/HTML", "html=/html", "Html=/html", "Html=/Html" for each of the 60 names.
    static const QStringList& pairs();
    static const QStringList& names();
    // Positions of the two highlighted words, -1 when none (for tests).
    long openPosition() const { return m_open; }
    long closePosition() const { return m_close; }
    void update();

    static constexpr int kBackIndicator = 8;
    static constexpr int kForeIndicator = 9;
    static constexpr long kSearchWindow = 256 * 1024;

private:
    void clear();
    QsciScintilla* m_sci;
    QTimer* m_timer;
    bool m_enabled = true;
    long m_open = -1, m_close = -1;
    int m_openLen = 0, m_closeLen = 0;
};
