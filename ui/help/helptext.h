#pragma once

// The usage text of the help window.
extern const char* const HelpText;
