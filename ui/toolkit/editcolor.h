#pragma once

class QLineEdit;

enum class TColor { Default, Red, Yellow, Lime };

// Background of an edit field: the verdict colours, or the style's own.
void SetColor(QLineEdit& edit, TColor color);
