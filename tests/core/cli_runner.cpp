/*
 * Runs the CLI binary at the build-time path DOVRIN_CLI_PATH with the given arguments. It writes
 * all of the input and closes standard input so the child sees end of input, then waits up to 60
 * seconds and returns the exit code and both output streams.
 */
#include "cli_runner.h"

#include <QProcess>
#include <QStringList>

namespace dovrin::testing {

CliRun run_cli(const std::vector<std::string>& arguments, const std::string& input,
               const std::function<void()>& in_child) {
  QStringList args;
  for (const std::string& argument : arguments) args << QString::fromStdString(argument);
  QProcess process;
#ifndef _WIN32
  // The child-process hook exists only off Windows, so in_child is ignored there.
  if (in_child) process.setChildProcessModifier(in_child);
#endif
  process.start(QStringLiteral(DOVRIN_CLI_PATH), args);
  process.waitForStarted();
  process.write(input.data(), static_cast<qint64>(input.size()));
  process.closeWriteChannel();
  process.waitForFinished(60000);
  // A crashed or killed child reports -1 rather than Qt's exit code, which means nothing after an
  // abnormal exit.
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

}  // namespace dovrin::testing
