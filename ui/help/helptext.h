#pragma once

#include <QString>

// The usage text of the help window, as ui/help/help.txt has it (built in as a resource).
QString HelpText();
