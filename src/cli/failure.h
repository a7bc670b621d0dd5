// Why a command could not be done.
#pragma once

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace wordml::cli {

class Failure : public std::runtime_error {
public:
    Failure(const std::string& file, std::string_view reason) : std::runtime_error(file + ": " + std::string(reason)) {}

    // For a system call that has just failed.
    explicit Failure(const std::string& file) : Failure(file, std::strerror(errno)) {}
};

}  // namespace wordml::cli
