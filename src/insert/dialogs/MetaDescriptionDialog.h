#pragma once
#include "insert/dialogs/MetaFieldDialog.h"

// <meta name="description">: the page description.
class MetaDescriptionDialog : public MetaFieldDialog {
    Q_OBJECT
public:
    MetaDescriptionDialog(Workbench& wb, QWidget* parent);
};
