#pragma once

#include <QIcon>

// The program's mountain, from the program's resources; the same picture is installed into the
// icon theme for the desktop menu.
QIcon ProgramIcon();
