// The data folder as a hostile user or a broken disk leaves it: pipes, links to endless
// devices, files past the size cap, folders and damaged files where stores and profiles
// belong. Loads skip them without blocking, saves never replace them, and a process under
// a file-size limit lives to report its failed write.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <random>

#include "cli_runner.h"
#include "core/atomic_file.h"
#include "core/path_text.h"
#include "data_test_support.h"

namespace dovrin {
namespace {

using testing::data_registry;
using testing::listed_names;
using testing::TempDir;
using testing::write_text;

namespace fs = std::filesystem;

// Six kinds of entry that are not a readable regular JSON file; the tests place them where stores,
// profiles and export targets would go.
enum class Entry { Pipe, EndlessDeviceLink, OverCap, Folder, Damaged, DanglingLink };
constexpr Entry kEntries[] = {Entry::Pipe,   Entry::EndlessDeviceLink, Entry::OverCap,
                              Entry::Folder, Entry::Damaged,           Entry::DanglingLink};

// The path must not exist yet: mkfifo fails and create_symlink throws on an existing name. A
// failed ASSERT here returns only from this helper, not from the test.
void make_entry(Entry entry, const fs::path& path) {
  switch (entry) {
    case Entry::Pipe: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); break;
    // /dev/zero never reaches end of file, so following this link and reading to the end would
    // never finish.
    case Entry::EndlessDeviceLink: fs::create_symlink("/dev/zero", path); break;
    case Entry::OverCap:  // sparse: no disk is used
      write_text(path, "[");
      // The file becomes one byte over kMaxReadFileBytes, so its size alone is past the cap
      // whatever its contents.
      fs::resize_file(path, kMaxReadFileBytes + 1);
      break;
    case Entry::Folder: fs::create_directory(path); break;
    case Entry::Damaged: write_text(path, "{\"name\": "); break;
    // A link to a name in the same folder that is never created.
    case Entry::DanglingLink: fs::create_symlink(path.parent_path() / "nowhere", path); break;
  }
}

// symlink_status does not follow links, so a link is reported as a link; this is what lets the
// tests see that an entry was left as it was.
fs::file_type type_of(const fs::path& path) { return fs::symlink_status(path).type(); }

// Each key names both the store file (key + ".json") and its load command ("cmd_load_" + key).
const std::vector<std::string> kStoreKeys = {"app_ui_state",         "custom_form_state",
                                             "manhole_form_state",   "opening_presets",
                                             "manhole_size_presets", "pipe_takeoff_settings"};

Json profile(const std::string& name) { return {{"name", name}, {"created_at", "2026-01-02T03:04:05.000Z"}}; }

TEST(HostileDataFolder, StoresLoadTheirDefaultAndLeaveTheEntryAlone) {
  for (const Entry entry : kEntries) {
    SCOPED_TRACE(static_cast<int>(entry));
    TempDir folder;
    // The second registry points at an empty subfolder, so its loads return the plain defaults
    // that the hostile folder's loads must equal.
    const CommandRegistry registry = data_registry(folder.path());
    const CommandRegistry fresh = data_registry(folder / "fresh");
    for (const std::string& key : kStoreKeys) {
      make_entry(entry, folder / (key + ".json"));
      const fs::file_type before = type_of(folder / (key + ".json"));
      EXPECT_EQ(registry.invoke_and_wait("cmd_load_" + key, nullptr).value(),
                fresh.invoke_and_wait("cmd_load_" + key, nullptr).value()) << key;
      // The load must leave the entry's type unchanged, neither replacing nor removing it.
      EXPECT_EQ(type_of(folder / (key + ".json")), before) << key;
    }
  }
}

TEST(HostileDataFolder, ProfileListHoldsOnlyRegularProfiles) {
  TempDir folder;
  const CommandRegistry registry = data_registry(folder.path());
  // One valid profile is saved through the command before the six bad entries, entry-0.json to
  // entry-5.json, are added beside it.
  ASSERT_TRUE(registry.invoke_and_wait("cmd_save_preset", Json{{"name", "Good"}, {"data", profile("Good")}}).is_ok());
  int index = 0;
  for (const Entry entry : kEntries) make_entry(entry, folder / ("entry-" + std::to_string(index++) + ".json"));
  EXPECT_EQ(listed_names(registry), std::vector<std::string>{"Good"});
}

TEST(HostileDataFolder, SavesRefuseWhatIsNotARegularFile) {
  TempDir folder;
  // The data folder is a subfolder, so the export targets lie outside it.
  const CommandRegistry registry = data_registry(folder / "data");
  const auto export_to = [&](const std::string& path) {
    return registry.invoke_and_wait("cmd_export_presets", Json{{"presets", {profile("P")}}, {"filePath", path}});
  };
  const std::pair<Entry, fs::file_type> targets[] = {
      {Entry::Pipe, fs::file_type::fifo}, {Entry::EndlessDeviceLink, fs::file_type::symlink},
      {Entry::Folder, fs::file_type::directory}};
  for (const auto& [entry, type] : targets) {
    const fs::path target = folder / ("target-" + std::to_string(static_cast<int>(entry)));
    make_entry(entry, target);
    // All three kinds of target get the same refusal, and the check below shows the target was not
    // replaced.
    EXPECT_EQ(export_to(path_text(target)).error_message(), "Failed to write export file: not a regular file");
    EXPECT_EQ(type_of(target), type);
  }
  // The link still points at /dev/zero, so it was neither rewritten nor followed and replaced.
  EXPECT_EQ(fs::read_symlink(folder / ("target-" + std::to_string(static_cast<int>(Entry::EndlessDeviceLink)))),
            "/dev/zero");

  // A NUL would cut the path short and name another file.
  const std::string cut = path_text(folder / "cut");
  // Without the NUL check, the embedded NUL would end the path at "cut" and the write would land
  // there; the check below shows nothing was created.
  EXPECT_EQ(export_to(cut + std::string(1, '\0') + ".calc").error_message(),
            "Failed to write export file: the path contains a NUL character");
  EXPECT_EQ(registry.invoke_and_wait("cmd_import_presets", Json{{"filePath", cut + std::string(1, '\0')}})
                .error_message(),
            "Failed to read import file: the path contains a NUL character");
  EXPECT_FALSE(fs::exists(folder / "cut"));
}

TEST(HostileDataFolder, GeneratedFoldersLoadWhole) {
  // A fixed seed, so every run builds the same 25 folders.
  std::mt19937 random(20261217);
  for (int round = 0; round < 25; ++round) {
    SCOPED_TRACE(round);
    TempDir folder;
    const CommandRegistry registry = data_registry(folder.path());
    std::vector<std::string> profiles;
    // Both ends are inclusive, so 0 to 5 pick an entry kind and 6 means a good profile.
    std::uniform_int_distribution<std::size_t> pick_entry(0, std::size(kEntries));  // the last: a good profile
    // Gives 0 to 12 inclusive: 0 to 5 pick a store name, and the other seven values use the
    // profile stem "p" + item.
    std::uniform_int_distribution<std::size_t> pick_store(0, kStoreKeys.size() * 2);
    for (int item = 0; item < 12; ++item) {
      const std::size_t kind = pick_entry(random);
      const std::size_t store = pick_store(random);
      const std::string stem = store < kStoreKeys.size() ? kStoreKeys[store] : "p" + std::to_string(item);
      // A name that is already taken is skipped, because make_entry cannot create over an existing
      // entry.
      if (fs::exists(fs::symlink_status(folder / (stem + ".json")))) continue;
      if (kind == std::size(kEntries)) {
        if (store < kStoreKeys.size()) continue;  // a store file is no profile
        write_text(folder / (stem + ".json"), profile(stem).dump());
        profiles.push_back(stem);
      } else {
        make_entry(kEntries[kind], folder / (stem + ".json"));
      }
    }
    // Sorted because the listing is compared as a vector, so it must come back in name order.
    std::sort(profiles.begin(), profiles.end());
    EXPECT_EQ(listed_names(registry), profiles);
    // Every store must still load successfully, whatever entry sits in its place.
    for (const std::string& key : kStoreKeys) EXPECT_TRUE(registry.invoke_and_wait("cmd_load_" + key, nullptr).is_ok());
  }
}

TEST(HostileDataFolder, AWriteBeyondTheFileSizeLimitFailsWithItsReason) {
  TempDir folder;
  // A JSON text of just over 64 KiB, four times the 16 KiB soft and hard limit set below.
  const std::string big = Json{{"data", std::string(64 * 1024, 'x')}}.dump();
  const auto run = testing::run_cli({"--data-dir", path_text(folder.path()), "cmd_save_opening_presets", big}, "", [] {
    const rlimit limit{16 * 1024, 16 * 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
  });
  EXPECT_EQ(run.exit_code, 1);
  // A write past RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process; exit code 1
  // and the EFBIG text show the process survived and reported the failure.
  EXPECT_EQ(run.err, "Failed to write opening presets: File too large\n");
  // No partial file is left behind after the failed write.
  EXPECT_FALSE(fs::exists(folder / "opening_presets.json"));
}

}  // namespace
}  // namespace dovrin
