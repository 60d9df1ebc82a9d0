#pragma once
// Tells the host how one save command went: every error the save raises still goes to the
// program's trap, and the first is kept for the report.
#include <optional>

#include "display/error_sink.h"
#include "files/drive_file_name.h"

namespace z {
struct Program;
}

namespace z::files {

class SaveReport final : public ErrorSink {
 public:
  explicit SaveReport(Program& program);
  void raise(i16 code, i16 location) override;
  // `name`: the file the save wrote to, empty when no name could be built.
  void send(const std::optional<DriveFileName>& name);

 private:
  Program& program_;
  i16 firstError_ = 0;
};

}  // namespace z::files
