#pragma once

#include <string>

// The folder the program reads its data files from; "./data" until the program start sets
// another one.
const std::string& DataFolder();
void SetDataFolder(std::string folder);
