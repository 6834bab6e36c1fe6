#pragma once

#include "ui/toolkit/guard.h"

// Creates a window into its global reference. The reference designates the window before its
// creation handler runs, because that handler (and what it calls) reaches the window through it.
template <class TForm>
void CreateForm(TForm*& reference) {
    reference = new TForm();
    Guarded([&reference] { reference->FormCreate(nullptr); });
}
