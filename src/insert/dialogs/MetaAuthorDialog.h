#pragma once
#include "insert/dialogs/MetaFieldDialog.h"

// <meta name="author">: the author's name.
class MetaAuthorDialog : public MetaFieldDialog {
    Q_OBJECT
public:
    MetaAuthorDialog(Workbench& wb, QWidget* parent);
};
