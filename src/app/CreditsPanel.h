#pragma once
#include <QFrame>
#include <QStringList>

class QTimer;

// A raised panel whose lines scroll upwards in a loop, one pixel every 39 ms, while it is active.
class CreditsPanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int kStepMs = 39;

    CreditsPanel(const QStringList& lines, QWidget* parent = nullptr);

    void setActive(bool on);
    bool isActive() const;
    // How far the text has scrolled, in pixels, within one round.
    int offset() const { return m_offset; }
    void step();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int roundHeight() const;

    QStringList m_lines;
    QTimer* m_timer;
    int m_offset = 0;
};
