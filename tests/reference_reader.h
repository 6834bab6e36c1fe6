#pragma once

#include <string>
#include <vector>

#include "mountaindata/mountains.h"

// The mountain reader as it stood before it was rewritten to stream the file in one pass over
// its bytes: whole file into memory, each line decoded to UTF-32, each field copied, trimmed and
// encoded back. Kept only as the yardstick the streaming reader is compared with; numbers are
// converted with the program's own StrToInt, so both give the same error texts.
namespace reference {

std::vector<std::string> ReadTextLines(const std::string& path);
void ReadMountains(TMountains& mountains, const std::string& folder,
                   std::vector<int>* sourceLines = nullptr);

// What a reader made of <folder>/mountains.txt: the records with their lines, or the error it
// stopped on.
struct TOutcome {
    TMountains table;
    std::vector<int> lines;
    std::string error;
};
TOutcome ReadWithProgram(const std::string& folder);
TOutcome ReadWithFormer(const std::string& folder);

}  // namespace reference
