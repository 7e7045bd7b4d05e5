#include "level/LevelBankResources.h"

#include "core/banks/JSONBank.h"
#include "engine/io/ResourceFolder.h"

std::string LevelBankResources::ResourcePath(int levelNumber) {
    return std::string(Folder) + "/Level " + std::to_string(levelNumber);
}

int LevelBankResources::Fill(JSONBank& bank, const engine::ResourceFolder& resources) {
    std::vector<std::string> texts;
    std::vector<std::string> paths;
    for (int level = 1;; ++level) {
        std::string path = ResourcePath(level);
        if (!resources.Exists(path)) break;
        texts.push_back(resources.LoadText(path));
        paths.push_back(std::move(path));
    }
    bank.m_PathFolder = std::string(Folder);
    bank.m_JsonFiles = std::move(texts);
    bank._path = std::move(paths);
    return static_cast<int>(bank.m_JsonFiles.size());
}
