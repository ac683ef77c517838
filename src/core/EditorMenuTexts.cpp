/*
 * Answers the component's requests for its menu captions from a built-in table, through a
 * translator that the application owns.
 */
#include "core/EditorMenuTexts.h"

#include <QCoreApplication>
#include <QTranslator>
#include <cstring>

namespace {
class Translator : public QTranslator {
public:
    using QTranslator::QTranslator;
    // No message file is loaded, so the base class would call this translator empty.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        // A null string tells Qt to go on to the next translator, so other contexts keep their own
        // texts.
        if (!context || std::strcmp(context, "QsciScintilla") != 0 || !source) return {};
        struct Text {
            const char* source;
            const char* russian;
        };
        static const Text texts[] = {
            {"&Undo", "&Отменить"},          {"&Redo", "&Повторить"}, {"Cu&t", "Вы&резать"},
            {"&Copy", "&Копировать"},        {"&Paste", "Вст&авить"}, {"Delete", "&Удалить"},
            {"Select All", "Выделить &все"},
        };
        for (const Text& t : texts)
            if (std::strcmp(source, t.source) == 0) return QString::fromUtf8(t.russian);
        return {};
    }
};
} // namespace

void EditorMenuTexts::install() {
    static Translator* installed = nullptr;
    // Without an application nothing is recorded, so a later call can still install it.
    if (installed || !QCoreApplication::instance()) return;
    installed = new Translator(QCoreApplication::instance());
    QCoreApplication::installTranslator(installed);
}
