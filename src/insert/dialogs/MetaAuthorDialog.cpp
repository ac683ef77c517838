/*
 * Supplies the window name, captions, the "author" key and the help text that turn the general
 * MetaFieldDialog into the author form; the constructor just passes this table to the base class.
 */
#include "insert/dialogs/MetaAuthorDialog.h"

namespace {
const MetaFieldDialog::Texts kTexts = {"MetaAuthorF",
                                       "Имя автора",
                                       "Автор:",
                                       "author",
                                       "Используется для указания имени автора. Поисковые системы могут "
                                       "найти нужный сайт по имени автора (или найти самого автора).",
                                       0};
} // namespace

MetaAuthorDialog::MetaAuthorDialog(Workbench& wb, QWidget* parent) : MetaFieldDialog(wb, parent, kTexts) {}
