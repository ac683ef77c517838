/*
 * Supplies the texts and limit of the keywords tag; MetaFieldDialog does the rest.
 */
#include "insert/dialogs/MetaKeywordsDialog.h"

namespace {
// Values follow the field order of Texts; the final 1000 must agree with the limit in the help
// text.
const MetaFieldDialog::Texts kTexts = {
    "MetaKeywordF",
    "Ключевые слова",
    "Список терминов и ключевых слов:",
    "keywords",
    "Список терминов и ключевых слов  это то, что является самым главным при индексировании Вашего сайта "
    "поисковой машиной! Длина содержимого тегов МЕТА \"keywords\" не должна превышать 1000 символов",
    1000};
} // namespace

MetaKeywordsDialog::MetaKeywordsDialog(Workbench& wb, QWidget* parent)
    : MetaFieldDialog(wb, parent, kTexts) {}
