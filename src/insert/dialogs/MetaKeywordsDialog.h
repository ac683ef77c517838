/*
 * Adds only a constructor to MetaFieldDialog, which holds the behaviour.
 */
#pragma once
#include "insert/dialogs/MetaFieldDialog.h"

// <meta name="keywords">: the keywords.
class MetaKeywordsDialog : public MetaFieldDialog {
    Q_OBJECT
public:
    MetaKeywordsDialog(Workbench& wb, QWidget* parent);
};
