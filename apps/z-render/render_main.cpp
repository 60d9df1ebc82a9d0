/*
 * Parses the arguments and hands the result to the one function for the chosen action, whose
 * return value becomes the exit status. A UsageError from the parsing or from the action itself,
 * such as a bad key script found later, ends in one message and kExitUsage.
 */
#include "z-render/render_main.h"

#include "z-render/contact_sheet_run.h"
#include "z-render/picture_conversion.h"
#include "z-render/render_options.h"
#include "z-render/render_run.h"

namespace z::headless {

int renderMain(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  try {
    const CommandLine commandLine = parseCommandLine(args);
    switch (commandLine.action) {
      case CommandLine::Action::Help:
        out << kRenderUsage;
        return kExitOk;
      case CommandLine::Action::Version:
        out << "z-render " << kVersion << "\n";
        return kExitOk;
      case CommandLine::Action::Convert:
        return convertPictureToPng(commandLine.convert, out, err);
      case CommandLine::Action::Run:
        return runRender(commandLine.run, out, err);
      case CommandLine::Action::Sheet:
        return runContactSheet(commandLine, out, err);
    }
  } catch (const UsageError& e) {
    // Other exception types are not caught here and pass on to the caller.
    err << "z-render: " << e.what() << " (z-render --help shows the usage)\n";
  }
  return kExitUsage;
}

}  // namespace z::headless
