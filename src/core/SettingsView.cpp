#include "core/SettingsView.h"
#include "platform/AppPaths.h"

QString SettingsView::userDir() const { return AppPaths::dataDir() + QStringLiteral("UserTemplates"); }
