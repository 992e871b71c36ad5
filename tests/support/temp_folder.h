/*
 * Gives each test its own folder under the system temporary folder, named from two random_device
 * draws. SetUp creates it and TearDown removes it with everything in it. Write puts raw bytes into
 * a file there, and Entries lists the folder's file names.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed afterwards.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace umnikon::testing {

class TempFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device random;
        folder = std::filesystem::temp_directory_path() /
                 ("umnikon-test-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing during TearDown.
        std::filesystem::remove_all(folder, ignored);
    }

    std::filesystem::path Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const auto path = folder / name;
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    std::vector<std::filesystem::path> Entries() const {
        std::vector<std::filesystem::path> entries;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            // Only file names are kept, in the iterator's order, which the standard leaves
            // unspecified.
            entries.push_back(entry.path().filename());
        }
        return entries;
    }

    std::filesystem::path folder;
};

}  // namespace umnikon::testing
