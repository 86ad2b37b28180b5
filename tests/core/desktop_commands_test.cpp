/*
 * Tests the desktop file commands against a scripted FileDialogs: FixedChoice returns one preset
 * path for every dialog and records the last request, and registry_over registers the desktop
 * commands over a Platform holding only that dialog object. The CSV test writes each byte string
 * to one temp file and checks that the load command returns it unchanged or refuses it. The DXF
 * test checks the saved path, the file contents and the dialog request, then a write into a
 * missing folder and a registry whose Platform has no dialogs.
 */
#include "core/desktop_commands.h"

#include <gtest/gtest.h>

#include "core/path_text.h"
#include "data_test_support.h"

namespace dovrin {
namespace {

using testing::read_text;
using testing::TempDir;
using testing::write_text;

// Answers every dialog with one path (nothing: cancelled) and keeps the last request.
class FixedChoice : public FileDialogs {
 public:
  explicit FixedChoice(std::optional<std::filesystem::path> path) : path_(std::move(path)) {}
  // Records the request before answering so tests can check kind, title and filters even when the
  // answer is a cancel.
  std::optional<std::filesystem::path> ask(const FileDialogRequest& request) override {
    last_request = request;
    return path_;
  }
  FileDialogRequest last_request;

 private:
  std::optional<std::filesystem::path> path_;
};

// The desktop commands over `dialogs`.
CommandRegistry registry_over(FileDialogs& dialogs) {
  // Only dialogs is set; every other Platform member keeps its default.
  Platform platform;
  platform.dialogs = &dialogs;
  CommandRegistry registry;
  register_desktop_commands(registry, platform);
  return registry;
}

TEST(PipeCsvLoad, AnswersUtf8TextAndRefusesOtherEncodings) {
  const TempDir dir;
  struct Case {
    const char* name;
    std::string bytes;
    bool accepted;
  };
  // Accepted cases must come back byte for byte, so the "bom" case keeps its leading bytes in
  // csv_text; every refused case must give the same not-UTF-8 message.
  const Case cases[] = {
      {"utf8", "Page,Pipe\r\nCôte,\"24\xE2\x80\xAF\"\" RCP\"\r\n", true},
      {"bom", "\xEF\xBB\xBFPage\r\nC-3\r\n", true},
      {"latin1", "Page,Pipe\r\nC\xF4te,\"24\"\" RCP\"\r\n", false},
      {"overlong", "Page\r\n\xC0\xAF\r\n", false},
      {"surrogate", "Page\r\n\xED\xA0\x80\r\n", false},
      {"cut short", "Page\r\nC\xE2\x80", false},
  };
  for (const Case& c : cases) {
    // Each case overwrites the same file and builds a fresh FixedChoice and registry.
    const std::filesystem::path file = dir / "pipes.csv";
    write_text(file, c.bytes);
    FixedChoice dialogs(file);
    const CommandResult result = registry_over(dialogs).invoke_and_wait("cmd_load_pipe_takeoff_csv", Json::object());
    if (c.accepted) {
      ASSERT_TRUE(result.is_ok()) << c.name << ": " << result.error_message();
      EXPECT_EQ(result.value()["csv_text"], c.bytes) << c.name;
    } else {
      ASSERT_FALSE(result.is_ok()) << c.name;
      EXPECT_EQ(result.error_message(), "Failed to load pipe takeoff CSV: the file is not UTF-8 text") << c.name;
    }
  }
}

TEST(TopDrawingDxfSave, AsksForADxfNameAddsTheExtensionWhenMissingAndWritesTheText) {
  const TempDir dir;
  const std::string dxf = "0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n";
  struct Case {
    const char* name;
    std::optional<std::filesystem::path> chosen;
    Json answer;  // the saved path, or null
  };
  // A bare name gains .dxf, a name already ending in .DXF keeps its case, and a cancel answers ok
  // with null rather than an error.
  const Case cases[] = {
      {"bare name", dir / "Top 72 x 108 in", path_text(dir / "Top 72 x 108 in.dxf")},
      {"with extension", dir / "shop.DXF", path_text(dir / "shop.DXF")},
      {"cancelled", std::nullopt, nullptr},
  };
  for (const Case& c : cases) {
    FixedChoice dialogs(c.chosen);
    Json args = Json::object();
    args["defaultFileName"] = "Top 72 x 108 in.dxf";
    args["dxfText"] = dxf;

    const CommandResult result = registry_over(dialogs).invoke_and_wait("cmd_save_top_drawing_dxf", args);
    ASSERT_TRUE(result.is_ok()) << c.name << ": " << result.error_message();
    EXPECT_EQ(result.value(), c.answer) << c.name;
    if (!c.answer.is_null()) {
      EXPECT_EQ(read_text(c.answer.get<std::string>()), dxf) << c.name;
    }
    // The request is checked in all three cases, so the Save dialog is asked even when the answer
    // is a cancel.
    EXPECT_EQ(dialogs.last_request.kind, FileDialogRequest::Kind::Save) << c.name;
    EXPECT_EQ(dialogs.last_request.title, "Export Top Drawing") << c.name;
    EXPECT_EQ(dialogs.last_request.default_file_name, "Top 72 x 108 in.dxf") << c.name;
    ASSERT_EQ(dialogs.last_request.filters.size(), 1u) << c.name;
    EXPECT_EQ(dialogs.last_request.filters[0].extension, "dxf") << c.name;
  }

  FixedChoice into_missing_folder(dir / "missing" / "top.dxf");
  Json args = Json::object();
  args["defaultFileName"] = "top.dxf";
  args["dxfText"] = dxf;
  const CommandResult failed = registry_over(into_missing_folder).invoke_and_wait("cmd_save_top_drawing_dxf", args);
  ASSERT_FALSE(failed.is_ok());
  // rfind from position 0 can only match at the start, so this is a prefix check that leaves the
  // system's error text free.
  EXPECT_EQ(failed.error_message().rfind("Failed to save top drawing: ", 0), 0u) << failed.error_message();

  // A default Platform has no dialogs, so the command refuses; args is reused from the failed save
  // above.
  CommandRegistry headless;
  register_desktop_commands(headless, Platform{});
  const CommandResult refused = headless.invoke_and_wait("cmd_save_top_drawing_dxf", args);
  ASSERT_FALSE(refused.is_ok());
  EXPECT_EQ(refused.error_message(), "`cmd_save_top_drawing_dxf` needs the Dovrin desktop app.");
}

}  // namespace
}  // namespace dovrin
