// Files of the project, and of the tests themselves.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace wordml::test {

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

inline std::string ReadExample() {
    return ReadFile(WORDML_SOURCE_DIR "/examples/report.xml");
}

}  // namespace wordml::test
