// Whole input files read without trusting them: the limit holds even for a file whose size
// the storage cannot tell (or that grows while it is read).
#include "files/bounded_read.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/memory_input_file.h"

namespace z::test {
namespace {

// Hands out one file held in memory, whose size it does not report.
class OneFileSystem final : public files::FileSystem {
 public:
  explicit OneFileSystem(std::string content) : content_(std::move(content)) {}
  std::unique_ptr<files::InputFile> openForReading(const std::filesystem::path&,
                                                   std::error_code&) override {
    return std::make_unique<MemoryInputFile>(content_, 5000);
  }
  std::error_code makeFolder(const std::filesystem::path&) override { return {}; }
  std::unique_ptr<files::OutputFile> createReplacing(const std::filesystem::path&,
                                                     std::error_code& error) override {
    error = std::make_error_code(std::errc::read_only_file_system);
    return nullptr;
  }

 private:
  std::string content_;
};

TEST(BoundedRead, AFileOfExactlyTheLimitIsReadAndOneByteMoreIsRefused) {
  constexpr std::size_t kLimit = 100000;
  OneFileSystem fits(std::string(kLimit, 'a'));
  const files::BoundedRead whole = files::readBoundedFile("f", kLimit, "the test file", fits);
  EXPECT_EQ(whole.error, "");
  EXPECT_EQ(whole.bytes.size(), kLimit);
  OneFileSystem grown(std::string(kLimit + 1, 'a'));
  const files::BoundedRead refused = files::readBoundedFile("f", kLimit, "the test file", grown);
  EXPECT_EQ(refused.error, "the test file f is larger than the 100000 bytes allowed");
  EXPECT_TRUE(refused.bytes.empty());
}

}  // namespace
}  // namespace z::test
