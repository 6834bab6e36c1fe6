#include "mountaindata/datafolder.h"

namespace {

std::string& Folder() {
    static std::string folder = "./data";
    return folder;
}

}  // namespace

const std::string& DataFolder() {
    return Folder();
}

void SetDataFolder(std::string folder) {
    Folder() = std::move(folder);
}
