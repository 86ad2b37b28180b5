// Any bytes as a data folder: each entry is a kind, a name (a store's or a profile's) and a
// content. Pipes, links to endless devices, files past the size cap, folders and damaged
// files may stand where stores and profiles belong; the profile list and every store still
// load at once, the list holding exactly the profiles written as such.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "core/atomic_file.h"
#include "core/json.h"
#include "core/profiles.h"
#include "core/stores.h"

namespace {

namespace fs = std::filesystem;

constexpr dovrin::Store kStores[] = {dovrin::Store::AppUiState,         dovrin::Store::CustomFormState,
                                     dovrin::Store::ManholeFormState,   dovrin::Store::OpeningPresets,
                                     dovrin::Store::ManholeSizePresets, dovrin::Store::PipeTakeoffSettings};
constexpr std::string_view kStoreStems[] = {"app_ui_state",         "custom_form_state",
                                            "manhole_form_state",   "opening_presets",
                                            "manhole_size_presets", "pipe_takeoff_settings"};

enum Kind : std::uint8_t { Profile, Bytes, Pipe, EndlessDeviceLink, OverCap, Folder, DanglingLink, KindCount };

// Reads the input front to back; past its end every read answers 0.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool done() const { return at_ >= size_; }
  std::uint8_t byte() { return done() ? 0 : data_[at_++]; }
  std::string_view text(std::size_t length) {
    const std::size_t taken = std::min(length, size_ - std::min(at_, size_));
    const std::string_view text(reinterpret_cast<const char*>(data_ + at_), taken);
    at_ += taken;
    return text;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

void write_bytes(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fs::path folder = fs::temp_directory_path() / "dovrin-data-folder-fuzz";
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  fs::create_directories(folder);

  Input input(data, size);
  std::set<std::string> profiles;
  for (int entry = 0; entry < 16 && !input.done(); ++entry) {
    const auto kind = static_cast<Kind>(input.byte() % KindCount);
    const std::uint8_t name = input.byte();
    const std::string stem = name < std::size(kStoreStems) ? std::string(kStoreStems[name]) : "p" + std::to_string(name);
    const fs::path path = folder / (stem + ".json");
    const std::string_view content = input.text(input.byte());
    if (fs::exists(fs::symlink_status(path, ignored))) continue;
    switch (kind) {
      case Profile:
        if (name < std::size(kStoreStems)) break;  // a store's file is no profile
        write_bytes(path, dovrin::Json{{"name", stem}, {"created_at", std::string(content)}}.dump(
                              -1, ' ', false, dovrin::Json::error_handler_t::replace));
        profiles.insert(stem);
        break;
      case Bytes: write_bytes(path, content); break;
#ifndef _WIN32
      case Pipe: ::mkfifo(path.c_str(), 0600); break;
#endif
      case EndlessDeviceLink: fs::create_symlink("/dev/zero", path, ignored); break;
      case OverCap:
        write_bytes(path, content);
        fs::resize_file(path, dovrin::kMaxReadFileBytes + 1 + content.size(), ignored);
        break;
      case Folder: fs::create_directory(path, ignored); break;
      case DanglingLink: fs::create_symlink(folder / "nowhere", path, ignored); break;
      default: break;
    }
  }

  std::set<std::string> listed;
  for (const dovrin::PresetData& profile : dovrin::load_profiles(folder)) {
    // Bytes that happen to be a profile count too: only written profiles must be there.
    listed.insert(profile.name);
  }
  if (!std::includes(listed.begin(), listed.end(), profiles.begin(), profiles.end())) std::abort();
  for (const dovrin::Store store : kStores) dovrin::load_store(folder, store);
  return 0;
}
