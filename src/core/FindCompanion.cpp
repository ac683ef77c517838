/*
 * Passes the stored texts to the bound editor and turns a missing editor, an empty find text or a
 * failed search into the same notFound() signal.
 */
#include "core/FindCompanion.h"
#include "core/EditorSurface.h"

// The options give only the starting direction; setSearchDown() leaves them unchanged.
FindCompanion::FindCompanion(const QString& name, Options options, QObject* parent)
    : QObject(parent), m_options(options), m_down(options.down) {
    setObjectName(name);
}

bool FindCompanion::findNext() {
    if (!m_editor || m_find.isEmpty() || !m_editor->find(m_find, m_down)) {
        emit notFound();
        return false;
    }
    return true;
}

bool FindCompanion::replaceNext() {
    if (!m_editor || m_find.isEmpty() || !m_editor->replaceNext(m_find, m_replace, m_down)) {
        emit notFound();
        return false;
    }
    return true;
}

int FindCompanion::replaceAll() {
    const int n = m_editor && !m_find.isEmpty() ? m_editor->replaceAll(m_find, m_replace) : 0;
    if (n == 0) emit notFound();
    return n;
}
