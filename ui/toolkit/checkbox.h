#pragma once

#include <QString>

class QCheckBox;

// Sets a check box's caption; the box then sizes itself to it, so that a long country name is
// shown whole.
void SetCaption(QCheckBox& box, const QString& caption);
