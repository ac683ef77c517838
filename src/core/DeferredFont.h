#pragma once
#include <QFont>
#include <QObject>

class QWidget;

// Gives a widget its font when it is first shown. Resolving a family the system lacks, or
// loading one no visible widget uses, costs milliseconds at start-up for a widget that may
// never be shown.
class DeferredFont : public QObject {
public:
    DeferredFont(QWidget* widget, const QFont& font);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    QFont m_font;
};
