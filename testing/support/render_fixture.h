#pragma once
// Runs the built z-render in a fresh folder per test and reads what it wrote.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace z::test {

namespace fs = std::filesystem;

inline std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void writeFile(const fs::path& file, const std::string& content) {
  std::ofstream(file, std::ios::binary) << content;
}

struct Outcome {
  int exitCode;
  std::string out;
  std::string err;
};

class RenderCli : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // A parameterised test's name holds a '/': flattened, so that the folder removed at the
    // end is the one made here and no empty parent stays behind.
    std::string name = test->name();
    std::replace(name.begin(), name.end(), '/', '-');
    dir_ = fs::temp_directory_path() / ("z-render-e2e-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs z-render in the test's folder; arguments are passed through the shell as given.
  Outcome render(const std::string& args) const {
    return shell("'" Z_RENDER_PATH "' " + args + " >stdout.txt </dev/null");
  }
  // Runs a shell command in the test's folder with its standard error kept, and what it
  // wrote to stdout.txt there.
  Outcome shell(const std::string& command) const {
    std::filesystem::remove(dir_ / "stdout.txt");
    const std::string line = "cd '" + dir_.string() + "' && " + command + " 2>stderr.txt";
    const int status = std::system(line.c_str());
    EXPECT_TRUE(WIFEXITED(status)) << line;
    return {WEXITSTATUS(status), readFile(dir_ / "stdout.txt"), readFile(dir_ / "stderr.txt")};
  }
  fs::path at(const std::string& name) const { return dir_ / name; }

 private:
  fs::path dir_;
};

}  // namespace z::test
