#pragma once
#include <QObject>
#include <QString>

class EditorSurface;

// A find-and-replace companion bound to an editor: its find text, direction and whether it
// may replace. The dialog that edits it is the main window's; this class does the searching.
class FindCompanion : public QObject {
    Q_OBJECT
public:
    struct Options {
        bool down = false;
        bool replace = false;
        bool replaceAll = false;
        bool showDialogs = true;
    };
    FindCompanion(const QString& name, Options options, QObject* parent = nullptr);

    void setEditor(EditorSurface* editor) { m_editor = editor; }
    EditorSurface* editor() const { return m_editor; }
    const Options& options() const { return m_options; }
    QString findText() const { return m_find; }
    void setFindText(const QString& t) { m_find = t; }
    QString replaceText() const { return m_replace; }
    void setReplaceText(const QString& t) { m_replace = t; }
    bool searchDown() const { return m_down; }
    void setSearchDown(bool down) { m_down = down; }

    // Each emits notFound() when the text is not there.
    bool findNext();
    bool replaceNext();
    int replaceAll();

signals:
    void notFound();

private:
    Options m_options;
    EditorSurface* m_editor = nullptr;
    QString m_find, m_replace;
    bool m_down;
};
