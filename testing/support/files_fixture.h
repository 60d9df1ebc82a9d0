/*
 * Gives file tests a temporary folder with a Program over it, and a file system that passes calls
 * on to the host's unless a test has set an error for them. A created file comes wrapped, so that
 * its writes and commit consult the FaultyFileSystem's fields at the moment of the call. The byte
 * and text helpers use the standard library directly, so injected failures don't touch them.
 */
#pragma once
// What the file tests share: a program over a fresh drive root, a sink that keeps every
// raised error, a file system that fails where a test says, and byte-level file helpers.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "display/error_sink.h"
#include "files/file_system.h"
#include "model/program.h"
#include "support/recording_error_sink.h"
#include "support/test_host.h"

namespace z::test {

using RecordingSink = RecordingErrorSink;

inline std::error_code errnoCode(int value) { return {value, std::generic_category()}; }

// The host's file system with failures injected into chosen calls.
class FaultyFileSystem final : public files::FileSystem {
 public:
  // An empty code means no failure. A set one is returned before the host's file system is
  // reached, on each such call until the test clears it; failWrite also needs failingWrite.
  std::error_code failOpen, failMakeFolder, failCreate, failCommit, failWrite;
  int failingWrite = 0;  // the write call (1 = first of a file) that fails with failWrite
  int writes = 0;        // write calls made on the files created so far

  std::unique_ptr<files::InputFile> openForReading(const std::filesystem::path& path,
                                                   std::error_code& error) override {
    if (failOpen) {
      error = failOpen;
      return nullptr;
    }
    return files::hostFileSystem().openForReading(path, error);
  }
  std::error_code makeFolder(const std::filesystem::path& folder) override {
    return failMakeFolder ? failMakeFolder : files::hostFileSystem().makeFolder(folder);
  }
  std::unique_ptr<files::OutputFile> createReplacing(const std::filesystem::path& path,
                                                     std::error_code& error) override {
    if (failCreate) {
      error = failCreate;
      return nullptr;
    }
    auto file = files::hostFileSystem().createReplacing(path, error);
    if (!file) return nullptr;
    return std::make_unique<Output>(*this, std::move(file));
  }

 private:
  class Output final : public files::OutputFile {
   public:
    Output(FaultyFileSystem& owner, std::unique_ptr<files::OutputFile> real)
        : owner_(owner), real_(std::move(real)) {}
    std::error_code write(std::span<const std::uint8_t> bytes) override {
      // The count runs on from file to file: if the first file takes 2 writes, failingWrite = 3
      // hits the first write of the second. Just that one write fails, and the default 0 matches
      // none because counting starts at 1.
      if (++owner_.writes == owner_.failingWrite) return owner_.failWrite;
      return real_->write(bytes);
    }
    std::error_code commit() override {
      return owner_.failCommit ? owner_.failCommit : real_->commit();
    }
    void keepPreviousAsBackup(SavedFiles& own) override { real_->keepPreviousAsBackup(own); }

   private:
    // Not owned, so the FaultyFileSystem must outlive the files it created.
    FaultyFileSystem& owner_;
    std::unique_ptr<files::OutputFile> real_;
  };
};

inline std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
  // A file that cannot be opened gives no bytes, the same as an empty one.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string readText(const std::filesystem::path& path) {
  const std::vector<std::uint8_t> bytes = readBytes(path);
  return {bytes.begin(), bytes.end()};
}

inline void writeText(const std::filesystem::path& path, const std::string& text) {
  // An ofstream creates the file but not its folders, so these come first.
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Every name under the root, relative to it, folders included.
inline std::set<std::string> treeUnder(const std::filesystem::path& root) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    // A file B.TXT in folder A is listed as "A/B.TXT". The set sorts the names, so the order in
    // which the folder is walked doesn't matter.
    names.insert(std::filesystem::relative(entry.path(), root).string());
  }
  return names;
}

class FilesTest : public ::testing::Test {
 protected:
  FilesTest() : root_(makeRoot()), program_(host_, root_) {}
  ~FilesTest() override { std::filesystem::remove_all(root_); }

  const std::filesystem::path& root() const { return root_; }
  Program& program() { return program_; }
  ParameterSet& params() { return program_.params; }
  RunState& run() { return program_.run; }
  TestHost& host() { return host_; }

 private:
  static std::filesystem::path makeRoot() {
    // mkdtemp replaces the six X in place, so they must end the string and the string must be
    // writable. Each fixture gets a new folder of its own.
    std::string pattern = (std::filesystem::temp_directory_path() / "z-files-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    return pattern;
  }

  // The order of these members matters: program_ is built from root_ and host_, so it comes last
  // and is destroyed first.
  std::filesystem::path root_;
  TestHost host_;
  Program program_;
};

}  // namespace z::test
