// The program's commands. Each throws Failure when it cannot be done.
#pragma once

#include <string>

namespace wordml::cli {

void Detect(const std::string& file);
void Convert(const std::string& in, const std::string& out);

// The number counts from 1.
void ExportEquation(const std::string& in, size_t number, const std::string& out);

}  // namespace wordml::cli
