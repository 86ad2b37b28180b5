#include "core/desktop_commands.h"

#include <gtest/gtest.h>

#include "data_test_support.h"

namespace dovrin {
namespace {

using testing::TempDir;
using testing::write_text;

// Answers every dialog with one path.
class FixedChoice : public FileDialogs {
 public:
  explicit FixedChoice(std::filesystem::path path) : path_(std::move(path)) {}
  std::optional<std::filesystem::path> ask(const FileDialogRequest&) override { return path_; }

 private:
  std::filesystem::path path_;
};

TEST(PipeCsvLoad, AnswersUtf8TextAndRefusesOtherEncodings) {
  const TempDir dir;
  struct Case {
    const char* name;
    std::string bytes;
    bool accepted;
  };
  const Case cases[] = {
      {"utf8", "Page,Pipe\r\nCôte,\"24\xE2\x80\xAF\"\" RCP\"\r\n", true},
      {"bom", "\xEF\xBB\xBFPage\r\nC-3\r\n", true},
      {"latin1", "Page,Pipe\r\nC\xF4te,\"24\"\" RCP\"\r\n", false},
      {"overlong", "Page\r\n\xC0\xAF\r\n", false},
      {"surrogate", "Page\r\n\xED\xA0\x80\r\n", false},
      {"cut short", "Page\r\nC\xE2\x80", false},
  };
  for (const Case& c : cases) {
    const std::filesystem::path file = dir / "pipes.csv";
    write_text(file, c.bytes);
    FixedChoice dialogs(file);
    Platform platform;
    platform.dialogs = &dialogs;
    CommandRegistry registry;
    register_desktop_commands(registry, platform);

    const CommandResult result = registry.invoke_and_wait("cmd_load_pipe_takeoff_csv", Json::object());
    if (c.accepted) {
      ASSERT_TRUE(result.is_ok()) << c.name << ": " << result.error_message();
      EXPECT_EQ(result.value()["csv_text"], c.bytes) << c.name;
    } else {
      ASSERT_FALSE(result.is_ok()) << c.name;
      EXPECT_EQ(result.error_message(), "Failed to load pipe takeoff CSV: the file is not UTF-8 text") << c.name;
    }
  }
}

}  // namespace
}  // namespace dovrin
