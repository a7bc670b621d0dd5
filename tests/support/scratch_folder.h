// A folder for the files of one test, removed with it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace wordml::test {

// Owns its folder from construction to destruction; a copy would remove the same folder a second
// time, so copying is ruled out.
class ScratchFolder {
public:
    ScratchFolder() : root_(std::filesystem::temp_directory_path() / "wordml-test-XXXXXX") {
        // mkdtemp replaces the X's in place, so root_ holds the real name afterwards.
        if (!mkdtemp(root_.data())) throw std::runtime_error("cannot make " + root_);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(root_); }

    std::string Path(const std::string& name = "") const { return root_ + "/" + name; }

    // Gives the path.
    std::string Write(const std::string& name, const std::string& content) const {
        // The temporary stream is closed at the end of this statement, so the content is written
        // out before the caller gets the path.
        std::ofstream(Path(name), std::ios::binary) << content;
        return Path(name);
    }

    std::string Read(const std::string& name) const {
        std::ostringstream content;
        // A file that cannot be opened reads as "", just like an empty one.
        content << std::ifstream(Path(name), std::ios::binary).rdbuf();
        return content.str();
    }

    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(root_)) names.insert(entry.path().filename());
        return names;
    }

private:
    std::string root_;
};

}  // namespace wordml::test
