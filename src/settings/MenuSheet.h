#pragma once
#include <QObject>
#include <QPointer>
#include <QString>

class QMenu;
class QWidget;

// Gives menus a style sheet when they open. Setting a sheet re-polishes every widget under the
// one it is set on; for the many hidden menus of the main window that cost more at start-up
// than the rest of the settings, and a menu that never opens never needs it.
class MenuSheet : public QObject {
    Q_OBJECT
public:
    // The sheet for root (a menu bar or a menu) and every menu under it, from its next opening.
    static void set(QWidget* root, const QString& sheet);
    // The sheet root's menus take when they open (empty: none set).
    static QString pending(const QWidget* root);

private:
    explicit MenuSheet(QWidget* root);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void watchAll();
    void watch(QMenu* menu);
    void applyTo(QMenu* menu) const;
    QPointer<QWidget> m_root;
    QString m_sheet;
    bool m_rescanQueued = false;
};
