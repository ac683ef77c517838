/*
 * Supplies the texts and limit of the description tag; MetaFieldDialog does all the building,
 * formatting and inserting.
 */
#include "insert/dialogs/MetaDescriptionDialog.h"

namespace {
// Values follow the field order of Texts. The closing 200 caps the input and equals the limit
// named in the help.
const MetaFieldDialog::Texts kTexts = {
    "MetaDisrF",
    "Meta описание",
    "Описание:",
    "description",
    "Краткое описание Вашего сайта, используемое поисковым сервером для индексирования, и, как правило, "
    "вставляемое в текст страницы найденных совпадений в качестве описания Вашего сайта. Длина содержимого "
    "тегов МЕТА \"description\" не должна превышать 200 символов",
    200};
} // namespace

MetaDescriptionDialog::MetaDescriptionDialog(Workbench& wb, QWidget* parent)
    : MetaFieldDialog(wb, parent, kTexts) {}
