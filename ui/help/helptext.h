#pragma once

#include <QString>

// The usage text of the help window in the language in use: ui/help/help_xx.txt for language
// "xx" where there is one, else the English ui/help/help.txt (both built in as resources).
QString HelpText();

// The same for a language from a folder of help files ("help.txt", "help_de.txt" ...).
QString HelpText(const QString& language, const QString& folder);
